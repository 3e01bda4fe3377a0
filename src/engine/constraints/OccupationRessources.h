#pragma once
// Shared services around the occupation of resources: the cousin search (the relations of
// the courses that may collide with a resource through every resource sharing its
// timetable), exact fractions, the course load of a resource, the simultaneities of class
// parts, and the per-resource statistics tally with its weighted score.
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/constraints/Diagnostics.h"
#include "engine/constraints/ParametresMoteur.h"
#include "engine/constraints/SourceCours.h"

namespace brevanor {

class TContexteApplication;
struct ISourceDisponibilites;

// ---- Cousin search.
// Status sets: bit N for StatutCours N (1: normal teaching only; 29: 0, 2, 3 and 4).
inline constexpr std::uint8_t StatutsEnseignement = 1;
inline constexpr std::uint8_t StatutsParSemaine = 29;

struct TCousin {
  std::uint8_t Genre = 0;         // the kind of the linked resource walked
  std::uint32_t Ressource = 0;
  std::uint32_t Relation = 0;
  std::uint32_t Cours = 0;
  TMotSemaines Semaines = 0;       // the weeks outside the starting course, and the relation's weeks asked
  // The course's record and the table holding it, as the source's status reading gave them
  // (both nil when it gave none): valid while the walk lasts, the callbacks changing no table.
  const void* Article = nullptr;
  const void* TableArticle = nullptr;
};
using TRappelCousin = bool (*)(void* donnees, const TCousin& cousin);

// Walks the course relations of the resource and of the resources sharing its timetable
// (groups never walked), kinds 0, 2, 3, 4 in order, each resource in ascending number, the
// courses of a status of the set; the weeks handed are the weeks asked outside the starting
// course's potential weeks, joined with the relation's weeks asked. True when a callback
// stopped the walk.
bool ParcourirCoursCousins(ISourceCours& source, std::uint8_t genre, std::uint32_t ressource, std::uint8_t statuts,
                           TMotSemaines semaines, std::uint32_t coursDepart, bool avecGroupeDeSalles,
                           TRappelCousin rappel, void* donnees);
template <class F>
bool ParcourirCousins(ISourceCours& source, std::uint8_t genre, std::uint32_t ressource, std::uint8_t statuts,
                      TMotSemaines semaines, std::uint32_t coursDepart, bool avecGroupeDeSalles, F&& f) {
  return ParcourirCoursCousins(
      source, genre, ressource, statuts, semaines, coursDepart, avecGroupeDeSalles,
      [](void* d, const TCousin& c) -> bool { return (*static_cast<std::remove_reference_t<F>*>(d))(c); },
      static_cast<void*>(&f));
}
// The resources met through the resources of a course, per kind: the weeks on which each is
// walked (the weeks asked outside the course's potential weeks, joined with its relations'
// weeks asked) and how many courses it holds at once (a teacher's or room's count, else 1).
struct TOccupationCousin {
  TMotSemaines Semaines = 0;
  std::uint32_t NombreSimultane = 1;
};
// The resources of one kind in ascending number, in a vector that keeps its room when emptied.
class TOccupationsCousinsGenre {
 public:
  using value_type = std::pair<std::uint32_t, TOccupationCousin>;
  std::pair<std::vector<value_type>::iterator, bool> try_emplace(std::uint32_t numero) {
    auto it = std::lower_bound(Elements.begin(), Elements.end(), numero,
                               [](const value_type& e, std::uint32_t n) { return e.first < n; });
    if (it != Elements.end() && it->first == numero) return {it, false};
    return {Elements.insert(it, value_type{numero, TOccupationCousin{}}), true};
  }
  std::size_t count(std::uint32_t numero) const { return Trouver(numero) != Elements.end() ? 1 : 0; }
  const TOccupationCousin& at(std::uint32_t numero) const {
    const auto it = Trouver(numero);
    if (it == Elements.end()) throw std::out_of_range("TOccupationsCousinsGenre");
    return it->second;
  }
  void clear() { Elements.clear(); }
  bool empty() const { return Elements.empty(); }
  std::size_t size() const { return Elements.size(); }
  std::vector<value_type>::const_iterator begin() const { return Elements.begin(); }
  std::vector<value_type>::const_iterator end() const { return Elements.end(); }

 private:
  std::vector<value_type>::const_iterator Trouver(std::uint32_t numero) const {
    const auto it = std::lower_bound(Elements.begin(), Elements.end(), numero,
                                     [](const value_type& e, std::uint32_t n) { return e.first < n; });
    return it != Elements.end() && it->first == numero ? it : Elements.end();
  }
  std::vector<value_type> Elements;
};
using TOccupationsCousins = std::array<TOccupationsCousinsGenre, NombreGenresMoteur>;
// With propresDuPere, only the father's own resources: those none of its children holds.
void OccupationsDuCours(ISourceCours& source, std::uint32_t cours, TMotSemaines semaines, bool avecGroupeDeSalles,
                        TOccupationsCousins& occupations, bool propresDuPere = false);
// The same from the relations given in the place of the course's own (the course's resources
// as a substitution gives them).
void OccupationsDesRelations(ISourceCours& source, std::uint32_t cours, TMotSemaines semaines, bool avecGroupeDeSalles,
                             std::span<const TRelationMoteur> relations, TOccupationsCousins& occupations,
                             bool propresDuPere = false);
// The occupations of courses as OccupationsDuCours gives them (never a father's own ones),
// kept over a base's own source while the tables they are read from keep their stamps: the
// course-resource relations, the five resource tables, the class parts' links, the groups'
// components and the room relations; each kept with the course's potential weeks it was made
// with. Any other source, or a base lacking one of those tables (whose answers then come from
// services without a stamp), has them made at each call.
class TOccupationsGardees {
 public:
  TOccupationsGardees();
  ~TOccupationsGardees();
  TOccupationsGardees(const TOccupationsGardees&) = delete;
  TOccupationsGardees& operator=(const TOccupationsGardees&) = delete;
  void Lire(ISourceCours& source, std::uint32_t cours, TMotSemaines semaines, bool avecGroupeDeSalles,
            TOccupationsCousins& occupations);
  // How many calls were answered from what was kept.
  std::uint64_t Reprises() const;

 private:
  struct TEtat;
  std::unique_ptr<TEtat> Etat;
};
// Whether a child of the father holds the resource (a class: the class or one of its parts).
// The children stand for their father on the resources they hold; a resource of the father
// that none holds is the father's own, occupied over its whole length.
bool RessourceTenueParUnFils(ISourceCours& source, std::uint32_t pere, std::uint8_t genre, std::uint32_t ressource);
// The cousin walk over every resource of the course (or over the occupations given): kinds 0,
// 2, 3, 4 in order, each resource in ascending number on its own weeks; true when a callback
// stopped it.
bool ParcourirCoursCousinsDuCours(ISourceCours& source, std::uint32_t cours, TMotSemaines semaines, std::uint8_t statuts,
                                  bool avecGroupeDeSalles, TRappelCousin rappel, void* donnees,
                                  const TOccupationsCousins* occupations = nullptr);
template <class F>
bool ParcourirCousinsDuCours(ISourceCours& source, std::uint32_t cours, TMotSemaines semaines, std::uint8_t statuts,
                             bool avecGroupeDeSalles, F&& f, const TOccupationsCousins* occupations = nullptr) {
  return ParcourirCoursCousinsDuCours(
      source, cours, semaines, statuts, avecGroupeDeSalles,
      [](void* d, const TCousin& c) -> bool { return (*static_cast<std::remove_reference_t<F>*>(d))(c); },
      static_cast<void*>(&f), occupations);
}
// The filters of the cousin search.
bool CoursPlaceSurSemaines(const TCoursMoteur& c, TMotSemaines semaines);
bool CoursNonPereSurSemainesPotentielles(const TCoursMoteur& c, TMotSemaines semaines);
bool CoursNonFilsSurSemainesPotentielles(const TCoursMoteur& c, TMotSemaines semaines);
// The relation numbers (or course numbers) of the cousins the filter accepts, sorted, once.
void CollecterCousinsDeRessource(ISourceCours& source, std::uint8_t genre, std::uint32_t ressource,
                                 std::uint8_t statuts, TMotSemaines semaines,
                                 bool (*filtre)(const TCoursMoteur&, TMotSemaines), std::vector<std::uint32_t>& liste,
                                 bool dansRelations, bool avecGroupeDeSalles);

// The same over the resources of the course.
void CollecterCousinsDuCours(ISourceCours& source, std::uint32_t cours, std::uint8_t statuts, TMotSemaines semaines,
                             bool (*filtre)(const TCoursMoteur&, TMotSemaines), std::vector<std::uint32_t>& liste,
                             bool dansRelations, bool avecGroupeDeSalles);

// ---- Fractions.
struct TypeFraction {
  std::int64_t Numerateur = 0;
  std::int64_t Denominateur = 1;
  bool operator==(const TypeFraction&) const = default;
};
std::int64_t PGCD(std::int64_t a, std::int64_t b);
TypeFraction Simplifier(TypeFraction f);
TypeFraction CreerFraction(std::int64_t numerateur, std::int64_t denominateur);
TypeFraction AjouterFractions(const TypeFraction& a, const TypeFraction& b);
TypeFraction DiviserFractions(const TypeFraction& a, const TypeFraction& b);

// ---- Load.
// The course load of a resource in places per week over the weeks (placed courses only when
// placesSeules); a class adds the loads of its parts, a group those of its components, each
// divided by the number of parts or components that may run at the same time as it (they
// share the class's or group's time).
TypeFraction ChargeRessource(ISourceCours& source, TMotSemaines semaines, std::uint8_t genre, std::uint32_t ressource,
                             bool placesSeules);
// Per part of the list, 1 + the parts that may run at the same time as it.
std::vector<std::uint32_t> SimultaneitesParties(ISourceCours& source, std::span<const std::uint32_t> parties);

// ---- Capacity and occupancy rate.
// Options: only the hard unavailabilities; the load of placed courses only; the places where
// the resource's placed courses lie added back to the capacity.
enum : std::uint8_t {
  CapaciteIndisponibilitesDures = 1,
  ChargeCoursPlaces = 2,
  CapaciteAvecPlacesDesCours = 4,
};
// The available capacity of a resource in places per week over the weeks: the places of the
// weeks without its unavailabilities, its free half-days and the lunch it must keep.
TypeFraction CapaciteRessource(ISourceCours& source, ISourceDisponibilites* disponibilites,
                               const TParametresGrilleMoteur& parametres, TMotSemaines semaines, std::uint8_t genre,
                               std::uint32_t ressource, std::uint8_t options);
// The capacity without what the resource's placed courses give back: it reads only the grid's
// settings, the resource's records and its availabilities, so a course placed or moved leaves
// it as it is. Its places held by an unavailability or a free half-day are kept (only with
// CapaciteAvecPlacesDesCours): the placed courses on them are added back.
struct TCapaciteHorsCours {
  std::int64_t Semaines = 0;  // weeks counted
  std::int64_t Capacite = 0;
  std::uint32_t Places = 0;  // the grid's
  std::vector<std::uint64_t> Tenues;  // per place, a bit
};
void CapaciteHorsCours(ISourceCours& source, ISourceDisponibilites* disponibilites,
                       const TParametresGrilleMoteur& parametres, TMotSemaines semaines, std::uint8_t genre,
                       std::uint32_t ressource, std::uint8_t options, TCapaciteHorsCours& resultat);
// That capacity with the places of the resource's placed courses added back (options as given
// to CapaciteHorsCours).
TypeFraction CapaciteSelonCours(ISourceCours& source, TMotSemaines semaines, std::uint8_t genre,
                                std::uint32_t ressource, std::uint8_t options, const TCapaciteHorsCours& horsCours);
// The load over the capacity in percent, over the weeks (every week when none) without the
// base's excluded weeks; a room's capacity counts its occurrences; 2147483647 without
// capacity.
std::int32_t TauxOccupation(ISourceCours& source, ISourceDisponibilites* disponibilites,
                            const TParametresGrilleMoteur& parametres, std::uint8_t genre, std::uint32_t ressource,
                            std::uint8_t options, TMotSemaines semaines);
// The weeks a rate counts: those given (every week when none) without the excluded weeks.
TMotSemaines SemainesDuTaux(const TParametresGrilleMoteur& parametres, TMotSemaines semaines);
// The rate over those weeks (SemainesDuTaux) with its capacity without courses already made.
std::int32_t TauxOccupationSelonCapacite(ISourceCours& source, std::uint8_t genre, std::uint32_t ressource,
                                         std::uint8_t options, TMotSemaines semaines,
                                         const TCapaciteHorsCours& horsCours);
// The rate of the current record of the kind's table, without options, over the year.
std::int32_t TauxOccupationCourant(ISourceCours& source, ISourceDisponibilites* disponibilites,
                                   const TParametresGrilleMoteur& parametres, std::uint8_t genre);
// The largest number of courses the room (with the rooms of a room group) holds at one place
// of one week; the same for the current room.
std::uint32_t OccupationMaxSalle(ISourceCours& source, std::uint32_t nombrePlaces, std::uint32_t salle,
                                 TMotSemaines semaines);
std::uint32_t OccupationMaxSalleCourante(ISourceCours& source, std::uint32_t nombrePlaces, TMotSemaines semaines);
// Whether the course is placed (a child course: its father) and one of its relations gives
// the room on a week of the course; the same for the current room, the predicate of the
// walks over the rooms of a group.
bool CoursPlaceDansSalle(ISourceCours& source, std::uint32_t cours, std::uint32_t salle);
bool CoursPlaceDansSalle(ISourceCours& source, std::uint32_t cours);
// Gives their room group back, through the base's timetable facade, to the extracted normal
// courses (not children) that hold a room of the list taking one course at once and lying in
// a group, on the weeks the room holds them; the number of courses given back.
std::uint32_t RetablirGroupesDeSalles(TContexteApplication& contexte, std::int32_t numeroBase, ISourceCours& source,
                                      std::span<const std::uint32_t> salles);

// ---- Statistics of a resource.
struct TypeStatistiquesRessource {
  std::uint32_t Nombre = 0, NombreAuPlusDemiHeure = 0, NombreAuPlusUneHeure = 0, NombrePlusUneHeure = 0;
  std::uint32_t TotalHeuresEntieres = 0, TotalReste = 0, NombrePlusDemiHeure = 0;
  std::uint32_t NombreSemaines = 0, NombreDemiJournees = 0, MesureC = 0, MesureD = 0, MesureE = 0, MesureF = 0;
  bool operator==(const TypeStatistiquesRessource&) const = default;
};
struct TypePoidsStatistiques {
  std::uint32_t PoidsA = 0, PoidsB = 0, PoidsC = 0, PoidsD = 0;
  bool AvecMesureE = false;
  bool MesureDParJour = false;
};
// Counts one duration of d steps, U the steps per hour.
void AjouterDuree(TypeStatistiquesRessource& s, std::uint32_t d, std::uint32_t pasParHeure);
inline void ViderStatistiques(TypeStatistiquesRessource& s) { s = {}; }
inline std::uint32_t DureeTotale(const TypeStatistiquesRessource& s) { return s.TotalHeuresEntieres + s.TotalReste; }
// The weighted score (32-bit unsigned arithmetic), P the places per day, N per week.
std::uint32_t ScoreStatistiques(const TypeStatistiquesRessource& s, const TypePoidsStatistiques& p,
                                std::uint32_t placesParJour, std::uint32_t nombrePlaces);

}  // namespace brevanor
