/*
 * Runs one archiving or unarchiving in two steps: the dialogs first fill the object's fields with
 * paths, then the zip step reads those fields. Nothing is compressed or extracted until the choice
 * has succeeded, so a cancelled dialog ends the operation without a message. The zip functions
 * report failure through a result whose text is shown in an alert. The choice must come before the
 * execution, because the execution asks for no path itself.
 */
#include "admin/archives/ArchivageBase.h"

#include "kernel/Traduire.h"
#include "model/timetable/relations/ServicesRemplacement.h"

namespace brevanor {

namespace {

constexpr std::uint8_t archivageGenreQuestion = 1;
constexpr std::uint8_t archivageGenreAlerte = 5;
constexpr std::uint8_t archivageOuiNon = 1 | 2;
// The answer Confirmer takes as agreement; every other value counts as a refusal.
constexpr std::int32_t archivageOui = 6;

// Builds "label (*.ZIP)|*.ZIP": the text shown, a bar, then the pattern itself.
std::string archivageFiltre(const char* cle, const char* motif) { return TraduireOuCle(cle) + " (" + motif + ")|" + motif; }

// A name chosen without extension takes the base's.
std::string archivageAvecExtension(std::string nom, const char* extension) {
  // "ecole" becomes "ecole.ZIP", while "ecole.v2" already has an extension and stays as typed.
  if (std::filesystem::path(nom).extension().empty()) nom += extension;
  return nom;
}

}  // namespace

// "/d/ecole.ZOK" gives "/d/ecole.ZIP"; "ecole.db" has no dot four characters from its end and
// gives "ecole.db.ZIP".
std::string TArchivageZipBase::NomArchiveProposee(const std::string& base) {
  if (base.size() > 4 && base[base.size() - 4] == '.') return base.substr(0, base.size() - 3) + "ZIP";
  return base + ".ZIP";
}

// Start folder of the dialogs; empty when no base is loaded.
std::string TArchivageZipBase::DossierBaseCourante() const {
  const std::string courante = Application.CheminBaseCourante();
  return courante.empty() ? std::string() : std::filesystem::path(courante).parent_path().string();
}

bool TArchivageZipBase::Confirmer(const std::string& texte) {
  return AfficherMessageDonnees(&Contexte, texte, archivageGenreQuestion, archivageOuiNon) == archivageOui;
}

void TArchivageZipBase::Signaler(const std::string& texte) {
  (void)AfficherMessageDonnees(&Contexte, texte, archivageGenreAlerte, BoutonsMessageOk);
}

bool TArchivageZipBase::ArchiverOuDesarchiverBase(std::int32_t mode, bool baseCourante, std::string& resultat) {
  resultat.clear();
  // Cleared before the choice, so that a cancelled operation cannot return the base of the
  // previous one.
  Resultat.clear();
  bool fait = ChoisirFichiersArchive(mode, baseCourante);
  if (fait) fait = ExecuterArchivage(mode);
  resultat = Resultat;
  return fait;
}

// Leaves its answers in the fields ExecuterArchivage reads; false means cancelled, refused, an
// unknown mode or no current base to archive.
bool TArchivageZipBase::ChoisirFichiersArchive(std::int32_t mode, bool baseCourante) {
  const std::string dossier = DossierBaseCourante();
  if (mode == ModeDesarchivage) {
    const std::optional<std::string> archive = Application.FichierAOuvrir(
        {dossier, archivageFiltre("FicZipFichiersArchives", "*.ZIP"), TraduireOuCle("FicZipChoixUneArchiveRecuperer"), {}});
    if (!archive || archive->empty()) {
      Resultat.clear();
      return false;
    }
    return ChoisirDestinationDesarchivage(*archive);
  }
  if (mode != ModeArchivage) return false;
  const std::string courante = Application.CheminBaseCourante();
  if (baseCourante) {
    if (courante.empty()) return false;
    BaseAArchiver = courante;
  } else {
    const std::optional<std::string> base = Application.FichierAOuvrir(
        {dossier, archivageFiltre("FicZipFichiersZok", "*.ZOK"), TraduireOuCle("FicZipChoixBaseArchiver"), {}});
    if (!base || base->empty()) return false;
    BaseAArchiver = *base;
    // The base that is open, with changes not saved yet: saved first when the user wishes.
    if (!courante.empty() && std::filesystem::path(BaseAArchiver).filename() == std::filesystem::path(courante).filename() &&
        Application.BaseCouranteModifiee() && Confirmer(TraduireOuCle("FicZipDesirezEnregistrerBase")))
      (void)Application.EnregistrerBaseCourante();  // a failed save has shown its own message
  }
  // Looked up again for each base; an empty string stands for no companion and keeps it out of the
  // archive.
  const std::optional<std::filesystem::path> configuration = ConfigurationDeBase(BaseAArchiver);
  ConfigurationAArchiver = configuration ? configuration->string() : std::string();
  const std::optional<std::string> archive =
      Application.FichierAEnregistrer({dossier, archivageFiltre("FicZipFichiersArchives", "*.ZIP"),
                                       TraduireOuCle("FicZipChoixRepertoire"), NomArchiveProposee(BaseAArchiver)});
  if (!archive || archive->empty()) return false;
  // The extension is added before the existence test, so the question names the file that will
  // really be written.
  ArchiveAEcrire = archivageAvecExtension(*archive, ".ZIP");
  std::error_code ec;
  if (!std::filesystem::exists(ArchiveAEcrire, ec)) return true;
  // The former archive stays until the new one is whole.
  return Confirmer(TraduireOuCle("FicZipLeFichier") + " " + ArchiveAEcrire + " " + TraduireOuCle("FicZipEstPresent") + " " +
                   TraduireOuCle("FicZipSurDisqueDesirezEcraser"));
}

bool TArchivageZipBase::ChoisirDestinationDesarchivage(const std::string& archive) {
  ArchiveALire = archive;
  // The last four characters are dropped as the extension: "/d/ecole.ZIP" proposes "/d/ecole"
  // followed by the translated word.
  const std::string propose = (archive.size() >= 4 ? archive.substr(0, archive.size() - 4) : std::string()) +
                              TraduireOuCle("FicZipArchive");
  const std::optional<std::string> base =
      Application.FichierAEnregistrer({DossierBaseCourante(), archivageFiltre("FicZipFichiersZoK", "*.ZOK"),
                                       TraduireOuCle("FicZipChoixRepDecompacterArchive"), propose, true});
  if (!base || base->empty()) {
    Resultat.clear();
    return false;
  }
  // The companions' paths derive from the completed base name, so all three targets share one
  // folder and stem.
  Cibles = CiblesDeBase(archivageAvecExtension(*base, ".ZOK"));
  return true;
}

bool TArchivageZipBase::ExecuterArchivage(std::int32_t mode) {
  if (mode != ModeArchivage && mode != ModeDesarchivage) return false;
  // Hides the progress window on leaving the scope, even by an exception. Each branch's guard ends
  // before Signaler runs, so the alert appears with the window already hidden.
  struct TFinProgression {
    IApplicationArchivage& Application;
    ~TFinProgression() { Application.MasquerProgression(); }
  };
  const TProgressionArchive progression = [this](int pourcent) { Application.Progression(pourcent); };
  TResultatArchive r;
  if (mode == ModeArchivage) {
    Application.AfficherProgression(TraduireOuCle("FicZipCompactageBaseCours"));
    const TFinProgression fin{Application};
    std::vector<std::filesystem::path> fichiers{BaseAArchiver};
    if (!ConfigurationAArchiver.empty()) fichiers.emplace_back(ConfigurationAArchiver);
    r = EcrireArchive(ArchiveAEcrire, fichiers, progression);
  } else {
    Application.AfficherProgression(TraduireOuCle("FicZipDecompactageBaseCours"));
    const TFinProgression fin{Application};
    // A copy receives the protected paths, so Cibles does not accumulate them if the step is run
    // again. The open bases are asked for here, after the dialogs, to have their current list.
    TCiblesArchive cibles = Cibles;
    for (const std::string& b : Application.BasesOuvertes()) cibles.Protegees.emplace_back(b);
    r = LireArchive(ArchiveALire, cibles, progression);
    // Set on success alone: callers take a non-empty value as the base that was written.
    if (r.Reussi()) Resultat = Cibles.Base.string();
  }
  if (!r.Reussi()) Signaler(r.Erreur);
  return r.Reussi();
}

}  // namespace brevanor
