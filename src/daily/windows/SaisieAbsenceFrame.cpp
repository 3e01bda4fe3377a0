/*
 * Draws a week grid for entering absences and the frame around it: type radios, reason list, week
 * strip and title, over one entry model that the frame owns and the grid refers to. Mouse events
 * become place numbers handed to the model by press, move and release, and the grid repaints from
 * what the model then holds. A release also goes to the frame, which may run the choice of a
 * substitute before refreshing. User changes in the controls are written to the model and reported
 * through SurModification; the frame raises Remplissage while it fills controls itself, so that
 * their handlers stay quiet.
 */
#include "daily/windows/SaisieAbsenceFrame.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <algorithm>

#include "app/windows/ApplicationZOK.h"
#include "app/application/InstanceApplication.h"
#include "kernel/Traduire.h"
#include "model/absences/Absences.h"
#include "model/absences/CoursSurAbsence.h"
#include "model/absences/MotifsAbsence.h"
#include "model/absences/OutilSubstitut.h"
#include "model/absences/PlacesAnnuelles.h"
#include "platform/Dates.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/displays/Composition.h"
#include "ui/kit/domains/Domaine.h"
#include "ui/kit/domains/ObjetDomaine.h"
#include "ui/kit/windows/Messages.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "model/reference/LibellesRessources.h"

namespace brevanor {

namespace {

QString saTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }

// A colour of the base (red in the low byte) on Qt.
QColor saCouleur(std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Diagonal lines every `pas` pixels over the cell, on a white face.
void saHachurer(QPainter& p, const QRect& r, const QColor& trait, const QColor& fond, int pas) {
  p.fillRect(r, fond);
  // The clip set below must end with this cell, or the cells painted after it would be cut to this
  // rectangle.
  p.save();
  p.setClipRect(r);
  p.setPen(QPen(trait, 1));
  // Each line climbs to the right by the cell's height, so the first starts one height before the
  // left edge to cover the upper left corner too. A cell 40 wide and 20 high at x = 100 gets lines
  // from x = 80 to 136 with a step of 4, 15 in all.
  for (int x = r.left() - r.height(); x <= r.right(); x += pas)
    p.drawLine(x, r.bottom(), x + r.height(), r.top());
  p.restore();
}

// Fixed bands of the frame: the title on top, the entry box under it, the week strip at the
// bottom. Disposer gives the grid the height that remains.
constexpr int saHauteurBox = 48, saHauteurDomaine = 36, saHauteurTitre = 20;

}  // namespace

// ---- The grid

TGrilleSaisieAbsence::TGrilleSaisieAbsence(TSaisieAbsenceModele& modele, QWidget* parent)
    : QWidget(parent), Modele(modele) {
  setObjectName("Grille");
  // Without tracking, Qt sends moves only while a button is held, so mouseMoveEvent runs for drags
  // and not for simple hovering.
  setMouseTracking(false);
}

// Days and width are both kept at 1 or more, so callers can divide by the result. The division
// drops the remainder: 602 usable pixels for 5 days give columns of 120 and leave 2 pixels unused
// on the right.
int TGrilleSaisieAbsence::LargeurCase() const {
  const int jours = static_cast<int>(std::max<std::uint32_t>(1, Modele.Grille().NombreJours));
  return std::max(1, (width() - LargeurTitres - 2) / jours);
}

// Rows never go under 12 pixels: 300 usable pixels for 30 steps would give 10, so the rows take 12
// and the grid needs 360, running past the bottom of the widget.
int TGrilleSaisieAbsence::HauteurCase() const {
  const int pas = static_cast<int>(std::max<std::uint32_t>(1, Modele.Grille().PasParJour));
  return std::max(12, (height() - HauteurTitres - 8) / pas);
}

// Places are numbered down each day, then on to the next day. With 10 steps a day, place 23 is
// column 2, row 3, both counted from 0. PlaceEn does the reverse and must keep the same numbering.
QRect TGrilleSaisieAbsence::Case(std::uint32_t place) const {
  const std::uint32_t pas = std::max<std::uint32_t>(1, Modele.Grille().PasParJour);
  const int jour = static_cast<int>(place / pas), ligne = static_cast<int>(place % pas);
  return {LargeurTitres + jour * LargeurCase(), HauteurTitres + ligne * HauteurCase(), LargeurCase(), HauteurCase()};
}

int TGrilleSaisieAbsence::PlaceEn(const QPoint& p) const {
  // Tested before dividing, because integer division rounds toward zero and a point just inside
  // the titles would otherwise fall in column or row 0.
  if (p.x() < LargeurTitres || p.y() < HauteurTitres) return -1;
  const int jour = (p.x() - LargeurTitres) / LargeurCase(), ligne = (p.y() - HauteurTitres) / HauteurCase();
  // Points in the unused pixels after the last column or row give an index beyond the grid and are
  // refused as well.
  if (jour >= static_cast<int>(Modele.Grille().NombreJours) || ligne >= static_cast<int>(Modele.Grille().PasParJour))
    return -1;
  return jour * static_cast<int>(Modele.Grille().PasParJour) + ligne;
}

void TGrilleSaisieAbsence::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), isEnabled() ? Qt::white : QColor(235, 235, 235));
  const TGrilleSemaine& g = Modele.Grille();
  const std::uint32_t places = g.NombreJours * g.PasParJour;
  // Painting goes from back to front: cells, course cards, midday line, then titles. Changing the
  // order would let cell fills hide the cards.
  for (std::uint32_t place = 0; place < places; ++place) {
    const QRect r = Case(place);
    const TDessinCaseAbsence d = Modele.DessinCase(place);
    switch (d.Genre) {
      case TDessinCaseAbsence::HachureFeriee: saHachurer(p, r, Qt::black, Qt::white, 4); break;
      case TDessinCaseAbsence::HachureMixte: saHachurer(p, r, Qt::red, Qt::white, 4); break;
      case TDessinCaseAbsence::Remplie: p.fillRect(r, saCouleur(d.Couleur)); break;
      case TDessinCaseAbsence::Rien: break;
    }
    p.setPen(QColor(160, 160, 160));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, so it is reduced
    // to keep the frame inside its own cell.
    p.drawRect(r.adjusted(0, 0, -1, -1));
  }
  // The courses of the one resource shown, as small cards over their cells.
  for (const TCarteCoursAbsence& carte : Modele.CartesCours()) {
    const QRect c = RectangleCarte(carte);
    if (c.isEmpty()) continue;
    p.setPen(QColor(90, 90, 90));
    p.drawRect(c.adjusted(0, 0, -1, -1));
    p.fillRect(QRect(c.left() + 1, c.top() + 1, 4, c.height() - 2), CouleurBandeCarte(carte));
    QFont petite = p.font();
    petite.setPointSize(7);
    p.setFont(petite);
    p.setPen(Qt::black);
    // The text starts 7 pixels in, clear of the coloured band, which covers pixels 1 to 4. The
    // subject goes to the top left and the replacement mark to the bottom right of the same card.
    p.drawText(c.adjusted(7, 1, -2, -1), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(carte.Matiere));
    p.drawText(c.adjusted(7, 1, -2, -1), Qt::AlignRight | Qt::AlignBottom, MarqueCarte(carte));
    // Puts back the widget's font, or the day and step titles drawn later would come out in the
    // small size.
    p.setFont(font());
  }
  // The midday boundary: under the morning's last step.
  p.setPen(QPen(QColor(0, 0, 160), 2));
  // The line is drawn only strictly inside the day. With 8 steps and a morning of 4 it lies under
  // the fourth row; 0 or 8 would fall on the grid's edge and draws nothing.
  if (g.FinMatin > 0 && g.FinMatin < g.PasParJour) {
    const int y = HauteurTitres + static_cast<int>(g.FinMatin) * HauteurCase();
    p.drawLine(LargeurTitres, y, LargeurTitres + static_cast<int>(g.NombreJours) * LargeurCase(), y);
  }
  p.setPen(Qt::black);
  for (std::uint32_t jour = 0; jour < g.NombreJours; ++jour) {
    QString titre;
    if (TitreJour) TitreJour(static_cast<std::uint8_t>(jour), titre);
    p.drawText(QRect(LargeurTitres + static_cast<int>(jour) * LargeurCase(), 0, LargeurCase(), HauteurTitres),
               Qt::AlignCenter, titre);
  }
  for (std::uint32_t pas = 0; pas < g.PasParJour; ++pas)
    p.drawText(QRect(0, HauteurTitres + static_cast<int>(pas) * HauteurCase(), LargeurTitres - 4, HauteurCase()),
               Qt::AlignRight | Qt::AlignVCenter, QString::number(pas + 1));
}

QRect TGrilleSaisieAbsence::RectangleCarte(const TCarteCoursAbsence& carte) const {
  const TGrilleSemaine& g = Modele.Grille();
  // Zero steps would divide by zero below, and a zero duration would put the last place before the
  // first. The empty rectangle makes paintEvent skip the card.
  if (g.PasParJour == 0 || carte.Duree == 0) return {};
  // The card stops at the last step of its day. With 10 steps, a course at place 18 lasting 4
  // would end at 21, so it is cut to 19; otherwise the united rectangle would spread over the next
  // day's column.
  const std::uint32_t fin = std::min(carte.Place + carte.Duree - 1, (carte.Place / g.PasParJour + 1) * g.PasParJour - 1);
  return Case(carte.Place).united(Case(fin)).adjusted(3, 2, -3, -2);
}

// The causes are bits that can be set together, so the order of the tests decides: a cancellation
// by the resource gives red even if a linked or other absence is also set. Green means that none
// of these three bits is set.
QColor TGrilleSaisieAbsence::CouleurBandeCarte(const TCarteCoursAbsence& carte) {
  if ((carte.Annulation & AnnulationParRessource) != 0) return {220, 0, 0};
  if ((carte.Annulation & (AnnulationParAbsenceLiee | AnnulationParAutreAbsence)) != 0) return {230, 140, 0};
  return {0, 150, 0};
}

QString TGrilleSaisieAbsence::MarqueCarte(const TCarteCoursAbsence& carte) const {
  if (Modele.MarqueMasquee(carte.Place)) return {};
  switch (carte.Remplacement) {
    case RemplacementEnPermanence: return QStringLiteral("P");
    case RemplacementMaintenuPlace: return QStringLiteral("M");
    case RemplacementVariable: return QStringLiteral("?");
    default:
      // Beyond the special values above, a positive value is a teacher's number and is shown by
      // name, or as nothing when NomProfesseur is not set. The value for several substitutes is
      // excluded here so that it is not looked up as a teacher.
      if (carte.Remplacement > 0 && carte.Remplacement != RemplacementPlusieurs)
        return NomProfesseur ? NomProfesseur(static_cast<std::uint32_t>(carte.Remplacement)) : QString();
      return carte.Remplacement == RemplacementPlusieurs ? QStringLiteral("+++") : QString();
  }
}

void TGrilleSaisieAbsence::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const int place = PlaceEn(e->position().toPoint());
  if (place < 0) return;
  // The model decides what the press does. Its answer matters here only when no week is active,
  // which the user is told; the grid is repainted in either case.
  const auto reponse = Modele.Presser(static_cast<std::uint32_t>(place));
  if (reponse == TSaisieAbsenceModele::AucuneSemaine)
    (void)AfficherMessage(false,
                          TraduireOuCle("FicGrAbsSaisieGrilleImpossible") + "\r\n" +
                              TraduireOuCle("FicGrAbsAucuneSemaineactive"),
                          "", 0, 0);
  update();
}

void TGrilleSaisieAbsence::mouseMoveEvent(QMouseEvent* e) {
  const int place = PlaceEn(e->position().toPoint());
  std::uint32_t min = 0, max = 0;
  // The range written to min and max is not used here; the return value alone decides whether a
  // repaint is worthwhile.
  if (place >= 0 && Modele.Deplacer(static_cast<std::uint32_t>(place), min, max)) update();
}

void TGrilleSaisieAbsence::mouseReleaseEvent(QMouseEvent* e) {
  if (!Modele.EnDrag()) return;
  int place = PlaceEn(e->position().toPoint());
  // A drag let go outside the cells ends at the selection's current place, so it still completes
  // and -1 is never converted to an unsigned place.
  if (place < 0) place = Modele.PlaceCouranteSelection();
  const TSaisieAbsenceModele::TRelache r = Modele.Relacher(static_cast<std::uint32_t>(place));
  if (SurRelache) SurRelache(r);
  update();
}

// ---- The frame

TFrameSaisieAbsence::TFrameSaisieAbsence(TNetBase* base, QWidget* parent)
    : TBVSkinFrame(parent), Base(base), Saisie(std::make_unique<TSaisieAbsenceModele>(base)) {
  setObjectName("FrameSaisieAbsence");
  BoxSaisieMotifs = new TBVSkinGroupBox(this);
  BoxSaisieMotifs->setObjectName("BoxSaisieMotifs");
  const auto radio = [this](const char* nom, const char* cle, std::uint8_t type) {
    auto* r = new TBVSkinRadioButton(BoxSaisieMotifs);
    r->setObjectName(nom);
    r->SetCaption(saTexte(cle));
    // Checked() is tested so that a radio reporting its own unchecking does not choose its type,
    // and Remplissage so that SetTypeSaisie can set the radios without coming back here.
    r->OnClick = [this, r, type](QWidget*) {
      if (!Remplissage && r->Checked()) ChoisirType(type);
    };
    return r;
  };
  RdBtnAbsences = radio("RdBtnAbsences", "FicGrAbsBtnAbsences", TSaisieAbsenceModele::SaisieAbsences);
  RdBtnRemplacants = radio("RdBtnRemplacants", "FicGrAbsBtnRemplacement", TSaisieAbsenceModele::SaisieRemplacants);
  LabelMotifs = new TBVLabel(BoxSaisieMotifs);
  LabelMotifs->setObjectName("LabelMotifs");
  LabelMotifs->SetCaption(saTexte("FicGrAbsLabelMotifs"));
  ComboMotifs = new TBVbsSkinComboBox(BoxSaisieMotifs);
  ComboMotifs->setObjectName("ComboMotifs");
  ComboMotifs->setMaxVisibleItems(16);
  QObject::connect(ComboMotifs, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (Remplissage) return;
    // Each item carries its reason's number as data; no selection (index -1) sets reason 0. The
    // grid's enabled state is read again afterwards because it comes from the model.
    Saisie->SetMotif(i >= 0 ? ComboMotifs->itemData(i).toUInt() : 0);
    Grille->setEnabled(Saisie->GrilleActive());
    Grille->update();
    if (SurModification) SurModification(2);
  });
  BtnMotif = new TBVbsSkinButton(BoxSaisieMotifs);
  BtnMotif->setObjectName("BtnMotif");
  BtnMotif->UseSkinSize = false;
  BtnMotif->SetGlyph(ImageParNom("Btn3Points"));
  EditerMotifs = [] {
    if (auto* a = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(ApplicationExistante()))
      a->ModifierParametre(0, "GEN", "MOTABS");
  };
  BtnMotif->OnClick = [this](QWidget*) {
    ProtegerGestionnaire([this] {
      if (EditerMotifs) EditerMotifs();
      // The list is rebuilt after the editor returns, since reasons may have been added, renamed
      // or removed there.
      RemplirMotifs();
    });
  };

  ObjetDomaineAbsence = new TObjetDomaine(this);
  ObjetDomaineAbsence->setObjectName("ObjetDomaineAbsence");
  ObjetDomaineAbsence->SetOptionDomaine(OdSansBouton);
  ObjetDomaineAbsence->SetNombreDomaines(1);
  ObjetDomaineAbsence->SetCellHint(true);
  const TGrilleSemaine grille = GrilleDeBase(base);
  ObjetDomaineAbsence->SetPremierJour(QString::fromStdString(platform::FormaterDate("dd/mm/yyyy", grille.DebutAnnee)));
  // 52 * 7 - 1 is 363 days after the first day, the last day of the fifty-second week.
  ObjetDomaineAbsence->SetDernierJour(
      QString::fromStdString(platform::FormaterDate("dd/mm/yyyy", grille.DebutAnnee + 52 * 7 - 1)));
  if (TCustomDomaine* d = ObjetDomaineAbsence->GetDomaine(1)) {
    d->SetLibelle(saTexte("FicGrAbsSemaines"));
    d->SetCouleurSelection(0xC08040);
    d->SetCouleurNonSelection(0xFFFFFF);
    // The whole year can be selected until LimiterSemaines sets a narrower range.
    d->SetDomaineActif(TypeDomaineHebdomadaire::AnneeEntiere());
  }
  ObjetDomaineAbsence->SurPostModificationDomaine = [this](QWidget*, int) {
    if (Remplissage) return;
    // The model gets the new weeks first, because both the listener and the refresh that follow
    // may read them from it.
    if (TCustomDomaine* d = ObjetDomaineAbsence->GetDomaine(1)) Saisie->SetDomaine(d->DomaineSelection());
    if (SurModification) SurModification(1);
    ActualiserSaisie();
  };

  Grille = new TGrilleSaisieAbsence(*Saisie, this);
  Grille->TitreJour = [this](std::uint8_t jour, QString& titre) {
    const std::int32_t w = Saisie->SemaineUnique();
    const TPlacesAnnuelles places(Saisie->Grille(), Base);
    // The first place of the day stands for the whole day: with 10 steps, day 2 is read at place
    // 20, and the holiday test looks at that place alone.
    const std::uint32_t place = jour * Saisie->Grille().PasParJour;
    if (w != 0) {
      titre = places.EstPlaceFeriee(place, w)
                  ? saTexte("FicGrAbsAbsenFerie")
                  : QString::fromStdString(platform::FormaterDate("dd/mm", places.DateDePlace(place, w)));
    } else {
      // With no single week there is no date to show, so week 1 merely supplies a date from which
      // the weekday's name is taken.
      titre = QString::fromStdString(platform::FormaterDate("dddd", places.DateDePlace(place, 1)));
    }
  };
  Grille->NomProfesseur = [base](std::uint32_t professeur) {
    return QString::fromStdString(TLibellesRessources(base).LibelleRessource(GA_AbsProfesseur, professeur, 3, 0));
  };
  TimerAbsences = std::make_unique<TMinuterie>();
  TimerAbsences->SetInterval(500);
  // The timer stays stopped except while a substitute is being chosen; each tick, every half
  // second, moves the blinking on and repaints the grid.
  TimerAbsences->SetEnabled(false);
  TimerAbsences->OnTimer = [this] {
    Saisie->Clignoter();
    Grille->update();
  };
  LabelTitre = new TBVLabel(this);
  LabelTitre->setObjectName("LabelTitre");
  QFont grasse = LabelTitre->font();
  grasse.setBold(true);
  LabelTitre->setFont(grasse);
  Grille->SurRelache = [this](const TSaisieAbsenceModele::TRelache& r) {
    // The release's own result counts unless a substitute has to be chosen and ChoisirRemplacant
    // is set; then that call's answer replaces it. Nothing is refreshed when the final value is
    // false.
    bool change = r.Modifie;
    if (r.ChoixRemplacant && ChoisirRemplacant) {
      // The cards of the range blink while the choice runs.
      Saisie->ChoixRemplacantEnCours = true;
      Saisie->Clignotement = false;
      TimerAbsences->SetEnabled(true);
      change = ChoisirRemplacant(r);
      // The timer is stopped before the flags are cleared, and the blink state is reset last, so
      // the cards do not stay in the blinking phase of the final tick.
      TimerAbsences->SetEnabled(false);
      Saisie->ChoixRemplacantEnCours = false;
      Saisie->Clignotement = false;
    }
    if (change) {
      if (ContexteKit() != nullptr) ActualiserAffichages(true);
      ActualiserSaisie();
    }
  };
  // These calls must come last: they set the radios, the reason controls and the layout, which
  // need all the controls and the grid to exist.
  SetTypesSaisieAutorises(1);
  SetTypeSaisie(TSaisieAbsenceModele::SaisieAbsences);
  Disposer();
}

TFrameSaisieAbsence::~TFrameSaisieAbsence() = default;

void TFrameSaisieAbsence::SetTypesSaisieAutorises(std::uint8_t types) {
  Saisie->SetTypesSaisieAutorises(types);
  const bool radios = Saisie->RadiosVisibles();
  RdBtnAbsences->setVisible(radios);
  RdBtnRemplacants->setVisible(radios);
  BoxSaisieMotifs->SetCaption(" " + saTexte(radios ? "FicGrAbsBoxSaisie" : "FicGrAbsBoxSaisie2") + " ");
  // Showing or hiding the radios moves the reason controls, so the layout is done again.
  Disposer();
}

void TFrameSaisieAbsence::SetTypeSaisie(std::uint8_t type) {
  Saisie->SetTypeSaisie(type);
  // Setting the radios' state here must not pass for a user's choice, which would call ChoisirType
  // and from there this method again.
  Remplissage = true;
  RdBtnAbsences->SetEtat(type == TSaisieAbsenceModele::SaisieAbsences ? cbChecked : cbUnchecked);
  RdBtnRemplacants->SetEtat(type == TSaisieAbsenceModele::SaisieRemplacants ? cbChecked : cbUnchecked);
  Remplissage = false;
  LabelMotifs->setVisible(type == TSaisieAbsenceModele::SaisieAbsences);
  ComboMotifs->setVisible(type == TSaisieAbsenceModele::SaisieAbsences);
  BtnMotif->setVisible(type == TSaisieAbsenceModele::SaisieAbsences);
}

void TFrameSaisieAbsence::ChoisirType(std::uint8_t type) {
  Saisie->SetTypeSaisie(type);
  const std::string message = Saisie->ControlerTypeSaisie();
  if (!message.empty()) (void)AfficherMessage(false, message, "", 0, 0);
  // The type is read back from the model after the check instead of using the parameter, so the
  // radios show the type the model really holds.
  SetTypeSaisie(Saisie->TypeSaisie());
  if (SurModification) SurModification(4);
}

// The model is written directly and the strip filled with its handler quiet, so SurModification is
// not called and neither title nor grid is refreshed. A caller that wants them current calls
// ActualiserSaisie afterwards.
void TFrameSaisieAbsence::SetDomaine(const TypeDomaineHebdomadaire& semaines) {
  Saisie->SetDomaine(semaines);
  Remplissage = true;
  if (TCustomDomaine* d = ObjetDomaineAbsence->GetDomaine(1)) d->SetDomaineSelection(semaines);
  Remplissage = false;
}

void TFrameSaisieAbsence::LimiterSemaines(const TypeDomaineHebdomadaire& semaines) {
  if (TCustomDomaine* d = ObjetDomaineAbsence->GetDomaine(1)) d->SetDomaineActif(semaines);
}

void TFrameSaisieAbsence::SetMotif(std::uint32_t motif) {
  Saisie->SetMotif(motif);
  Remplissage = true;
  // A reason absent from the list gives index -1 and leaves the box without a selection, while the
  // model keeps the number. The value is wrapped in the same type as in RemplirMotifs so that the
  // search compares like with like.
  ComboMotifs->setCurrentIndex(ComboMotifs->findData(QVariant::fromValue(motif)));
  Remplissage = false;
}

void TFrameSaisieAbsence::SetRessources(const TRessourcesAbsence& ressources) {
  Saisie->SetRessources(ressources);
  RemplirMotifs();
}

void TFrameSaisieAbsence::RemplirMotifs() {
  // Emptying and refilling the box moves its current index; without this guard each move would
  // overwrite the model's reason before it is selected again below.
  Remplissage = true;
  ComboMotifs->Vider();
  // A reader who may not see the reasons gets no list of them.
  if (Saisie->MotifsVisibles)
    for (const std::uint32_t m : Saisie->MotifsProposes())
      ComboMotifs->addItem(QString::fromStdString(LibelleMotifAbsence(Base, m)), QVariant::fromValue(m));
  ComboMotifs->setCurrentIndex(ComboMotifs->findData(QVariant::fromValue(Saisie->MotifChoisi())));
  Remplissage = false;
}

void TFrameSaisieAbsence::ActualiserSaisie() {
  LabelTitre->SetCaption(QString::fromStdString(Saisie->TitreGrille(TitreFenetre ? TitreFenetre() : std::string())));
  (void)Saisie->ControlerTypeSaisie();
  // The check's message is dropped here, unlike in ChoisirType, as a refresh should not open a
  // dialog; the controls simply follow the type the model holds.
  SetTypeSaisie(Saisie->TypeSaisie());
  BoxSaisieMotifs->setVisible(!Saisie->Consultation);
  Saisie->Actualiser();
  // A disabled Qt widget receives no mouse events, so this is what blocks entry in the grid during
  // consultation. It also turns the grid's background grey.
  Grille->setEnabled(Saisie->GrilleActive() && !Saisie->Consultation);
  Grille->update();
  ObjetDomaineAbsence->update();
}

void TFrameSaisieAbsence::resizeEvent(QResizeEvent* e) {
  TBVSkinFrame::resizeEvent(e);
  Disposer();
}

void TFrameSaisieAbsence::Disposer() {
  const int l = width();
  LabelTitre->setGeometry(6, 0, l - 12, saHauteurTitre);
  BoxSaisieMotifs->setGeometry(0, saHauteurTitre, l, saHauteurBox);
  int x = 10;
  // isVisibleTo tells whether the radios would show once their parent does; isVisible would be
  // false until the window is open and the first layout would leave no room for them. With radios
  // the reason label starts at 270, otherwise at 10.
  if (RdBtnAbsences->isVisibleTo(BoxSaisieMotifs)) {
    RdBtnAbsences->setGeometry(x, 20, 110, 20);
    RdBtnRemplacants->setGeometry(x + 115, 20, 130, 20);
    x += 260;
  }
  LabelMotifs->move(x, 23);
  // The label takes its text's size before its width is used to place the list, and the button is
  // then placed from the list.
  LabelMotifs->adjustSize();
  ComboMotifs->setGeometry(x + LabelMotifs->width() + 5, 19, 200, 22);
  BtnMotif->setGeometry(ComboMotifs->geometry().right() + 4, 19, 22, 22);
  const int haut = saHauteurTitre + (BoxSaisieMotifs->isVisibleTo(this) ? saHauteurBox : 0);
  ObjetDomaineAbsence->setGeometry(0, height() - saHauteurDomaine, l, saHauteurDomaine);
  // The height is kept at 0 or more for a very small frame: at 90 pixels with the box shown, 90 -
  // 68 - 36 gives -14, so the grid gets 0.
  Grille->setGeometry(0, haut, l, std::max(0, height() - haut - saHauteurDomaine));
}

}  // namespace brevanor
