#pragma once
// The annual occupancy of a resource: 53 rows (the 52 weeks and the summary row 0) of one
// 32-bit cell per place of the week: the course at the place (16777215 when several meet
// there, or the number of courses for a room that hosts several at once) and the flags of
// the availabilities covering it; and the simple week, the same cells for week A and B.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/constraints/SourceCours.h"

namespace brevanor {

inline constexpr std::uint32_t MasqueValeurCase = 0x00FFFFFF;
inline constexpr std::uint32_t MasqueIndicateursCase = 0x7F000000;
inline constexpr std::uint32_t CoursMultiplesCase = 0x00FFFFFF;
// The flags of a cell: the uniform markers (24 for the availabilities of kinds 3 and 4, 27
// for kinds 0 to 2 and for merged weeks) and the availabilities of kinds 4, 3, 0, 1, 2.
enum : std::uint32_t {
  CaseUniformeRemplacement = 1u << 24,
  CaseDispoGenre4 = 1u << 25,
  CaseDispoGenre3 = 1u << 26,
  CaseUniforme = 1u << 27,
  CaseDispoGenre0 = 1u << 28,
  CaseDispoGenre1 = 1u << 29,
  CaseDispoGenre2 = 1u << 30,
};

// The simple week: one cell per place of the week for week A (entry 0, the weeks of the first
// fortnight) and week B (entry 1). The block pair of the grids is the same pair; the bit
// pair holds one bit per place.
using TypeSimpleZOKRessource = std::vector<std::uint32_t>;
using TypeZOKRessource = std::array<TypeSimpleZOKRessource, 2>;
using TypeBitsSemaineSimple = std::array<std::vector<std::uint32_t>, 2>;
using TypeBlocZOK = std::vector<std::uint8_t>;

// The availability records of an owner (kind 0 teacher, 2 class, 4 room), as the annual
// fill reads them: first and last place, availability kind 0 to 4, weeks.
struct TDisponibiliteMoteur {
  std::uint32_t PremierePlace = 0, DernierePlace = 0;
  std::uint8_t Genre = 0;
  TMotSemaines Semaines = 0;
};
struct ISourceDisponibilites {
  virtual ~ISourceDisponibilites() = default;
  virtual void Disponibilites(std::uint8_t genre, std::uint32_t numero, std::vector<TDisponibiliteMoteur>& liste) = 0;
};

class TZoKAnnuel {
 public:
  explicit TZoKAnnuel(std::uint32_t nombreCases);
  virtual ~TZoKAnnuel();
  // Zeroes one row (0 to 52) or every row (-1); any other value does nothing.
  virtual void Vider(std::int32_t semaine);
  std::uint32_t NombreCases() const { return Cases; }
  std::uint32_t LireCase(std::int32_t semaine, std::uint32_t place) const {
    return Dedans(semaine, place) ? Lignes[Index(semaine, place)] : 0;
  }
  void EcrireCase(std::int32_t semaine, std::uint32_t place, std::uint32_t cellule) {
    if (Dedans(semaine, place)) Lignes[Index(semaine, place)] = cellule;
  }
  std::uint32_t ValeurCase(std::int32_t semaine, std::uint32_t place) const {
    return LireCase(semaine, place) & MasqueValeurCase;
  }
  void EcrireValeurCase(std::int32_t semaine, std::uint32_t place, std::uint32_t valeur) {
    EcrireCase(semaine, place, (valeur & MasqueValeurCase) | IndicateursCase(semaine, place));
  }
  std::uint32_t IndicateursCase(std::int32_t semaine, std::uint32_t place) const {
    return LireCase(semaine, place) & MasqueIndicateursCase;
  }
  void EcrireIndicateursCase(std::int32_t semaine, std::uint32_t place, std::uint32_t indicateurs) {
    EcrireCase(semaine, place, ValeurCase(semaine, place) | (indicateurs & MasqueIndicateursCase));
  }
  // Copies the n cells from b x n of the row.
  void CopierBloc(std::int32_t semaine, std::uint32_t bloc, std::uint32_t* destination, std::uint32_t n) const;

 private:
  bool Dedans(std::int32_t semaine, std::uint32_t place) const { return semaine >= 0 && semaine <= 52 && place < Cases; }
  std::size_t Index(std::int32_t semaine, std::uint32_t place) const {
    return static_cast<std::size_t>(semaine) * Cases + place;
  }
  std::uint32_t Cases;
  std::vector<std::uint32_t> Lignes;
};

class TZoKAnnuelRessource : public TZoKAnnuel {
 public:
  TZoKAnnuelRessource(ISourceCours& source, bool parSemaine, std::uint32_t nombreCases,
                      ISourceDisponibilites* disponibilites = nullptr);
  void Vider(std::int32_t semaine) override;
  // The courses and availabilities of the resource and of those sharing its timetable.
  void Remplir(std::uint8_t genre, std::uint32_t ressource, bool avecMembres, TMotSemaines semaines,
               std::uint32_t coursExclu, bool extraitsSeuls);
  // The same for the current record of the kind's table, extracted courses or not.
  void RemplirCourante(std::uint8_t genre, bool avecMembres, TMotSemaines semaines, std::uint32_t coursExclu);
  void RemplirCours(std::uint8_t genre, std::uint32_t ressource, bool avecMembres, TMotSemaines semaines,
                    std::uint32_t coursExclu, bool extraitsSeuls);
  void RemplirDisponibilites(std::uint8_t genre, std::uint32_t ressource, bool avecMembres, TMotSemaines semaines);
  // Merges the weeks into week A (first fortnight) and week B (second) of a simple week.
  void FusionnerSemaineSimple(TypeZOKRessource& simple, TMotSemaines semaines,
                              const std::array<TMotSemaines, 3>& frequences) const;
  // Merges the weeks, the holiday weeks left out, into one array.
  void FusionnerSemaine(TypeSimpleZOKRessource& tableau, TMotSemaines semaines, TMotSemaines feriees) const;

  // Every fill counts the courses, whatever the resource (a room's peak).
  void CompterToujours(bool toujours) { Toujours = toujours; }
  // When set, a resource visited by a fill (the resource itself or one sharing its timetable)
  // adds its courses and availabilities only when it answers true.
  std::function<bool(std::uint8_t genre, std::uint32_t ressource)> FiltreRessources;
  bool ModeComptage() const { return Comptage; }
  std::uint32_t Ressource() const { return NumeroRessource; }
  std::uint8_t GenreRessource() const { return Genre; }
  std::uint32_t NombreRessources() const { return Nombre; }

 private:
  void Commencer(std::uint8_t genre, std::uint32_t ressource);
  void Parcourir(std::uint8_t genre, std::uint32_t ressource, bool avecMembres, TMotSemaines semaines,
                 std::uint32_t coursExclu, bool extraitsSeuls, bool cours, bool disponibilites);
  void NoterCours(const TCoursMoteur& c, TMotSemaines semainesRelation, TMotSemaines semaines, std::uint32_t exclu,
                  bool extraitsSeuls);
  void NoterDisponibilites(std::uint8_t genre, std::uint32_t numero, TMotSemaines semaines);
  // Week w merged into the array; premiere: the first week merged there.
  void FusionnerUneSemaine(TypeSimpleZOKRessource& moitie, std::int32_t semaine, bool premiere) const;

  ISourceCours& Source;
  ISourceDisponibilites* SourceDisponibilites;
  bool Comptage = false;
  bool Toujours = false;
  bool ParSemaine;
  std::uint32_t NumeroRessource = 0;
  std::uint8_t Genre = 0;
  std::uint32_t Nombre = 0;
  std::vector<TDisponibiliteMoteur> Tampon;
};

// The owner of the availabilities of a resource: the resource itself (teacher, class, room),
// the class of a class part, the outermost room group of a room in a group; none (false) for
// a group.
bool ProprietaireDisponibilites(ISourceCours& source, std::uint8_t genre, std::uint32_t numero,
                                std::uint8_t& genreProprietaire, std::uint32_t& proprietaire);

// ---- Simple weeks, blocks and cells (n: the places of a week).
void InitialiserSemaineSimple(TypeZOKRessource& semaine, std::uint32_t n);
void LibererSemaineSimple(TypeZOKRessource& semaine);
void InitialiserTableauSimple(TypeSimpleZOKRessource& tableau, std::uint32_t n);
void LibererTableauSimple(TypeSimpleZOKRessource& tableau);
// Both arrays hold n zero cells.
void ViderSemaineSimple(TypeZOKRessource& semaine, std::uint32_t n);
// n zero cells when the array is allocated; nothing otherwise.
void ViderTableauSimple(TypeSimpleZOKRessource& tableau, std::uint32_t n);
void CopierSemaineSimple(const TypeZOKRessource& source, TypeZOKRessource& destination);
// A zero-filled block of bytes; its bytes from the offset zeroed (within the block, when it
// is allocated).
TypeBlocZOK AllouerBloc(std::size_t octets);
void LibererBloc(TypeBlocZOK& bloc);
void ViderBloc(std::size_t decalage, std::size_t nombre, TypeBlocZOK& bloc);
// The block pair: n zero cells each; freed; zeroed (each when allocated); n cells of each
// copied (as far as both hold them).
void AllouerSemaineBloc(TypeZOKRessource& blocs, std::uint32_t n);
void LibererSemaineBloc(TypeZOKRessource& blocs);
void ViderSemaineBloc(TypeZOKRessource& blocs);
void CopierSemaineBloc(const TypeZOKRessource& source, TypeZOKRessource& destination, std::uint32_t n);
void AllouerSemaineBlocTaille(TypeZOKRessource& blocs, std::uint32_t cases);
void LibererSemaineBlocTaille(TypeZOKRessource& blocs);
// The bit pair: mots 32-bit words each (the grid's MotsPlacesPlusUn).
void AllouerSemaineBits(TypeBitsSemaineSimple& bits, std::uint32_t mots);
void LibererSemaineBits(TypeBitsSemaineSimple& bits);

constexpr void DecomposerCaseSemaineSimple(std::uint32_t cellule, std::uint32_t& valeur, std::uint32_t& indicateurs) {
  valeur = cellule & MasqueValeurCase;
  indicateurs = cellule & MasqueIndicateursCase;
}
constexpr std::uint32_t ComposerCase(std::uint32_t indicateurs, std::uint32_t valeur) { return indicateurs | valeur; }
constexpr std::uint32_t ComposerCaseDispo(std::uint32_t valeur, bool genre0, std::uint32_t indicateurs) {
  return valeur | indicateurs | (genre0 ? CaseDispoGenre0 : 0u);
}
// Flags, the kind-0 flag (also answered) and value of a cell.
constexpr bool DecomposerCaseDispo(std::uint32_t cellule, std::uint32_t& indicateurs, bool& genre0,
                                   std::uint32_t& valeur) {
  indicateurs = cellule & MasqueIndicateursCase;
  genre0 = (cellule & CaseDispoGenre0) != 0;
  valeur = cellule & MasqueValeurCase;
  return genre0;
}
// A cell whose flags 24, 25, 26, 29 and 30 are all set becomes 0; any other keeps only those
// of the five it has.
void EffacerIndicateursVides(TypeZOKRessource& semaine);
// No place of A or B holds two different courses, one in each week.
bool SemainesSimplesCompatibles(const TypeZOKRessource& a, const TypeZOKRessource& b);
// Merges S into T: the values added (somme) or kept when alike and 16777215 when they differ;
// the flags joined.
void FusionnerSemainesSimples(bool somme, const TypeZOKRessource& source, TypeZOKRessource& cible);
// Joins the flags of S into T, with S's values or keeping the uniform marker where S's flags
// are all in T's; bit 29 of S read as bit 30 when asked.
void CombinerIndicateurs(const TypeZOKRessource& source, TypeZOKRessource& cible, bool avecValeurs,
                         bool genre1EnGenre2);
// The simple week of a resource and, as asked, the resources sharing its timetable: the
// courses of week A, B or both, the counts of the resources that hold several courses at
// once, and the availabilities.
void RemplirSemaineSimple(ISourceCours& source, ISourceDisponibilites* disponibilites,
                          const std::array<TMotSemaines, 3>& frequences, std::uint32_t nombrePlaces,
                          std::uint8_t genre, std::uint32_t ressource, bool avecLiees, TMotSemaines semaines,
                          bool parSemaine, TypeZOKRessource& semaine);
// The same with the links walked given (Diagnostics.h: members, class, groups); 0: the
// resource's own courses alone.
void RemplirSemaineSimpleParLiens(ISourceCours& source, ISourceDisponibilites* disponibilites,
                                  const std::array<TMotSemaines, 3>& frequences, std::uint32_t nombrePlaces,
                                  std::uint8_t genre, std::uint32_t ressource, std::uint8_t liens,
                                  TMotSemaines semaines, bool parSemaine, TypeZOKRessource& semaine);
// The same for the current record of the kind's table.
void RemplirSemaineSimpleCourante(ISourceCours& source, ISourceDisponibilites* disponibilites,
                                  const std::array<TMotSemaines, 3>& frequences, std::uint32_t nombrePlaces,
                                  std::uint8_t genre, bool avecLiees, TMotSemaines semaines, bool parSemaine,
                                  TypeZOKRessource& semaine);
// The cell edits of the unavailability entry: flag mask a of the kind chosen, cell c, mark m.
std::uint32_t AppliquerMasque(std::uint32_t a, std::uint32_t c, bool m);
std::uint32_t RetirerMasque(std::uint32_t a, std::uint32_t c, bool m);
std::uint32_t AppliquerMasqueSecondaire(std::uint32_t a, std::uint32_t c, bool m);
std::uint32_t RetirerMasqueSecondaire(std::uint32_t a, std::uint32_t c, bool m);
// a with the cell's value when a is not 0, else the cell.
constexpr std::uint32_t ConserverValeur(std::uint32_t a, std::uint32_t cellule) {
  return a != 0 ? a | (cellule & MasqueValeurCase) : cellule;
}

}  // namespace brevanor
