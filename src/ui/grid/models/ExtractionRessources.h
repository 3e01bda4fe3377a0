#pragma once
// The resource extraction walks: the marks of the teachers, groups, classes, rooms and subjects
// set from a set of courses, from a set or table of numbers, from the main teachers of classes,
// and by the criteria of the resource extraction dialog. Every mark goes through the kinds'
// accessors (their refusals apply: a refused record keeps or takes false); every walk puts back
// the table positions it moved.
#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TNetBase;
class TNetGenre;

// Genres of the resources: 0 teachers, 1 groups, 2 classes, 3 class parts, 4 rooms.
using TEnsembleNumeros = std::set<std::uint32_t>;

// The resources of a set of courses: one set per genre (parts stand for their class, a room
// in a group for its outermost group), and the subjects of the courses and of their relations.
struct TRessourcesDesCours {
  std::array<TEnsembleNumeros, 5> ParGenre;
  TEnsembleNumeros Matieres;
};
// A father course, or a course distributed over its children (mode 5), is replaced by each of
// its child courses; resources count on the weeks given.
TRessourcesDesCours RessourcesDesCours(TNetBase* base, const std::vector<std::uint32_t>& cours,
                                       const TypeDomaineHebdomadaire& semaines);
// Every teacher, group, class and room marked by its membership of its genre's set; every
// subject but the first of the subject table's first index by its membership of the subjects.
void ExtraireRessourcesDesCours(TNetBase* base, const TRessourcesDesCours& ressources);

// The setter of a kind's current record (SetExtraitProfesseurCourant...).
using TMarquerCourant = bool (*)(TNetBase* base, bool valeur);
// For every record of the genre's table (first index, position restored): the setter given
// the record's membership (meme) or its negation (not meme).
void SetExtraitSelonEnsemble(TNetBase* base, std::uint8_t genre, const TEnsembleNumeros& numeros,
                             TMarquerCourant marquer, bool meme = true);
void SetExtraitSelonTableau(TNetBase* base, std::uint8_t genre, const std::vector<std::uint32_t>& numeros,
                            TMarquerCourant marquer, bool meme = true);
// The same on any record table (the subjects' for SetExtraitMatiereCourante...).
void SetExtraitSelonEnsembleTable(TNetBase* base, TNetGenre* table, const TEnsembleNumeros& numeros,
                                  TMarquerCourant marquer, bool meme = true);
// Every group marked by its membership of the set.
void SetExtraitGroupesSelonEnsemble(TNetBase* base, const TEnsembleNumeros& groupes);

// A selected element of the class display: a class (genre 2) or a class part (genre 3).
using TElementsClasses = std::vector<std::pair<std::uint8_t, std::uint32_t>>;
// The classes of the elements, a part standing for its class.
std::vector<std::uint32_t> ClassesDesElements(TNetBase* base, const TElementsClasses& elements);
// The groups made of the elements; with suivreLiees, also those of their related resources (a
// class's parts, a part's class).
TEnsembleNumeros GroupesDesElements(TNetBase* base, const TElementsClasses& elements, bool suivreLiees);

// The first and second main teachers of the classes (empty teacher left out); with no list,
// of every class.
TEnsembleNumeros ProfesseursPrincipaux(TNetBase* base, const std::vector<std::uint32_t>* classes);
// Every teacher marked by membership of the main teachers of the classes (all without list).
void ExtraireProfesseursPrincipaux(TNetBase* base, const std::vector<std::uint32_t>* classes);
// The teachers of the normal courses of the classes (their teaching team), every teacher then
// marked by membership.
void ExtraireEquipePedagogique(TNetBase* base, const std::vector<std::uint32_t>& classes);

// The place flags the resource extraction dialog paints on its two grids (one per week kind).
inline constexpr std::uint32_t DrapeauIndisponible = 1u << 28;
inline constexpr std::uint32_t DrapeauOccupe = 1u << 29;
inline constexpr std::uint32_t DrapeauLibre = 1u << 30;
inline constexpr std::uint32_t DrapeauxCriteres = DrapeauIndisponible | DrapeauOccupe | DrapeauLibre;

// What the criteria need of a resource's simple week timetable: its flags at a place (29 or 30
// among them); none known: no flag.
struct IEmploiDuTempsSimpleCriteres {
  virtual ~IEmploiDuTempsSimpleCriteres() = default;
  virtual std::uint32_t DrapeauxPlace(std::uint8_t genre, std::uint32_t ressource, std::uint32_t place) {
    (void)genre;
    (void)ressource;
    (void)place;
    return 0;
  }
};

// The state the resource extraction dialog fills before the walk.
struct TCriteresExtractionRessources {
  std::uint8_t Genre = 0;  // 0 teachers, 1 groups, 2 classes, 4 rooms
  std::uint8_t Mode = 0;   // 0 new, 1 add, 2 remove
  bool ParmiExtraits = false;
  std::array<std::vector<std::uint32_t>, 2> Grilles;  // a cell per place of the week
  TEnsembleNumeros Disciplines, Sites;
  // The rubric filter: whether the record has a colour-set entry of a chosen rubric in the
  // chosen family; none known: no entry.
  std::function<bool(std::uint8_t genre, std::uint32_t ressource)> AUneRubriqueChoisie;
  bool FiltreRubriques = false, FiltreDisciplines = false, FiltreSites = false;
};
// Whether some grid cell carries a criteria flag, or some filter is on.
bool CriteresUtilises(const TCriteresExtractionRessources& criteres);
// Whether the record meets every criterion that applies.
bool RessourceSatisfaitCriteres(TNetBase* base, const TCriteresExtractionRessources& criteres, std::uint32_t ressource,
                                IEmploiDuTempsSimpleCriteres& simple);
// The walk: nothing when no criterion is used (false); else every record of the genre (first
// index) is marked by the rules of the mode (true). A room of a room group is unmarked.
bool ExtraireRessourcesSelonCriteres(TNetBase* base, const TCriteresExtractionRessources& criteres,
                                     IEmploiDuTempsSimpleCriteres& simple);

}  // namespace brevanor
