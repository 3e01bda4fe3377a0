/*
 * Shows the meetings of a teacher or of guardians on a grid of one column per hour and sixty
 * one-minute rows, where one can be moved or stretched with the mouse. TFicheGrilleRencontre works
 * out the person from the current selections and builds a new TGrilleRencontre at each refresh.
 * The grid turns its strips into block widgets and adds two floating blocks, one to move and one
 * for a proposed place. A gesture changes the floating block alone until ConfirmerPlacement or
 * ConfirmerNouvelleDuree hands it to the placement object and rebuilds the strips from the base.
 * The legend edits the display options the blocks are painted with.
 */
#include "meetings/ui/meetings/FicheGrilleRencontre.h"

#include <QCursor>
#include <QPointer>
#include <QSignalBlocker>

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/application/ApplicationClientServeur.h"
#include "app/application/InstanceApplication.h"
#include "kernel/Traduire.h"
#include "meetings/ui/meetings/FicheListeSessionRencontre.h"
#include "meetings/ui/meetings/FicheRencontre.h"
#include "meetings/ui/meetings/FicheRencontresNonPlacees.h"
#include "meetings/ui/meetings/PeintureBlocRencontre.h"
#include "meetings/ui/meetings/models/ContenuFicheRencontre.h"
#include "meetings/ui/meetings/models/EditionRencontres.h"
#include "model/administration/ResponsablesEleve.h"
#include "model/meetings/RelationsRencontre.h"
#include "model/meetings/Rencontres.h"
#include "model/meetings/SallesProfesseursSession.h"
#include "model/reference/OutilDuree.h"
#include "netbase/NetBase.h"
#include "print/lists/meetings/ImpressionsRencontresImp.h"
#include "ui/displays/InterfaceursFicheZOK.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Images.h"
#include "ui/kit/Kit.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/RetraitClassesFiches.h"
#include "ui/kit/Traitements.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/MultiListes.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Dialogues.h"

namespace brevanor {

namespace {

// Registration and withdrawal at the end of the file both go by this name, so the two must keep
// using the same one.
constexpr const char* fgrClasse = "TFicheGrilleRencontre";
constexpr TColor fgrVertDeplacement = 0x00BF00;
QString fgrTexte(const std::string& t) { return QString::fromStdString(t); }

// The display preferences of the base (nil without an application that keeps them).
TPreferencesUtilisateur* fgrPreferences(TNetBase* base) {
  auto* application = dynamic_cast<TApplicationClientServeur*>(ApplicationExistante());
  auto* p = application != nullptr
                ? dynamic_cast<TParametresUtilisateurPreferences*>(application->ParametresUtilisateur())
                : nullptr;
  // A null base counts as number -1. Numbers outside 0 to 3 give null, so the callers need a
  // fallback.
  const std::int32_t numero = base != nullptr ? base->GetNumero() : -1;
  return p != nullptr && numero >= 0 && numero < 4 ? &p->Preferences(numero) : nullptr;
}

// Without preferences the structure keeps its own default values.
TReglagesPlacementRencontre fgrReglages(TNetBase* base) {
  TReglagesPlacementRencontre r;
  if (const TPreferencesUtilisateur* p = fgrPreferences(base)) {
    r.PermettreDeplacementVerrouillees = p->PermettreDeplacementRencontresVerrouillees != 0;
    r.NePasDepositionnerVerrouillees = p->NePasDepositionnerRencontresVerrouillees != 0;
    r.EtatPoseALaMain = p->EtatRencontresPoseesALaMain;
  }
  return r;
}

// The first selected element of a genre, or 0 when nothing is selected. Element counts from 1, not
// from 0.
std::uint32_t fgrPremier(std::uint8_t genre) {
  const TypeInfosListe& l = SelectionsParGenre()[genre];
  return l.Selection.Nombre() > 0 ? l.Selection.Element(1) : 0;
}

// Three-coloured diagonal hatching on a 12-pixel step, in surface coordinates so that it runs
// on across cells.
void fgrHachurer(QPainter& p, const QRect& r) {
  static constexpr TColor couleurs[3] = {clGray, CouleurPauseRencontre, CouleurIndisponibleRencontre};
  p.save();
  p.setClipRect(r);
  // Band k covers the points whose x + y lies between about 12k - 12 and 12k, so its position
  // depends on the surface and not on the cell. For a cell from (24, 36) to (83, 47), k runs from
  // 60 / 12 - 1 = 4 to 130 / 12 + 1 = 11; the extra band at each end covers the corners, and the
  // clip cuts off what sticks out.
  const int debut = (r.left() + r.top()) / 12 - 1, fin = (r.right() + r.bottom()) / 12 + 1;
  for (int k = debut; k <= fin; ++k) {
    QPolygon bande({QPoint(k * 12 - r.top() - 12, r.top() - 1), QPoint(k * 12 - r.top(), r.top() - 1),
                    QPoint(k * 12 - r.bottom() - 1, r.bottom() + 1), QPoint(k * 12 - r.bottom() - 13, r.bottom() + 1)});
    // The double modulo keeps the index within 0 to 2 for a negative k: -1 % 3 is -1 in C++, and
    // (-1 + 3) % 3 is 2.
    const QColor c = VersQColor(couleurs[((k % 3) + 3) % 3]);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(bande);
  }
  p.restore();
}

}  // namespace

// --- Block shapes -----------------------------------------------------------------------------

TBlocShapeRencontre::TBlocShapeRencontre(TGrilleRencontre* grille, std::uint8_t genre)
    : QWidget(grille->Surface()), Genre(genre), Grille(grille) {
  QFont f("Arial");
  f.setBold(true);
  f.setPointSize(7);
  setFont(f);
  // Without tracking, Qt sends move events only while a button is down, and the cursor could not
  // change when the pointer passes over an edge.
  setMouseTracking(true);
  // Created hidden; whoever creates or uses the block shows it once it has been placed.
  hide();
}

// Genre picks the drawing: 3 is the proposed place, 1 the moving block, anything else a block of
// meetings. The moving block is a hollow frame while it is dragged whole, and a filled one at rest
// or while an edge is stretched.
void TBlocShapeRencontre::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = BordBlocRencontre(Grille->ColWidth(), Grille->RowHeight());
  const QRect r = rect();
  if (Genre == 3) {
    PeindreBlocPropositionRencontre(p, r, w);
    return;
  }
  if (Genre == 1) {
    if (Glisse && Bord == 0) {
      // The drag frame: drawn where the block would land.
      p.setPen(QPen(VersQColor(fgrVertDeplacement), w));
      p.drawRect(r.adjusted(w, w, -w, -w));
      return;
    }
    p.fillRect(r, VersQColor(fgrVertDeplacement));
    p.setPen(Qt::white);
    p.drawRect(r.adjusted(w, w, -w - 1, -w - 1));
    return;
  }
  PeindreRencontre(p);
}

// Draws the first meeting of the block, even when the block holds several. An empty block draws
// nothing.
void TBlocShapeRencontre::PeindreRencontre(QPainter& p) {
  if (Rencontres.empty()) return;
  TPeintureBlocRencontre d;
  d.Base = Grille->Base();
  d.Rencontre = Rencontres.front();
  d.Options = &Grille->Options();
  d.Genre = Grille->Genre() == GenreJourneeResponsables ? 3 : 2;
  // A guardians' grid of one guardian speaks of that one.
  const bool seul = (Grille->Ressource1() == 0) != (Grille->Ressource2() == 0);
  // With exactly one guardian known the other number is 0, so the larger of the two is that
  // guardian: (0, 42) gives 42. A couple or a teacher's grid gives 0.
  d.Responsable = d.Genre == 3 && seul ? std::max(Grille->Ressource1(), Grille->Ressource2()) : 0;
  d.HauteurLigne = Grille->RowHeight();
  d.Bord = BordBlocRencontre(Grille->ColWidth(), Grille->RowHeight());
  d.CouleurGrille = Grille->GrilleColor();
  const std::vector<std::uint32_t> selection = SelectionRencontres(d.Base);
  d.Selectionnee = std::ranges::find(selection, d.Rencontre) != selection.end();
  PeindreBlocRencontre(p, rect(), d);
}

// Tells which edge of the moving block is under y: 2 for the top, 3 for the bottom, 0 for none. A
// block dragged away from its initial place offers no edge, and neither does a meeting not yet
// placed, whose PlaceInitiale is 1440.
int TBlocShapeRencontre::BordSous(int y) const {
  if (Genre != 1 || Grille->Consultation() || Place != PlaceInitiale) return 0;
  const int w = std::clamp(std::min(Grille->ColWidth(), Grille->RowHeight()) / 7, 2, 4);
  // The sensitive band grows with the border: rows 14 high in wider columns give w = 14 / 7 = 2
  // and e = 2 + 2 + 2 = 6 pixels; w = 4 gives 10.
  const int e = w + 2 * (w / 2) + 2;
  if (y < e && (Etirements[0] || Etirements[1])) return 2;
  if (y >= height() - e && (Etirements[2] || Etirements[3])) return 3;
  return 0;
}

void TBlocShapeRencontre::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  QPointer<TBlocShapeRencontre> garde(this);
  if (Genre == 0) {
    if (!Rencontres.empty()) Grille->SelectionnerBloc(this, Rencontres.front(), e->modifiers());
    return;
  }
  // In consultation nothing moves.
  if (Genre != 1 || Grille->Consultation()) return;
  Glisse = true;
  Bord = BordSous(static_cast<int>(e->position().y()));
  // The row of the block that was grabbed. It is taken off again during the drag, so the block
  // stays under the pointer where it was caught instead of jumping to its top; with rows of 14, a
  // grab at y = 30 gives row 2.
  PriseLigne = static_cast<int>(e->position().y()) / std::max(Grille->RowHeight(), 1);
  // Kept in surface coordinates, because the block's own top moves while its upper edge is
  // stretched.
  DepartY = static_cast<int>(e->position().y()) + y();
  LongueurDepart = Longueur;
  if (garde) update();
}

// Three states: no button held, where the cursor alone follows the edges; an edge held, where the
// length changes; the whole block held, where column and row change. The base is not written in
// any of them.
void TBlocShapeRencontre::mouseMoveEvent(QMouseEvent* e) {
  if (Genre != 1) return;
  if (!Glisse) {
    const int b = BordSous(static_cast<int>(e->position().y()));
    setCursor(b == 0 ? Qt::ArrowCursor : Qt::SizeVerCursor);
    return;
  }
  const QPoint surface = mapToParent(e->position().toPoint());
  if (Bord != 0) {
    const int lignes = (surface.y() - DepartY) / std::max(Grille->RowHeight(), 1);
    // Computed each time from the initial place and length with the total movement, not from the
    // previous step, so rounding to whole rows does not add up. A pull of 20 pixels with rows of 8
    // counts as 2 rows.
    const TEtirement t = Etirer(Bord == 2, PlaceInitiale, LongueurDepart, lignes, MaximumAvant, MaximumApres);
    Place = t.Place;
    Longueur = t.Duree;
    Grille->PlacerForme(this);
    return;
  }
  // Without columns the upper bound of the clamp below would be -1, under its lower bound of 0,
  // which std::clamp does not allow.
  if (Grille->NombreJournees() == 0) return;
  const std::int32_t c = std::clamp(Grille->ColonneSous(surface.x()), 0, Grille->NombreJournees() - 1);
  const TPlacesJourneeRencontre& places = Grille->Journee(static_cast<std::size_t>(c)).Places();
  // No value means the block cannot go there; it then stays at the last place that was accepted.
  if (const std::optional<std::int32_t> r = LigneGlisseeGrille(Grille->LigneSous(surface.y()), PriseLigne, places, Longueur)) {
    Journee = static_cast<std::size_t>(c);
    // The row counts from the strip's first place, whereas Place counts from the start of the
    // grid.
    Place = places.Premiere + *r;
    Grille->PlacerForme(this);
  }
}

// Releasing a stretched edge submits the new length at once, if it differs from the one in the
// base. Releasing a whole block submits nothing: it rests where it was dropped until a
// double-click confirms it.
void TBlocShapeRencontre::mouseReleaseEvent(QMouseEvent*) {
  if (!Glisse) return;
  Glisse = false;
  // The edge is copied and the drag state cleared before the confirmation, which hides this block
  // and rebuilds the others.
  const int bord = Bord;
  Bord = 0;
  setCursor(Qt::ArrowCursor);
  if (bord != 0) {
    TypeRencontre m;
    if (!Rencontres.empty() && TRencontre::LireArticle(Grille->Base(), Rencontres.front(), m) &&
        static_cast<std::uint32_t>(Longueur) != m.Duree)
      Grille->ConfirmerNouvelleDuree();
    return;
  }
  update();
}

// Confirms the place of the moving block. A Place above 1439 in the record means the meeting is
// not placed, so its block can be confirmed even without having been moved.
void TBlocShapeRencontre::mouseDoubleClickEvent(QMouseEvent* e) {
  if (Genre != 1 || e->button() != Qt::LeftButton || Grille->Consultation()) return;
  TypeRencontre m;
  if (Rencontres.empty() || !TRencontre::LireArticle(Grille->Base(), Rencontres.front(), m)) return;
  // A double-click on an unmoved block of a placed meeting does nothing.
  if (Place != PlaceInitiale || m.Place > 1439) Grille->ConfirmerPlacement();
}

// --- The grid ---------------------------------------------------------------------------------

TGrilleRencontre::TGrilleRencontre(QWidget* parent) : TCustomGrille(parent) {}

// The meeting card may still refer to this grid's moving block, so it is told that there is none
// any more.
TGrilleRencontre::~TGrilleRencontre() {
  if (FicheRencontreExisteProgramme()) FicheRencontreProgramme().DefinirBlocCourant(false, {});
}

// Must come before the other calls on the grid: it sets the base and the session, and it creates
// the placement object and the two floating blocks that the rest relies on.
void TGrilleRencontre::Configurer(TNetBase* base, IServicesRencontres* services, TReglagesPlacementRencontre reglages) {
  BaseGrille = base;
  Services = services;
  Reglages = reglages;
  Placement = std::make_unique<TPlacementGrilleRencontre>(base, services, reglages);
  // Escape, or a click outside the grid: the floating blocks hidden, the selection emptied.
  EscapeOptions = EnsembleDrapeaux<TEscapeOptions, TEscapeOption>({es_Clavier, es_ClickAilleurs});
  SurEscape = [this](QWidget*, TEscapeOption) { Echap(); };
  // Read once and kept: the minutes and places computed by the grid are relative to this copy of
  // the session.
  SessionCourante = SessionGrille(base, SessionRencontreCourante(base));
  // The options too are a copy; DefinirOptions has to be called for later changes to reach the
  // grid.
  if (const TPreferencesUtilisateur* p = fgrPreferences(base)) OptionsAffichage = p->ReglagesRencontres;
  OnDrawCell = [this](QWidget*, QPainter& p, int col, int row, const TRect& r) { DessinerCellule(p, col, row, r); };
  SurRequeteSeparateurGrille = [this](QWidget*, TDirectionStyle d, const TCoordonneeGrille& c) {
    switch (SeparateurGrilleRencontre(d == ssHorizontal ? 1 : 0, c.Y, 0, CellulesParLigne())) {
      case TSeparateurRencontre::Plein: return ssPlein;
      case TSeparateurRencontre::Demi: return ssDemi;
      default: return ssTiers;
    }
  };
  // Both belong to the grid's surface and serve again for each meeting, unlike the blocks in
  // Blocs, which are recreated at each rebuild.
  Deplacement = new TBlocShapeRencontre(this, 1);
  Proposition = new TBlocShapeRencontre(this, 3);
}

bool TGrilleRencontre::Consultation() const { return Services != nullptr && Services->Consultation(); }

// One strip of 60 places per column. PlacesJournee numbers the strips from 1 while the vector
// counts from 0. A negative count gives no strip.
void TGrilleRencontre::CreerJournees(std::int32_t n) {
  Journees.assign(static_cast<std::size_t>(std::max(n, 0)), {});
  for (std::int32_t i = 1; i <= n; ++i)
    Journees[static_cast<std::size_t>(i - 1)].Disposer(
        PlacesJournee(i, 60, n, SessionCourante.Debut, SessionCourante.Duree, false), 60, false);
}

// A change of genre also forgets both resources, because their numbers belong to the former genre.
// DefinirRessources must therefore come after this call, not before.
void TGrilleRencontre::DefinirGenre(std::uint8_t genre) {
  if (genre == GenreGrille) return;
  GenreGrille = genre;
  Ressource[0] = Ressource[1] = 0;
}

// Hides the floating blocks, which belong to the previous person, but does not reload anything;
// ReconstruireJournees has to follow.
void TGrilleRencontre::DefinirRessources(std::uint32_t ressource1, std::uint32_t ressource2) {
  MasquerBlocsFlottants();
  Ressource[0] = ressource1;
  Ressource[1] = ressource2;
}

// Reads the meetings from the base once and hands the whole list to each strip. The flags per
// minute, used later to colour the cells, are read for the same person, so blocks and background
// agree.
void TGrilleRencontre::ReconstruireJournees() {
  const std::vector<TRencontreJournee> rencontres =
      RencontresDeJournee(BaseGrille, SessionCourante, GenreGrille, Ressource[0], Ressource[1], false);
  for (TJourneeRencontreModele& j : Journees) j.Reconstruire(rencontres);
  Drapeaux = DrapeauxMinutesRencontre(BaseGrille, SessionCourante, GenreGrille, Ressource[0], Ressource[1]);
  ReconstruireFormes();
}

void TGrilleRencontre::ReconstruireFormes() {
  // A shape whose mouse handler runs is freed later, never under its own handler.
  for (TBlocShapeRencontre* b : Blocs) {
    // Hidden at once because deleteLater waits for the event loop; otherwise the old block would
    // show together with its replacement.
    b->hide();
    b->deleteLater();
  }
  Blocs.clear();
  for (std::size_t i = 0; i < Journees.size(); ++i)
    for (const TBlocJourneeRencontre& b : Journees[i].Blocs()) {
      auto* forme = new TBlocShapeRencontre(this, 0);
      forme->Journee = i;
      forme->Place = b.Place;
      forme->Longueur = b.Longueur;
      forme->Rencontres = b.Rencontres;
      PlacerForme(forme);
      forme->show();
      Blocs.push_back(forme);
    }
  // The new widgets are stacked above the existing ones and would cover the moving block.
  if (Deplacement->isVisible()) Deplacement->raise();
  if (Surface() != nullptr) Surface()->update();
}

// Spans from the first row to row ligne + longueur - 1: row 10 with length 5 ends at row 14. A
// length below 1 counts as one row. The margins taken off leave the grid lines visible around the
// block.
QRect TGrilleRencontre::RectangleBloc(std::int32_t colonne, std::int32_t ligne, std::int32_t longueur) const {
  const TRect a = RectangleCase({colonne, ligne}), b = RectangleCase({colonne, ligne + std::max(longueur, 1) - 1});
  return QRect(a.Left + 1, a.Top + 1, a.Right - a.Left - 2, b.Bottom - a.Top - 4);
}

// Places any kind of block from its strip, place and length. It accepts null, an unknown strip and
// an empty length by doing nothing, so callers need not check, for instance when a resize comes
// before Configurer.
void TGrilleRencontre::PlacerForme(TBlocShapeRencontre* forme) {
  if (forme == nullptr || forme->Journee >= Journees.size() || forme->Longueur <= 0) return;
  const TPlacesJourneeRencontre& places = Journees[forme->Journee].Places();
  // A place outside the strip's usable places is shown at the nearest usable one.
  const std::int32_t place =
      std::max(std::min(forme->Place, places.DerniereUtilisable), places.PremiereUtilisable);
  // The limited place is used for drawing only: forme->Place keeps its value. A place of 75 in a
  // strip that starts at 60 is drawn at row 15.
  forme->setGeometry(RectangleBloc(static_cast<std::int32_t>(forme->Journee), place - places.Premiere, forme->Longueur));
  forme->update();
  if (forme == Deplacement) SuivreBlocFicheRencontre(*this);
}

// A pointer outside the grid counts as the nearest row, and ColonneSous does the same for columns;
// the max avoids a division by zero while the cells have no height.
std::int32_t TGrilleRencontre::LigneSous(int y) const {
  return std::clamp(y / std::max(RowHeight(), 1), 0, std::max(RowCount() - 1, 0));
}
std::int32_t TGrilleRencontre::ColonneSous(int x) const {
  return std::clamp(x / std::max(ColWidth(), 1), 0, std::max(ColCount() - 1, 0));
}

// Cell sizes have changed, so the geometry of the blocks is computed again from their places; the
// strips themselves stay valid.
void TGrilleRencontre::ApresRedimensionnement() {
  TCustomGrille::ApresRedimensionnement();
  for (TBlocShapeRencontre* b : Blocs) PlacerForme(b);
  PlacerForme(Deplacement);
  PlacerForme(Proposition);
}

// isHidden looks at the block's own state, whereas isVisible would also be false while a parent
// window is not shown.
bool TGrilleRencontre::BlocDeplacementVisible() const { return Deplacement != nullptr && !Deplacement->isHidden(); }

void TGrilleRencontre::DessinerCellule(QPainter& p, int col, int row, const TRect& r) {
  // The absolute minute of the cell, counted from the full hour in which the session starts. A
  // session starting at 1025 (17:05) gives, for column 1 and row 5, 5 + 60 + 1020 = 1085, which is
  // 18:05.
  const std::uint32_t m = static_cast<std::uint32_t>(row + 60 * col) + SessionCourante.Debut / 60 * 60;
  // The causes of refusal colour the background only while the moving block is shown, which is why
  // showing and hiding it also repaint the surface.
  const bool bloc = BlocDeplacementVisible() && Placement != nullptr && Placement->Evaluee() != 0;
  const std::vector<std::uint32_t> causes = bloc ? Placement->Causes(m) : std::vector<std::uint32_t>{};
  const std::uint32_t drapeaux = m < Drapeaux.size() ? Drapeaux[m] : 0;
  const TCouleurCaseRencontre c =
      CouleurCaseRencontre(m, SessionCourante.Debut, SessionCourante.Duree, drapeaux, bloc, causes);
  const QRect q = VersQRect(r);
  if (c.Hachure)
    fgrHachurer(p, q);
  else
    p.fillRect(q, VersQColor(c.Couleur));
}

// Reads the person's meetings again from the base and looks for this one. When it is not among
// them, the result has PlaceRelativeAucune and a length of 0, which the callers treat as not
// placed.
TRencontreJournee TGrilleRencontre::LireRencontre(std::uint32_t rencontre) const {
  for (const TRencontreJournee& r :
       RencontresDeJournee(BaseGrille, SessionCourante, GenreGrille, Ressource[0], Ressource[1], false))
    if (r.Numero == rencontre) return r;
  return {rencontre, PlaceRelativeAucune, 0};
}

// With Ctrl the meeting is added to the selection or taken out of it. Without Ctrl, a first click
// selects it alone, and a click on the meeting already selected alone brings up the moving block.
// bloc is null when Actualiser calls this instead of a click.
void TGrilleRencontre::SelectionnerBloc(TBlocShapeRencontre* bloc, std::uint32_t m, Qt::KeyboardModifiers touches) {
  if ((touches & Qt::ControlModifier) && (touches & Qt::AltModifier)) return;
  MasquerBlocsFlottants();
  std::vector<std::uint32_t> selection = SelectionRencontres(BaseGrille);
  // From a selection {3, 5}, Ctrl on 5 leaves {3} and Ctrl on 7 gives {3, 5, 7}. The blocks look
  // up the selection when they paint, so a repaint is enough.
  if (touches & Qt::ControlModifier) {
    if (const auto it = std::ranges::find(selection, m); it != selection.end())
      selection.erase(it);
    else
      selection.push_back(m);
    Selectionner(selection);
    for (TBlocShapeRencontre* b : Blocs) b->update();
    return;
  }
  TypeRencontre r;
  // A grid without strips is excluded here, because Journees.size() - 1 further down would wrap
  // around to a huge index.
  if (selection.size() == 1 && selection.front() == m && !Journees.empty() && TRencontre::LireArticle(BaseGrille, m, r)) {
    // A second click: the moving block, unless the meeting is red-locked and may not move.
    if (!BlocDeplacementPermis(r.Etat, Reglages.PermettreDeplacementVerrouillees)) return;
    (void)Placement->Evaluer(m);
    // The evaluation has just run. The record is read again after it, so that MeilleurePlace below
    // comes from the base as the evaluation left it and not from the copy read before.
    const TRencontreJournee j = LireRencontre(m);
    (void)TRencontre::LireArticle(BaseGrille, m, r);
    const std::uint32_t meilleure =
        r.MeilleurePlace < 1440 ? RelativeDePlace(r.MeilleurePlace, SessionCourante.Debut, SessionCourante.Duree, false)
                                : PlaceRelativeAucune;
    Deplacement->Rencontres = {m};
    const bool placee = j.Place < PlaceRelativeAucune;
    // The block starts at the meeting's own place, else at the best place, else at 0.
    Deplacement->Place = static_cast<std::int32_t>(placee ? j.Place : (meilleure < 1440 ? meilleure : 0));
    // 1440 lies past the last minute of a day, so for an unplaced meeting the block's place
    // differs from its initial one from the outset. BordSous then offers no edge.
    Deplacement->PlaceInitiale = placee ? Deplacement->Place : 1440;
    // The block is drawn with 3 to 30 rows: a meeting of 2 minutes gets 3, one of 45 gets 30.
    Deplacement->Longueur = static_cast<std::int32_t>(std::min<std::uint32_t>(std::max<std::uint32_t>(r.Duree, 3), 30));
    // Sixty places per strip: place 135 falls in strip 135 / 60 = 2. The last strip is used when
    // the place goes beyond it.
    Deplacement->Journee = std::min<std::size_t>(static_cast<std::size_t>(std::max(Deplacement->Place, 0) / 60),
                                                 Journees.size() - 1);
    // The longest lengths reachable by stretching backwards (-1) and forwards (+1). They limit
    // Etirer during the drag and decide which edges can be grabbed.
    Deplacement->MaximumAvant = LongueurMaximaleRencontre(BaseGrille, m, -1);
    Deplacement->MaximumApres = LongueurMaximaleRencontre(BaseGrille, m, +1);
    Deplacement->Etirements = EtirementsPossibles(Deplacement->Longueur, Deplacement->MaximumAvant, Deplacement->MaximumApres);
    // The proposal appears only when there is a best place and the meeting is not already on it.
    if (meilleure < 1440 && meilleure != j.Place) {
      Proposition->Rencontres = {m};
      Proposition->Place = static_cast<std::int32_t>(meilleure);
      Proposition->Longueur = Deplacement->Longueur;
      Proposition->Journee = std::min<std::size_t>(meilleure / 60, Journees.size() - 1);
      PlacerForme(Proposition);
      Proposition->show();
      Proposition->raise();
    }
    PlacerForme(Deplacement);
    Deplacement->show();
    // Raised after the proposal, so the block that takes the mouse lies on top where the two
    // overlap.
    Deplacement->raise();
    SuivreBlocFicheRencontre(*this);
    if (Surface() != nullptr) Surface()->update();
    return;
  }
  // A first click, or several selected: the meeting alone.
  Selectionner({m});
  for (TBlocShapeRencontre* b : Blocs) b->update();
  // A click on a block shows the meeting card of the selection.
  if (bloc != nullptr) FicheRencontreProgramme().Reconstruire(BaseGrille, true);
}

// Submits the moving block's place to the placement object. The meeting and the minute are read
// from the block first, then the block is hidden and the meeting is selected alone, whether the
// move was made or refused.
void TGrilleRencontre::ConfirmerPlacement() {
  if (Deplacement->Rencontres.empty()) return;
  const std::uint32_t m = Deplacement->Rencontres.front();
  const std::uint32_t p = PlaceDeRelative(static_cast<std::uint32_t>(std::max(Deplacement->Place, 0)),
                                          SessionCourante.Debut, false);
  const bool fait = Placement->Deposer(m, p, this);
  MasquerBlocsFlottants();
  Selectionner({m});
  // The strips follow the base whatever the scheduler did or undid.
  ReconstruireJournees();
  // The other displays have something new to show only when the meeting was really moved.
  if (fait && Services != nullptr) Services->ActualiserAffichages();
}

// Works like ConfirmerPlacement, but submits the length together with the start, since stretching
// the top edge changes both.
void TGrilleRencontre::ConfirmerNouvelleDuree() {
  if (Deplacement->Rencontres.empty()) return;
  const std::uint32_t m = Deplacement->Rencontres.front();
  const std::uint32_t p = PlaceDeRelative(static_cast<std::uint32_t>(std::max(Deplacement->Place, 0)),
                                          SessionCourante.Debut, false);
  const bool fait = Placement->ChangerDuree(m, p, static_cast<std::uint32_t>(Deplacement->Longueur), this);
  MasquerBlocsFlottants();
  Selectionner({m});
  ReconstruireJournees();
  if (fait && Services != nullptr) Services->ActualiserAffichages();
}

void TGrilleRencontre::MasquerBlocsFlottants() {
  // Noted before hiding: the background was coloured for the moving block and has to be painted
  // again once it is gone, which is not needed if nothing was shown.
  const bool visible = BlocDeplacementVisible() || (Proposition != nullptr && !Proposition->isHidden());
  if (Proposition != nullptr) Proposition->hide();
  if (Deplacement != nullptr) Deplacement->hide();
  if (visible && Surface() != nullptr) Surface()->update();
  SuivreBlocFicheRencontre(*this);
}

// Keeps two records in step: the content of the meeting card, emptied and then filled meeting by
// meeting, and the selection itself. An empty list clears both.
void TGrilleRencontre::Selectionner(const std::vector<std::uint32_t>& rencontres) {
  TContenuFicheRencontre& contenu = ContexteRencontres(BaseGrille).ContenuFicheRencontre;
  contenu.Reinitialiser(BaseGrille, SessionCourante.Numero);
  for (const std::uint32_t m : rencontres) (void)contenu.Ajouter(BaseGrille, m);
  DefinirSelectionRencontres(BaseGrille, rencontres);
}

void TGrilleRencontre::Echap() {
  MasquerBlocsFlottants();
  Selectionner({});
  for (TBlocShapeRencontre* b : Blocs) b->update();
  MasquerFicheRencontreProgramme();
}

// The list received is not needed, because each block looks up the selection in the base when it
// paints itself.
void TGrilleRencontre::MarquerRencontres(const TTableauIndices&) {
  for (TBlocShapeRencontre* b : Blocs) b->update();
}

// Acts on whole blocks: when several meetings share one, hiding it for one of them hides the
// others with it.
void TGrilleRencontre::ActiverCartesRencontre(std::uint32_t rencontre, bool actives) {
  for (TBlocShapeRencontre* b : Blocs)
    if (std::ranges::find(b->Rencontres, rencontre) != b->Rencontres.end()) b->setVisible(actives);
}

// A meeting that does not concern the person shown is ignored. The others are read from the base,
// so the new place must already be written there.
void TGrilleRencontre::PlacerRencontreDansJournees(std::uint32_t rencontre) {
  if (!JourneeConcerneRencontre(BaseGrille, GenreGrille, Ressource[0], Ressource[1], rencontre)) return;
  const TRencontreJournee r = LireRencontre(rencontre);
  for (TJourneeRencontreModele& j : Journees) j.Ajouter(r);
  ReconstruireFormes();
}

void TGrilleRencontre::RetirerRencontreDesJournees(std::uint32_t rencontre) {
  // The meeting as the strips recorded it: its blocks give its former span.
  for (TJourneeRencontreModele& j : Journees)
    if (const TBlocJourneeRencontre* b = j.BlocDe(rencontre)) {
      TRencontreJournee r{rencontre, static_cast<std::uint32_t>(b->Place), 0};
      // Its own rows within the block.
      std::int32_t debut = -1, fin = -1;
      // The rows count from the strip's first place. A block at place 70 in a strip starting at
      // 60, 10 long, covers rows 10 to 19; a meeting present in rows 12 to 16 gives debut 12 and
      // fin 17, hence place 72 and length 5. The binary search needs the meeting numbers of a row
      // to be sorted.
      for (std::int32_t k = b->Place - j.Places().Premiere; k < b->Place - j.Places().Premiere + b->Longueur; ++k)
        if (std::ranges::binary_search(j.Ligne(k), rencontre)) {
          if (debut < 0) debut = k;
          fin = k + 1;
        }
      // The meeting stands in none of the block's rows, so this strip has nothing to take out.
      if (debut < 0) continue;
      r.Place = static_cast<std::uint32_t>(debut + j.Places().Premiere);
      r.Duree = static_cast<std::uint32_t>(fin - debut);
      j.Retirer(r);
    }
  ReconstruireFormes();
}

// Works as a pair with ApresChangement around a change whose flags contain the 4 bit. Here the
// base still holds the old place, so a placed meeting is reported as gone from it; afterwards it
// is reported again with true if it has a place, else with false.
void TGrilleRencontre::AvantChangement(std::uint32_t rencontre, std::uint8_t drapeaux) {
  TypeRencontre m;
  if ((drapeaux & 4) != 0 && TRencontre::LireArticle(BaseGrille, rencontre, m) && m.Place < 1440)
    ActualiserRencontre(*this, rencontre, false);
}

void TGrilleRencontre::ApresChangement(std::uint32_t rencontre, std::uint8_t drapeaux) {
  TypeRencontre m;
  if ((drapeaux & 4) != 0 && TRencontre::LireArticle(BaseGrille, rencontre, m))
    ActualiserRencontre(*this, rencontre, m.Place < 1440);
}

// --- The display ------------------------------------------------------------------------------

TFicheGrilleRencontre::TFicheGrilleRencontre(TNetBase* base, IServicesRencontres* services, QWidget* parent)
    : TFormAffichageZOK(parent), Panneau(new TPanneauGrilleRencontre(this)), LabelTitre(new TBVLabel(Panneau)),
      LabelMessage(new TBVLabel(Panneau)), BoutonConfiguration(new TBVFlatBoutonImage(Panneau)), Base(base),
      Services(services) {
  Panneau->SurRedimensionnement = [this] { Disposer(); };
  PreparerBoutonLegendeRencontre(*BoutonConfiguration, [this] { OuvrirLegende(); });
  // Services created here belong to the frame; services passed in remain the caller's.
  if (Services == nullptr) {
    ServicesKit = CreerServicesRencontresKit(base);
    Services = ServicesKit.get();
  }
  QFont f = LabelMessage->font();
  f.setBold(true);
  LabelMessage->setFont(f);
  LabelTitre->setFont(f);
  resize(700, 500);
}

// Sortir sets Interfaceur to null, so the withdrawal is done here only if the frame is destroyed
// without having been left.
TFicheGrilleRencontre::~TFicheGrilleRencontre() {
  if (Interfaceur != nullptr)
    if (TInterfaceurPrincipal* principal = InterfaceurPrincipal()) principal->RetirerInterfaceur(NomFicheAffGrilleRencontre);
}

// The registration is made once, until Sortir undoes it, whereas the grid type and the content are
// brought up to date at each entry.
void TFicheGrilleRencontre::Entrer() {
  if (Interfaceur == nullptr) {
    Interfaceur = InscrireFicheZOK<TInterfaceurAffGrilleRencontre>(this, NomFicheAffGrilleRencontre, nullptr);
    if (Interfaceur != nullptr)
      Interfaceur->EnregistrerTraitement(TraitementDepotFicheRencontre,
                                         [this](QObject* liste) { (void)DeposerElementFiche(liste); });
  }
  std::uint8_t& type = ContexteRencontres(Base).TypeGrilleRencontreCourant;
  // Genre 2 calls for the grid of type 2, genres 4 and 17 for type 3. Elsewhere the type used last
  // is kept, and a value that is neither 2 nor 3 becomes 2.
  switch (GenreAffichageCourant()) {
    case 2: type = 2; break;
    case 4:
    case 17: type = 3; break;
    default:
      if (type != 2 && type != 3) type = 2;
  }
  Actualiser(0);
}

void TFicheGrilleRencontre::Sortir() {
  if (FicheRencontreExisteProgramme()) {
    FicheRencontreProgramme().DefinirBlocCourant(false, {});
    MasquerFicheRencontreProgramme();
  }
  // The grid goes first, because LibererGrille still needs Interfaceur to withdraw the grid's
  // control.
  LibererGrille();
  if (Interfaceur != nullptr)
    if (TInterfaceurPrincipal* principal = InterfaceurPrincipal()) principal->RetirerInterfaceur(NomFicheAffGrilleRencontre);
  Interfaceur = nullptr;
}

// The person comes from the selection of the current display: the first teacher, the guardians of
// the first pupil, or the first guardian. In other displays the person is found through the first
// selected meeting. Without a usable selection both resources stay 0, which Actualiser reads as
// nobody.
TFicheGrilleRencontre::TPersonne TFicheGrilleRencontre::PersonneAffichee() const {
  TPersonne p;
  const auto responsables = [&](std::uint32_t eleve, std::uint8_t option) {
    TypeResponsablesEleve re;
    // No pupil selected, or no guardians recorded for the pupil: p is left as it was.
    if (eleve == 0 || TResponsablesEleve::PourEleve(Base, eleve, &re) == 0) return;
    p.Genre = GenreJourneeResponsables;
    // Option 3 asks for both guardians and fills the first resource first: guardians (0, 8) give
    // (8, 0). The other options give one person: the first guardian with option 1 if there is one,
    // otherwise the second.
    if (option == 3) {
      p.Ressource1 = re.Responsable1 != 0 ? re.Responsable1 : re.Responsable2;
      p.Ressource2 = re.Responsable1 != 0 ? re.Responsable2 : 0;
    } else {
      p.Ressource1 = option == 1 && re.Responsable1 != 0 ? re.Responsable1 : re.Responsable2;
    }
  };
  const TContexteRencontres& c = ContexteRencontres(Base);
  switch (GenreAffichageCourant()) {
    case 2: p = {GenreJourneeProfesseur, fgrPremier(2), 0}; break;
    case 4: responsables(fgrPremier(4), c.OptionResponsablesRencontre); break;
    case 17: p = {GenreJourneeResponsables, fgrPremier(17), 0}; break;
    default: {
      const std::vector<std::uint32_t> selection = SelectionRencontres(Base);
      TypeRencontre r;
      if (selection.empty() || !TRencontre::LireArticle(Base, selection.front(), r)) break;
      // The same meeting can be seen from either side: its guardians, at most two of them here,
      // for type 3, or its teacher for type 2.
      if (c.TypeGrilleRencontreCourant == 3) {
        const std::vector<std::uint32_t> g = ResponsablesDeRencontre(Base, selection.front());
        p.Genre = GenreJourneeResponsables;
        p.Ressource1 = g.size() > 0 ? g[0] : 0;
        p.Ressource2 = g.size() > 1 ? g[1] : 0;
      } else {
        p = {GenreJourneeProfesseur, r.PointeurProfesseur, 0};
      }
    }
  }
  return p;
}

// Both guardians are named only if both are known and option 3 is in force; otherwise the title
// names the first one that is not 0.
std::string TFicheGrilleRencontre::Titre(const TPersonne& p) const {
  if (p.Genre == GenreJourneeProfesseur) return NomProfesseurRencontre(Base, p.Ressource1, 3);
  if (p.Ressource1 != 0 && p.Ressource2 != 0 && ContexteRencontres(Base).OptionResponsablesRencontre == 3)
    return CiviliteNomResponsable(Base, p.Ressource1) + " " + TraduireOuCle("FicAffGrilleRencontreEtDe") + " " +
           CiviliteNomResponsable(Base, p.Ressource2);
  return CiviliteNomResponsable(Base, p.Ressource1 != 0 ? p.Ressource1 : p.Ressource2);
}

void TFicheGrilleRencontre::LibererGrille() {
  if (GrilleRencontre == nullptr) return;
  if (Interfaceur != nullptr) Interfaceur->RetirerControle(GrilleRencontre, NomControleGrille);
  GrilleRencontre->hide();
  // Deferred, because the release may come from a refresh started by one of the grid's own mouse
  // handlers, which still has to return into the grid.
  GrilleRencontre->deleteLater();
  GrilleRencontre = nullptr;
}

void TFicheGrilleRencontre::CreerGrille(std::int32_t colonnes) {
  LibererGrille();
  TGrilleRencontre* g = TCustomGrille::Creer<TGrilleRencontre>(Panneau);
  // Has to come first: the column titles and the strips below use the session that Configurer
  // loads.
  g->Configurer(Base, Services, fgrReglages(Base));
  g->SetEpaisseurTitreColonnes(22);
  g->SetEpaisseurTitreLignes(45);
  g->SetMargeDroite(2);
  g->SetMargeBasse(8);
  g->SetGrilleOption(go_NoSelection);
  g->SetCellulesParLigne(15);
  g->SetRowCount(60);
  g->SetVisibleRow(60);
  g->SetColCount(colonnes);
  g->SetVisibleCol(ColonnesVisiblesGrilleRencontre(CodeTaille, colonnes));
  g->SetHorzCadreAdjust(caCenter);
  g->SetVertCadreAdjust(caCenter);
  g->SetGrilleColor(clGray);
  QStringList lignes;
  // Every fifth minute is labelled, from 5 to 55. Row 0 stays blank, since the column title
  // already gives the full hour.
  for (int r = 0; r < 60; ++r) lignes << (r != 0 && r % 5 == 0 ? QString::number(r) : QStringLiteral(" "));
  g->SetTitreLignes(lignes);
  QStringList titres;
  // Columns start on the hour: a start at 1025 gives 1025 / 60 = 17, so column 0 is titled with
  // minute 1020 and column 1 with minute 1080.
  const std::uint32_t heure = g->Session().Debut / 60;
  for (int c = 0; c < colonnes; ++c) {
    std::string t;
    TOutilDuree::FormaterMinutesEnHeuresEtMinutes(static_cast<std::int32_t>((c + heure) * 60), t);
    titres << fgrTexte(t);
  }
  g->SetTitreColonnes(titres);
  g->CreerJournees(colonnes);
  // Set before Disposer, which places the grid only through this member.
  GrilleRencontre = g;
  if (Interfaceur != nullptr) Interfaceur->EnregistrerControle(g, NomControleGrille);
  Disposer();
  g->show();
}

// Brings the whole display up to date: either a message without a grid, or a new grid for the
// person found. The argument is not used.
void TFicheGrilleRencontre::Actualiser(std::uint8_t) {
  std::string message = MessageAucuneSessionRencontre(Base);
  const TPersonne p = PersonneAffichee();
  const bool personne = p.Ressource1 != 0 || p.Ressource2 != 0;
  // A missing session has its own message, which takes precedence. The requests to select someone
  // are for the pupil and teacher displays; in others the message may stay empty.
  if (message.empty() && !personne) {
    const std::uint8_t g = GenreAffichageCourant();
    if (g == 4) message = TraduireOuCle("FicAffOngletResponsableGrilleRencontreSansSelec3");
    if (g == 2) message = TraduireOuCle("FicAffRencontreProfesseurSansSelecPlann");
  }
  // From here on there is nobody or no session to show, so the old grid must go, or it would still
  // display the previous person.
  if (!message.empty() || !personne) {
    LibererGrille();
    LabelMessage->SetCaption(fgrTexte(message));
    LabelMessage->show();
    LabelTitre->hide();
    return;
  }
  const TSessionGrille s = SessionGrille(Base, SessionRencontreCourante(Base));
  // The number of columns follows from the session's hours, so the grid is built anew instead of
  // being adjusted.
  CreerGrille(NombreColonnesHeuresSession(s.Debut, s.Duree));
  GrilleRencontre->DefinirGenre(p.Genre);
  GrilleRencontre->DefinirRessources(p.Ressource1, p.Ressource2);
  GrilleRencontre->ReconstruireJournees();
  // On the meetings tab the person shown becomes the only selection of its kind's genre.
  if (Services != nullptr && GenreAffichageCourant() == GenreRencontres)
    SelectionnerElementGrilleRencontre(Base, ContexteRencontres(Base).TypeGrilleRencontreCourant, p.Ressource1,
                                       *Services);
  // A lone selected meeting not placed shows its moving block as soon as its person does.
  const std::vector<std::uint32_t> selection = SelectionRencontres(Base);
  TypeRencontre r;
  // As this meeting is already the only one selected, SelectionnerBloc treats the call as a second
  // click and brings up the moving block. The null block and the absence of modifiers stand for a
  // call without a click.
  if (selection.size() == 1 && TRencontre::LireArticle(Base, selection.front(), r) &&
      (r.Etat == EtatRencontreEchec || r.Etat == EtatRencontreNonPlacee) &&
      JourneeConcerneRencontre(Base, p.Genre, p.Ressource1, p.Ressource2, selection.front()))
    GrilleRencontre->SelectionnerBloc(nullptr, selection.front(), Qt::NoModifier);
  LabelTitre->SetCaption(fgrTexte(Titre(p)));
  LabelTitre->show();
  LabelMessage->hide();
  SuivreGrilleRencontresNonPlacees();
}

// Adds the meetings of the first selected teacher or pupil in the current session to the
// selection. In other displays, or without a session, the list is empty; the card is still
// emptied, shown and the displays refreshed.
void TFicheGrilleRencontre::ToutSelectionner() {
  const std::uint32_t session = SessionRencontreCourante(Base);
  TContexteRencontres& c = ContexteRencontres(Base);
  c.ContenuFicheRencontre.Reinitialiser(Base, session);
  const std::uint8_t genre = GenreAffichageCourant();
  const std::uint32_t p = genre == 2 || genre == 4 ? fgrPremier(genre) : 0;
  std::vector<std::uint32_t> rencontres;
  if (session != 0 && p != 0)
    rencontres = genre == 2 ? RencontresDeProfesseurDansSession(Base, p, session)
                            : TRencontre::RencontresDEleveDansSession(Base, p, session);
  (void)AjouterRencontresPlaceesASelection(Base, rencontres);
  FicheRencontreProgramme().Reconstruire(Base, true);
  if (Services != nullptr) Services->ActualiserAffichages();
}

// Handles a row of the meeting card dropped on the grid. It returns false for a drop that cannot
// be used, and true once the display of that person has been scheduled or carried out.
bool TFicheGrilleRencontre::DeposerElementFiche(QObject* source) {
  if (GrilleRencontre == nullptr || !GrilleRencontre->isVisible() || !FicheRencontreExisteProgramme()) return false;
  // The treatment receives the source list and not a position, so the pointer itself tells whether
  // the drop is over the grid.
  if (!GrilleRencontre->rect().contains(GrilleRencontre->mapFromGlobal(QCursor::pos()))) return false;
  TFicheRencontre& carte = FicheRencontreProgramme();
  const int liste = carte.MultiListes->IndiceListe(qobject_cast<QWidget*>(source));
  // The card's lists are numbered one above their sections, hence the 1 + here and the liste - 1
  // below. Lists outside the range from teachers to guardians are refused.
  if (liste < 1 + SectionProfesseursRencontre || liste > 1 + SectionResponsablesRencontre) return false;
  // Done before the row is examined, so a drop from an accepted list closes the card even if its
  // row turns out to be unusable.
  MasquerFicheRencontreProgramme();
  TBVMListe* l = carte.MultiListes->Liste(liste);
  if (l == nullptr || l->NombreLignesSelectionnees() == 0) return false;
  const auto ligne = static_cast<std::size_t>(l->LigneSelectionnee(1));
  const std::vector<TLigneFicheRencontre>& lignes = carte.LignesListe(liste);
  // A header row stands for a group and not for a person, and the row number may lie beyond the
  // lines known to the card.
  if (ligne >= lignes.size() || lignes[ligne].EnTete) return false;
  const auto section = static_cast<std::uint8_t>(liste - 1);
  const std::uint32_t element = lignes[ligne].Element;
  const bool quotidienne = Services->GestionQuotidienne();
  const std::vector<std::uint32_t> eleves = section == SectionResponsablesRencontre && !quotidienne
                                                ? TResponsablesEleve::ElevesDeResponsable(Base, element)
                                                : std::vector<std::uint32_t>{};
  const std::optional<TDepotFicheRencontre> depot = DepotFicheRencontre(
      section, element, quotidienne, ContexteRencontres(Base).ContenuFicheRencontre.Elements(SectionElevesRencontre),
      eleves);
  if (!depot) return false;
  // The display may run after this method has returned, when the frame may be gone; the guarded
  // pointer is then null and the closure does nothing. The drop itself is copied into the closure
  // for the same reason.
  QPointer<TFicheGrilleRencontre> fiche(this);
  const auto afficher = [fiche, d = *depot](QObject*) {
    if (fiche != nullptr) fiche->AfficherRessource(d);
  };
  TInterfaceurPrincipal* principal = InterfaceurPrincipal();
  // Deferred if the main interface accepts it, otherwise run at once, so the element is shown in
  // both cases.
  if (principal == nullptr || !principal->DiffererTraitement(nullptr, false, afficher)) afficher(nullptr);
  return true;
}

// Selects the dropped person, changes tab if needed, then refreshes. Both steps can lead to code
// that leaves or destroys this frame, hence the guard tested before the members are used again.
void TFicheGrilleRencontre::AfficherRessource(const TDepotFicheRencontre& depot) {
  const QPointer<TFicheGrilleRencontre> garde(this);
  // The displays' synchronised selection is off until the element is shown, then given back.
  struct TMarquage {
    bool* Etat;
    bool Avant;
    // A destructor restores the flag on the early return as well as at the end.
    ~TMarquage() {
      if (Etat != nullptr) *Etat = Avant;
    }
  } marquage{ContexteKit() != nullptr ? &EtatAffichages().MarquageSelection : nullptr, true};
  // The exchange stores the former value and clears the flag in one step; a flag that was already
  // false is thus given back as false.
  if (marquage.Etat != nullptr) marquage.Avant = std::exchange(*marquage.Etat, false);
  // Read before the selection, which is told the new grid type; the choice of the tab needs the
  // type that was in force until then.
  const std::uint8_t avant = ContexteRencontres(Base).TypeGrilleRencontreCourant;
  const bool quotidienne = Services->GestionQuotidienne();
  SelectionnerElementGrilleRencontre(Base, depot.TypeGrille, depot.Element, *Services,
                                     GenreSelectionDepotFicheRencontre(depot, quotidienne));
  const std::uint8_t genre = Services->GenreAffichageCourant();
  const std::string onglet = OngletDepotFicheRencontre(depot, avant, genre, quotidienne);
  if (!onglet.empty()) Services->ActiverGrilleRencontre(onglet);
  // Another display took over; else this one (the tab unchanged) shows the new selection.
  if (garde == nullptr || Interfaceur == nullptr) return;
  if (genre == GenreProfesseursRencontre || genre == GenreElevesRencontre || genre == GenreResponsablesRencontre)
    Services->ActualiserAffichages();
  Actualiser(0);
}

// Remembers the width level, because CreerGrille uses it later for a grid that does not exist yet.
// An existing grid gets its visible columns at once. Without a session the width is worked out for
// 0 columns.
void TFicheGrilleRencontre::GetTailleNecessaire(const TInfosDisposition& disposition, QSize& taille) {
  CodeTaille = disposition.NiveauLargeur;
  const TSessionGrille s = SessionGrille(Base, SessionRencontreCourante(Base));
  const std::int32_t colonnes = s.Existe() ? NombreColonnesHeuresSession(s.Debut, s.Duree) : 0;
  if (GrilleRencontre != nullptr) GrilleRencontre->SetVisibleCol(ColonnesVisiblesGrilleRencontre(CodeTaille, colonnes));
  taille.setWidth(LargeurNecessaireGrilleRencontre(CodeTaille, colonnes));
}

void TFicheGrilleRencontre::resizeEvent(QResizeEvent* e) {
  TFormAffichageZOK::resizeEvent(e);
  // Hosted by the work group, the panel is placed by it; on its own it fills the window.
  if (Panneau->parentWidget() == this) Panneau->setGeometry(rect());
}

// The title leaves room for the button on the right: at a width of 700 it is 665 wide from x = 5
// and the button starts at 674. The grid takes what lies below the first 24 pixels.
void TFicheGrilleRencontre::Disposer() {
  const int w = Panneau->width(), h = Panneau->height();
  LabelMessage->setGeometry(0, 0, w, h);
  LabelTitre->setGeometry(5, 2, std::max(0, w - 35), 20);
  BoutonConfiguration->setGeometry(std::max(0, w - 26), 1, 22, 20);
  if (GrilleRencontre != nullptr) GrilleRencontre->setGeometry(0, 24, w, std::max(0, h - 24));
}

// The legend works on a copy of the options, which is given back to the grid afterwards; the
// blocks read it when they paint, so a repaint shows the result without a rebuild.
void TFicheGrilleRencontre::OuvrirLegende() {
  TOptionsAffichageRencontre options = GrilleRencontre != nullptr ? GrilleRencontre->Options() : TOptionsAffichageRencontre{};
  OuvrirLegendeRencontre(Base, options, ContexteRencontres(Base).TypeGrilleRencontreCourant == 2);
  if (GrilleRencontre != nullptr) {
    GrilleRencontre->DefinirOptions(options);
    for (TBlocShapeRencontre* b : GrilleRencontre->Formes()) b->update();
  }
}

// --- The legend -------------------------------------------------------------------------------

TFrameLegendeGrilleRencontre::TFrameLegendeGrilleRencontre(QWidget* parent)
    : TBVSkinFrame(parent), ListeGenre(new TBVSkinListe(this)), BoutonHaut(new TBVFlatBoutonImage(this)),
      BoutonBas(new TBVFlatBoutonImage(this)), CheckBoxDesiderata(new TBVCheckBox(this)),
      LabelChoixGenre(new TBVLabel(this)), LabelInfosAffichees(new TBVLabel(this)),
      LabelInfosGenre(new TBVLabel(this)), LabelAsterixEleve(new TBVLabel(this)),
      ComboBoxGenre(new TBVbsSkinComboBox(this)) {
  resize(240, 200);
  const auto libelle = [](TBVLabel* l, const char* cle) { l->SetCaption(fgrTexte(TraduireOuCle(cle))); };
  libelle(LabelChoixGenre, "FicLegendeGrilleRencontreLabelGenre");
  libelle(LabelInfosAffichees, "FicLegendeGrilleRencontreInfosAffichees");
  libelle(LabelInfosGenre, "FicLegendeGrilleRencontreInfosGenre");
  libelle(LabelAsterixEleve, "FicLegendeGrilleRencontreAfficheUniquement");
  for (TBVLabel*& l : LabelsLegende) l = new TBVLabel(this);
  TBVSkinListe* l = ListeGenre;
  l->SurAccederAuPremier = [](QWidget*, TListCoord) { return true; };
  l->SurAvancer = [](QWidget*, TListCoord) { return true; };
  l->SurAfficherInfos = [](QWidget*) {};
  l->SurRequeteModification = [](QWidget*, TListCoord) { return true; };
  l->SetZoKOptions(TZoKOptions{AvecModification});
  l->SetFixedRows(1);
  if (TZoKStringList* interne = l->ListeInterne()) interne->SetDefaultRowHeight(19);
  const auto canevas = [this] { return ListeGenre->ListeInterne() != nullptr ? ListeGenre->ListeInterne()->Canevas() : nullptr; };
  // First column, the tick. A click on it changes the tick and selects the row, while a click in
  // the second column only selects.
  l->AjouterColonne(
      "1", 40, {},
      [this](TZoKCustomList*, int, int r, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        Cliquer(r, true);
      },
      [this, canevas](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
        QPainter* p = canevas();
        if (p == nullptr || Options == nullptr || r < 1) return;
        // List row r corresponds to lignes[r - 1], as row 0 is the header, and that entry is an
        // index into the options. The list is worked out at each paint, so a row moved up or down
        // shows in its new position at once.
        const std::vector<std::size_t> lignes = TLegendeGrilleRencontre(*Options, Genre).Lignes();
        if (r > static_cast<int>(lignes.size()) || Options->DuGenre(Genre)[lignes[static_cast<std::size_t>(r - 1)]].Affichee != 1)
          return;
        DessinerImageCentree(ImageParNom("CocheVerte"), *p, rect);
      });
  l->AjouterColonne(
      "2", 143, {},
      [this](TZoKCustomList*, int, int r, bool& continuer, TypeToucheDeValidation&) {
        continuer = false;
        Cliquer(r, false);
      },
      [this, canevas](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
        QPainter* p = canevas();
        if (p == nullptr || Options == nullptr || r < 1) return;
        static constexpr const char* cles[5] = {"WinRbRctMatiere", "WinRbRctProfesseur", "WinRbRctEleve",
                                                "WinRbRctResponsable", "WinRbRctSalle"};
        const std::vector<std::size_t> lignes = TLegendeGrilleRencontre(*Options, Genre).Lignes();
        if (r > static_cast<int>(lignes.size())) return;
        const std::size_t i = lignes[static_cast<std::size_t>(r - 1)];
        // On the guardians' side the pupil row carries an asterisk, explained by
        // LabelAsterixEleve, which is visible for that genre alone.
        const char* cle = Genre == 3 && i == TOptionsAffichageRencontre::InfoEleve ? "WinRbRctEleveAsterix" : cles[i];
        DessinerTexteCellule(*p, rect, 2, 2, fgrTexte(TraduireOuCle(cle)), 0);
      },
      {},
      [canevas](TZoKCustomList*, int, int r, TListZoKDrawState, TRect& rect) {
        QPainter* p = canevas();
        if (p == nullptr || r != 0) return;
        QFont f = p->font();
        // The canvas is shared with the other cells, so its font is put back after the bold
        // header.
        const QFont avant = f;
        f.setBold(true);
        p->setFont(f);
        DessinerTexteCellule(*p, rect, 2, 2, fgrTexte(TraduireOuCle("FicLegendeGrilleRencontreGenres")), 0);
        p->setFont(avant);
      });
  l->InitialiserLignes(4, 1, 0);
  LabelChoixGenre->setGeometry(5, 7, 80, 16);
  ComboBoxGenre->setGeometry(85, 3, 150, 22);
  // Item 0 is genre 2 and item 1 is genre 3, in the order in which Preparer adds them. The options
  // being edited stay the same.
  QObject::connect(ComboBoxGenre, QOverload<int>::of(&QComboBox::activated),
                   [this](int item) { Preparer(Options, item == 0 ? 2 : 3); });
  LabelInfosAffichees->setGeometry(5, 30, 230, 16);
  LabelInfosGenre->setGeometry(5, 48, 230, 16);
  constexpr int hautListe = 68;
  l->setGeometry(5, hautListe, 187, 5 * 19 + 24);
  // The list ends at 68 + 95 + 24 = 187. What follows is placed from there: the asterisk note at
  // 197, the check box at 223, the four legend lines from 247 in steps of 22, the last at 313.
  const int basListe = hautListe + 5 * 19 + 24;
  LabelAsterixEleve->setGeometry(5, basListe + 10, 230, 16);
  BoutonHaut->ChargerImageBouton("FlecheVersLeHautPourListe");
  BoutonBas->ChargerImageBouton("FlecheVersLeBasPourListe");
  BoutonHaut->setGeometry(200, hautListe + 25, 24, 24);
  BoutonBas->setGeometry(200, hautListe + 55, 24, 24);
  BoutonHaut->OnClick = [this] { Monter(); };
  BoutonBas->OnClick = [this] { Descendre(); };
  CheckBoxDesiderata->SetCaption(fgrTexte(TraduireOuCle("FicLegendeGrilleRencontreAfficherDesiderata")));
  CheckBoxDesiderata->setGeometry(5, basListe + 36, 230, 20);
  for (std::size_t i = 0; i < LabelsLegende.size(); ++i) {
    const int y = basListe + 60 + static_cast<int>(i) * 22;
    LabelsLegende[i]->setGeometry(30, y, 205, 18);
    // Each box shows what its label names on a meeting block: the block's own wish colour
    // (the whole square less its corner) or the other party's wish in the corner; the wished
    // colour first, then the indispensable one.
    TGraphicPanel* b = new TGraphicPanel(this);
    b->BevelOuter = bvNone;
    b->setAutoFillBackground(false);
    b->setGeometry(5, y, 18, 18);
    // Odd lines show the corner, and the first two lines the wished colour: 0 is wished, whole; 1
    // wished, corner; 2 indispensable, whole; 3 indispensable, corner. The captions set in
    // Preparer follow this order and must change with it.
    const bool coin = i % 2 == 1;
    const TColor couleur = CouleurVoeuRencontre(i < 2 ? VoeuSouhaite : VoeuIndispensable, false);
    b->OnPaint = [coin, couleur](TGraphicPanel* boite) {
      QPainter p(boite);
      p.setPen(Qt::NoPen);
      p.setBrush(VersQColor(couleur));
      if (coin)
        p.drawPolygon(QPolygon({QPoint(19, 8), QPoint(19, 19), QPoint(8, 19)}));
      else
        p.drawPolygon(QPolygon({QPoint(0, 0), QPoint(19, 0), QPoint(19, 8), QPoint(8, 19), QPoint(0, 19)}));
    };
    BoitesLegende[i] = b;
  }
  // Written straight into the options being edited, like the ticks and the moves, so there is
  // nothing left to apply when the dialog closes.
  CheckBoxDesiderata->OnClick = [this](QWidget*) {
    if (Options != nullptr) Options->AfficherDesiderata = CheckBoxDesiderata->Checked() ? 1 : 0;
  };
  // Options must point to something before Rafraichir, which dereferences it; the frame's own
  // empty set serves until Preparer is called.
  Options = &Vide;
  Rafraichir();
}

// Binds the frame to the caller's options, which are kept by pointer and must stay alive while the
// frame uses them. Null falls back on the frame's own set, and a genre other than 3 counts as 2.
// The row selection is dropped, since the rows of another genre may differ.
void TFrameLegendeGrilleRencontre::Preparer(TOptionsAffichageRencontre* options, std::int32_t genre) {
  Options = options != nullptr ? options : &Vide;
  Genre = genre == 3 ? 3 : 2;
  Selection = 0;
  // The grid's own side first: the teacher's wish and unavailability, or the family's.
  static constexpr std::array<const char*, 4> professeurs{
      "FicLegendeGrilleRencontreSouhaitProf", "FicLegendeGrilleRencontreSouhaitParent",
      "FicLegendeGrilleRencontreIndspProf", "FicLegendeGrilleRencontreIndspParent"};
  static constexpr std::array<const char*, 4> responsables{
      "FicLegendeGrilleRencontreSouhaitParent", "FicLegendeGrilleRencontreSouhaitProf",
      "FicLegendeGrilleRencontreIndspParent", "FicLegendeGrilleRencontreIndspProf"};
  const std::array<const char*, 4>& cles = Genre == 2 ? professeurs : responsables;
  for (std::size_t i = 0; i < LabelsLegende.size(); ++i) LabelsLegende[i]->SetCaption(fgrTexte(TraduireOuCle(cles[i])));
  LabelAsterixEleve->setVisible(Genre == 3);
  {
    // Keeps the box from signalling while its items are emptied and added again.
    const QSignalBlocker bloque(ComboBoxGenre);
    ComboBoxGenre->clear();
    ComboBoxGenre->addItem(fgrTexte(TraduireOuCle("WinRencontreProfesseurs")));
    ComboBoxGenre->addItem(fgrTexte(TraduireOuCle("WinRencontreElevesResponsables")));
    ComboBoxGenre->setCurrentIndex(Genre == 2 ? 0 : 1);
  }
  CheckBoxDesiderata->SetChecked(Options->AfficherDesiderata == 1);
  Rafraichir();
}

// Brings the arrows, the selected row and the list in line with the options and Selection.
// Selection counts from 1, and 0 means that no row is selected.
void TFrameLegendeGrilleRencontre::Rafraichir() {
  const TLegendeGrilleRencontre legende(*Options, Genre);
  BoutonHaut->setEnabled(legende.MonterPermis(Selection));
  BoutonBas->setEnabled(legende.DescendrePermis(Selection));
  ListeGenre->ViderSelection();
  if (Selection > 0) ListeGenre->SelectionnerLigne(Selection);
  ListeGenre->Invalidate();
}

// The header and clicks below the last line are ignored, so Selection does not leave the range of
// existing rows.
void TFrameLegendeGrilleRencontre::Cliquer(int ligne, bool coche) {
  TLegendeGrilleRencontre legende(*Options, Genre);
  if (ligne < 1 || ligne > legende.NombreLignes()) return;
  if (coche) legende.BasculerAffichee(ligne);
  Selection = ligne;
  Rafraichir();
}

void TFrameLegendeGrilleRencontre::Monter() {
  TLegendeGrilleRencontre legende(*Options, Genre);
  // The model returns the row where the moved line now stands, so the selection follows it and a
  // further click moves the same line again.
  Selection = legende.Monter(Selection);
  Rafraichir();
}

void TFrameLegendeGrilleRencontre::Descendre() {
  TLegendeGrilleRencontre legende(*Options, Genre);
  Selection = legende.Descendre(Selection);
  Rafraichir();
}

// Edits the options in place while the dialog runs. The dialog's result is ignored because changes
// take effect as they are made; a dialog without the expected frame changes nothing.
void OuvrirLegendeGrilleRencontre(TOptionsAffichageRencontre& options, bool professeurs) {
  std::unique_ptr<TBVCustomBoiteDeDialogue> d(CreerBoiteDeDialogue<TBVSkinBoiteDeDialogue>(
      nullptr, BoutonBD(BVBFermer), fgrTexte(TraduireOuCle("FicLegendeGrilleRencontreTitre")),
      &ClasseCadre<TFrameLegendeGrilleRencontre>, nullptr, nullptr));
  auto* f = dynamic_cast<TFrameLegendeGrilleRencontre*>(d->Cadre());
  if (f == nullptr) return;
  if (TBVbsSkinButton* fermer = d->Bouton(BVBFermer)) fermer->SetCaption(fgrTexte(TraduireOuCle("FicLegendeGrilleRencontreFermer")));
  f->Preparer(&options, professeurs ? 2 : 3);
  d->SetClientWidth(240);
  d->SetClientHeight(448);
  (void)d->Executer();
}

TReglagesPlacementRencontre ReglagesPlacementRencontre(TNetBase* base) { return fgrReglages(base); }

// The preferences take precedence; sinon serves when none are found for this base.
TOptionsAffichageRencontre OptionsAffichageRencontreBase(TNetBase* base, const TOptionsAffichageRencontre& sinon) {
  const TPreferencesUtilisateur* p = fgrPreferences(base);
  return p != nullptr ? p->ReglagesRencontres : sinon;
}

void OuvrirLegendeRencontre(TNetBase* base, TOptionsAffichageRencontre& options, bool professeurs) {
  TPreferencesUtilisateur* p = fgrPreferences(base);
  // With preferences the dialog edits them directly and the caller's options receive the result
  // afterwards. Without them the caller's options are edited, and they are then the only place
  // where the change exists.
  OuvrirLegendeGrilleRencontre(p != nullptr ? p->ReglagesRencontres : options, professeurs);
  if (p != nullptr) options = p->ReglagesRencontres;
}

void PreparerBoutonLegendeRencontre(TBVFlatBoutonImage& bouton, std::function<void()> clic) {
  bouton.SetTransparent(true);
  bouton.ChargerImageBouton("OutilsPourBandeauTitre");
  bouton.setToolTip(fgrTexte(TraduireOuCle("FicAffGrilleRencontreHintBtnConfiguration")));
  bouton.OnClick = std::move(clic);
}

// The base is asked for when the form is created and not at registration, so registering before a
// base is open is possible. Creating the form without a base throws.
void EnregistrerFicheGrilleRencontre(std::function<TNetBase*()> base) {
  EnregistrerClasseFiche(fgrClasse, [base]() -> QWidget* {
    TNetBase* b = base ? base() : nullptr;
    if (b == nullptr) throw std::runtime_error("grille des rencontres sans base ouverte");
    return new TFicheGrilleRencontre(b);
  });
}

void RetirerFicheGrilleRencontre() { RetirerClasseFiche(fgrClasse); }

}  // namespace brevanor
