#pragma once
// What the display windows hand to the menu rules (`IFenetresMenus`): which of the zoomed grid,
// planning and courses-of-a-resource windows are open, whether their grids hold a course taken
// or a card of an extracted course, and the course sheet's switch. The questions on the grids
// are asked of the windows registered in the main interfacer.
#include "app/application/menus/EtatMenusBase.h"

namespace brevanor {

class TCustomGrilleZoom;
class TContexteApplication;

// The grid shows its floating card on a course.
bool GrilleAvecCoursPris(const TCustomGrilleZoom* grille);
// A card of the grid holds a course extracted in the base.
bool GrilleAvecCoursExtrait(const TCustomGrilleZoom* grille, TNetBase* base);

// The zoomed window's selected grid; nil when the window is not open or selects none.
TCustomGrilleZoom* GrilleZoomSelectionneeOuverte();
// The grid the place-and-arrange works on: the zoomed window's selected grid, else the planning
// window's grid (nil without either).
TCustomGrilleZoom* GrilleDeResolution();

// The displays' answers, the course sheet's switch read in the sheets' context of the
// application's contexte (nil: of the current application).
class TFenetresMenusAffichages : public IFenetresMenus {
 public:
  explicit TFenetresMenusAffichages(TContexteApplication* contexte = nullptr) : Contexte(contexte) {}
  bool GrilleZoomOuverte() const override;
  bool FenetrePlanningOuverte() const override;
  // The planning window's own answer.
  bool PlanningAccepteToutExtraire() const override;
  bool FicheCoursDeRessourceOuverte() const override;
  bool SelectionDansGrilleZoom() const override;
  bool GrilleAvecCoursPris() const override;
  bool CoursExtraitsDansGrille(TNetBase* base) const override;
  bool FicheCoursActive() const override;
  // Off: the sheet is hidden at once; on: it shows again with its next courses.
  void DefinirFicheCoursActive(bool active) override;

 private:
  TContexteApplication* ContexteDesFiches() const;
  TContexteApplication* Contexte;
};

}  // namespace brevanor
