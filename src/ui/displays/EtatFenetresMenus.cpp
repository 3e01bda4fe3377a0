#include "ui/displays/EtatFenetresMenus.h"

#include "app/application/ApplicationClientServeur.h"
#include "app/application/InstanceApplication.h"
#include "model/courses/Cours.h"
#include "ui/coursedialogs/FenetreFicheCours.h"
#include "ui/coursedialogs/LiaisonFicheCours.h"
#include "ui/coursedialogs/ModulesDialoguesCours.h"
#include "ui/coursedialogs/models/ContexteDialoguesCours.h"
#include "ui/displays/InterfaceursFicheZOK.h"
#include "ui/grid/Bloc.h"
#include "ui/grid/GrilleInteractive.h"
#include "ui/grid/GrilleZoom.h"
#include "ui/grid/JourneeRessource.h"

namespace brevanor {

bool GrilleAvecCoursPris(const TCustomGrilleZoom* grille) {
  const TBloc* flottant = grille != nullptr ? grille->BlocFlottant() : nullptr;
  return flottant != nullptr && flottant->EstVisible() && flottant->NombreCours() > 0;
}

bool GrilleAvecCoursExtrait(const TCustomGrilleZoom* grille, TNetBase* base) {
  if (grille == nullptr || base == nullptr) return false;
  for (int j = 0; j < grille->NombreJournees(); ++j) {
    const TZoKJourneeRessource* journee = grille->Journee(j);
    for (std::int32_t b = 1; b <= journee->NombreBlocs(); ++b) {
      const TBloc* bloc = journee->Bloc(b);
      if (bloc == nullptr) continue;
      for (std::int32_t c = 1; c <= bloc->NombreCours(); ++c)
        if (TCours::GetEstExtrait(base, bloc->CoursA(c)) != 0) return true;
    }
  }
  return false;
}

TCustomGrilleZoom* GrilleZoomSelectionneeOuverte() {
  TInterfaceurAffGrilleZoom* zoom = nullptr;
  return TrouverInterfaceurAffGrilleZoom(zoom) ? zoom->GrilleSelectionnee() : nullptr;
}

TCustomGrilleZoom* GrilleDeResolution() {
  if (TCustomGrilleZoom* zoom = GrilleZoomSelectionneeOuverte()) return zoom;
  TInterfaceurAffPlanning* planning = nullptr;
  return TrouverInterfaceurAffPlanning(planning) ? planning->Grille() : nullptr;
}

bool TFenetresMenusAffichages::GrilleZoomOuverte() const { return FicheAffGrilleZoomOuverte(); }
bool TFenetresMenusAffichages::FenetrePlanningOuverte() const { return FicheAffPlanningOuverte(); }
bool TFenetresMenusAffichages::PlanningAccepteToutExtraire() const {
  TInterfaceurAffPlanning* planning = nullptr;
  if (!TrouverInterfaceurAffPlanning(planning)) return false;
  const TRef<IFicheAffPlanning> fiche = planning->Fiche();
  return fiche && fiche->AccepteToutExtraire();
}
bool TFenetresMenusAffichages::FicheCoursDeRessourceOuverte() const { return FicheAffCoursDeRessourceOuverte(); }
bool TFenetresMenusAffichages::SelectionDansGrilleZoom() const {
  return brevanor::GrilleAvecCoursPris(GrilleZoomSelectionneeOuverte());
}
bool TFenetresMenusAffichages::GrilleAvecCoursPris() const { return brevanor::GrilleAvecCoursPris(GrilleDeResolution()); }

bool TFenetresMenusAffichages::CoursExtraitsDansGrille(TNetBase* base) const {
  TInterfaceurAffGrilleZoom* zoom = nullptr;
  if (TrouverInterfaceurAffGrilleZoom(zoom))
    for (int n = 1; n <= NombreGrillesZoom; ++n)
      if (GrilleAvecCoursExtrait(zoom->Grille(n), base)) return true;
  TInterfaceurAffPlanning* planning = nullptr;
  return TrouverInterfaceurAffPlanning(planning) && GrilleAvecCoursExtrait(planning->Grille(), base);
}

TContexteApplication* TFenetresMenusAffichages::ContexteDesFiches() const {
  if (Contexte != nullptr) return Contexte;
  auto* application = dynamic_cast<TApplicationClientServeur*>(ApplicationExistante());
  return application != nullptr ? &application->Contexte() : nullptr;
}

bool TFenetresMenusAffichages::FicheCoursActive() const {
  TContexteApplication* contexte = ContexteDesFiches();
  return contexte == nullptr || ContexteDialoguesCours(*contexte).FicheCoursActive;
}

void TFenetresMenusAffichages::DefinirFicheCoursActive(bool active) {
  TContexteApplication* contexte = ContexteDesFiches();
  if (contexte == nullptr) return;
  ContexteDialoguesCours(*contexte).FicheCoursActive = active;
  if (active) return;
  // The sheet of every base that has one is hidden.
  for (std::int32_t numero = 0; numero < 4; ++numero)
    if (TLiaisonFicheCours* liaison = LiaisonFicheCoursDe(*contexte, numero)) liaison->Fenetre().hide();
}

}  // namespace brevanor
