#pragma once
// The menus' slot of the course dialogs: the Edit menu's standard grid command opens the
// standard grid of the classes (the command's mode 1) or of the teachers over the main base,
// read-only while the application is in consultation; the other commands keep the slot's
// defaults ("not available").
#include <cstdint>
#include <functional>

#include "app/application/menus/CommandesMenus.h"

namespace brevanor {

class TNetBase;

class TCommandesDialoguesCoursFenetres : public ICommandesDialoguesCours {
 public:
  explicit TCommandesDialoguesCoursFenetres(TApplicationClientServeur& application) : Application(application) {}
  bool AfficherGrilleStandard(const TCommandeMenu& c) override;
  // The consultation modes of the current base ("Modes de consultation"), not in consultation.
  bool DefinirModesConsultation(const TCommandeMenu& c) override;
  // The information entry of the selection (mode 0 information, 1 short name, 2 teachers' password).
  bool SaisirRenseignementSelection(const TCommandeMenu& c) override;
  // The room entry of the selection (mode 1 the capacity, 0 the number of rooms).
  bool SaisirSalles(const TCommandeMenu& c) override;
  // The course creation dialog ("&Nouveau cours ...") and the merge of the course sheet's
  // courses ("Fusionner la sélection ..."), over the main base; not in consultation.
  bool CreerCours(const TCommandeMenu& c) override;
  bool FusionnerCours(const TCommandeMenu& c) override;
  // The course extraction dialog over the main base (FicheExtractionCours.h).
  bool DefinirExtractionCours(const TCommandeMenu& c) override;
  // The meeting extraction of the current meeting session (the main menu asks for it on the
  // meetings display of a session): the meetings subsystem gives the meetings of the main base
  // and the session through SourceRencontres; until it does, or without a main base or a
  // session, the command is not available. The dialog's modal run is OuvrirExtractionRencontres
  // (OuvrirFicheExtractionRencontres unless replaced).
  bool DefinirExtractionRencontres(const TCommandeMenu& c) override;
  std::function<class ISourceExtractionRencontres*(TNetBase* base, std::uint32_t& session)> SourceRencontres;
  std::function<int(TNetBase*, class ISourceExtractionRencontres&, std::uint32_t)> OuvrirExtractionRencontres;
  // The resource extraction dialog of the current tab's resource genre, over the main base.
  bool DefinirExtractionRessources(const TCommandeMenu& c) override;

  // The dialog's modal run (OuvrirGrilleStandard unless replaced): the base, the resource kind
  // (teachers 0, classes 2), the shared tool and the consultation flag; its modal result.
  std::function<int(TNetBase*, std::uint8_t, std::uint32_t&, bool)> Ouvrir;

 private:
  TApplicationClientServeur& Application;
};

// The installer of the slot (AjouterInstallateurSlotsMenus).
void InstallerCommandesDialoguesCours(TApplicationClientServeur& application, TCommandesMenus& commandes);

}  // namespace brevanor
