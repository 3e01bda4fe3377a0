#include "exchange/gradebook/DossierNotes.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "platform/FichiersPartages.h"

namespace brevanor {

namespace {

std::string notesSuffixeAleatoire() {
  static constexpr char lettres[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static thread_local std::mt19937 tirage{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> d(0, sizeof lettres - 2);
  std::string s = ".";
  for (int i = 0; i < 6; ++i) s += lettres[d(tirage)];
  return s;
}

std::string notesSauvegarde(const std::string& chemin) {
  return std::filesystem::path(chemin).replace_extension(".BAK").string();
}

bool notesNomSimple(const std::string& nom) {
  return !nom.empty() && nom != "." && nom != ".." && nom.find('/') == std::string::npos &&
         nom.find('\0') == std::string::npos;
}

std::string notesEchec(const std::string& chemin, int erreur) {
  return Formater(TexteTraduit("ExportNotesEcritureImpossible_SS"), {chemin, platform::TexteErreurSysteme(erreur)});
}

}  // namespace

TDossierNotes::TDossierNotes(std::string dossier) : Chemin(std::move(dossier)) {}

TDossierNotes::~TDossierNotes() { Abandonner(); }

std::string TDossierNotes::CheminDe(const std::string& nom) const {
  return (std::filesystem::path(Chemin) / nom).string();
}

std::string TDossierNotes::Verifier() const {
  std::error_code ec;
  if (Chemin.empty() || !std::filesystem::is_directory(Chemin, ec) || ::access(Chemin.c_str(), W_OK | X_OK) != 0)
    return Formater(TexteTraduit("ExportNotesDossierIncorrect_S"), {Chemin});
  return {};
}

std::string TDossierNotes::Ajouter(const std::string& nom, std::string_view contenu) {
  if (!notesNomSimple(nom)) return notesEchec(nom, EINVAL);
  const std::string chemin = CheminDe(nom);
  int erreur = 0;
  for (int essai = 0; essai < 100; ++essai) {
    const std::string temporaire = chemin + notesSuffixeAleatoire();
    if (EcrireTemporaire(temporaire, contenu, erreur)) {
      Ecrits.push_back({nom, temporaire});
      return {};
    }
    if (erreur != EEXIST) break;
  }
  return notesEchec(chemin, erreur);
}

bool TDossierNotes::EcrireTemporaire(const std::string& chemin, std::string_view contenu, int& erreur) {
  const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    erreur = errno;
    return false;
  }
  bool ok = true;
  for (std::size_t fait = 0; ok && fait < contenu.size();) {
    const ssize_t n = ::write(fd, contenu.data() + fait, contenu.size() - fait);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) fait += static_cast<std::size_t>(n);
  }
  if (ok) ok = ::fsync(fd) == 0;
  erreur = ok ? 0 : (errno != 0 ? errno : EIO);
  if (::close(fd) != 0 && ok) {
    ok = false;
    erreur = errno;
  }
  if (!ok) ::unlink(chemin.c_str());
  return ok;
}

bool TDossierNotes::Renommer(const std::string& de, const std::string& vers, int& erreur) {
  if (::rename(de.c_str(), vers.c_str()) == 0) return true;
  erreur = errno;
  return false;
}

std::string TDossierNotes::Valider() {
  // Each step done, undone in reverse order when a later one fails: an older ".BAK" set
  // aside under a temporary name, the former file moved to its ".BAK", the new file placed.
  struct TPas {
    std::string De, Vers;
  };
  std::vector<TPas> faits;
  std::vector<std::string> anciennesSauvegardes;
  std::string message;
  const auto renommer = [&](const std::string& de, const std::string& vers) {
    int erreur = 0;
    if (Renommer(de, vers, erreur)) {
      faits.push_back({de, vers});
      return true;
    }
    message = notesEchec(vers, erreur);
    return false;
  };
  for (const TFichierEcrit& f : Ecrits) {
    const std::string chemin = CheminDe(f.Nom), sauvegarde = notesSauvegarde(chemin);
    std::error_code ec;
    if (std::filesystem::exists(chemin, ec)) {
      if (std::filesystem::exists(sauvegarde, ec)) {
        const std::string mise = sauvegarde + notesSuffixeAleatoire();
        if (!renommer(sauvegarde, mise)) break;
        anciennesSauvegardes.push_back(mise);
      }
      if (!renommer(chemin, sauvegarde)) break;
    }
    if (!renommer(f.Temporaire, chemin)) break;
  }
  if (message.empty()) {
    Ecrits.clear();
    for (const std::string& mise : anciennesSauvegardes) ::unlink(mise.c_str());
  } else {
    for (auto it = faits.rbegin(); it != faits.rend(); ++it) {
      int erreur = 0;
      (void)Renommer(it->Vers, it->De, erreur);
    }
    Abandonner();
  }
  (void)platform::SynchroniserDossier(Chemin);
  return message;
}

void TDossierNotes::Abandonner() {
  for (const TFichierEcrit& f : Ecrits) ::unlink(f.Temporaire.c_str());
  Ecrits.clear();
}

}  // namespace brevanor
