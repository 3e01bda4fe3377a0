#pragma once
// Files shared between processes: a file stream opened with an access and a sharing rule
// that other openings of the same file (in this process or another) must respect, kept by
// open-file-description locks; flushing to disk; the crash-safe replacement of a file; the
// state of a folder or of the disk that holds it.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Flux.h"

namespace platform {

// What an opening does and what it lets the other openings of the same file do.
enum class TAccesFichier : std::uint8_t { Lecture, LectureEcriture };
enum class TPartageFichier : std::uint8_t {
  Libre,         // others may read and write
  RefusEcriture, // others may only read
  Exclusif,      // others may do nothing
};

// Raised when the file is held by another opening whose sharing rule forbids this one.
class EFichierVerrouille : public EErreurOuvertureFichier {
 public:
  using EErreurOuvertureFichier::EErreurOuvertureFichier;
};

// A file stream whose opening checks and announces its access and sharing rule.
// An opening conflicts with an existing one when it wants to read (write) and the other
// refuses reading (writing), or when it refuses reading (writing) and the other reads
// (writes). A conflict raises EFichierVerrouille; any other failure EErreurOuvertureFichier.
class TFluxFichierPartage : public TFluxDescripteur {
 public:
  // creer: a missing file is created empty; otherwise a missing file is the open error.
  TFluxFichierPartage(const std::string& nom, TAccesFichier acces, TPartageFichier partage, bool creer);
  // Flushes the file's data to the disk; false on failure.
  [[nodiscard]] bool Synchroniser();
  int Descripteur() const { return fd_; }
};

// The result of a replacement: 0 on success, else the error number of the failed step.
struct TResultatRemplacement {
  int Erreur = 0;
  bool Reussi() const { return Erreur == 0; }
};

// Replaces the file by the content, crash-safely: the content goes to a new file beside
// it, flushed to disk; the former file, when there is one, is kept as the backup (its
// former backup replaced); the new file is renamed over the path and the folder flushed.
// At every instant the path names the whole former file or the whole new one. On any
// failure before the rename, the file and its backup are unchanged and no new file is left.
// An empty backup path keeps no backup.
[[nodiscard]] TResultatRemplacement RemplacerFichierSur(const std::string& chemin, std::string_view contenu,
                                                        const std::string& sauvegarde);
// The same, the new file and the backup's second name both named after the model (the
// model's name and six characters of [A-Za-z0-9] after a dot), the new file beside the
// path and the second name beside the backup: a caller that knows its model finds again
// what a killed replacement left.
[[nodiscard]] TResultatRemplacement RemplacerFichierSur(const std::string& chemin, std::string_view contenu,
                                                        const std::string& sauvegarde,
                                                        const std::string& modeleTemporaire);

// Flushes a folder's entries to disk; false on failure.
[[nodiscard]] bool SynchroniserDossier(const std::string& dossier);

// The error number met when reaching the path (0 when it is there): a folder must be a
// readable folder, a file must exist in a readable folder.
int ErreurAcces(const std::string& chemin, bool estDossier);
// True when the file system of the folder has no block left for the user.
bool DisquePlein(const std::string& dossier);
// The system's text of an error number.
std::string TexteErreurSysteme(int erreur);

}  // namespace platform
