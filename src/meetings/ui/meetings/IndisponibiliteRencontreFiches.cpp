/*
 * Shows a session as a grid of five-minute cells, one column per hour, on which the user paints
 * unavailability for teachers or guardians, or breaks for the session itself. Entrer fixes the
 * kind of display, LireRessources turns the selection into ListeRessources, and CalculerMinutes
 * loads the session's bounds and the flags of its minutes, from which DessinerCase colours each
 * cell. A mouse stroke lives in Tire, Ancre, Courant and Pinceau and is a mere preview until
 * SourisHaut writes it and reloads the flags. For a session, a lower panel also offers the time to
 * leave between meetings.
 */
#include "meetings/ui/meetings/IndisponibiliteRencontreFiches.h"

#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <stdexcept>

#include "kernel/Traduire.h"
#include "meetings/ui/meetings/FicheListeSessionRencontre.h"
#include "meetings/ui/meetings/OngletsResponsable.h"
#include "meetings/ui/meetings/models/ContexteRencontres.h"
#include "meetings/ui/meetings/models/ListeSessionsRencontre.h"
#include "meetings/ui/meetings/models/ListesPersonnesRencontre.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/courses/Calendriers.h"
#include "model/meetings/DisponibilitesRencontre.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/OutilDuree.h"
#include "model/reference/TypesDispo.h"
#include "netbase/NetBase.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Panneaux.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/grid/Grille.h"

namespace brevanor {

namespace {

constexpr const char* firClasse = "TFicheAffIndisponibiliteRencontre";
// The kit's cursors: the red brush, the blue brush, the no-entry arrow.
constexpr int firCurseurPinceauRouge = 22, firCurseurPinceauBleu = 17, firCurseurSensInterdit = 15;
QString firTexte(const std::string& t) { return QString::fromStdString(t); }

// Grey and the red hatched on a 12-pixel step, in surface coordinates so that it runs on across
// cells.
void firHachurer(QPainter& p, const QRect& r, TColor rouge) {
  // Clip, pen and brush are all changed below, so the painter's state is saved here and restored
  // at the end.
  p.save();
  p.setClipRect(r);
  p.fillRect(r, VersQColor(clGray));
  p.setPen(Qt::NoPen);
  p.setBrush(VersQColor(rouge));
  // Band k lies roughly between x + y = 12(k - 1) and 12k, and every second one is drawn over the
  // grey. Starting one band before the top left corner and ending one after the bottom right
  // covers the whole cell: with left 24, top 36, right 63 and bottom 55, k goes from 4 to 10. The
  // points reach a pixel past the top and bottom, which the clip cuts off.
  const int debut = (r.left() + r.top()) / 12 - 1, fin = (r.right() + r.bottom()) / 12 + 1;
  for (int k = debut; k <= fin; k += 2)
    p.drawPolygon(QPolygon({QPoint(k * 12 - r.top() - 12, r.top() - 1), QPoint(k * 12 - r.top(), r.top() - 1),
                            QPoint(k * 12 - r.bottom() - 1, r.bottom() + 1),
                            QPoint(k * 12 - r.bottom() - 13, r.bottom() + 1)}));
  p.restore();
}

}  // namespace

TFicheAffIndisponibiliteRencontre::TFicheAffIndisponibiliteRencontre(TNetBase* base, IServicesRencontres* services,
                                                                     QWidget* parent)
    : TFormAffichageZOK(parent), Panneau(new TPanneauGrilleRencontre(this)), LabelTitre(new TBVLabel(Panneau)),
      LabelMessage(new TBVLabel(Panneau)), Grille(TCustomGrille::Creer<TCustomGrille>(Panneau)),
      PanelDureeInterRencontres(new QWidget(Panneau)), GBDureeInterRencontres(new TBVSkinGroupBox(PanelDureeInterRencontres)),
      LabelCommentaireInterRencontres(new TBVLabel(GBDureeInterRencontres)),
      LabelProfesseurs(new TBVLabel(GBDureeInterRencontres)), LabelResponsables(new TBVLabel(GBDureeInterRencontres)),
      ComboDureeInterRencontreProfesseurs(new TBVbsSkinComboBox(GBDureeInterRencontres)),
      ComboDureeInterRencontreResponsables(new TBVbsSkinComboBox(GBDureeInterRencontres)), Base(base),
      Services(services) {
  // Services given by the caller are only pointed to; those created here are owned by ServicesKit.
  // This has to come before the combos are set up, as they ask Services whether the display is
  // read-only.
  if (Services == nullptr) {
    ServicesKit = CreerServicesRencontresKit(base);
    Services = ServicesKit.get();
  }
  Panneau->SurRedimensionnement = [this] { Disposer(); };
  MettreEnFormeTitreEtMessage(LabelTitre, LabelMessage);
  // Twelve rows of five minutes make an hour, and three rows a quarter. Cell (2, 3) is therefore 2
  // * 60 + 3 * 5 = 135 minutes after the hour in which the session starts, the offset used by all
  // the drawing and mouse code.
  Grille->SetCellulesParLigne(3);
  Grille->SetRowCount(12);
  Grille->SetVisibleRow(12);
  Grille->SetEpaisseurTitreColonnes(41);
  Grille->SetGrilleColor(clBtnFace);
  Grille->SetLinesColor(0);
  Grille->SetHorzCadreAdjust(caCenter);
  Grille->SetVertCadreAdjust(caBarre);
  Grille->SetGrilleOption(go_NoSelection);
  Grille->SetSeparateurTitreLigne(sp_Aucun);
  Grille->SetSeparateurTitreColonne(sp_Aucun);
  Grille->OnDrawCell = [this](QWidget*, QPainter& p, int col, int row, const TRect& r) { DessinerCase(p, col, row, r); };
  // A quarter of an hour is a full line, the other rows half lines.
  Grille->SurRequeteSeparateurGrille = [this](QWidget*, TDirectionStyle d, const TCoordonneeGrille& c) {
    if (d != ssHorizontal) return ssPlein;
    // Rows 0, 3, 6 and 9 get the full line, that is minutes 0, 15, 30 and 45.
    return c.Y % Grille->CellulesParLigne() == 0 ? ssPlein : ssDemi;
  };
  Grille->SurGrilleMouseDown = [this](QWidget*, Qt::MouseButton b, TEtatSouris, int, int, const TCoordonneeGrille& c) {
    SourisBas(b, c.X, c.Y);
  };
  Grille->SurGrilleMouseMove = [this](QWidget*, TEtatSouris, int, int, const TCoordonneeGrille& c) {
    SourisDeplacee(c.X, c.Y);
  };
  Grille->SurGrilleMouseUp = [this](QWidget*, Qt::MouseButton, TEtatSouris, int, int, const TCoordonneeGrille& c) {
    SourisHaut(c.X, c.Y);
  };
  for (auto* combo : {ComboDureeInterRencontreProfesseurs, ComboDureeInterRencontreResponsables}) {
    const int tag = combo == ComboDureeInterRencontreProfesseurs ? 0 : 1;
    QObject::connect(combo, &QComboBox::currentIndexChanged, this, [this, tag](int item) {
      // Refilling a combo changes its index and fires this signal too. Without the flag, merely
      // showing the stored values would write them back; an index of -1 means that nothing is
      // chosen.
      if (!RemplissageCombos && item >= 0) ChoisirDureeInterRencontres(tag, item);
    });
    combo->setEnabled(!Services->Consultation());
  }
  PanelDureeInterRencontres->hide();
  resize(655, 615);
}

TFicheAffIndisponibiliteRencontre::~TFicheAffIndisponibiliteRencontre() = default;

// A fixed colour stands in when there is no base or no context to read the configured one from.
TColor TFicheAffIndisponibiliteRencontre::Rouge() const {
  return Base != nullptr && Base->Contexte() != nullptr ? CouleurTypeDispoRouge(*Base->Contexte()) : 0x0000FF;
}

// Both kinds have to be set before Actualiser, which picks the resources, title and panel from
// them. A stroke left from an earlier display is dropped.
void TFicheAffIndisponibiliteRencontre::Entrer() {
  GenreAffichage = Services->GenreAffichageCourant();
  GenreRessources = GenreIndisponibiliteAffichage(GenreAffichage);
  Grille->SetGrilleCursor(Services->Consultation()                 ? firCurseurSensInterdit
                          : GenreRessources == GER_SessionRencontre ? firCurseurPinceauBleu
                                                                    : firCurseurPinceauRouge);
  Tire = false;
  ListeRessources.clear();
  Actualiser(0);
}

void TFicheAffIndisponibiliteRencontre::Sortir() {
  Tire = false;
  ListeRessources.clear();
}

// Fills ListeRessources with the identifiers whose minutes are shown: the session alone, the
// guardians of the selected students, or the selection as it stands. Without a usable session the
// list stays empty, which makes Actualiser show a message.
void TFicheAffIndisponibiliteRencontre::LireRessources() {
  ListeRessources.clear();
  if (AucuneSessionRencontreUtilisable(Base)) return;
  // A kind beyond the table falls back on entry 0, so the index stays in range.
  const TypeTableauIndices& selection = SelectionsParGenre()[GenreAffichage < NombreGenresAffichage ? GenreAffichage : 0].Selection;
  if (GenreRessources == GER_SessionRencontre) {
    ListeRessources.push_back(SessionRencontreCourante(Base));
    return;
  }
  if (GenreAffichage == 4) {
    // Option 1 keeps the first guardian, option 2 the second, and any other value both.
    const std::uint8_t option = ContexteRencontres(Base).OptionResponsablesRencontre;
    for (std::int32_t i = 1; i <= selection.Nombre(); ++i) {
      TypeResponsablesEleve re;
      if (TResponsablesEleve::PourEleve(Base, selection.Element(i), &re) == 0) continue;
      for (const std::uint32_t g : {option != 2 ? re.Responsable1 : 0u, option != 1 ? re.Responsable2 : 0u})
        if (g != 0 && std::ranges::find(ListeRessources, g) == ListeRessources.end()) ListeRessources.push_back(g);
    }
    return;
  }
  for (std::int32_t i = 1; i <= selection.Nombre(); ++i) ListeRessources.push_back(selection.Element(i));
}

// Reloads the session's bounds and the flags of its minutes for the listed resources, then adapts
// the grid and repaints it. SessionAffichee has to be read before PreparerGrille, which takes the
// columns from it.
void TFicheAffIndisponibiliteRencontre::CalculerMinutes() {
  const std::uint32_t session = SessionRencontreCourante(Base);
  SessionAffichee = SessionGrille(Base, session);
  Drapeaux = TDisponibiliteRencontre::CalculerMasque(
      Base, session, GenreRessources,
      GenreRessources == GER_SessionRencontre ? AffichageMasqueRencontre::Sessions : AffichageMasqueRencontre::Elements,
      ListeRessources);
  PreparerGrille();
  Grille->Surface()->update();
}

void TFicheAffIndisponibiliteRencontre::PreparerGrille() {
  const std::uint32_t d = SessionAffichee.Debut;
  const std::int32_t n = NombreColonnesHeuresSession(d, SessionAffichee.Duree);
  Grille->SetColCount(n);
  // At most seven hours are visible at a time.
  Grille->SetVisibleCol(std::min(n, 7));
  QStringList lignes;
  for (int r = 0; r < 12; ++r) lignes << (r == 0 ? QStringLiteral(" ") : QString::number(5 * r));
  Grille->SetTitreLignes(lignes);
  QStringList colonnes;
  for (int c = 0; c < n; ++c) {
    std::string t;
    // Columns start on a whole hour even when the session does not: for a start at 1050 (17:30),
    // column 0 is titled 1020, that is 17:00.
    TOutilDuree::FormaterMinutesEnHeuresEtMinutes(static_cast<std::int32_t>((c + d / 60) * 60), t);
    colonnes << firTexte(t);
  }
  Grille->SetTitreColonnes(colonnes);
  Disposer();
}

// Chooses between grid and message according to whether LireRessources found anything; the option
// is ignored.
void TFicheAffIndisponibiliteRencontre::Actualiser(std::uint8_t) {
  LireRessources();
  if (!ListeRessources.empty()) {
    LabelMessage->hide();
    LabelTitre->SetCaption(firTexte(TexteTitre()));
    CalculerMinutes();
    AfficherDureesInterRencontres();
    LabelTitre->show();
    Grille->show();
    PanelDureeInterRencontres->setVisible(GenreRessources == GER_SessionRencontre);
  } else {
    LabelMessage->SetCaption(firTexte(TexteSansSelection()));
    LabelMessage->show();
    LabelTitre->hide();
    Grille->hide();
    PanelDureeInterRencontres->hide();
  }
  // CalculerMinutes has already laid the controls out, but before the lower panel was shown or
  // hidden. This second pass is what gives the grid its right height.
  Disposer();
}

// Builds the title from the number and kind of resources. ListeRessources must not be empty, since
// its first element is read without a test; Actualiser calls this only in that case.
std::string TFicheAffIndisponibiliteRencontre::TexteTitre() const {
  QString titre;
  auto* self = const_cast<TFicheAffIndisponibiliteRencontre*>(this);
  const int n = static_cast<int>(ListeRessources.size());
  if (GenreRessources == GER_SessionRencontre) {
    return TSessionRencontre::GetLibelle(Base, ListeRessources.front()) + " - " + TraduireOuCle("FicAffGrilleIndisponibiliteRencontrePauses");
  }
  if (GenreRessources == GER_Professeur) {
    if (n == 1)
      self->Titre(firTexte(NomProfesseurRencontre(Base, ListeRessources.front(), 2)), 1, {}, titre);
    else
      self->Titre({}, n, firTexte(TraduireOuCle("WinConstProfesseursMin")), titre);
    return titre.toStdString();
  }
  if (n == 1) {
    self->Titre(firTexte(CiviliteNomResponsable(Base, ListeRessources.front())), 1, {}, titre);
    return titre.toStdString();
  }
  // Both names are given only when the two guardians come from a single selected student. Two
  // guardians reached through several students fall through to the plain count below.
  if (n == 2 && SelectionsParGenre()[GenreAffichage < NombreGenresAffichage ? GenreAffichage : 0].Selection.Nombre() == 1)
    return CiviliteNomResponsable(Base, ListeRessources[0]) + " " +
           TraduireOuCle("FicAffGrilleIndisponibiliteRencontreEtDe") + " " +
           CiviliteNomResponsable(Base, ListeRessources[1]) + " - " +
           TraduireOuCle("FicAffGrilleIndisponibiliteRencontreIndisDe");
  self->Titre({}, n, firTexte(TraduireOuCle("WinConstResponsablesMin")), titre);
  return titre.toStdString();
}

// The missing session is tested first, as it explains an empty list whatever the display. On the
// guardians' display, having no student selected is then told apart from selected students who
// have no guardian to show.
std::string TFicheAffIndisponibiliteRencontre::TexteSansSelection() const {
  if (AucuneSessionRencontreUtilisable(Base)) return MessageAucuneSessionRencontre(Base);
  if (GenreAffichage == 4) {
    if (SelectionsParGenre()[4].Selection.Nombre() == 0)
      return TraduireOuCle("FicAffOngletResponsableDisponibiliteRencontreSansSelec3");
    return TexteElevesSansResponsable(Base, SessionRencontreCourante(Base),
                                      ContexteRencontres(Base).ClasseRencontreCourante);
  }
  if (GenreAffichage == 2) return TraduireOuCle("FicAffRencontreProfesseurSansSelecIndisp");
  return {};
}

void TFicheAffIndisponibiliteRencontre::AfficherDureesInterRencontres() {
  if (GenreRessources != GER_SessionRencontre) return;
  GBDureeInterRencontres->SetCaption(
      firTexte(" " + TraduireOuCle("FicAffGrilleIndisponibiliteRencontreInterRencontres") + " "));
  LabelProfesseurs->SetCaption(firTexte(TraduireOuCle("FicAffGrilleIndisponibiliteRencontrePourLesprofesseurs")));
  LabelResponsables->SetCaption(firTexte(TraduireOuCle("FicAffGrilleIndisponibiliteRencontrePourLesResponsables")));
  LabelCommentaireInterRencontres->SetCaption(firTexte(TraduireOuCle("FicAffGrilleIndisponibiliteRencontreLapsDeTemps")));
  TypeSessionRencontre s;
  const bool existe = TSessionRencontre::LireArticle(Base, SessionRencontreCourante(Base), s);
  // Silences the combos' signal while they are emptied and refilled, and must be lowered again
  // before the user can choose.
  RemplissageCombos = true;
  for (auto* combo : {ComboDureeInterRencontreProfesseurs, ComboDureeInterRencontreResponsables}) {
    combo->Vider();
    for (const std::string& t : ChoixDureesInterRencontres()) combo->addItem(firTexte(t));
    const std::int32_t duree = !existe ? 0
                               : combo == ComboDureeInterRencontreProfesseurs ? s.DureeInterRencontresProfesseurs
                                                                              : s.DureeInterRencontresResponsables;
    // The duration serves directly as the item's index, just as ChoisirDureeInterRencontres stores
    // the index as the duration. An unreadable session shows 0, and a stored 15 would show item
    // 10.
    combo->setCurrentIndex(std::clamp(duree, 0, 10));
  }
  RemplissageCombos = false;
  CalculerTaillePanelDureeInterRencontres();
}

void TFicheAffIndisponibiliteRencontre::ChoisirDureeInterRencontres(int combo, int item) {
  if (Services->Consultation()) return;
  TModeleListeSessionsRencontre(Base, Services).ModifierPause(SessionRencontreCourante(Base), combo == 0, item);
  // Reads the durations back from the base, so the combos show what is stored, whether or not the
  // change was accepted.
  Actualiser(0);
}

// Sizes the labels and combos from their texts and derives the group box's and the panel's heights
// from the lowest control. The panel's width has to be set beforehand, because it decides between
// one line and two.
void TFicheAffIndisponibiliteRencontre::CalculerTaillePanelDureeInterRencontres() {
  QWidget* p = PanelDureeInterRencontres;
  const auto largeurCombo = [](TBVbsSkinComboBox* c) {
    // The widest item sets the width, with 40 more for the combo's own button and margins.
    int w = 0;
    for (int i = 0; i < c->count(); ++i) w = std::max(w, c->fontMetrics().horizontalAdvance(c->itemText(i)));
    return w + 40;
  };
  const auto largeurTexte = [](TBVLabel* l) { return l->fontMetrics().horizontalAdvance(l->text()) + 4; };
  const int gbw = std::max(p->width() - 20, 0), hauteurLigne = 22;
  LabelCommentaireInterRencontres->setGeometry(10, 18, std::max(gbw - 20, 0), 16);
  const int y1 = LabelCommentaireInterRencontres->geometry().bottom() + 10;
  LabelProfesseurs->setGeometry(10, y1, largeurTexte(LabelProfesseurs), hauteurLigne);
  ComboDureeInterRencontreProfesseurs->setGeometry(LabelProfesseurs->geometry().right() + 11, y1,
                                                   largeurCombo(ComboDureeInterRencontreProfesseurs), hauteurLigne);
  int xr = ComboDureeInterRencontreProfesseurs->geometry().right() + 11, yr = y1;
  const int wr = largeurTexte(LabelResponsables), wc = largeurCombo(ComboDureeInterRencontreResponsables);
  // With gbw = 400, xr = 250, wr = 120 and wc = 80, the line would end at 460, beyond the limit of
  // 390, so two lines are used.
  if (xr + wr + 10 + wc > gbw - 10) {
    // No room on one line: the guardians go under the teachers, both combos aligned.
    yr = ComboDureeInterRencontreProfesseurs->geometry().bottom() + 11;
    xr = 10;
    // The common left edge clears the longer of the two labels.
    const int gauche = std::max(ComboDureeInterRencontreProfesseurs->x(), xr + wr + 10);
    ComboDureeInterRencontreProfesseurs->move(gauche, y1);
    LabelResponsables->setGeometry(xr, yr, wr, hauteurLigne);
    ComboDureeInterRencontreResponsables->setGeometry(gauche, yr, wc, hauteurLigne);
  } else {
    LabelResponsables->setGeometry(xr, yr, wr, hauteurLigne);
    ComboDureeInterRencontreResponsables->setGeometry(LabelResponsables->geometry().right() + 11, yr, wc, hauteurLigne);
  }
  const int hauteurGB = ComboDureeInterRencontreResponsables->geometry().bottom() + 11;
  GBDureeInterRencontres->setGeometry(10, 10, gbw, hauteurGB);
  p->setFixedHeight(hauteurGB + 20);
}

void TFicheAffIndisponibiliteRencontre::Disposer() {
  const int w = Panneau->width(), h = Panneau->height();
  LabelMessage->setGeometry(0, 0, w, h);
  LabelTitre->setGeometry(5, 2, std::max(0, w - 10), 20);
  int bas = h;
  // Asks whether the lower panel is shown within Panneau, which holds true even while Panneau
  // itself is not yet on screen.
  if (PanelDureeInterRencontres->isVisibleTo(Panneau)) {
    // The first placing gives the panel its width, from which the next call works out its height.
    // The second then sets it against the bottom edge with that new height.
    PanelDureeInterRencontres->setGeometry(0, h - PanelDureeInterRencontres->height(), w, PanelDureeInterRencontres->height());
    CalculerTaillePanelDureeInterRencontres();
    PanelDureeInterRencontres->setGeometry(0, h - PanelDureeInterRencontres->height(), w, PanelDureeInterRencontres->height());
    bas = PanelDureeInterRencontres->y();
  }
  Grille->setGeometry(0, 24, w, std::max(0, bas - 24));
  // The test avoids a division by zero before any column exists. With 600 pixels left for 10
  // columns each gets 60; the width is kept between 1 and 120.
  if (Grille->ColCount() > 0)
    Grille->SetColWidth(std::min(120, std::max(1, (w - Grille->MargeDroite() - Grille->EpaisseurTitreLignes()) /
                                                   Grille->ColCount())));
}

void TFicheAffIndisponibiliteRencontre::resizeEvent(QResizeEvent* e) {
  TFormAffichageZOK::resizeEvent(e);
  if (Panneau->parentWidget() == this) Panneau->setGeometry(rect());
}

// Only the width is set, and it depends on whether the base holds any calendar; the height is left
// to the caller.
void TFicheAffIndisponibiliteRencontre::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  taille.setWidth(LargeurNecessaireIndisponibilite(GenreAffichage, disposition.NiveauLargeur,
                                                   TCalendrier::Nombre(Base) > 0));
}

void TFicheAffIndisponibiliteRencontre::DessinerCase(QPainter& p, int col, int row, const TRect& r) {
  const std::uint32_t d = SessionAffichee.Debut;
  const std::int32_t offset = 60 * col + 5 * row;
  const std::uint32_t m = PlaceDeRelative(static_cast<std::uint32_t>(offset), d, false);
  // The stroke is laid over the stored flags at drawing time, so dragging changes the colours
  // without touching Drapeaux. The zone is tested only while a stroke is in progress, as Ancre and
  // Courant mean nothing otherwise.
  const TTraitEnCours trait{Tire, Tire && DansZoneTiree(Ancre, Courant, offset), Pinceau};
  const TColor rouge = Rouge();
  const TCaseIndisponibilite c =
      CaseIndisponibilite(m, d, SessionAffichee.Duree, DrapeauxMinute(m), GenreRessources, trait, rouge);
  const QRect q = VersQRect(r);
  if (c.Hachure)
    firHachurer(p, q, rouge);
  else
    p.fillRect(q, VersQColor(c.Couleur));
}

// Starts a stroke with the left button on a cell that belongs to the session, unless the display
// is read-only. Tire is lowered first, so a refused press also ends any earlier stroke.
void TFicheAffIndisponibiliteRencontre::SourisBas(Qt::MouseButton bouton, int col, int row) {
  Tire = false;
  if (Services->Consultation() || col < 0 || row < 0) return;
  Ancre = 60 * col + 5 * row;
  if (bouton != Qt::LeftButton || !AncreDansSession(Ancre, SessionAffichee.Debut, SessionAffichee.Duree)) return;
  Courant = Ancre;
  Tire = true;
  // The offset counts from the whole hour, so the start is rounded down first: with a start at
  // 1050 and an anchor of 45, the minute is 1020 + 45 = 1065.
  const std::uint32_t m = SessionAffichee.Debut / 60 * 60 + static_cast<std::uint32_t>(Ancre);
  // The state of the first cell fixes the brush for the whole stroke, whatever the cells crossed
  // later hold.
  Pinceau = CouleurPinceauIndisponibilite(GenreRessources, DrapeauxMinute(m), Rouge());
  SourisDeplacee(col, row);
}

void TFicheAffIndisponibiliteRencontre::SourisDeplacee(int col, int row) {
  // Outside the cells the last valid position is kept, so the preview stays as it was.
  if (!Tire || col < 0 || row < 0) return;
  Courant = 60 * col + 5 * row;
  Grille->Surface()->update();
}

// Ends the stroke and writes its minutes for all the listed resources in one call. A release
// outside the grid uses the last cell crossed.
void TFicheAffIndisponibiliteRencontre::SourisHaut(int col, int row) {
  if (!Tire) return;
  Tire = false;
  if (Services->Consultation()) return;
  if (col >= 0 && row >= 0) Courant = 60 * col + 5 * row;
  const std::vector<std::uint16_t> minutes =
      MinutesTrait(Ancre, Courant, SessionAffichee.Debut, SessionAffichee.Duree);
  TResultatParCode* r = nullptr;
  // The last but one argument says whether the brush is grey, which is how the direction of the
  // change reaches the writing code.
  const bool fait = AppliquerTraitIndisponibilite(Base, SessionRencontreCourante(Base), GenreRessources,
                                                  ListeRessources, minutes, Pinceau == clGray, &r);
  if (!fait) Services->Information(TexteRefus(r, "FicAffGrilleIndisponibiliteRencontreModificationImpossible"));
  // The result is released here, after the refusal text has been drawn from it; deleting a null
  // pointer does nothing.
  delete r;
  // The grid shows what the base holds whatever the refresh of the other displays does; on the
  // teachers' tab the other displays follow too.
  CalculerMinutes();
  if (GenreAffichage == 2 && fait) Services->ActualiserAffichages();
}

// Registration and removal share firClasse, so the name put in is the name taken out.
void EnregistrerFicheIndisponibiliteRencontre(std::function<TNetBase*()> base) {
  EnregistrerFicheRencontre<TFicheAffIndisponibiliteRencontre>(firClasse, base);
}

void RetirerFicheIndisponibiliteRencontre() { RetirerClasseFiche(firClasse); }

}  // namespace brevanor
