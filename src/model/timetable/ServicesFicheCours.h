#pragma once
// What the course operations of a base use of the course dialogs: the course sheet (a card
// gathering courses and the lines of their resources), as one interface installed for a base
// number in the application context by the course dialogs (none installed: nil).
#include <cstdint>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"
#include "kernel/TableauIndices.h"

namespace brevanor {

class TContexteApplication;

// The course sheet record: the course selection, with what the grid cards and cells read of
// it. The global one lives in the grid-module context.
struct TypeFicheCours {
  std::uint8_t Type = 0;       // its kind value
  TTableauIndices Cours;       // the course numbers, sorted
  std::uint32_t Duree = 0;     // in steps
  TypeDomaineHebdomadaire Domaine;  // its weeks
  // Per place of the week, when the record carries them: the occupation counts of the first
  // and the second fortnight, and the failure counts.
  bool AvecComptes = false;
  std::vector<std::uint32_t> Occupation1, Occupation2, Echecs1, Echecs2;
  std::uint32_t MasqueComptes = 0xFFFFFFFFu;  // the base's count mask on the failure counts
  void Vider() {
    Type = 0;
    Cours.Vider();
    Duree = 0;
    Domaine = {};
    AvecComptes = false;
    Occupation1.clear();
    Occupation2.clear();
    Echecs1.clear();
    Echecs2.clear();
  }
  bool EstVide() const { return Cours.GetNombreElements() == 0; }
};

// The course sheet window's services to the course operations.
struct IServicesFicheCours {
  virtual ~IServicesFicheCours() = default;
  // Adds the course to the sheet.
  virtual void AjouterCoursFicheCours(std::uint32_t cours) = 0;
  // Adds the course to the sheet on those weeks (the displays' active weeks); by default as
  // the form above.
  virtual void AjouterCoursFicheCoursSurSemaines(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) {
    (void)semaines;
    AjouterCoursFicheCours(cours);
  }
  // Empties the sheet before it is filled again.
  virtual void InitialiserFicheCours() {}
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
