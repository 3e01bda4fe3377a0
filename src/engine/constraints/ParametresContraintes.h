#pragma once
// The constraint settings of one resource as a flat record (TypeParametresContraintesRessource)
// and the summary of the softenable constraints a base uses (TypeContraintesUtilisees). Both
// only read the base, through ISourceContraintes: the resource tables of the current base
// (teachers, groups, classes, class parts, rooms), its subject constraints of classes and its
// feature settings, installed by the kinds that hold them and faked in tests.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace brevanor {

// Resource genres of the constraint settings.
inline constexpr std::uint8_t GenreContrainteEnseignant = 0;
inline constexpr std::uint8_t GenreContrainteGroupe = 1;
inline constexpr std::uint8_t GenreContrainteClasse = 2;
inline constexpr std::uint8_t GenreContraintePartie = 3;
inline constexpr std::uint8_t GenreContrainteSalle = 4;

// A number of half-days worked of this value or more means no maximum.
inline constexpr std::int32_t SansMaxDemiJournees = 8;

// A shortened-days pair: number of days per week, then the earliest start (mornings) or the
// latest end (afternoons) as the resource record stores it. It counts only when both are set.
using TypeJoursEcourtes = std::array<std::int32_t, 2>;
constexpr bool JoursEcourtesComplets(const TypeJoursEcourtes& j) { return j[0] != 0 && j[1] != 0; }

struct TypeParametresContraintesRessource {
  std::uint8_t Genre = 0;  // 0 teacher, 1 group, 2 class (also for a class part), 4 room
  std::int32_t Numero = 0;
  std::int32_t NombreDOccurences = 0;
  bool TravailEnDemiJournee = false;
  std::int32_t MaxHeuresParJour = 0;    // durations; 0: no maximum
  std::int32_t MaxHeuresMatin = 0;
  std::int32_t MaxHeuresApresMidi = 0;
  std::int32_t MaxMatinsTravailles = 0;  // 8 or more: no maximum
  std::int32_t MaxApresMidisTravailles = 0;
  std::int32_t JoursLibresGarantis = 0;  // teachers only
  std::int32_t DemiJoursLibresGarantis = 0;
  TypeJoursEcourtes JoursEcourtesMatin{};
  TypeJoursEcourtes JoursEcourtesApresMidi{};
  bool operator==(const TypeParametresContraintesRessource&) const = default;
};

// Flags of the softenable constraints in use.
enum : std::uint16_t {
  CU_MaxHeuresJourEnseignant = 0x0001,
  CU_MaxHeuresDemiJourEnseignant = 0x0002,
  CU_JoursLibresEnseignant = 0x0004,
  CU_DemiJoursLibresEnseignant = 0x0008,
  CU_DemiJourneesEnseignant = 0x0010,
  CU_JoursEcourtesEnseignant = 0x0020,
  CU_MaxHeuresJourClasse = 0x0040,
  CU_MaxHeuresDemiJourClasse = 0x0080,
  CU_DemiJourneesClasse = 0x0100,
  CU_PoidsJour = 0x0200,
  CU_PoidsDemiJour = 0x0400,
  CU_JoursEcourtesClasse = 0x0800,
};

struct TypeContraintesUtilisees {
  std::uint16_t Drapeaux = 0;
  std::uint8_t GenresContraintesMatiere = 0;  // bit k: kind k of the subject constraints of classes
  bool operator==(const TypeContraintesUtilisees&) const = default;
};

// A subject constraint of classes as the summary reads it.
struct TContrainteMatiereClasseLue {
  std::uint32_t Genre = 0;
  std::uint32_t Classe = 0;  // 0: the default class
  std::uint32_t Matiere1 = 0, Matiere2 = 0;
};

// What the constraint settings read of the current base.
class ISourceContraintes {
 public:
  virtual ~ISourceContraintes() = default;
  // The current record of the genre's table (0 when it has none).
  virtual std::uint32_t NumeroCourant(std::uint8_t genre) = 0;
  // The settings a resource's record holds, in the record's own fields (a teacher's all of
  // them, a class's its half-days, hours and shortened days, a room's NombreDOccurences), and
  // for a class part its class number in `classe`; false when the record does not exist. The
  // table's position is left as it was.
  virtual bool Lire(std::uint8_t genre, std::uint32_t numero, TypeParametresContraintesRessource& valeurs,
                    std::uint32_t& classe) = 0;
  // The state of what Lire reads for the genre (for a class part, its table and the classes'):
  // a number given to that state alone in the program, changed by any change of those tables;
  // 0 when the source has none, and every read asks Lire.
  virtual std::uint64_t EtatLecture(std::uint8_t /*genre*/) { return 0; }
  // Each record of the genre's table (teachers, classes), in the order of its first index.
  virtual void PourChaque(std::uint8_t genre, const std::function<void(std::uint32_t)>& visite) = 0;
  virtual void PourChaqueContrainteMatiere(const std::function<void(const TContrainteMatiereClasseLue&)>& visite) = 0;
  virtual std::uint32_t EnseignantVide() = 0;
  virtual std::uint32_t EnseignantNonDesigne() = 0;
  virtual std::uint32_t ClasseVide() = 0;
  virtual std::uint32_t MatiereVide() = 0;
  virtual bool DJTPourClasse() = 0;
  // The limits of the base's pedagogical-weights information (0: none).
  virtual void LimitesPoids(std::int32_t& matin, std::int32_t& jour, std::int32_t& apresMidi) = 0;
};

// The settings of the current record of the genre's table.
void ParametresContraintesRessourceCourante(ISourceContraintes& source, std::uint8_t genre,
                                            TypeParametresContraintesRessource& parametres);
// The settings of one resource; a missing one leaves the record cleared (its genre set).
void ParametresContraintesRessource(ISourceContraintes& source, std::uint8_t genre, std::uint32_t numero,
                                    TypeParametresContraintesRessource& parametres);
// The settings of one resource as a reader keeps them: the source, genre and number they were
// read for and the source's state then (EtatLecture; 0: nothing kept).
struct TParametresRessourceGardes {
  const ISourceContraintes* Source = nullptr;
  std::uint8_t Genre = 0;
  std::uint32_t Numero = 0;
  std::uint64_t Etat = 0;
  TypeParametresContraintesRessource Parametres;
};
// ParametresContraintesRessource's answer: the kept one when it was read from the same source
// for the same resource in the source's present state, else read and kept.
void ParametresContraintesRessourceGardes(ISourceContraintes& source, std::uint8_t genre, std::uint32_t numero,
                                          TParametresRessourceGardes& gardes,
                                          TypeParametresContraintesRessource& parametres);
// The settings of several resources as a reader keeps them: a slot per resource, found from its
// genre and number (resources of one slot take it in turn, each read again when it comes back).
struct TParametresRessourcesGardes {
  static constexpr std::uint32_t NombreCases = 1024;  // a power of two
  static std::uint32_t Case(std::uint8_t genre, std::uint32_t numero) {
    return (numero + genre * 211u) & (NombreCases - 1);
  }
  std::vector<TParametresRessourceGardes> Cases;  // NombreCases once a read is kept
};
// The same answer through the resource's slot.
void ParametresContraintesRessourceGardes(ISourceContraintes& source, std::uint8_t genre, std::uint32_t numero,
                                          TParametresRessourcesGardes& gardes,
                                          TypeParametresContraintesRessource& parametres);
// The softenable constraints the base uses.
void ContraintesUtilisees(ISourceContraintes& source, TypeContraintesUtilisees& utilisees);

}  // namespace brevanor
