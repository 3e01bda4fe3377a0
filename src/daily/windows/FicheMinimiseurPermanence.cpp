/*
 * Shows the headcounts held by a minimiser on a week grid and lets the user choose what it counts,
 * start a run, interrupt it or resume it. The constructor reads the base and makes the minimiser,
 * Dessiner builds the controls and restores the settings of the last window, and the destructor
 * saves them again. A change of entity, regimes or time ranges goes to the minimiser and ends in
 * Recalculer. Control states pass from Mesure through Etat into Vue, which MettreAJourEtat copies
 * to the controls. During a run the minimiser calls back Avancement and EstInterrompu, which also
 * keep the Interrupt button alive.
 */
#include "daily/windows/FicheMinimiseurPermanence.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>

#include "app/application/ApplicationClientServeur.h"
#include "daily/studyhall/Permanence.h"
#include "daily/windows/ClasseLibreFiche.h"
#include "kernel/Traduire.h"
#include "model/absences/OrdresAbsences.h"
#include "model/absences/OutilSubstitut.h"
#include "model/courses/Classes.h"
#include "model/courses/Eleves.h"
#include "model/reference/JoursOuvres.h"
#include "model/settings/DemiPensionAcces.h"
#include "model/settings/Reglages.h"
#include "model/timetable/relations/DomaineAffiche.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "ui/grid/DessinCellules.h"
#include "ui/grid/models/CouleursCellules.h"
#include "ui/kit/ConsultationDialogues.h"
#include "ui/kit/Kit.h"
#include "ui/kit/charts/Jauge.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {

namespace {

QString fmTexte(const char* cle) { return QString::fromStdString(TraduireOuCle(cle)); }
// The key's text with its first "%d" or "%s" replaced.
QString fmFormat(const char* cle, const QString& valeur) {
  // "%d" is looked for first and "%s" only if it is absent, so one marker at most is replaced. An
  // empty value just removes the marker, and a text with neither comes back unchanged.
  QString t = fmTexte(cle);
  for (const char* d : {"%d", "%s"})
    if (const int i = t.indexOf(d); i >= 0) return t.replace(i, 2, valeur);
  return t;
}

// The grid takes the left 400 pixels; the settings column then starts at x = 400 + 2 * 8 = 416 and
// is 720 - 416 - 8 = 296 wide.
constexpr int fmLargeur = 720, fmHauteur = 530, fmGrille = 400, fmMarge = 8;

// White stands for the values without a case of their own. Aucune never gets here from the grid,
// which tests for it before painting a box.
QColor fmCouleur(TCouleurCaseMinimiseur c) {
  switch (c) {
    case TCouleurCaseMinimiseur::Orange:
      return QColor(0xFF, 0x80, 0x00);  // Windows colour 33023
    case TCouleurCaseMinimiseur::Vert:
      return QColor(0x00, 0x80, 0x00);
    default:
      return QColor(Qt::white);
  }
}

}  // namespace

// One object for the whole program, made on the first call. It outlives the windows, which is how
// the destructor of one hands its choices to Dessiner of the next.
TReglagesMinimiseurPermanence& ReglagesMinimiseurPermanence() {
  static TReglagesMinimiseurPermanence r;
  return r;
}

// ---- The grid

TGrilleMinimiseurPermanence::TGrilleMinimiseurPermanence(TMinimiseurPermanence& minimiseur, TNetBase* base,
                                                         QWidget* parent)
    : QWidget(parent), Minimiseur(minimiseur), Base(base) {
  setObjectName("GrillePlagesPermanence");
}

// The rectangle of a cell, by column rank among the worked days and not by day number. Cells never
// go below 20 by 15 pixels, so a very small grid runs past its edge rather than becoming
// unreadable; the inner max calls avoid a division by zero. For example 350 pixels left for 5 days
// give columns of 70.
QRect TGrilleMinimiseurPermanence::Case(std::uint32_t jour, std::uint32_t pas) const {
  const TGrilleSemaine g = GrilleDeBase(Base);
  const int jours = std::max(1, static_cast<int>(NombreJoursOuvres(g, 7)));
  const int l = std::max(20, (width() - LargeurTitres) / jours);
  const int h = std::max(15, (height() - HauteurTitres) / std::max(1, static_cast<int>(g.PasParJour)));
  return {LargeurTitres + static_cast<int>(jour) * l, HauteurTitres + static_cast<int>(pas) * h, l, h};
}

// Both values are outputs, set to -1 by the callers beforehand.
void TGrilleMinimiseurPermanence::Lire(std::uint32_t place, std::int32_t& effectif, std::int32_t& initial) const {
  std::uint32_t duree = 1;
  (void)Minimiseur.InfosPlace(place, duree, effectif, initial);
  // The minimiser's own initial headcount comes first; the copy taken by Lancer serves only when
  // that one is negative. With Initiaux emptied by Recalculer, the value stays negative and the
  // place has no earlier figure to compare.
  if (initial < 0 && place < Initiaux.size()) initial = Initiaux[place];
}

void TGrilleMinimiseurPermanence::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  const TGrilleSemaine g = GrilleDeBase(Base);
  const std::uint32_t jours = NombreJoursOuvres(g, 7);
  QFont gras = font();
  gras.setBold(true);
  p.setPen(QColor(128, 128, 128));
  // The empty cells are drawn first, because the hatching, the coloured boxes and the break lines
  // are painted over them.
  for (std::uint32_t j = 0; j < jours; ++j)
    for (std::uint32_t s = 0; s < g.PasParJour; ++s) p.drawRect(Case(j, s).adjusted(0, 0, -1, -1));
  p.setFont(gras);
  for (std::uint32_t j = 0; j < jours; ++j) {
    // Two numberings live side by side here: j is the column on screen and goes to Case, while
    // jour is the day's number in the week and goes into the place, jour * PasParJour + s. Mixing
    // them would shift the headcounts as soon as a day before is not worked.
    const std::uint32_t jour = JourOuvreNumero(g, j);
    p.setPen(Qt::black);
    if (Base != nullptr && Base->Contexte() != nullptr)
      p.drawText(QRect(Case(j, 0).left(), 0, Case(j, 0).width(), HauteurTitres), Qt::AlignCenter,
                 QString::fromStdString(TJoursOuvres::NomJour(*Base->Contexte(), jour, false)));
    std::uint32_t s = 0;
    while (s < g.PasParJour) {
      const std::uint32_t place = jour * g.PasParJour + s;
      // A half-day not worked: hatched black on white, its lines running on from cell to cell.
      if (!PlaceDansDemiJourneeOuvree(place, g)) {
        const QRect c = Case(j, s).adjusted(1, 1, -1, -1);
        p.fillRect(c, Qt::white);
        // The two offsets carry the 12 pixel pattern over cells whose size is not a multiple of
        // 12: a height of 20 gives 12 - 8 = 4. The outer % 12 brings the result back to 0 when the
        // size is an exact multiple.
        HachurerBandes3(p, DepuisQRect(c), 12, (12 - Case(j, s).height() % 12) % 12,
                        (12 - Case(j, s).width() % 12) % 12, 0, static_cast<int>(s), static_cast<int>(j), CouleurNoire,
                        clNone, clNone);
        ++s;
        continue;
      }
      std::int32_t effectif = -1, initial = -1;
      Lire(place, effectif, initial);
      // The run of equal places of the day.
      std::uint32_t fin = s + 1;
      // fin is one past the run's last step. The run ends at the end of the day, at a half-day not
      // worked or when either of the two figures changes: steps 2, 3 and 4 with the same pair give
      // fin = 5 and a single box over three cells.
      while (fin < g.PasParJour && PlaceDansDemiJourneeOuvree(jour * g.PasParJour + fin, g)) {
        std::int32_t e = -1, i = -1;
        Lire(jour * g.PasParJour + fin, e, i);
        if (e != effectif || i != initial) break;
        ++fin;
      }
      const TCaseMinimiseur c = CaseMinimiseur(effectif, initial);
      if (c.Couleur != TCouleurCaseMinimiseur::Aucune) {
        // The box leaves the grid lines visible around it, with a wider gap below. The outline is
        // reduced by one pixel because drawRect draws its right and bottom sides just outside the
        // rectangle given.
        const QRect r = Case(j, s).united(Case(j, fin - 1)).adjusted(2, 2, -2, -5);
        p.fillRect(r, fmCouleur(c.Couleur));
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.drawText(r, Qt::AlignCenter, QString::fromStdString(c.Texte));
      }
      // Also done for a run without colour. As fin is at least s + 1, the loop moves on each time.
      s = fin;
    }
  }
  // The mid-day break: at the top of its first step and the bottom of its last.
  QPen lime(QColor(0, 255, 0));
  lime.setWidth(2);
  p.setPen(lime);
  // Without a worked day the first column is used, since jours is unsigned and jours - 1 would
  // wrap to a huge number.
  const int droite = Case(jours == 0 ? 0 : jours - 1, 0).right();
  // A morning that ends with the day has no step after it, hence no line.
  if (g.FinMatin < g.PasParJour) {
    const int y = Case(0, g.FinMatin).top() + 1;
    p.drawLine(LargeurTitres, y, droite, y);
  }
  // DebutApresMidi is the first step after the break, so the break's last step is the one before;
  // the > 0 test keeps that subtraction from wrapping. With FinMatin 4 and DebutApresMidi 6, the
  // lines lie at the top of step 4 and at the bottom of step 5. Equal values mean no break, and
  // one line is enough.
  if (g.DebutApresMidi != g.FinMatin && g.DebutApresMidi > 0 && g.DebutApresMidi <= g.PasParJour) {
    const int y = Case(0, g.DebutApresMidi - 1).bottom() - 1;
    p.drawLine(LargeurTitres, y, droite, y);
  }
}

void TGrilleMinimiseurPermanence::mouseReleaseEvent(QMouseEvent*) {
  if (SurRelachement)
    SurRelachement();
  else
    update();
}

// ---- The window

TFicheMinimiseurPermanence::TFicheMinimiseurPermanence(TContexteApplication& contexte, std::int32_t numeroBase,
                                                       TServicesApplicationCalcul* services)
    : TFenetreCalcul(contexte, numeroBase, [this] {
        // The grid is made only in Dessiner, so a redraw asked for earlier must find nothing to
        // do.
        if (GrillePlagesPermanence != nullptr) GrillePlagesPermanence->update();
      }),
      Contexte(contexte),
      Numero(numeroBase),
      Base(contexte.BaseExistante(numeroBase)),
      Services(services),
      Semaines(SemainesOuvertesPeriodeActive(contexte, numeroBase, 0)) {
  // Must come before Min, which is given this flag at construction; it also decides later whether
  // the student entity may be chosen.
  ElevesBase = Base != nullptr && TEleve::Nombre(Base) > 0;
  Min = std::make_unique<TMinimiseurPermanence>(contexte, numeroBase, Semaines, ElevesBase);
  Regimes = CasesRegimes(Base);
  // The classes, the empty class article left out.
  const std::uint32_t n = Base != nullptr ? TAccesClasses::Nombre(Base) : 0;
  // Articles are numbered from 1 to n inclusive. The count is only for the caption of the class
  // radio button.
  for (std::uint32_t c = 1; c <= n; ++c) {
    TypeClasse article;
    if (TAccesClasses::LireArticle(Base, c, article) && !TAccesClasses::EstVideArticle(article)) ++NombreClasses;
  }
}

// The choices are kept whichever way the window ends. The ranges are read from the boxes
// themselves, with null tests for a window destroyed before Dessiner made them. The reset box and
// the capacity are not kept.
TFicheMinimiseurPermanence::~TFicheMinimiseurPermanence() {
  TReglagesMinimiseurPermanence& r = ReglagesMinimiseurPermanence();
  r.Sauves = true;
  r.Avancee = Etat.Avancee;
  r.Entite = Min->GetEntite();
  Regimes.LireCoches(r.Regimes);
  r.Plages = static_cast<std::uint8_t>((CBPlageDebutFin != nullptr && CBPlageDebutFin->Checked() ? PlageDebutFin : 0) |
                                       (CBPlageIndispo != nullptr && CBPlageIndispo->Checked() ? PlageIndisponible : 0) |
                                       (CBPlageDemiPension != nullptr && CBPlageDemiPension->Checked() ? PlageDemiPension : 0));
}

TFicheMinimiseurPermanence* TFicheMinimiseurPermanence::Creer(TContexteApplication& contexte, std::int32_t numeroBase,
                                                              TServicesApplicationCalcul* services, TBVbsSkinData* skin) {
  // The constructor makes no control; Dessiner, passed here as a template argument, is what builds
  // them.
  return CreerFenetreMoteur<TFicheMinimiseurPermanence, &TFicheMinimiseurPermanence::Dessiner>(
      "TFicheMinimiseurPermanence", skin, contexte, numeroBase, services);
}

// The order matters: controls first, then the saved settings, then the figures. The last part
// writes to controls and to Min, so both must be complete by then.
void TFicheMinimiseurPermanence::Dessiner() {
  setObjectName("FicheMinimiseurPermanence");
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(fmTexte("FicMinPermanenceTitre"));
  SetClientWidth(fmLargeur);
  SetClientHeight(fmHauteur);
  Corps = new QWidget(this);
  Corps->setObjectName("Corps");
  GrillePlagesPermanence = new TGrilleMinimiseurPermanence(*Min, Base, Corps);
  // The 40 pixels taken off the height leave room for the row of buttons, which starts at
  // fmHauteur - 36.
  GrillePlagesPermanence->setGeometry(fmMarge, fmMarge, fmGrille, fmHauteur - 2 * fmMarge - 40);
  // After a run, a click on the grid computes the headcounts again; otherwise it redraws.
  GrillePlagesPermanence->SurRelachement = [this] {
    // Lancer raises this flag when it ends and Recalculer lowers it, so only the first click after
    // a run computes again. That click also clears Initiaux: the comparison with the headcounts
    // before the run stays on the grid until then.
    if (AffichagesARafraichir && !Etat.EnCours)
      Recalculer();
    else
      GrillePlagesPermanence->update();
  };

  const int x = fmGrille + 2 * fmMarge, w = fmLargeur - x - fmMarge;
  int y = fmMarge;
  // This helper and the two after it place a control at the current y and move y down, so the
  // order of the calls below is the order on screen.
  const auto libelle = [&](const char* nom, const char* cle, int h = 18) {
    auto* l = CreerLibelleFiche(Corps, nom, {x, y, w, h});
    if (cle != nullptr) l->SetCaption(fmTexte(cle));
    y += h + 2;
    return l;
  };
  const auto radio = [&](const char* nom, int groupe) {
    auto* r = CreerControleNomme<TBVSkinRadioButton>(Corps, nom, {x + 8, y, w - 8, 18});
    // All the radio buttons have the same parent; the group number separates the entity (1) from
    // the method (2).
    r->GroupeIndex = groupe;
    y += 20;
    return r;
  };
  const auto cases = [&](const char* nom, const char* cle) {
    auto* c = CreerControleNomme<TBVSkinCheckBox>(Corps, nom, {x + 8, y, w - 8, 18});
    c->SetCaption(fmTexte(cle));
    y += 20;
    return c;
  };
  (void)libelle("LabelEntite", "FicMinPermanenceEntite");
  RadioBtnEntiteClasse = radio("RadioBtnEntiteClasse", 1);
  RadioBtnEntiteEleveRegime = radio("RadioBtnEntiteEleveRegime", 1);
  LabelRegimes = libelle("LabelRegimes", "FicAffPermanenceEleveRegimes");
  LabelNbRegimes = libelle("LabelNbRegimes", nullptr);
  // The two labels above take 20 pixels each, so y - 40 is the top of LabelRegimes and the button
  // sits at its right end.
  BtnSelecRegimes = CreerControleNomme<TBVbsSkinButton>(Corps, "BtnSelecRegimes", {x + w - 22, y - 40, 20, 17});
  BtnSelecRegimes->UseSkinSize = false;
  BtnSelecRegimes->SetGlyph(ImageParNom("Btn3Points"));
  BtnSelecRegimes->OnClick = [this](QWidget*) { (void)ChoisirRegimes(); };
  // Room for four boxes of 18 pixels is reserved here. The boxes come further down, once Disposer
  // has settled which regimes are visible.
  const int yRegimes = y;
  y += 4 * 18;
  RadioBtnEntiteClasse->OnClick = [this](QWidget*) { ChoisirEntite(EntiteClasses); };
  RadioBtnEntiteEleveRegime->OnClick = [this](QWidget*) { ChoisirEntite(EntiteEleves); };
  (void)libelle("LabelPlages", "FicMinPermanencePlages");
  // May be null; the caption of the third range then speaks of the mid-day rather than the
  // half-board.
  const TypeInfosBase* infos = InfosBases(Contexte, Numero);
  CBPlageDebutFin = cases("CBPlageDebutFin", "FicAffClasseLibrePlagesDebutFin");
  CBPlageIndispo = cases("CBPlageIndispo", "FicAffClasseLibrePlagesIndispo");
  CBPlageDemiPension = cases("CBPlageDemiPension", infos != nullptr && DemiPensionActive(infos->DemiPension)
                                                       ? "FicAffClasseLibrePlagesDemiP"
                                                       : "FicAffClasseLibrePlagesMiJournee");
  for (TBVSkinCheckBox* c : {CBPlageDebutFin, CBPlageIndispo, CBPlageDemiPension})
    c->OnClick = [this](QWidget*) {
      // All three boxes are read again whichever was clicked, because ChoisirPlages replaces the
      // whole mask and does not change a single bit.
      ChoisirPlages(static_cast<std::uint8_t>((CBPlageDebutFin->Checked() ? PlageDebutFin : 0) |
                                              (CBPlageIndispo->Checked() ? PlageIndisponible : 0) |
                                              (CBPlageDemiPension->Checked() ? PlageDemiPension : 0)));
    };
  (void)libelle("LabelMethode", "FicMinPermanenceMethode");
  RadioBtnMethodeStandard = radio("RadioBtnMethodeStandard", 2);
  RadioBtnMethodeStandard->SetCaption(fmTexte("FicMinPermanenceMethodeStandard"));
  RadioBtnMethodeAvancee = radio("RadioBtnMethodeAvancee", 2);
  RadioBtnMethodeAvancee->SetCaption(fmTexte("FicMinPermanenceMethodeAvancee"));
  RadioBtnMethodeStandard->OnClick = [this](QWidget*) {
    // The method does not alter the headcounts shown, so nothing is computed again: it is read
    // only when Lancer starts the minimiser.
    Etat.Avancee = false;
    MettreAJourEtat(false);
  };
  RadioBtnMethodeAvancee->OnClick = [this](QWidget*) {
    Etat.Avancee = true;
    MettreAJourEtat(false);
  };
  CheckInit = cases("CheckInit", "FicMinPermanenceReinitialiser");
  CheckInit->OnClick = [this](QWidget*) { Etat.Reinitialiser = CheckInit->Checked(); };
  (void)libelle("LabelOccupation", "FicMinPermanenceOccupation");
  LabelMaximum = libelle("LabelMaximum", nullptr);
  LabelMoyenne = libelle("LabelMoyenne", nullptr);
  LabelGauge = libelle("LabelGauge", nullptr);
  SkinGauge = CreerJaugeFiche(Corps, "SkinGauge", {x, y, w, 16});
  y += 20;
  const auto bouton = [&](const char* nom, const char* cle, int rang) {
    // The rank gives the column: x is 8, 158, 308 and 458 for ranks 0 to 3.
    auto* b = CreerControleNomme<TBVbsSkinButton>(Corps, nom, {fmMarge + rang * 150, fmHauteur - 36, 140, 25});
    b->SetCaption(fmTexte(cle));
    return b;
  };
  BtnLancer = bouton("BtnLancer", "FicOptimLancerOptim", 0);
  BtnReprendre = bouton("BtnReprendre", "FicOptimReprendreOptimisation", 1);
  BtnInterrompre = bouton("BtnInterrompre", "FicOptimInterrompre", 2);
  BtnFermer = bouton("BtnFermer", "FicOptimFermer", 3);
  BtnLancer->OnClick = [this](QWidget*) { (void)Lancer(false); };
  BtnReprendre->OnClick = [this](QWidget*) { (void)Lancer(true); };
  BtnInterrompre->OnClick = [this](QWidget*) { Interrompre(); };
  BtnFermer->OnClick = [this](QWidget*) {
    // The window is only hidden here, with its modal result set first; the settings are saved
    // later, by the destructor.
    if (!PeutFermer()) return;
    ModalResult = 2;
    hide();
  };

  // The settings: those saved, then the default entity and time ranges.
  const TReglagesMinimiseurPermanence& r = ReglagesMinimiseurPermanence();
  (void)Regimes.Disposer(4);
  // The ticks are restored after Disposer and before the boxes are made, since each box copies its
  // tick from Regimes at creation.
  if (r.Sauves) {
    Etat.Avancee = r.Avancee;
    Regimes.EcrireCoches(r.Regimes);
  }
  if (Regimes.NombreCoches() == 0)
    for (TCaseArticle& c : Regimes.Cases)
      if (c.Visible) {
        // At least one regime is wanted in the filter, so the first visible one is ticked when
        // nothing was saved or the saved ticks match none.
        c.Coche = true;
        break;
      }
  // The regimes most used, one under the other; a click gives the ticked regimes.
  int rang = 0;
  // i counts all the regimes and rang only the visible ones: with regimes 0 and 2 visible, the
  // boxes lie on rows 0 and 1 but change Cases[0] and Cases[2]. The click keeps i, so the order of
  // Cases must not change while the window lives.
  for (std::size_t i = 0; i < Regimes.Cases.size(); ++i) {
    if (!Regimes.Cases[i].Visible) continue;
    auto* c = CreerControleNomme<TBVSkinCheckBox>(Corps, "CaseRegime", {x + 16, yRegimes + rang++ * 18, w - 16, 18});
    c->SetCaption(QString::fromStdString(Regimes.Cases[i].Libelle));
    c->SetCoche(Regimes.Cases[i].Coche);
    c->OnClick = [this, i, c](QWidget*) {
      // MettreAJourEtat shows or hides these boxes without greying them, so the click itself has
      // to leave the regimes alone during a run.
      if (Etat.EnCours) return;
      Regimes.Cases[i].Coche = c->Checked();
      AppliquerRegimes();
    };
    // Kept in the order of the visible cases; ChoisirRegimes relies on it to match boxes and
    // regimes.
    CasesRegimesVisibles.push_back(c);
  }
  // The hidden group: the capacity the run is given.
  GroupBoxInvisible = new QWidget(Corps);
  GroupBoxInvisible->setObjectName("GroupBoxInvisible");
  GroupBoxInvisible->hide();
  EditCritere = CreerControleNomme<TBVbsSkinEdit>(GroupBoxInvisible, "EditCritere", {0, 0, 60, 20});
  QObject::connect(EditCritere, &QLineEdit::editingFinished, EditCritere,
                   [this] { (void)SaisirCritere(EditCritere->text()); });
  // A saved student entity is dropped when the base now has no students.
  std::uint8_t entite = r.Sauves && ElevesBase ? r.Entite : EntiteClasses;
  std::uint8_t plages = r.Sauves ? r.Plages : PlageDebutFin;
  // Opened over the students-without-a-course display: its time ranges and entity.
  if (TFicheAffClasseLibre* libre = FicheAffClasseLibreCourante();
      libre != nullptr && libre->Base() == Base && libre->ControlePrincipal()->isVisible()) {
    // The open display wins over the saved settings, but only if it shows the same base and is
    // visible.
    plages = libre->Plages();
    entite = libre->Entite();
    if (entite != EntiteClasses && !ElevesBase && entite != EntiteClasseEleves) entite = EntiteClasses;
  }
  (void)Min->SetBorneRamassage(true, 0);
  (void)Min->SetBorneRamassage(false, GrilleDeBase(Base).PasParJour);
  CBPlageDebutFin->SetCoche((plages & PlageDebutFin) != 0);
  CBPlageIndispo->SetCoche((plages & PlageIndisponible) != 0);
  CBPlageDemiPension->SetCoche((plages & PlageDemiPension) != 0);
  // The ranges and regimes reach Min before a radio button is ticked, because that tick can
  // already run ChoisirEntite and a computation.
  Min->SetPlages(plages);
  std::vector<std::uint32_t> coches;
  Regimes.LireCoches(coches);
  Min->SetRegimes(coches);
  // The radios ticked first: a radio ticked tells its click, which would give its own entity.
  (entite == EntiteEleves ? RadioBtnEntiteEleveRegime : RadioBtnEntiteClasse)->SetChecked(true);
  (Etat.Avancee ? RadioBtnMethodeAvancee : RadioBtnMethodeStandard)->SetChecked(true);
  (void)Min->SetEntite(entite);
  // An entity without a radio button of its own, such as EntiteClasseEleves, ticks the class one,
  // whose click gives Min the classes. Setting the entity again after the ticks corrects this, and
  // the figures are then computed for the right one.
  Recalculer();
}

void TFicheMinimiseurPermanence::resizeEvent(QResizeEvent* e) {
  TFenetreCalcul::resizeEvent(e);
  // A resize can arrive before Dessiner has made Corps.
  if (Corps != nullptr) Corps->setGeometry(contentsRect());
}

// A copy of the minimiser's figures and of the regime counts, so that Etat works out the view
// without touching Min or the controls.
TMesureMinimiseur TFicheMinimiseurPermanence::Mesure() {
  TMesureMinimiseur m;
  m.Existe = Min != nullptr;
  m.Maximum = Min->Maximum();
  m.Minimum = Min->Minimum();
  m.NombreMaximum = Min->NombreMaximum();
  m.Moyenne = Min->Moyenne();
  m.EcartType = Min->EcartType();
  m.CapaciteParDefaut = Min->CapaciteParDefaut();
  m.NiveauReprise = Min->NiveauReprise();
  m.ElevesBase = ElevesBase;
  m.Entite = Min->GetEntite();
  m.RegimesCoches = Regimes.NombreCoches();
  m.Regimes = Regimes.Cases.size();
  return m;
}

// Etat decides and fills Vue; the rest only copies Vue to the controls. Lancer passes true to open
// a run and again when it ends; the other callers pass false for a plain refresh.
void TFicheMinimiseurPermanence::MettreAJourEtat(bool demarrage) {
  (void)Etat.MettreAJourEtat(demarrage, Mesure(), Vue);
  // One test covers the controls used below, since Dessiner makes BtnLancer after them.
  // EditCritere comes later and has its own test.
  if (BtnLancer == nullptr) return;
  BtnLancer->setEnabled(Vue.Lancer);
  BtnInterrompre->setEnabled(Vue.Interrompre);
  BtnFermer->setEnabled(Vue.Fermer);
  BtnReprendre->setVisible(Vue.Reprendre);
  if (Vue.Reprendre) BtnReprendre->SetCaption(fmFormat("FicOptimReprendreOptimisation", QString::number(Vue.PasseReprise)));
  for (QWidget* w : std::initializer_list<QWidget*>{RadioBtnEntiteClasse, CBPlageDebutFin, CBPlageIndispo,
                                                    CBPlageDemiPension, RadioBtnMethodeStandard,
                                                    RadioBtnMethodeAvancee, CheckInit})
    w->setEnabled(Vue.Reglages);
  RadioBtnEntiteEleveRegime->setEnabled(Vue.EntitesEleves);
  LabelNbRegimes->setVisible(Vue.PanelRegimes);
  LabelRegimes->setVisible(Vue.PanelRegimes);
  for (TBVSkinCheckBox* c : CasesRegimesVisibles) c->setVisible(Vue.PanelRegimes);
  BtnSelecRegimes->setVisible(Vue.PanelRegimes);
  BtnSelecRegimes->setEnabled(Vue.Reglages);
  LabelNbRegimes->SetCaption(QString::fromStdString(Vue.NombreRegimes));
  CheckInit->SetCoche(Etat.Reinitialiser);
  RadioBtnEntiteClasse->SetCaption(fmTexte("FicMinPermanenceEntiteClasse") + " (" + QString::number(NombreClasses) + ")");
  RadioBtnEntiteEleveRegime->SetCaption(fmTexte("FicMinPermanenceEntiteEleveRegime") + " (" +
                                        QString::number(Base != nullptr ? TEleve::Nombre(Base) : 0) + ")");
  LabelMaximum->SetCaption(fmTexte("FicMinPermanenceMaximum") + " (" + QString::fromStdString(Vue.NombreMaximum) +
                           "): " + QString::fromStdString(Vue.Maximum));
  LabelMoyenne->SetCaption(fmTexte("FicMinPermanenceMoyenne") + " " + QString::fromStdString(Vue.Moyenne) + " (" +
                           QString::fromStdString(Vue.EcartType) + ")");
  if (EditCritere != nullptr) EditCritere->setText(QString::number(Etat.Critere));
  LabelGauge->setVisible(Vue.JaugeVisible);
  // Put back to zero while hidden, so that the next run does not open on the last percentage.
  if (!Vue.JaugeVisible) MontrerJauge(*SkinGauge, 0, 100, 0);
}

// Common end of the changes of entity, regimes and ranges. The flag and the initial headcounts of
// the last run are dropped, as they no longer describe what is shown. A capacity typed before is
// lost too: Critere returns to 0 before MettreAJourEtat writes it in the edit.
void TFicheMinimiseurPermanence::Recalculer() {
  AffichagesARafraichir = false;
  (void)Min->Recalculer(true, false);
  if (GrillePlagesPermanence != nullptr) GrillePlagesPermanence->Initiaux.clear();
  Etat.Critere = 0;
  MettreAJourEtat(false);
  if (GrillePlagesPermanence != nullptr) GrillePlagesPermanence->update();
}

void TFicheMinimiseurPermanence::ChoisirEntite(std::uint8_t entite) {
  if (Etat.EnCours) return;
  if (entite != EntiteClasses && !ElevesBase) {
    // Ticking this button calls ChoisirEntite again with the classes, which passes the test, so
    // the refusal does not loop.
    RadioBtnEntiteClasse->SetChecked(true);
    return;
  }
  (void)Min->SetEntite(entite);
  if (entite == EntiteEleves) {
    std::vector<std::uint32_t> coches;
    Regimes.LireCoches(coches);
    Min->SetRegimes(coches);
  }
  Recalculer();
}

void TFicheMinimiseurPermanence::AppliquerRegimes() {
  std::vector<std::uint32_t> coches;
  Regimes.LireCoches(coches);
  Min->SetRegimes(coches);
  Recalculer();
}

bool TFicheMinimiseurPermanence::ChoisirRegimes() {
  if (Etat.EnCours || BtnSelecRegimes == nullptr) return false;
  const QPoint coin = BtnSelecRegimes->mapToGlobal(QPoint(0, 0));
  // In screen coordinates, as the chooser is given the place of its button.
  const TRect rectangle{coin.x(), coin.y(), coin.x() + BtnSelecRegimes->width(), coin.y() + BtnSelecRegimes->height()};
  if (!Choix.Choisir(Base, Regimes, rectangle, fmTexte("FicAffPermanenceEleveChoixRegimes"), 100)) return false;
  // The boxes shown follow the ticks chosen, hidden regimes included in the filter.
  std::size_t k = 0;
  // k moves only on visible cases, which pairs each one with its box; the size test stops it if
  // more cases are visible than boxes were made.
  for (const TCaseArticle& c : Regimes.Cases)
    if (c.Visible && k < CasesRegimesVisibles.size()) CasesRegimesVisibles[k++]->SetCoche(c.Coche);
  AppliquerRegimes();
  return true;
}

bool TFicheMinimiseurPermanence::SaisirCritere(const QString& texte) {
  std::uint32_t critere = 0;
  // A text that is not a number leaves Etat.Critere as it was, and the edit gets that value back
  // after the message.
  if (!LireCritere(texte.toStdString(), critere)) {
    (void)AfficherMessage(false, TraduireOuCle("FicOptimErreurSaisieNumerique"), std::string(), 0, MDBOk);
    if (EditCritere != nullptr) EditCritere->setText(QString::number(Etat.Critere));
    return false;
  }
  Etat.Critere = critere;
  MettreAJourEtat(false);
  return true;
}

void TFicheMinimiseurPermanence::ChoisirPlages(std::uint8_t plages) {
  if (Etat.EnCours) return;
  Min->SetPlages(plages);
  Recalculer();
}

// Called by the minimiser during Lancer, which hands it this window. Pass 0 has no number to show
// and leaves the grid alone; from pass 1 on the grid is redrawn with the current headcounts. The
// closing call to EstInterrompu is made for the messages it handles, so its answer is not used.
void TFicheMinimiseurPermanence::Avancement(std::uint32_t pourcentage, std::uint32_t passe) {
  MontrerJauge(*SkinGauge, 0, 100, pourcentage);
  LabelGauge->SetCaption(passe == 0 ? fmTexte("FicMinPermanenceOptimisationEnCours")
                                    : fmFormat("FicMinPermanenceOptimisationEnCoursPasse", QString::number(passe)));
  MettreAJourEtat(false);
  if (passe > 0) GrillePlagesPermanence->update();
  (void)EstInterrompu();
}

bool TFicheMinimiseurPermanence::EstInterrompu() {
  // The pending messages reach only the Interrupt button: every other control is disabled
  // while the run goes on, and a message pumped from inside a pump is not pumped again.
  if (!DansMessages && ContexteKit() != nullptr) {
    // Handling a message can lead back here through a nested call; the flag makes that call skip
    // the pump and only report the state.
    DansMessages = true;
    TraiterMessagesEnAttenteDonnees(&Contexte);
    DansMessages = false;
  }
  // Read after the pump, so a click on Interrupt handled just now counts at once.
  return Etat.InterruptionDemandee;
}

TIssueMinimisation TFicheMinimiseurPermanence::Lancer(bool reprise) {
  MettreAJourEtat(true);
  // Etat sets EnCours only if the run may start. A refusal leaves before TFin exists, so nothing
  // is reset and the figures stay as they are.
  if (!Etat.EnCours) return TIssueMinimisation::Refusee;
  // The headcounts before the run, for the grid to show what changed.
  const TGrilleSemaine grille = GrilleDeBase(Base);
  // One entry per place of the whole week, days not worked included, since a place is day *
  // PasParJour + step: with 10 steps a day, place 23 is step 3 of day 2. -1 marks an unknown
  // headcount.
  std::vector<std::int32_t> initiaux(grille.NombreJours * grille.PasParJour, -1);
  for (std::uint32_t p = 0; p < initiaux.size(); ++p) {
    std::uint32_t duree = 1;
    std::int32_t initial = -1;
    (void)Min->InfosPlace(p, duree, initiaux[p], initial);
  }
  GrillePlagesPermanence->Initiaux = std::move(initiaux);
  // The steps are only described here; ExecuterMinimisation at the end calls them and decides
  // their order and whether to go on.
  TEtapesMinimisation e;
  // No base counts as read-only, and testing it first keeps a null base away from
  // DialogueEnConsultation.
  e.Consultation = [this] { return Base == nullptr || DialogueEnConsultation(Base); };
  e.ExisteModifications = [this] { return ExisteModificationsSurDomaine(Base, Semaines, true); };
  e.Confirmer = [this] {
    // When set, this function answers in place of the message box.
    if (ConfirmerSuppression) return ConfirmerSuppression();
    // The active period is named only if the weeks are not the whole year; otherwise the empty
    // text removes the marker from the message. The leading space belongs to the inserted part, so
    // none is left over.
    const bool annee = Semaines == TypeDomaineHebdomadaire::AnneeEntiere();
    const QString texte = fmFormat("WinConstSuppressionAmenagements",
                                   annee ? QString() : " " + fmTexte("FicCalcuPeriodeActive"));
    return AfficherMessage(true, texte.toStdString(), TraduireOuCle("FicMinimiseurConfirmSuppressionAmenagements"), 1,
                           MDBYes | MDBNo) == mrYes;
  };
  e.SuspendreTaches = [this](bool s) {
    if (Services != nullptr) Services->SuspendreTachesAutomatiques(s);
  };
  e.SuspendrePublication = [this](bool s) {
    if (Services == nullptr) return;
    if (s)
      Services->DebuterLotPublication();
    else
      Services->TerminerLotPublication();
  };
  e.SupprimerModifications = [this] { return SupprimerModificationsSurDomaine(Base, Semaines); };
  e.ReinitialiserFamille = [this] { Min->ReinitialiserFamille(Etat.Reinitialiser); };
  // Passing this window lets the minimiser report its progress and ask whether to stop. The
  // capacity and method are read at this moment, not when the steps were prepared.
  e.Executer = [this, reprise] { (void)Min->Lancer(Etat.Critere, this, reprise, Etat.Avancee); };
  e.CreerAnnulationsManquantes = [this] { (void)CreerLesAnnulationsCoursManquantes(Base, nullptr); };
  // The run's end, the state back, also when the run raises.
  struct TFin {
    // Runs once ExecuterMinimisation is over, including when a step made it stop early. Critere
    // goes back to 0 before MettreAJourEtat, which copies it to the edit, and the raised flag
    // makes the next click on the grid compute again.
    TFicheMinimiseurPermanence& F;
    ~TFin() {
      F.Etat.Critere = 0;
      F.AffichagesARafraichir = true;
      F.MettreAJourEtat(true);
      if (F.Services != nullptr) F.Services->ActualiserAffichages();
      if (F.GrillePlagesPermanence != nullptr) F.GrillePlagesPermanence->update();
    }
  } fin{*this};
  return ExecuterMinimisation(e);
}

// False only when the main base does not exist; otherwise true, whatever was done in the window.
bool ExecuterFicheMinimiseurPermanence(TApplicationClientServeur& application, TBVbsSkinData* skin) {
  TContexteApplication& contexte = application.Contexte();
  const std::int32_t numero = application.NumeroBasePrincipale();
  if (contexte.BaseExistante(numero) == nullptr) return false;
  // A local object whose address the window keeps and uses in Lancer up to the end of a run, so it
  // has to outlive the window.
  TServicesApplicationCalcul services(application, contexte, numero);
  (void)ExecuterFenetreCalcul(
      [&]() -> TFenetreCalcul* { return TFicheMinimiseurPermanence::Creer(contexte, numero, &services, skin); });
  return true;
}

}  // namespace brevanor
