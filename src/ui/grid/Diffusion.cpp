/*
 * Sends a course change to the open grids of the application. Each broadcast fetches the grids'
 * context, gives up when there is none, then calls the matching method on the grids it concerns,
 * skipping null ones. The set of grids differs from one broadcast to the next, so a new grid has
 * to be added to each one it must follow. The list versions run the single-course broadcast once
 * per element.
 */
#include "ui/grid/Diffusion.h"

#include <vector>

#include "ui/grid/ContexteGrilles.h"
#include "ui/grid/GrilleZoom.h"

namespace brevanor {

namespace {

constexpr const char* TraitementOptimiser = "TtActualiserBoutonOptimiser";
constexpr const char* TraitementCoursNonPlaces = "TtActualiserBoutonCoursNonPlacesDuPlanningGeneral";

// The grids of the windows other than the zoomed and planning windows that follow every
// change: the find-a-solution grid, the week-by-week and weekly planning grids (these two
// only while they are the current display).
std::vector<TCustomGrilleZoom*> diffusionAutresGrilles(IAffichagesGrilles& a) {
  std::vector<TCustomGrilleZoom*> grilles;
  // Callers use the returned pointers without testing them, so null grids must be dropped here.
  for (TCustomGrilleZoom* g : {a.GrilleTrouverSolution(), a.GrilleSemaineQuotidien(), a.GrillePlanningHebdomadaire()})
    if (g != nullptr) grilles.push_back(g);
  return grilles;
}

template <class F>
void diffusionPourChaque(const TTableauIndices& liste, F&& f) {
  // Elements are numbered from 1 to the count inclusive; an empty list calls nothing, and a number
  // present twice is handled twice.
  for (std::int32_t i = 1; i <= liste.GetNombreElements(); ++i) f(liste.Element(i));
}

}  // namespace

void DiffuserAffichageCours(std::uint32_t cours, bool visible) {
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr) return;
  IAffichagesGrilles& a = ctx->GetAffichages();
  if (a.GrilleZoomOuverte()) {
    for (TCustomGrilleZoom* g : a.GrillesZoom())
      if (g != nullptr) g->AfficherBlocsDuCours(cours, visible);
    // Runs once per course, after the blocks changed: hiding a list of three courses refreshes
    // this three times.
    a.ActualiserTraitementGrilleZoom(TraitementOptimiser);
  }
  if (TCustomGrilleZoom* planning = a.GrillePlanning()) {
    planning->AfficherBlocsDuCours(cours, visible);
    a.ActualiserTraitementPlanning(TraitementCoursNonPlaces);
  }
  for (TCustomGrilleZoom* g : diffusionAutresGrilles(a)) g->AfficherBlocsDuCours(cours, visible);
}

void DiffuserMarqueCours(std::uint32_t cours, std::uint8_t valeur) {
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr) return;
  // Marks go to the zoomed grids only, unlike visibility, which also reaches the planning and the
  // other grids.
  for (TCustomGrilleZoom* g : ctx->GetAffichages().GrillesZoom())
    if (g != nullptr) g->MarquerBlocsDuCours(cours, valeur);
}

void MasquerBlocsFlottants() {
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr) return;
  IAffichagesGrilles& a = ctx->GetAffichages();
  for (TCustomGrilleZoom* g : a.GrillesZoom())
    if (g != nullptr) g->MasquerBlocFlottant();
  for (TCustomGrilleZoom* g : diffusionAutresGrilles(a)) g->MasquerBlocFlottant();
}

void DiffuserActualisationCours(const TTableauIndices& cours) {
  TContexteGrilles* ctx = ContexteGrilles();
  if (ctx == nullptr) return;
  IAffichagesGrilles& a = ctx->GetAffichages();
  for (TCustomGrilleZoom* g : a.GrillesZoom())
    if (g != nullptr) g->ActualiserCoursSurGrille(cours);
  if (TCustomGrilleZoom* g = a.GrilleTrouverSolution()) g->ActualiserCoursSurGrille(cours);
  if (TCustomGrilleZoom* g = a.GrilleSemaineQuotidien()) {
    // With the courses of the week-by-week layer linked to them on the shown weeks.
    TTableauIndices lies;
    // Starts from the given courses so that they are refreshed along with the linked ones. The
    // loop walks the unchanged input, not this growing list, so links of linked courses are not
    // followed.
    lies.Assigner(cours);
    const TypeDomaineHebdomadaire semaines = ctx->GetQuotidien().SemainesAfficheesGrilleSemaine();
    diffusionPourChaque(cours, [&](std::uint32_t c) { ctx->GetAbsences().CoursLiesSemaine(c, semaines, lies); });
    // Two courses may share a linked one, or be linked to each other.
    lies.SupprimerDoublons();
    g->ActualiserCoursSurGrille(lies);
  }
  // Runs whichever grids are open, even when none was refreshed above.
  a.ActualiserCoursNonPlaces();
}

void AfficherListeCours(const TTableauIndices& liste, bool visible) {
  diffusionPourChaque(liste, [visible](std::uint32_t c) { DiffuserAffichageCours(c, visible); });
}

void MasquerListeCours(const TTableauIndices& liste) { AfficherListeCours(liste, false); }

void MontrerListeCours(const TTableauIndices& liste) { AfficherListeCours(liste, true); }

void MarquerListeCours(const TTableauIndices& liste, std::uint8_t valeur) {
  diffusionPourChaque(liste, [valeur](std::uint32_t c) { DiffuserMarqueCours(c, valeur); });
}

}  // namespace brevanor
