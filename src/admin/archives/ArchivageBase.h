#pragma once
// Archiving a base into a zip file and reading one back: the choice of the files through the
// application's file dialogs, then the zip step under the progress window. Archiving takes the
// base and its ".CFG" companion when there is one; reading writes the base under the name the
// user chose, with its ".CFG" and ".imp" companions beside it. An existing archive is replaced
// only by a whole new one; a failure is shown and leaves the files as they were.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "admin/archives/ArchivesZip.h"

namespace brevanor {

class TContexteApplication;

// What a file dialog is opened with.
struct TDemandeFichierArchive {
  std::string Dossier, Filtre, Titre, Nom;
  // A save dialog that asks before a chosen file replaces an existing one.
  bool DemanderEcrasement = false;
  bool operator==(const TDemandeFichierArchive&) const = default;
};

// What the archiving asks of the application (the program's windows, a test's script).
class IApplicationArchivage {
 public:
  virtual ~IApplicationArchivage() = default;
  // The full file name of the current base; empty when none is loaded.
  virtual std::string CheminBaseCourante() const = 0;
  virtual bool BaseCouranteModifiee() const = 0;
  // Saves the current base: true when saved.
  virtual bool EnregistrerBaseCourante() = 0;
  // The open and save dialogs: the name chosen, none when cancelled.
  virtual std::optional<std::string> FichierAOuvrir(const TDemandeFichierArchive& demande) = 0;
  virtual std::optional<std::string> FichierAEnregistrer(const TDemandeFichierArchive& demande) = 0;
  // The files of the bases that are open: no reading writes over them.
  virtual std::vector<std::string> BasesOuvertes() const = 0;
  // The progress window: shown with its text, its gauge set, hidden.
  virtual void AfficherProgression(const std::string& texte) = 0;
  virtual void Progression(int pourcent) = 0;
  virtual void MasquerProgression() = 0;
};

// Mode of an operation.
inline constexpr std::int32_t ModeDesarchivage = 0;
inline constexpr std::int32_t ModeArchivage = 1;

// One operation at a time; its state is overwritten by the next.
class TArchivageZipBase {
 public:
  TArchivageZipBase(TContexteApplication& contexte, IApplicationArchivage& application)
      : Contexte(contexte), Application(application) {}

  // Mode 1 archives (the current base with baseCourante, else one chosen), mode 0 reads an
  // archive back; resultat receives the base file a reading wrote (empty otherwise).
  [[nodiscard]] bool ArchiverOuDesarchiverBase(std::int32_t mode, bool baseCourante, std::string& resultat);
  [[nodiscard]] bool ChoisirFichiersArchive(std::int32_t mode, bool baseCourante);
  // Remembers the archive to read and asks for the base file to write.
  [[nodiscard]] bool ChoisirDestinationDesarchivage(const std::string& archive);
  // The zip step of mode 1 or 0 under the progress window; any other mode: false.
  [[nodiscard]] bool ExecuterArchivage(std::int32_t mode);

  // The state of the operation.
  std::string BaseAArchiver, ConfigurationAArchiver, ArchiveAEcrire, ArchiveALire;
  TCiblesArchive Cibles;
  std::string Resultat;
  // The name the save dialog proposes for the archive of a base: its path less its last three
  // characters, then "ZIP" (a name without a three-letter extension gets ".ZIP").
  static std::string NomArchiveProposee(const std::string& base);

 private:
  std::string DossierBaseCourante() const;
  bool Confirmer(const std::string& texte);
  void Signaler(const std::string& texte);

  TContexteApplication& Contexte;
  IApplicationArchivage& Application;
};

}  // namespace brevanor
