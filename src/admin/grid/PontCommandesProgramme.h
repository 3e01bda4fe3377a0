#pragma once
// Between the menus' slots (app/application/menus/) and the common commands' routines
// (admin/bases/CommandesMenus.h), whose types share names and never meet in one source: the
// commands the slots hand to their routine, and the engines the routines end in (the slots'
// objects installed before, given the item clicked).
#include <cstdint>

namespace brevanor {

class TApplicationClientServeur;

// The commands of the slots that run through their routine.
enum class TCommandeRoutee : std::uint8_t {
  NouvelleAnneeScolaire,  // after the old base was opened
  NouvelleBaseVide,
  ImporterEnColonnes,     // Tag 1 a file, 2 the clipboard
  ExporterKLUDA,          // Tag 0 to 2
  ExporterParGenre,       // Tag 1, 3, 4 or 10
  ExporterGEPAssistant,   // the establishment's Tag
  Etablissement,          // a command on one establishment (its Tag): chosen, then its engine
  ElevesGEP,              // a GEP student import: the STSWEB warning, then as Etablissement
  MiseAJour,
  ArchiverBase,           // a base chosen by the user archived
  RecupererArchive,       // an archive read back, the base it gave opened
  RechercherBase,         // the search of a drive for bases
  EnvoyerBaseAssistance,
};

// The engines behind the routines.
class IMoteursCommandes {
 public:
  virtual ~IMoteursCommandes() = default;
  virtual bool ImporterEnColonnes(bool pressePapier) = 0;
  virtual bool Exporter(std::int32_t genre, std::int32_t etablissement) = 0;
  virtual bool ExporterKLUDA(std::int32_t genre) = 0;
  virtual bool AssistantExportGEP(std::int32_t etablissement) = 0;
  // The engine of the establishment command, on the establishment chosen.
  virtual bool SurEtablissement(std::int32_t etablissement) = 0;
  virtual void LancerMiseAJour() = 0;
};

// The command run through its routine over the application object (its current base and
// login, the program's windows), ending in those engines (nil: the commands that need one
// answer false).
[[nodiscard]] bool ExecuterCommandeRoutee(TApplicationClientServeur& application, TCommandeRoutee commande,
                                          std::int32_t tag, IMoteursCommandes* moteurs);

}  // namespace brevanor
