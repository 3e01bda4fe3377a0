/*
 * Keeps a course card's geometry and control in step with the courses it holds. Adding or removing
 * a course normally leads to Actualiser, which reads the courses from the base, derives place,
 * length and fortnight, and hands over to Positionner; the setters of a single value go to
 * Positionner directly. Positionner turns these values into pixels with the help of the strip and
 * the timetable grid, and does nothing while one of them or the control is missing. SetVisible
 * also passes the change on to the grid, the course sheet window or the council plannings.
 */
#include "ui/grid/Bloc.h"

#include <memory>

#include <QPalette>

#include "model/courses/Cours.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "ui/grid/BlocBoutons.h"
#include "ui/grid/BlocShape.h"
#include "ui/grid/ContexteGrilleZok.h"
#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleZoom.h"
#include "ui/grid/JourneeRessource.h"
#include "ui/grid/models/GeometrieBloc.h"

namespace brevanor {

namespace {

// Null for a null grid as well as for a grid of another kind, so callers have a single test to
// make.
TCustomGrilleZoom* blocGrilleZoom(TBVCustomGrille* grille) { return dynamic_cast<TCustomGrilleZoom*>(grille); }

TNetBase* blocBase(TBVCustomGrille* grille) {
  // A timetable grid answers with its own base; the shared context's base serves the other grids
  // and the cards without a grid.
  if (TCustomGrilleZoom* zoom = blocGrilleZoom(grille)) return zoom->Base();
  TContexteGrilles* contexte = ContexteGrilles();
  return contexte ? contexte->Base : nullptr;
}

// Repaints the strips whose resource takes part in the course.
void blocRepeindreJourneesDuCours(TCustomGrilleZoom& zoom, std::uint32_t cours) {
  // Strips are numbered from 0, unlike the courses of a card, which start at 1.
  for (int i = 0; i < zoom.NombreJournees(); ++i)
    if (zoom.Journee(i)->RessourceParticipeAuCours(cours)) zoom.InvaliderLigneJournee(i);
}

bool blocPlanningConseils(TBVCustomGrille* grille) {
  TContexteGrilles* contexte = ContexteGrilles();
  return grille != nullptr && contexte != nullptr && contexte->GetConseils().EstPlanningConseils(grille);
}

}  // namespace

TBloc::TBloc(TBVCustomGrille* grille, TZoKJourneeRessource* journee, std::uint8_t genre, std::uint8_t famille,
             std::int32_t valeur1, std::int32_t valeur2)
    : Grille(grille) {
  // Without a grid Shape stays null, which the methods using it test for. The control receives
  // this card while Journee is still unset, so its constructor cannot count on the strip.
  if (grille != nullptr) {
    QWidget* surface = grille->Surface();
    auto forme = std::make_unique<TBlocShape>(surface, valeur1, valeur2, famille, genre, this);
    forme->SetUneSeuleInfo(grille->UneSeuleInfo ? 1 : 0);
    QPalette palette = forme->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    forme->setPalette(palette);
    if (forme->parentWidget() != surface) forme->setParent(surface);
    // An occupation card goes to the bottom of the surface's stacking order, so that siblings
    // overlapping it stay in front.
    if (genre == GenreBlocOccupationConseil) forme->lower();
    // The QPointer does not delete what it points to: the destructor does, unless the surface, as
    // Qt parent, has destroyed the control first.
    Shape = forme.release();
  }
  Journee = journee;
}

TBloc::~TBloc() {
  if (TBlocShape* forme = Shape.data()) {
    // Cleared before hide and delete, so that code coming back to the card from either finds no
    // control rather than one being destroyed.
    Shape = nullptr;
    forme->hide();
    delete forme;
  }
  Grille = nullptr;
  Vider();
}

// The card must have been made with new and must not be touched after this call.
void TBloc::Liberer() { delete this; }

TBlocShape* TBloc::Forme() const { return Shape.data(); }

std::uint32_t TBloc::CoursA(std::int32_t i) const {
  // For a card of two courses, positions 1 and 2 answer while 0 and 3 raise.
  if (i < 1 || i > NombreCours()) ErreurIndiceListeBlocs(i);
  return Cours.Element(i);
}

std::int32_t TBloc::IndiceCours(std::uint32_t cours) const {
  for (std::int32_t i = 1; i <= NombreCours(); ++i)
    if (Cours.Element(i) == cours) return i;
  return -1;
}

bool TBloc::ContientCours(std::uint32_t cours) const { return Cours.Contient(cours); }

void TBloc::AjouterCours(std::uint32_t cours) {
  (void)Cours.Inserer(cours);  // a course already on the card stays once
  // A target frame keeps the place and length it was given; another card is recomputed, even when
  // the course was already on it.
  if (Shape == nullptr || Shape->Genre() != GenreBlocCadreCible) Actualiser();
}

void TBloc::AjouterEnsembleCours(const TTableauIndices& cours) {
  // The whole set goes in before the single recomputation, so the control is not moved once per
  // course.
  for (std::int32_t i = 1; i <= cours.GetNombreElements(); ++i) (void)Cours.Inserer(cours.Element(i));
  if (Shape == nullptr || Shape->Genre() != GenreBlocCadreCible) Actualiser();
}

// With courses 4 and 7, removing 4 recomputes the card and answers false, then removing 7 hides
// the control and answers true. The emptied card is not freed here and keeps its last place and
// length, since Actualiser ignores a card without courses.
bool TBloc::RetirerCours(std::uint32_t cours) {
  if (!ContientCours(cours)) return false;
  (void)Cours.Enlever(cours);
  (void)CoursInactifs.Enlever(cours);
  if (NombreCours() > 0) {
    Actualiser();
    return false;
  }
  if (Shape != nullptr) Shape->hide();
  return true;
}

void TBloc::Vider() {
  Cours.Vider();
  CoursInactifs.Vider();
}

void TBloc::SetPlace(std::uint32_t place) {
  // An equal value stops here, so after a change of strip or grid alone the control moves only if
  // Positionner is called directly.
  if (place == Place) return;
  Place = place;
  Positionner();
}

void TBloc::SetDuree(std::uint32_t duree) {
  if (duree == Duree) return;
  Duree = duree;
  Positionner();
}

void TBloc::SetQuinzaine(std::uint8_t quinzaine) {
  if (quinzaine == Quinzaine) return;
  Quinzaine = quinzaine;
  Positionner();
}

// Reads the control's own hidden flag, not its presence on screen: a card shown on a surface that
// is itself hidden still counts as visible.
bool TBloc::EstVisible() const { return Shape != nullptr && !Shape->isHidden(); }

int TBloc::GenreGrille() const { return Grille != nullptr ? Grille->GenreContexte() : ContexteSansGrille; }

TypeDomaineHebdomadaire TBloc::Domaine() const {
  if (Journee != nullptr) return Journee->Semaines();
  return DomaineGrille();
}

TypeDomaineHebdomadaire TBloc::DomaineGrille() const {
  if (const TCustomGrilleZoom* zoom = blocGrilleZoom(Grille)) return zoom->SemainesAffichees();
  return TypeDomaineHebdomadaire::AnneeEntiere();
}

void TBloc::SetCoursActif(std::uint32_t cours, bool actif) {
  if (NombreCours() != 1) return;
  if (Shape != nullptr && Shape->isEnabled() != actif) {
    Shape->setEnabled(actif);
  } else if (actif) {
    (void)CoursInactifs.Enlever(cours);
  } else {
    (void)CoursInactifs.Inserer(cours);
  }
}

bool TBloc::EstCoursInactif(std::uint32_t cours) const {
  return NombreCours() >= 2 && CoursInactifs.Contient(cours);
}

// A single course of period PS_SemaineAB makes it false; an empty card gives true.
bool TBloc::SansCoursHebdomadaire() const {
  TNetBase* base = blocBase(Grille);
  for (std::int32_t i = 1; i <= NombreCours(); ++i)
    if (TCours::GetPeriode(base, Cours.Element(i)) == PS_SemaineAB) return false;
  return true;
}

bool TBloc::EstFiltre(std::uint32_t matiere) const {
  if (Grille == nullptr) return false;
  const auto* contexte = dynamic_cast<const TZokContexteGrille*>(Grille->Contexte());
  return contexte != nullptr && contexte->Filtrage && contexte->Filtrage->EstExclu(matiere);
}

namespace {

// The grid a card is recomputed and placed on.
TGrilleDuBloc blocGrilleDuBloc(TBVCustomGrille* grille, int genre) {
  TGrilleDuBloc g;
  TCustomGrilleZoom* zoom = blocGrilleZoom(grille);
  g.EmploiDuTemps = zoom != nullptr;
  // For a grid that is not a timetable these two fields keep the defaults of TGrilleDuBloc.
  if (zoom != nullptr) {
    g.PlacesSemaine = zoom->PlacesSemaine();
    g.QuinzaineAffichee = zoom->QuinzaineGrille();
  }
  g.ToujoursHebdomadaire = blocPlanningConseils(grille) || genre == ContexteIndisponibilitesConseils;
  return g;
}

}  // namespace

void TBloc::Actualiser() {
  if (NombreCours() == 0) return;
  TNetBase* base = blocBase(Grille);
  std::vector<TCoursDuBloc> cours;
  cours.reserve(static_cast<std::size_t>(NombreCours()));
  for (std::int32_t i = 1; i <= NombreCours(); ++i) {
    TypeCours article;
    // An unreadable course is left out and the card computed from the rest: of three courses with
    // one unreadable, two reach CalculerBloc.
    if (!TCours::Lire(base, Cours.Element(i), article)) continue;
    cours.push_back({static_cast<std::uint32_t>(PlaceAbsolueDuCours(base, article)), article.Duree, article.Periode});
  }
  TCalculBloc calcul;
  // When the calculation gives nothing, the card and its control keep their former values.
  if (!CalculerBloc(cours, blocGrilleDuBloc(Grille, GenreGrille()), calcul)) return;
  // Written directly, because SetPlace, SetDuree and SetQuinzaine would each place the control
  // while the other values were still old.
  Place = calcul.Place;
  Duree = calcul.Duree;
  Quinzaine = calcul.Quinzaine;
  if (Shape != nullptr) {
    // Initial and current values are renewed together and the cursor returns to 0, so the control
    // starts again from the computed state.
    Shape->PlaceInitiale = static_cast<std::int32_t>(calcul.PlaceInitiale);
    Shape->Place = static_cast<std::int32_t>(Place);
    Shape->DureeInitiale = Shape->Duree = static_cast<std::int32_t>(Duree);
    Shape->QuinzaineInitiale = Shape->Quinzaine = Quinzaine;
    Shape->Curseur = 0;
    Shape->DomaineInitial = Domaine();
  }
  Positionner();
}

namespace {

TJourneeDuBloc blocJournee(const TCustomGrilleZoom& zoom, const TZoKJourneeRessource& journee) {
  // The first place and the number of places must be read for the same IndicePlage, otherwise the
  // cells would be counted from another range.
  return {zoom.IndiceJournee(&journee), journee.PremierePlace(journee.IndicePlage),
          journee.NombrePlaces(journee.IndicePlage), zoom.CadrePrioritaire() == ssVertical};
}

}  // namespace

void TBloc::Positionner() {
  if (Shape == nullptr || Journee == nullptr) return;
  TCustomGrilleZoom* zoom = blocGrilleZoom(Grille);
  // Council plannings place their cards themselves over their own strips.
  if (zoom == nullptr) return;
  if (!BlocPositionnable(Place, Duree, Quinzaine, blocGrilleDuBloc(Grille, GenreGrille()))) return;
  // The state is noted before hiding the control for the move and restored at the end, so that
  // placing a hidden card does not show it.
  const bool visible = !Shape->isHidden();
  Shape->hide();
  const TJourneeDuBloc journee = blocJournee(*zoom, *Journee);
  const TCasesBloc cases = CasesDuBloc(Place, Duree, journee);
  const TRect r = zoom->RectangleCases({cases.Left, cases.Top, cases.Right, cases.Bottom});
  const TRectBloc limites =
      LimitesDuBloc({r.Left, r.Top, r.Right, r.Bottom}, journee.EnColonnes, Journee->Quinzaine() == 2, Quinzaine);
  Shape->setGeometry(limites.Left, limites.Top, limites.Largeur(), limites.Hauteur());
  // Actualiser ends in this method, so an added or removed course reaches the button strip here.
  if (TBlocBoutons* boutons = Shape->Boutons()) boutons->SetNombreCours(NombreCours());
  Shape->setVisible(visible);
}

void TBloc::SetVisible(bool visible) {
  if (Shape == nullptr || visible == !Shape->isHidden()) return;
  // Done before the grid and windows are told, so that EstVisible already answers the new state
  // when they ask.
  Shape->setVisible(visible);
  TContexteGrilles* contexte = ContexteGrilles();
  if (TCustomGrilleZoom* zoom = blocGrilleZoom(Grille)) {
    const int genre = GenreGrille();
    if (zoom->BlocFlottant() == this) {
      if (!visible) {
        zoom->ActiverSelection(false);
        if (NombreCours() > 0) blocRepeindreJourneesDuCours(*zoom, CoursA(1));
      }
      if (Journee != nullptr && Journee->NombrePlaces(Journee->IndicePlage) > 0) {
        const TJourneeDuBloc journee = blocJournee(*zoom, *Journee);
        // The cell joins the strip's index and the position along it: strip 3 and position 5 give
        // X 3, Y 5 when strips are columns, and X 5, Y 3 when they are rows.
        const std::int32_t le = CelluleLeLongDeJournee(Place, journee);
        Shape->Cellule = journee.EnColonnes ? TCoordonneeGrille{journee.Indice, le} : TCoordonneeGrille{le, journee.Indice};
      } else if (genre == ContextePlanningHebdomadaire) {
        (zoom->CadrePrioritaire() == ssVertical ? Shape->Cellule.Y : Shape->Cellule.X) = 0;
      } else if (Journee != nullptr) {
        const bool colonnes = zoom->CadrePrioritaire() == ssVertical;
        const int indice = zoom->IndiceJournee(Journee);
        Shape->Cellule = colonnes ? TCoordonneeGrille{indice, 0} : TCoordonneeGrille{0, indice};
      }
      // The sheet window is given null on hiding, so it no longer refers to a hidden floating
      // card.
      if (genre == ContexteGrilleEmploiDuTemps && contexte != nullptr)
        contexte->GetFenetreFicheCours().DefinirBlocFlottant(visible ? this : nullptr);
      if (visible) {
        if (NombreCours() > 0) blocRepeindreJourneesDuCours(*zoom, CoursA(1));
        Shape->raise();
      }
    } else if (visible) {
      if (zoom->FicheCours != nullptr && !zoom->FicheCours->EstVide()) Shape->MarquerSelectionFiche(zoom->FicheCours->Cours);
      if (genre == ContexteGrilleSemaine || genre == ContexteGrilleAbsences || genre == ContextePlanningHebdomadaire)
        Shape->EviterCoursModifie();
      // Showing an ordinary card must not cover the floating one, which is brought back to the
      // front.
      if (TBloc* flottant = zoom->BlocFlottant(); flottant != nullptr && flottant->EstVisible())
        flottant->Forme()->raise();
    }
  } else if (contexte != nullptr && blocPlanningConseils(Grille)) {
    contexte->GetConseils().VisibiliteBlocPlanning(Grille, this, visible);
  }
}

}  // namespace brevanor
