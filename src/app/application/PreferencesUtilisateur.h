#pragma once
// The user settings record of a base: the ".CFG" file beside the base file. One binary
// record: the magic word 0xDAED, the version record of the program that wrote it, the grid
// summary of the base, then the owners' fields and blocks in one fixed order. The order is a
// registry: each owner registers its default, its writer and its reader under its name; an
// owner that is not in the program yet keeps its block as bytes here (a block whose layout
// the owner decides travels with a 32-bit length, so that a reader can skip it).
//
// Every count and length read is bounded by the bytes left; a failure stops the reading and
// keeps what was read before it; a record older than version 14 leaves every default.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/application/ApplicationClientServeur.h"
#include "core/objects/Version.h"
#include "platform/FichiersPartages.h"

namespace platform {
class TFlux;
}

namespace brevanor {

class TProprietes;

// The legend of the meeting grid: which information lines a meeting block shows and in which
// order, for the teachers' grid and for the guardians' grid, and whether the blocks take their
// wishes' colours. Stored as 84 bytes: the wishes flag, 3 bytes of padding, then five 8-byte
// entries per grid (shown, available, 2 bytes of padding, 32-bit row among the shown lines).
struct TInfoAffichageRencontre {
  std::uint8_t Affichee = 0;
  std::uint8_t Disponible = 0;
  std::int32_t Rang = 0;
  bool operator==(const TInfoAffichageRencontre&) const = default;
};
struct TOptionsAffichageRencontre {
  static constexpr std::size_t Taille = 84;
  static constexpr std::size_t NombreInfos = 5;
  // The lines, in entry order (their labels: "WinRbRctMatiere", "WinRbRctProfesseur",
  // "WinRbRctEleve" ("WinRbRctEleveAsterix" in the guardians' grid), "WinRbRctResponsable",
  // "WinRbRctSalle").
  enum : std::size_t { InfoMatiere, InfoProfesseur, InfoEleve, InfoResponsable, InfoSalle };
  using TInfos = std::array<TInfoAffichageRencontre, NombreInfos>;

  std::uint8_t AfficherDesiderata = 1;
  TInfos Professeurs{{{1, 1, 2}, {0, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 1, 3}}};
  TInfos Responsables{{{1, 1, 2}, {1, 1, 0}, {1, 1, 1}, {0, 0, 0}, {1, 1, 3}}};

  // The entries of a grid: 2 the teachers', 3 the guardians'.
  const TInfos& DuGenre(std::int32_t genre) const { return genre == 3 ? Responsables : Professeurs; }
  TInfos& DuGenre(std::int32_t genre) { return genre == 3 ? Responsables : Professeurs; }
  std::array<std::uint8_t, Taille> Octets() const;
  // The record of exactly 84 bytes; any other length gives the defaults (false). A wishes flag
  // other than 0 or 1 gives its default, and a grid with a flag other than 0 or 1, a row outside
  // 0 to 4 or two available lines on one row gives that grid's defaults (false).
  static bool DepuisOctets(std::span<const std::uint8_t> octets, TOptionsAffichageRencontre& options);
  bool operator==(const TOptionsAffichageRencontre&) const = default;
};

struct TPreferencesUtilisateur {
  static constexpr std::uint16_t MotMagique = 0xDAED;
  static constexpr std::size_t TailleResumeGrille = 64;
  static constexpr std::size_t LongueurMaxCleAffichage = 50;
  static constexpr std::size_t NombreListesMarques = 10;
  using TMarque = std::pair<std::int32_t, std::int32_t>;  // the record's ident, its mark

  // The version record of the writer (read back; the writer writes its own), compared as
  // its 272 bytes.
  struct TVersionEcrivain {
    TVersionLogiciel Valeur{};
    bool operator==(const TVersionEcrivain& autre) const;
  };
  TVersionEcrivain Version;
  // Three 16-bit values of the base's grid settings, written from the base, never applied.
  std::array<std::uint16_t, 3> ResumeGrille{};

  std::uint8_t NePasDepositionnerCoursVerrouilles = 0;
  std::uint8_t EtatCoursPosesALaMain = 3;
  std::uint8_t OptionResolutionEchecs = 0;
  std::uint8_t PermettreDeplacementCoursVerrouilles = 1;
  std::array<std::uint8_t, 48> AffichageFicheCours{};
  std::string CleAffichage;  // UTF-8, at most 50 characters
  std::uint8_t ConfirmationPropagation = 1;
  std::uint8_t OptionKit = 1;
  std::uint8_t AProposAChaqueEnregistrerSous = 0;
  std::uint8_t OngletRepartitionServices = 0;
  std::uint8_t Reserve = 0;
  std::uint8_t OptionDialogueCours = 0;
  std::array<std::uint8_t, 5> GenresAffichage{};
  std::array<std::uint8_t, 5> GenresListes{};
  std::array<std::int32_t, 3> ChoixAffichage{2, 2, 1};  // teacher, group, third kind
  std::uint8_t OptionGrillesAffichees = 2;
  std::array<std::uint8_t, 3> OptionsPlanning{};
  std::array<std::uint8_t, 90> OptionsGrilles{};

  std::vector<std::uint8_t> AffichagePlanning;       // 1
  std::vector<std::uint8_t> ListeProfesseurs;        // 2
  std::vector<std::uint8_t> ColonnesListeCours;      // 3
  std::vector<std::uint8_t> CatalogueColonnes;       // 4
  std::uint8_t OptionPreparationServices = 0;        // 5
  std::uint8_t NommerGroupesCommeImport = 0;         // 6
  std::uint8_t NePasDepositionnerRencontresVerrouillees = 0;    // 7
  std::uint8_t PermettreDeplacementRencontresVerrouillees = 1;  // 8
  std::uint8_t EtatRencontresPoseesALaMain = 3;      // 9: 1 locked in place, else 3
  TOptionsAffichageRencontre ReglagesRencontres;     // 10
  std::vector<std::uint8_t> TransformationCours;     // 11
  std::array<std::vector<TMarque>, NombreListesMarques> MarquesExtraction;  // 12
  std::vector<std::uint8_t> ReglagesImprimantes;     // 13
  std::vector<std::uint8_t> Courrier;                // 14
  // The property bags, as their TLV images (empty: an empty bag).
  std::vector<std::uint8_t> SacMenus;                // 15
  std::vector<std::uint8_t> SacKit;                  // 16
  std::uint8_t OptionAffichage = 0;                  // 17
  std::vector<std::uint8_t> SacCoherenceBase;        // 18: "TFormCoherenceBase"
  std::int32_t OptionResolveur = 0;                  // 19
  std::uint8_t OptionPartiesClasses = 1;             // 20
  std::uint8_t OptionServicesCoeur = 1;              // 21
  std::uint8_t NePasAnnulerCoursGenants = 0;         // 22
  std::vector<std::uint8_t> DefinitionsImpression;   // 23
  std::array<std::uint8_t, 16> AffichageVieScolaire{};  // 24: from 14.0.1.6 on
  std::uint8_t OptionMenu = 1;                       // 25: from 14.0.1.6 on
  std::vector<std::uint8_t> SacVieScolaire;          // 26
  std::vector<std::int32_t> NiveauxPreparation;      // 27

  bool operator==(const TPreferencesUtilisateur&) const = default;
};

// What the reading asks of the open base (none given: everything read is kept).
struct TContextePreferences {
  // The record of that ident exists for that list of extraction marks (0 to 9).
  std::function<bool(std::size_t liste, std::int32_t ident)> MarqueExiste;
  // The level of that ident still exists.
  std::function<bool(std::int32_t ident)> NiveauExiste;
  // The print definitions exist: otherwise their block is skipped.
  bool DefinitionsImpressionExistent = true;
};

// The bounded reading of the record's bytes: every read fails, reading nothing, when fewer
// bytes are left than it needs.
class TLecteurPreferences {
 public:
  TLecteurPreferences(std::span<const std::uint8_t> octets, const TContextePreferences& contexte)
      : Octets(octets), Contexte(contexte) {}
  [[nodiscard]] bool Lire(std::span<std::uint8_t> destination);
  [[nodiscard]] bool Octet(std::uint8_t& v);
  [[nodiscard]] bool Entier16(std::uint16_t& v);
  [[nodiscard]] bool Entier32(std::int32_t& v);
  // A 32-bit length, then that many bytes.
  [[nodiscard]] bool BlocLong(std::vector<std::uint8_t>& bloc);
  // One property-bag image; a broken one empties the bag and fails.
  [[nodiscard]] bool Sac(std::vector<std::uint8_t>& image);
  std::size_t Reste() const { return Octets.size() - Position; }
  const TContextePreferences& GetContexte() const { return Contexte; }
  // The version record read from the record (this build's until read).
  TVersionLogiciel VersionLue{};

 private:
  std::span<const std::uint8_t> Octets;
  std::size_t Position = 0;
  const TContextePreferences& Contexte;
};

class TEcrivainPreferences {
 public:
  void Ecrire(std::span<const std::uint8_t> octets) { Octets.insert(Octets.end(), octets.begin(), octets.end()); }
  void Octet(std::uint8_t v) { Octets.push_back(v); }
  void Entier16(std::uint16_t v);
  void Entier32(std::int32_t v);
  void BlocLong(const std::vector<std::uint8_t>& bloc);
  // The bag's image; an empty one is written as an empty bag. False when the image is not one
  // whole bag (nothing written).
  [[nodiscard]] bool Sac(const std::vector<std::uint8_t>& image);
  std::vector<std::uint8_t> Octets;
};

// One owner's entry in the record's order: its default, its writer, its reader, and the
// oldest writer's version that holds it (older records lack it and keep the default).
struct TBlocPreferences {
  std::string Nom;
  std::function<void(TPreferencesUtilisateur&)> Defaut;
  std::function<bool(TEcrivainPreferences&, const TPreferencesUtilisateur&)> Ecrire;
  std::function<bool(TLecteurPreferences&, TPreferencesUtilisateur&)> Lire;
  std::array<std::uint32_t, 4> VersionMinimale{0, 0, 0, 0};
};

// The entries in the record's order: the fixed fields, then blocks 1 to 27.
const std::vector<TBlocPreferences>& BlocsPreferences();
// An owner takes its entry over (same name; its place in the order stays). False when no
// entry has that name. RetablirBlocsPreferences puts back the entries of this program.
bool EnregistrerBlocPreferences(TBlocPreferences bloc);
void RetablirBlocsPreferences();

// Every field and block to its default (the property bags emptied).
void ValeursParDefautPreferences(TPreferencesUtilisateur& preferences);
// The record's bytes as a writer of that version writes them.
std::vector<std::uint8_t> OctetsPreferences(const TPreferencesUtilisateur& preferences,
                                            const TVersionLogiciel& version);
// Defaults first, then the record; false when the record is not whole or not of this
// program (a major version of 13 or less: every default stays). What was read before a
// failure stays.
[[nodiscard]] bool LirePreferencesOctets(std::span<const std::uint8_t> octets, TPreferencesUtilisateur& preferences,
                                         const TContextePreferences& contexte = {});
// The same from a stream's position to its end.
[[nodiscard]] bool LirePreferences(platform::TFlux& flux, TPreferencesUtilisateur& preferences,
                                   const TContextePreferences& contexte = {});
// Writes the record with this build's version at the stream's position; false when the
// stream took fewer bytes or a bag cannot be written.
// The record made is read back to check it: meanwhile RelecturePreferencesEnCours is true, and
// an owner whose default and reader act on the running program's state leaves it alone.
[[nodiscard]] bool EcrirePreferences(platform::TFlux& flux, const TPreferencesUtilisateur& preferences);
bool RelecturePreferencesEnCours();

// A property bag's TLV image, and the bag an image holds (false, the bag emptied, when the
// image is not one whole bag; an empty image is an empty bag).
std::vector<std::uint8_t> ImageSac(const TProprietes& sac);
[[nodiscard]] bool LireImageSac(const std::vector<std::uint8_t>& image, TProprietes& sac);

// The settings file of a base: its path with the extension ".CFG" in place of its own.
std::string CheminPreferences(const std::string& cheminBase);
// Reads the file (defaults and false when it is missing, unreadable or not whole).
[[nodiscard]] bool LireFichierPreferences(const std::string& chemin, TPreferencesUtilisateur& preferences,
                                          const TContextePreferences& contexte = {});
// Replaces the file whole (a new file beside it, flushed, renamed over it); on failure the
// former file is left as it was.
[[nodiscard]] platform::TResultatRemplacement EcrireFichierPreferences(const std::string& chemin,
                                                                       const TPreferencesUtilisateur& preferences);

// The user settings of the application's bases, one record per base number: defaults until
// the ".CFG" beside the base is read after its load, written at its save and at its close.
class TParametresUtilisateurPreferences : public IParametresUtilisateurBase {
 public:
  void ValeursParDefaut(std::int32_t numeroBase) override;
  // The record from the ".CFG" stream (defaults first; what a broken record held before its
  // fault stays).
  void Lire(std::int32_t numeroBase, IFormatter* flux) override;
  // The record written with this build's version; raises when it cannot be.
  void Ecrire(std::int32_t numeroBase, IFormatter* flux) override;
  TPreferencesUtilisateur& Preferences(std::int32_t numeroBase);

 private:
  std::array<TPreferencesUtilisateur, 4> Bases{};
};

}  // namespace brevanor
