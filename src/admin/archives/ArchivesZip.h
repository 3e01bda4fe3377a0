#pragma once
// Zip archives of a base: standard zip files (libzip) holding the base file and its
// companions under their names alone, never a folder. Writing goes to a new file beside the
// archive, renamed over it only once the archive is whole; a failure removes the new file and
// leaves the former archive as it was. Reading lists the members first and refuses the whole
// archive when a member's name could lead outside its folder (a ".." part, an absolute name,
// an empty name, a control character), when it holds too many members or a member too large
// or too compressed; the members kept (the base ".ZOK", its ".CFG" and ".IMP" companions,
// case ignored) are extracted into a fresh folder beside the targets and put in place only
// when every one was read whole. No target is ever the base that is open.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brevanor {

// What an archive step shows while it runs: the percent done (0 to 100).
using TProgressionArchive = std::function<void(int pourcent)>;

// The limits of a reading.
inline constexpr std::size_t MembresArchiveMax = 16;
inline constexpr std::uint64_t TailleMembreArchiveMax = std::uint64_t{2} << 30;  // 2 GiB
inline constexpr std::uint64_t RapportCompressionMax = 200;

// What a member's extension makes of it.
enum class TGenreMembreArchive : std::uint8_t { Autre, Base, Configuration, Importation };

// A member of an archive as listed.
struct TMembreArchive {
  std::string Nom;         // as stored, "\" read as "/"
  std::string NomFichier;  // its last part
  std::uint64_t Taille = 0;
  std::uint64_t TailleCompressee = 0;
  bool EstDossier = false;
  TGenreMembreArchive Genre = TGenreMembreArchive::Autre;
};

// The outcome of a step: empty when it succeeded, else the message to show.
struct TResultatArchive {
  std::string Erreur;
  bool Reussi() const { return Erreur.empty(); }
};

// The name of a stored member that may be extracted, "\" read as "/": its last part; none for
// an empty name, a control character, an absolute name ("/x", "\x", "C:x") or a ".." part.
std::optional<std::string> NomMembreSur(std::string_view nom);
// The kind of a member by its extension, case ignored.
TGenreMembreArchive GenreMembre(std::string_view nomFichier);

// Writes the files into the archive, each under its file name alone, in order. A file name
// given twice, or a file that cannot be read, fails the step.
[[nodiscard]] TResultatArchive EcrireArchive(const std::filesystem::path& archive,
                                             std::span<const std::filesystem::path> fichiers,
                                             const TProgressionArchive& progression = {});

// The members of the archive, checked: fails on a file that is no zip archive (a truncated
// one included), a hostile name, more than 16 members, a member above 2 GiB or above 200
// times its compressed size.
[[nodiscard]] TResultatArchive ListerArchive(const std::filesystem::path& archive, std::vector<TMembreArchive>& membres);

// The files a reading writes: the base, its settings and its import companion. Protegees are
// files no reading may write (the bases that are open).
struct TCiblesArchive {
  std::filesystem::path Base, Configuration, Importation;
  std::vector<std::filesystem::path> Protegees;
};
// The targets of a base file name: the name itself, and the name with ".CFG" and ".imp".
TCiblesArchive CiblesDeBase(const std::filesystem::path& base);
// The ".CFG" companion of a base beside it (the program's ".CFG", else a ".cfg"), when there is one.
std::optional<std::filesystem::path> ConfigurationDeBase(const std::filesystem::path& base);

// Reads the archive back: its members checked (ListerArchive), the base and its companions
// extracted into a fresh folder beside the base target, then each moved onto its target. The
// archive must hold a base. A failure before the moves (a refused or unreadable member, a
// failed write) leaves every target as it was.
[[nodiscard]] TResultatArchive LireArchive(const std::filesystem::path& archive, const TCiblesArchive& cibles,
                                           const TProgressionArchive& progression = {});

}  // namespace brevanor
