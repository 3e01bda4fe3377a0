#pragma once
// What the course operations of a base use of the course dialogs: the course sheet (a card
// gathering courses and the lines of their resources), as one interface installed for a base
// number in the application context by the course dialogs (none installed: nil).
#include <cstdint>

namespace brevanor {

class TContexteApplication;

struct IServicesFicheCours {
  virtual ~IServicesFicheCours() = default;
  // Adds the course to the sheet.
  virtual void AjouterCoursFicheCours(std::uint32_t cours) = 0;
  // Refreshes the sheet's summary.
  virtual void ActualiserSyntheseFicheCours() = 0;
  // Removes the resource lines that repeat another line.
  virtual void SupprimerLignesEnDouble() = 0;
  // Regroups the resource lines of the genre (groups 1, classes 2, class parts 3) with the
  // resources they share.
  virtual void RegrouperLignesRessources(std::uint8_t genre) = 0;
};

// The course sheet of a base number in the context: nil until installed.
IServicesFicheCours* ServicesFicheCours(TContexteApplication& contexte, std::int32_t numeroBase);
// Installs it (not owned; nil uninstalls).
void InstallerServicesFicheCours(TContexteApplication& contexte, std::int32_t numeroBase,
                                 IServicesFicheCours* services);

}  // namespace brevanor
