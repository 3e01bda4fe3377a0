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
  // s86-a
  // s86-b
  // The course extraction dialog over the main base (FicheExtractionCours.h).
  bool DefinirExtractionCours(const TCommandeMenu& c) override;
  // s86-c
  // s86-d

  // The dialog's modal run (OuvrirGrilleStandard unless replaced): the base, the resource kind
  // (teachers 0, classes 2), the shared tool and the consultation flag; its modal result.
  std::function<int(TNetBase*, std::uint8_t, std::uint32_t&, bool)> Ouvrir;

 private:
  TApplicationClientServeur& Application;
};

// The installer of the slot (AjouterInstallateurSlotsMenus).
void InstallerCommandesDialoguesCours(TApplicationClientServeur& application, TCommandesMenus& commandes);

}  // namespace brevanor
