/*
 * Writes, lists and reads zip archives through libzip, returning errors as translated texts in a
 * result that is empty on success. Writing builds a temporary file beside the archive and renames
 * it over the former one once it is complete and synchronised. Reading first lists and checks
 * every member, picks at most one per target, extracts them into a private folder beside the base,
 * and then renames them into place. Temporary files sit in the destination's folder because a
 * rename cannot cross file systems.
 */
#include "admin/archives/ArchivesZip.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <memory>
#include <set>

#include "kernel/Traduire.h"
#include "platform/FichiersPartages.h"

namespace brevanor {

namespace {

std::string zipMessage(std::string_view cle, const std::string& argument) {
  std::string texte;
  TraduireFormat(cle, {argument}, texte);
  return texte;
}

std::string zipMajuscules(std::string_view texte) {
  std::string m(texte);
  // The cast to unsigned char is required: toupper is undefined for the negative values a plain
  // char can hold.
  for (char& c : m) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return m;
}

std::string zipTexteErreur(zip_error_t* erreur) { return erreur != nullptr ? zip_error_strerror(erreur) : ""; }

// zip_open reports a bare code, so an error object is built to obtain its text. The text belongs
// to that object and is copied before zip_error_fini.
std::string zipTexteErreurCode(int code) {
  zip_error_t e;
  zip_error_init_with_code(&e, code);
  std::string t = zip_error_strerror(&e);
  zip_error_fini(&e);
  return t;
}

// An archive opened by libzip, discarded unless closed.
struct zipFermeture {
  void operator()(zip_t* z) const {
    if (z != nullptr) zip_discard(z);
  }
};
using zipArchive = std::unique_ptr<zip_t, zipFermeture>;

// Closes an open member; in zipExtraireMembre this happens on return, before the caller's archive
// is discarded.
struct zipFermetureMembre {
  void operator()(zip_file_t* f) const {
    if (f != nullptr) zip_fclose(f);
  }
};

void zipProgression(zip_t*, double avancement, void* etat) {
  const auto* progression = static_cast<const TProgressionArchive*>(etat);
  // libzip gives a fraction from 0 to 1, rounded here to a percentage: 0.256 becomes 26.
  if (progression != nullptr && *progression) (*progression)(static_cast<int>(avancement * 100.0 + 0.5));
}

void zipSignaler(const TProgressionArchive& progression, int pourcent) {
  if (progression) progression(std::clamp(pourcent, 0, 100));
}

// A file name beside the path, unused, for a file written before it is put in place.
std::filesystem::path zipNomBeside(const std::filesystem::path& chemin, std::string_view suffixe) {
  // mkstemp replaces the six X in place and creates the file, which reserves the name: "a.ZIP"
  // with ".nouveau" gives something like "a.ZIP.nouveau.k3Xy9Z". An empty path reports failure,
  // with the cause in errno.
  std::string modele = chemin.string() + std::string(suffixe) + ".XXXXXX";
  const int fd = ::mkstemp(modele.data());
  if (fd < 0) return {};
  ::close(fd);
  return modele;
}

// fsync acts on the file, not on the descriptor's own writes, so a read-only descriptor can flush
// what libzip wrote.
bool zipSynchroniserFichier(const std::filesystem::path& chemin) {
  const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

// A bare name such as "base.ZOK" has no parent path; "." keeps the result usable as a folder.
std::string zipDossierDe(const std::filesystem::path& chemin) {
  const std::filesystem::path d = chemin.parent_path();
  return d.empty() ? std::string(".") : d.string();
}

// A fresh folder beside the path (mode 0700), removed with its content at the end.
class zipDossierTravail {
 public:
  // Chemin stays empty when the folder cannot be made; the caller must test it before use.
  explicit zipDossierTravail(const std::filesystem::path& voisin) {
    std::string modele = (std::filesystem::path(zipDossierDe(voisin)) / ".brevanor-archive.XXXXXX").string();
    if (::mkdtemp(modele.data()) != nullptr) Chemin = modele;
  }
  ~zipDossierTravail() {
    if (Chemin.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(Chemin, ec);
  }
  // A copy would remove the folder while the other object still uses it.
  zipDossierTravail(const zipDossierTravail&) = delete;
  zipDossierTravail& operator=(const zipDossierTravail&) = delete;
  std::filesystem::path Chemin;
};

bool zipMemeFichier(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  // Recognises one existing file under two paths, links included.
  if (std::filesystem::equivalent(a, b, ec)) return true;
  // A target not created yet cannot be compared as a file, so resolved paths are compared:
  // "/d/x/../a.ZOK" and "/d/a.ZOK" match.
  const std::filesystem::path ca = std::filesystem::weakly_canonical(a, ec);
  if (ec) return false;
  const std::filesystem::path cb = std::filesystem::weakly_canonical(b, ec);
  return !ec && ca == cb;
}

// Extracts member i into the file, reading at most its listed size: false on any failure.
bool zipExtraireMembre(zip_t* z, zip_uint64_t index, const TMembreArchive& membre, const std::filesystem::path& fichier,
                       std::string& erreur) {
  std::unique_ptr<zip_file_t, zipFermetureMembre> f(zip_fopen_index(z, index, 0));
  if (!f) {
    erreur = zipTexteErreur(zip_get_error(z));
    return false;
  }
  // O_NOFOLLOW makes the open fail if the last component is a symbolic link. The mode, less the
  // umask, is also that of the final file, since a rename keeps it.
  const int fd = ::open(fichier.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (fd < 0) {
    erreur = std::strerror(errno);
    return false;
  }
  std::vector<char> tampon(1 << 16);
  std::uint64_t total = 0;
  bool ok = true;
  for (;;) {
    const zip_int64_t lus = zip_fread(f.get(), tampon.data(), tampon.size());
    if (lus < 0) {
      erreur = zipTexteErreur(zip_file_get_error(f.get()));
      ok = false;
      break;
    }
    if (lus == 0) break;
    total += static_cast<std::uint64_t>(lus);
    // Tested before the block is written, so the disk never receives more than the listed size:
    // with 10 bytes listed and a first block of 12, nothing is written.
    if (total > membre.Taille) {
      erreur = "size";
      ok = false;
      break;
    }
    const char* p = tampon.data();
    std::size_t reste = static_cast<std::size_t>(lus);
    // write may take part of a block: after 40,000 bytes of 65,536, the pointer advances and
    // 25,536 remain. An interrupted call is simply repeated.
    while (ok && reste > 0) {
      const ssize_t ecrits = ::write(fd, p, reste);
      if (ecrits < 0 && errno == EINTR) continue;
      if (ecrits <= 0) {
        erreur = std::strerror(errno);
        ok = false;
        break;
      }
      p += ecrits;
      reste -= static_cast<std::size_t>(ecrits);
    }
    if (!ok) break;
  }
  // The data ended early: a truncated member is a failure too.
  if (ok && total != membre.Taille) {
    erreur = "size";
    ok = false;
  }
  // Flushed before the caller renames it, so that the final name does not refer to data still
  // waiting in memory.
  if (ok && ::fsync(fd) != 0) {
    erreur = std::strerror(errno);
    ok = false;
  }
  // Closing can report a late write error; an earlier error keeps its own text.
  if (::close(fd) != 0 && ok) {
    erreur = std::strerror(errno);
    ok = false;
  }
  return ok;
}

}  // namespace

// Returns the last component of the name, or nothing when the name is refused. "a/b.ZOK" gives
// "b.ZOK", and a folder entry such as "dir/" gives an empty string, which is not a refusal.
std::optional<std::string> NomMembreSur(std::string_view nom) {
  if (nom.empty()) return std::nullopt;
  std::string n(nom);
  // Backslashes become separators first, so the tests below see the components of both styles.
  std::replace(n.begin(), n.end(), '\\', '/');
  for (const char c : n)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
  if (n.front() == '/') return std::nullopt;
  // Refuses a drive prefix such as "C:x", which does not start with a slash.
  if (n.size() >= 2 && n[1] == ':' && std::isalpha(static_cast<unsigned char>(n[0]))) return std::nullopt;
  std::string dernier;
  std::size_t debut = 0;
  // The bound is inclusive so that a final slash yields one last empty part: for "dir/", the
  // second turn starts at 4, the length, and empties dernier.
  while (debut <= n.size()) {
    const std::size_t fin = std::min(n.find('/', debut), n.size());
    const std::string_view partie = std::string_view(n).substr(debut, fin - debut);
    // A whole component is compared, so "a..b.ZOK" is accepted.
    if (partie == "..") return std::nullopt;
    dernier = std::string(partie);
    debut = fin + 1;
  }
  return dernier;
}

TGenreMembreArchive GenreMembre(std::string_view nomFichier) {
  const std::string m = zipMajuscules(nomFichier);
  // The strict length test leaves a file named just ".ZOK" out: it needs at least one character
  // before the extension.
  const auto finit = [&](std::string_view e) { return m.size() > e.size() && m.ends_with(e); };
  if (finit(".ZOK")) return TGenreMembreArchive::Base;
  if (finit(".CFG")) return TGenreMembreArchive::Configuration;
  if (finit(".IMP")) return TGenreMembreArchive::Importation;
  return TGenreMembreArchive::Autre;
}

TCiblesArchive CiblesDeBase(const std::filesystem::path& base) {
  TCiblesArchive c;
  c.Base = base;
  c.Configuration = std::filesystem::path(base).replace_extension(".CFG");
  c.Importation = std::filesystem::path(base).replace_extension(".imp");
  return c;
}

// Tries the upper-case extension first; the two can be distinct files where names are
// case-sensitive. No companion is a normal result, not an error.
std::optional<std::filesystem::path> ConfigurationDeBase(const std::filesystem::path& base) {
  for (const char* extension : {".CFG", ".cfg"}) {
    const std::filesystem::path c = std::filesystem::path(base).replace_extension(extension);
    std::error_code ec;
    if (std::filesystem::is_regular_file(c, ec)) return c;
  }
  return std::nullopt;
}

TResultatArchive EcrireArchive(const std::filesystem::path& archive, std::span<const std::filesystem::path> fichiers,
                               const TProgressionArchive& progression) {
  const std::string nomArchive = archive.string();
  std::set<std::string> noms;
  for (const std::filesystem::path& f : fichiers) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(f, ec)) return {zipMessage("FicZipFichierIllisible", f.string())};
    // Members are stored under their file name alone, so "a/x.CFG" and "b/X.cfg" would collide.
    // Case is ignored, as it is when reading picks members by extension.
    if (!noms.insert(zipMajuscules(f.filename().string())).second)
      return {zipMessage("FicZipFichierIllisible", f.string())};
    // An archive that is also one of its sources would replace that source at the final rename.
    if (zipMemeFichier(f, archive)) return {zipMessage("FicZipEcritureImpossible", nomArchive)};
  }
  const std::filesystem::path nouveau = zipNomBeside(archive, ".nouveau");
  if (nouveau.empty()) return {zipMessage("FicZipEcritureImpossible", nomArchive) + " " + std::strerror(errno)};
  // Every failure from here on goes through this, which removes the temporary file and leaves the
  // former archive in place.
  const auto echec = [&](const std::string& detail) {
    std::error_code ec;
    std::filesystem::remove(nouveau, ec);
    return TResultatArchive{zipMessage("FicZipEcritureImpossible", nomArchive) + (detail.empty() ? "" : " " + detail)};
  };
  int code = 0;
  // mkstemp has left an empty file, which is not an archive; ZIP_TRUNCATE makes libzip ignore its
  // content.
  zipArchive z(zip_open(nouveau.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
  if (!z) return echec(zipTexteErreurCode(code));
  for (const std::filesystem::path& f : fichiers) {
    zip_error_t e;
    zip_error_init(&e);
    // From offset 0 to the end of the file (-1). The content is read during zip_close, so the
    // source files must still be there then.
    zip_source_t* source = zip_source_file_create(f.c_str(), 0, -1, &e);
    if (source == nullptr) {
      const std::string t = zipTexteErreur(&e);
      zip_error_fini(&e);
      return echec(t);
    }
    zip_error_fini(&e);
    if (zip_file_add(z.get(), f.filename().c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      // The archive takes ownership of the source only when the addition succeeds; after a failure
      // it must be freed here.
      zip_source_free(source);
      return echec(zipTexteErreur(zip_get_error(z.get())));
    }
  }
  (void)zip_register_progress_callback_with_state(z.get(), 0.01, &zipProgression, nullptr,
                                                  const_cast<TProgressionArchive*>(&progression));
  // The compression, the writing and the progress calls all happen in zip_close. If it fails the
  // archive is still open, and the owner z discards it.
  if (zip_close(z.get()) != 0) return echec(zipTexteErreur(zip_get_error(z.get())));
  (void)z.release();  // closed: nothing left to discard
  // The whole archive on disk, then in place of the former one.
  if (!zipSynchroniserFichier(nouveau)) return echec(std::strerror(errno));
  std::error_code ec;
  // Replaces the former archive in one step: a reader finds either the old file or the new one.
  std::filesystem::rename(nouveau, archive, ec);
  if (ec) return echec(ec.message());
  (void)platform::SynchroniserDossier(zipDossierDe(archive));
  zipSignaler(progression, 100);
  return {};
}

// Any member that breaks a rule refuses the whole archive, even if it would not be extracted;
// membres then stays empty.
TResultatArchive ListerArchive(const std::filesystem::path& archive, std::vector<TMembreArchive>& membres) {
  membres.clear();
  const std::string nomArchive = archive.string();
  int code = 0;
  zipArchive z(zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
  if (!z) return {zipMessage("FicZipArchiveIllisible", nomArchive) + " " + zipTexteErreurCode(code)};
  const zip_int64_t nombre = zip_get_num_entries(z.get(), 0);
  if (nombre < 0) return {zipMessage("FicZipArchiveIllisible", nomArchive)};
  // Checked before the loop, so an excessive count costs neither time nor memory here.
  if (static_cast<std::uint64_t>(nombre) > MembresArchiveMax) return {zipMessage("FicZipTropDeMembres", nomArchive)};
  std::vector<TMembreArchive> lus;
  for (zip_int64_t i = 0; i < nombre; ++i) {
    zip_stat_t st;
    zip_stat_init(&st);
    // libzip flags the fields it could fill in; without a name and both sizes, the checks below
    // would have nothing to rely on.
    if (zip_stat_index(z.get(), static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME) ||
        !(st.valid & ZIP_STAT_SIZE) || !(st.valid & ZIP_STAT_COMP_SIZE))
      return {zipMessage("FicZipArchiveIllisible", nomArchive)};
    TMembreArchive m;
    m.Nom = st.name != nullptr ? st.name : "";
    const std::optional<std::string> sur = NomMembreSur(m.Nom);
    if (!sur) return {zipMessage("FicZipMembreRefuse", m.Nom)};
    std::replace(m.Nom.begin(), m.Nom.end(), '\\', '/');
    m.NomFichier = *sur;
    // A name ending in a separator has an empty last component. Folders skip the size checks and
    // are never extracted.
    m.EstDossier = m.NomFichier.empty();
    m.Taille = st.size;
    m.TailleCompressee = st.comp_size;
    if (!m.EstDossier) {
      if (m.Taille > TailleMembreArchiveMax) return {zipMessage("FicZipMembreTropGrand", m.Nom)};
      // Refuses an expansion beyond the permitted ratio, and content that claims to come from zero
      // compressed bytes. Dividing the size avoids the overflow a multiplication could cause.
      if (m.Taille > 0 && (m.TailleCompressee == 0 || m.Taille / RapportCompressionMax > m.TailleCompressee))
        return {zipMessage("FicZipMembreTropGrand", m.Nom)};
      m.Genre = GenreMembre(m.NomFichier);
    }
    lus.push_back(std::move(m));
  }
  membres = std::move(lus);
  return {};
}

// Everything that can be refused is tested before the first rename; until then the targets are
// untouched.
TResultatArchive LireArchive(const std::filesystem::path& archive, const TCiblesArchive& cibles,
                             const TProgressionArchive& progression) {
  std::vector<TMembreArchive> membres;
  if (TResultatArchive r = ListerArchive(archive, membres); !r.Reussi()) return r;
  // The member each target takes: the last of its kind.
  std::optional<std::size_t> choix[3];
  for (std::size_t i = 0; i < membres.size(); ++i) {
    const TGenreMembreArchive g = membres[i].Genre;
    // The index relies on Base, Configuration and Importation being numbered 1 to 3, in the order
    // of destinations below. A later member of the same kind overwrites the earlier choice.
    if (!membres[i].EstDossier && g != TGenreMembreArchive::Autre) choix[static_cast<int>(g) - 1] = i;
  }
  // The companions are optional, the base is not.
  if (!choix[0]) return {zipMessage("FicZipPasDeBase", archive.string())};
  const std::filesystem::path* destinations[3] = {&cibles.Base, &cibles.Configuration, &cibles.Importation};
  // Only targets that will be written are compared with the open bases; a companion absent from
  // the archive blocks nothing.
  for (int k = 0; k < 3; ++k) {
    if (!choix[k]) continue;
    for (const std::filesystem::path& p : cibles.Protegees)
      if (!p.empty() && zipMemeFichier(*destinations[k], p)) return {zipMessage("FicZipCibleOuverte", destinations[k]->string())};
  }
  int code = 0;
  zipArchive z(zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
  if (!z) return {zipMessage("FicZipArchiveIllisible", archive.string()) + " " + zipTexteErreurCode(code)};
  // Placed beside the base so that the final renames stay on one file system. Its destructor
  // clears partial extractions on every return.
  zipDossierTravail travail(cibles.Base);
  if (travail.Chemin.empty()) return {zipMessage("FicZipEcritureImpossible", cibles.Base.string()) + " " + std::strerror(errno)};
  std::filesystem::path extraits[3];
  int faits = 0, aFaire = 0;
  for (const auto& c : choix) aFaire += c ? 1 : 0;
  for (int k = 0; k < 3; ++k) {
    if (!choix[k]) continue;
    // The working name comes from the target's index, never from the archive: "membre0" is the
    // base.
    extraits[k] = travail.Chemin / ("membre" + std::to_string(k));
    std::string detail;
    if (!zipExtraireMembre(z.get(), *choix[k], membres[*choix[k]], extraits[k], detail))
      return {zipMessage("FicZipMembreIllisible", membres[*choix[k]].Nom) + " " + detail};
    // Extraction fills the gauge to 90, leaving the rest for the renames: two members give 45 then
    // 90, three give 30, 60 and 90.
    zipSignaler(progression, ++faits * 90 / aFaire);
  }
  // Every member read whole: the companions first, the base last.
  for (const int k : {1, 2, 0}) {
    if (!choix[k]) continue;
    std::error_code ec;
    // Takes the place of an existing target; the extracted file leaves the working folder, whose
    // removal no longer affects it.
    std::filesystem::rename(extraits[k], *destinations[k], ec);
    if (ec) return {zipMessage("FicZipEcritureImpossible", destinations[k]->string()) + " " + ec.message()};
  }
  (void)platform::SynchroniserDossier(zipDossierDe(cibles.Base));
  zipSignaler(progression, 100);
  return {};
}

}  // namespace brevanor
