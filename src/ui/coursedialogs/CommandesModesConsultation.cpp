// The menu command "Modes de consultation": the window of the current base's consultation modes,
// with the features of the base and the password part for the single-user application only.
#include "app/windows/ApplicationZOK.h"
#include "model/courses/LiensPersonnes.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBaseZoK.h"
#include "ui/coursedialogs/CommandesGrilleStandard.h"
#include "ui/coursedialogs/FicheModeConsultation.h"

namespace brevanor {

bool TCommandesDialoguesCoursFenetres::DefinirModesConsultation(const TCommandeMenu& c) {
  auto* base = dynamic_cast<TNetBaseZoK*>(Application.Contexte().BaseCourante());
  if (base == nullptr || Application.EnConsultation()) return NonDisponible(c);
  TFonctionnalitesModesConsultation f;
  if (auto* zok = dynamic_cast<TApplicationClientServeurGraphiqueZOK*>(&Application); zok && zok->FonctionnalitesBase) {
    f.GestionAbsences = zok->FonctionnalitesBase("GestionAbsences");
    f.PrevisionServices = zok->FonctionnalitesBase("PrevisionServices");
    f.GestionConseils = zok->FonctionnalitesBase("GestionConseils");
    f.GestionRencontre = zok->FonctionnalitesBase("GestionRencontre");
    f.GestionVSDesProfesseur = zok->FonctionnalitesBase("GestionVSDesProfesseur");
  }
  f.GestionEleves = GestionParEleveDeBase(base);
  const bool monoPoste = dynamic_cast<TApplicationVedaderirZOK*>(&Application) != nullptr;
  (void)OuvrirModesConsultation(Application.Contexte(), base, f, monoPoste);
  return true;
}

}  // namespace brevanor
