/*
 * Finds which resources share a timetable with a resource or a course, and works out load,
 * capacity and occupancy rate from that. The cousin walks gather linked resources first, then go
 * through the courses of each and hand them to a callback. Occupations are the same gathering done
 * for a course's relations; they can be rebuilt, kept under table stamps, or borrowed from a spare
 * held per thread. The rate divides ChargeRessource by a capacity made in two steps:
 * CapaciteHorsCours runs first, and CapaciteSelonCours then adds back held places that placed
 * courses use. Both steps must get the same resource, weeks and options. Week sets are bit words,
 * and loads and capacities are reduced fractions.
 */
#include "engine/constraints/OccupationRessources.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/services/Qo.h"
#include "engine/constraints/MasqueCours.h"
#include "engine/constraints/ParcoursCousins.h"
#include "engine/constraints/SourceCoursBase.h"
#include "engine/constraints/ZoKAnnuel.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/people/RelationSalles.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBase.h"

namespace brevanor {

// This tests DomaineCours, while the two filters below test DomainePotentiel and do not ask for a
// place. A parent is refused even when it is placed, so it is not taken beside its children.
bool CoursPlaceSurSemaines(const TCoursMoteur& c, TMotSemaines semaines) {
  return c.Parente != ParentePere && c.EstPlace() && (c.DomaineCours & semaines) != 0;
}
// The signature is the one the filtre parameter of the CollecterCousins functions expects, so it
// can be passed there directly.
bool CoursNonPereSurSemainesPotentielles(const TCoursMoteur& c, TMotSemaines semaines) {
  return c.Parente != ParentePere && (c.DomainePotentiel & semaines) != 0;
}
// The mirror of the filter above: parents are kept and children dropped. A course that is neither
// parent nor child passes both.
bool CoursNonFilsSurSemainesPotentielles(const TCoursMoteur& c, TMotSemaines semaines) {
  return c.Parente != ParenteFils && (c.DomainePotentiel & semaines) != 0;
}

namespace {
// The links of the cousin search: the members, the class of a part, and for a room its room
// group when asked (a room without it is walked alone); never the groups holding a resource.
std::uint8_t cousinsLiens(std::uint8_t genre, bool avecGroupeDeSalles) {
  if (genre == GenreMoteurSalle) return avecGroupeDeSalles ? std::uint8_t{LiensGroupeDeSalles} : std::uint8_t{LiensMembres};
  return LiensMembres | LiensClasse;
}

// One resource's walk (ParcoursCousins.h) with the callback through a pointer.
bool cousinsDeRessource(ISourceCours& source, std::uint8_t genre, std::uint32_t numero, TMotSemaines semaines,
                        TMotSemaines horsCours, std::uint8_t statuts, TRappelCousin rappel, void* donnees) {
  const auto f = [rappel, donnees](const TCousin& c) { return rappel(donnees, c); };
  return ParcourirCousinsDeRessourceEnLigne(source, genre, numero, semaines, horsCours, statuts, f);
}
}  // namespace

// The linked resources are all collected before the first course walk, so the callback does not
// run in the middle of the links' walk. The search ends with true at the first resource whose walk
// answers true, and the resources after it are not visited.
bool ParcourirCoursCousins(ISourceCours& source, std::uint8_t genre, std::uint32_t ressource, std::uint8_t statuts,
                           TMotSemaines semaines, std::uint32_t coursDepart, bool avecGroupeDeSalles,
                           TRappelCousin rappel, void* donnees) {
  TCoursMoteur depart;
  source.LireCours(coursDepart, depart);
  // The weeks asked for in which the starting course does not potentially run. With semaines
  // 0b1110 and DomainePotentiel 0b0110 this is 0b1000.
  const TMotSemaines horsCours = semaines & ~depart.DomainePotentiel;
  TypeEnsemblesParGenre liees;
  ParcourirRessourcesLiees(source, genre, ressource,
                           static_cast<std::uint8_t>(cousinsLiens(genre, avecGroupeDeSalles) | LiensSansNombreSimultane),
                           [&](const TRessourceLiee& r) {
                             liees.Ajouter(r.Genre, r.Numero);
                             return false;
                           });
  for (std::uint8_t g : CousinsGenresParcourus)
    for (std::uint32_t n : liees.Ensembles[g])
      if (cousinsDeRessource(source, g, n, semaines, horsCours, statuts, rappel, donnees)) return true;
  return false;
}

// A class also counts as held when a child holds one of its parts. The reverse is not tested: a
// part is not reported as held because a child holds its whole class.
bool RessourceTenueParUnFils(ISourceCours& source, std::uint32_t pere, std::uint8_t genre, std::uint32_t ressource) {
  for (std::uint32_t fils : source.CoursFils(pere))
    for (std::uint32_t numero : source.RelationsDuCours(fils)) {
      TRelationMoteur rel;
      if (!source.LireRelation(numero, rel)) continue;
      if ((rel.Genre == genre && rel.Ressource == ressource) ||
          (genre == GenreMoteurClasse && rel.Genre == GenreMoteurPartie && source.ClasseDePartie(rel.Ressource) == ressource))
        return true;
    }
  return false;
}

namespace {
// The noting of a resource the links' walk hands to the occupations, on the relation's weeks;
// one copy out of line, for the walk's callback and for a teacher noted without the walk.
struct TNoteOccupations {
  ISourceCours& Source;
  TOccupationsCousins& Occupations;
  // Set again before each relation is noted, since one note serves all the relations of a course.
  TMotSemaines Semaines = 0;
};
// It answers false on every path, so noting a resource does not ask the links' walk to stop.
[[gnu::noinline]] bool occupationsNoter(void* donnees, const TRessourceLiee& r) {
  TNoteOccupations& note = *static_cast<TNoteOccupations*>(donnees);
  // The kind is used as an index into the occupations, so a value past the last kind has to be
  // dropped before that access.
  if (r.Genre >= NombreGenresMoteur) return false;
  // A resource reached by several relations keeps one entry whose weeks are united: 0b0011
  // followed by 0b0100 leaves 0b0111.
  auto [it, nouveau] = note.Occupations[r.Genre].try_emplace(r.Numero);
  it->second.Semaines |= note.Semaines;
  // The source is asked for the number of simultaneous uses once per resource, at its first entry,
  // and only for teachers and rooms. The links' walk is started with LiensSansNombreSimultane, so
  // the number is read here and not taken from r.
  if (nouveau)
    it->second.NombreSimultane = r.Genre == GenreMoteurProfesseur || r.Genre == GenreMoteurSalle
                                     ? note.Source.NombreSimultane(r.Genre, r.Numero)
                                     : 1;
  return false;
}
}  // namespace

namespace {
// One relation of the course noted with the resources sharing its timetable.
[[gnu::always_inline]] inline void occupationsNoterRelation(ISourceCours& source, std::uint32_t cours,
                                                            TMotSemaines semaines, TMotSemaines horsCours,
                                                            bool avecGroupeDeSalles, bool propresDuPere,
                                                            TNoteOccupations& note, const TRelationMoteur& rel) {
  // A relation with no week in common with those asked adds nothing, not even the weeks outside
  // the course.
  if ((rel.Domaine & semaines) == 0) return;
  // With propresDuPere, a resource that a child already holds is left out of its parent's
  // occupations. The test is on the relation's own resource, before any link is followed.
  if (propresDuPere && RessourceTenueParUnFils(source, cours, rel.Genre, rel.Ressource)) return;
  // The weeks outside the course are added to every relation that is kept. With semaines 0b1111,
  // potential weeks 0b0011 and a relation on 0b0001, horsCours is 0b1100 and the noted weeks are
  // 0b1101.
  note.Semaines = horsCours | (rel.Domaine & semaines);
  // A teacher shares its timetable with no other resource: the links' walk would hand it
  // alone, when it exists.
  if (rel.Genre != GenreMoteurProfesseur)
    ParcourirRessourcesLieesDe(source, rel.Genre, rel.Ressource,
                               static_cast<std::uint8_t>(cousinsLiens(rel.Genre, avecGroupeDeSalles) | LiensSansNombreSimultane),
                               occupationsNoter, &note);
  else if (source.ExisteRessource(rel.Genre, rel.Ressource))
    occupationsNoter(&note, TRessourceLiee{rel.Genre, rel.Ressource, 0, MotAnnee});
}
}  // namespace

void OccupationsDuCours(ISourceCours& source, std::uint32_t cours, TMotSemaines semaines, bool avecGroupeDeSalles,
                        TOccupationsCousins& occupations, bool propresDuPere) {
  // The caller may pass occupations already used for another course. Noting only adds entries and
  // widens weeks, so old content would otherwise mix with the new.
  for (auto& o : occupations) o.clear();
  TCoursMoteur c;
  source.LireCours(cours, c);
  const TMotSemaines horsCours = semaines & ~c.DomainePotentiel;
  TNoteOccupations note{source, occupations};
  for (std::uint32_t numero : source.RelationsDuCours(cours)) {
    TRelationMoteur rel;
    // A relation that cannot be read is skipped, and the others still count.
    if (!source.LireRelation(numero, rel)) continue;
    occupationsNoterRelation(source, cours, semaines, horsCours, avecGroupeDeSalles, propresDuPere, note, rel);
  }
}

// Same result as OccupationsDuCours, but over relations given by the caller instead of those the
// source lists for the course. The course is still read for its potential weeks, and its children
// are still looked up in the source when propresDuPere is set.
void OccupationsDesRelations(ISourceCours& source, std::uint32_t cours, TMotSemaines semaines, bool avecGroupeDeSalles,
                             std::span<const TRelationMoteur> relations, TOccupationsCousins& occupations,
                             bool propresDuPere) {
  for (auto& o : occupations) o.clear();
  TCoursMoteur c;
  source.LireCours(cours, c);
  const TMotSemaines horsCours = semaines & ~c.DomainePotentiel;
  TNoteOccupations note{source, occupations};
  for (const TRelationMoteur& rel : relations)
    occupationsNoterRelation(source, cours, semaines, horsCours, avecGroupeDeSalles, propresDuPere, note, rel);
}

// The kept occupations with what they depend on: the source and base they were read from, and the
// tables whose stamps tell when they are out of date.
struct TOccupationsGardees::TEtat {
  const TSourceCoursBase* Source = nullptr;
  const TNetBase* Base = nullptr;
  // Addresses of the base's table cells, not of the tables, so that a table put in place later is
  // seen through the same cell.
  std::vector<void**> Cellules;
  TEstampillesTables Tables;
  bool Possible = false;  // every table there, at the stamps followed
  // The potential weeks are in the key because the occupations depend on them while the course
  // table is not among the tables followed: a course whose weeks change gets another key and not
  // an old entry. propresDuPere is absent because Lire leaves it at its default, so a call that
  // needs it cannot use these entries.
  struct TCle {
    std::uint32_t Cours;
    TMotSemaines Semaines;
    TMotSemaines Potentiel;
    bool Groupes;
    bool operator==(const TCle&) const = default;
  };
  struct THachage {
    // Shifting the course number leaves the lowest bit free for the room group choice: course 5
    // gives 11 with room groups and 10 without. The two multipliers spread the week words, which
    // often differ by few bits.
    std::size_t operator()(const TCle& c) const noexcept {
      return std::hash<std::uint64_t>{}((c.Semaines * 0x9E3779B97F4A7C15ull) ^ (c.Potentiel * 0xC2B2AE3D27D4EB4Full) ^
                                        (std::uint64_t{c.Cours} << 1 | (c.Groupes ? 1u : 0u)));
    }
  };
  // When 16384 entries are reached the whole map is emptied before the next one goes in. No order
  // of use is kept.
  static constexpr std::size_t MaxGardees = 1u << 14;
  std::unordered_map<TCle, TOccupationsCousins, THachage> Gardees;
  // Number of reads answered from a kept entry, since construction. Emptying the map does not
  // reset it.
  std::uint64_t Reprises = 0;
};

TOccupationsGardees::TOccupationsGardees() : Etat(std::make_unique<TEtat>()) {}
// Defined here, where TEtat is complete, because destroying the unique_ptr needs the full type.
TOccupationsGardees::~TOccupationsGardees() = default;
std::uint64_t TOccupationsGardees::Reprises() const { return Etat->Reprises; }

// Answers what OccupationsDuCours would, from a kept copy when there is one. Without an open base,
// or with one of the tables absent, it computes directly and keeps nothing.
void TOccupationsGardees::Lire(ISourceCours& source, std::uint32_t cours, TMotSemaines semaines,
                               bool avecGroupeDeSalles, TOccupationsCousins& occupations) {
  // A kind derived from the base's source may read its relations or links elsewhere.
  auto* sourceBase = typeid(source) == typeid(TSourceCoursBase) ? &static_cast<TSourceCoursBase&>(source) : nullptr;
  TNetBase* base = sourceBase != nullptr ? sourceBase->Base() : nullptr;
  if (base == nullptr) {
    OccupationsDuCours(source, cours, semaines, avecGroupeDeSalles, occupations);
    return;
  }
  TEtat& e = *Etat;
  // A change of source or base means looking the cells up again. Entries and Possible are renewed
  // only in the AJour() branch below, so that branch has to be entered after Suivre for the former
  // base's entries to go.
  if (e.Source != sourceBase || e.Base != base) {
    e.Source = sourceBase;
    e.Base = base;
    e.Cellules.clear();
    for (const char* nom : {GenreRelationCoursRessource.Nom, "PROFESSEUR", "GROUPE", "CLASSE", "PARTIEDECLASSE", "SALLE",
                            "RELATIONPARTIESDECLASSE", "RELATIONGROUPECOMPOSANTE", GenreRelationSalles.Nom})
      e.Cellules.push_back(base->CelluleTable(nom));
    e.Tables.Suivre(e.Cellules);
  }
  // Every stamp is a new one of all tables': a table made or replaced since is seen too.
  if (!e.Tables.AJour()) {
    // Any moved stamp drops every entry, since an entry does not record which resources or links
    // it came from. The presence of the tables is checked again at the same moment.
    e.Gardees.clear();
    e.Possible = std::ranges::all_of(e.Cellules, [](void** c) { return c != nullptr && *c != nullptr; });
  }
  if (!e.Possible) {
    OccupationsDuCours(source, cours, semaines, avecGroupeDeSalles, occupations);
    return;
  }
  TCoursMoteur c;
  const bool existe = source.LireCours(cours, c);
  // A course that cannot be read is filed under potential weeks 0, so whatever LireCours left in c
  // does not reach the key.
  const TEtat::TCle cle{cours, semaines, existe ? c.DomainePotentiel : TMotSemaines{0}, avecGroupeDeSalles};
  if (const auto it = e.Gardees.find(cle); it != e.Gardees.end()) {
    // The caller receives a copy and may change it without touching the kept entry.
    occupations = it->second;
    ++e.Reprises;
    return;
  }
  OccupationsDuCours(source, cours, semaines, avecGroupeDeSalles, occupations);
  // Emptying comes before the insertion, so the entry just computed survives it.
  if (e.Gardees.size() >= TEtat::MaxGardees) e.Gardees.clear();
  e.Gardees.emplace(cle, occupations);
}

// Occupations given by the caller are used as they are, so they must have been made for this
// course, these weeks and this room group choice: avecGroupeDeSalles is not looked at again in
// that case.
bool ParcourirCoursCousinsDuCours(ISourceCours& source, std::uint32_t cours, TMotSemaines semaines, std::uint8_t statuts,
                                  bool avecGroupeDeSalles, TRappelCousin rappel, void* donnees,
                                  const TOccupationsCousins* occupations) {
  // Declared outside the if because occupations points into it until the walk ends. It stays
  // empty, and the thread's spare is not touched, when the caller brings its own.
  std::optional<TOccupationsEnReserve> reserve;
  if (occupations == nullptr) {
    reserve.emplace();
    OccupationsDuCours(source, cours, semaines, avecGroupeDeSalles, reserve->Occupations());
    occupations = &reserve->Occupations();
  }
  return ParcourirCousinsDesOccupations(source, cours, semaines, *occupations, statuts,
                                        [rappel, donnees](const TCousin& cousin) { return rappel(donnees, cousin); });
}

namespace {
// The thread's spare occupations, and whether a walk holds them.
struct TReserveOccupations {
  TOccupationsCousins Occupations;
  // True while a walk on this thread uses the spare. A walk started from that walk's callback must
  // not share it.
  bool Prise = false;
};
TReserveOccupations& reserveOccupations() {
  // One spare per thread, so taking it and giving it back need no lock.
  thread_local TReserveOccupations reserve;
  return reserve;
}
}  // namespace

// The first holder swaps the spare's containers into Propres and so reuses memory they already
// have. A nested holder finds the spare taken and works with its own Propres, at the cost of fresh
// allocations.
TOccupationsEnReserve::TOccupationsEnReserve() {
  TReserveOccupations& reserve = reserveOccupations();
  if (reserve.Prise) return;
  reserve.Prise = true;
  Tenue = true;
  Propres.swap(reserve.Occupations);
}

// Only the holder that took the spare gives it back. The containers return with their content,
// which does no harm because OccupationsDuCours clears them before filling.
TOccupationsEnReserve::~TOccupationsEnReserve() {
  if (!Tenue) return;
  TReserveOccupations& reserve = reserveOccupations();
  Propres.swap(reserve.Occupations);
  reserve.Prise = false;
}

namespace {
// Adds the relation (or course) of a cousin the filter accepts to the sorted list, once.
void cousinsCollecter(ISourceCours& source, const TCousin& c, bool (*filtre)(const TCoursMoteur&, TMotSemaines),
                      std::vector<std::uint32_t>& liste, bool dansRelations) {
  // The filter is given the cousin's own weeks, not all the weeks asked of the search. Without a
  // filter the course is not read at all.
  if (filtre != nullptr) {
    TCoursMoteur cours;
    source.LireCours(c.Cours, cours);
    if (!filtre(cours, c.Semaines)) return;
  }
  const std::uint32_t v = dansRelations ? c.Relation : c.Cours;
  // The binary search needs the list sorted on entry, and the insertion keeps it so, which lets
  // several calls add to one list. With {2, 5, 9}, a 5 changes nothing and a 4 gives {2, 4, 5, 9}.
  // One list must hold either relations or courses, as both are plain numbers.
  const auto it = std::ranges::lower_bound(liste, v);
  if (it == liste.end() || *it != v) liste.insert(it, v);
}
}  // namespace

// The search has no starting course, hence the 0 passed as its number. A resource that does not
// exist leaves the list as it was.
void CollecterCousinsDeRessource(ISourceCours& source, std::uint8_t genre, std::uint32_t ressource,
                                 std::uint8_t statuts, TMotSemaines semaines,
                                 bool (*filtre)(const TCoursMoteur&, TMotSemaines), std::vector<std::uint32_t>& liste,
                                 bool dansRelations, bool avecGroupeDeSalles) {
  if (!source.ExisteRessource(genre, ressource)) return;
  ParcourirCousins(source, genre, ressource, statuts, semaines, 0, avecGroupeDeSalles, [&](const TCousin& c) {
    cousinsCollecter(source, c, filtre, liste, dansRelations);
    return false;
  });
}

void CollecterCousinsDuCours(ISourceCours& source, std::uint32_t cours, std::uint8_t statuts, TMotSemaines semaines,
                             bool (*filtre)(const TCoursMoteur&, TMotSemaines), std::vector<std::uint32_t>& liste,
                             bool dansRelations, bool avecGroupeDeSalles) {
  ParcourirCousinsDuCours(source, cours, semaines, statuts, avecGroupeDeSalles, [&](const TCousin& c) {
    cousinsCollecter(source, c, filtre, liste, dansRelations);
    return false;
  });
}

// Euclid's method on absolute values. For -12 and 18 the pair goes (12, 18), (18, 12), (12, 6),
// (6, 0) and the answer is 6. Two zeros give 0, the one case where the result is not at least 1.
std::int64_t PGCD(std::int64_t a, std::int64_t b) {
  a = a < 0 ? -a : a;
  b = b < 0 ? -b : b;
  while (b != 0) a = std::exchange(b, a % b);
  return a;
}

// Puts the sign on the numerator and reduces: 6/-8 becomes -6/8, then -3/4. A zero denominator is
// kept and not refused, 6/0 becoming 1/0, so callers can test for it at the end.
TypeFraction Simplifier(TypeFraction f) {
  if (f.Denominateur < 0) {
    f.Numerateur = -f.Numerateur;
    f.Denominateur = -f.Denominateur;
  }
  const std::int64_t g = PGCD(f.Numerateur, f.Denominateur);
  // Testing for 2 or more skips a useless division by 1 and also the division by 0 that 0/0 would
  // cause.
  if (g >= 2) {
    f.Numerateur /= g;
    f.Denominateur /= g;
  }
  return f;
}

TypeFraction CreerFraction(std::int64_t numerateur, std::int64_t denominateur) {
  return Simplifier({numerateur, denominateur});
}
// 1/4 and 1/6 give 10/24, reduced to 5/12. A zero denominator on either side carries through to
// the sum.
TypeFraction AjouterFractions(const TypeFraction& a, const TypeFraction& b) {
  return Simplifier({a.Numerateur * b.Denominateur + b.Numerateur * a.Denominateur, a.Denominateur * b.Denominateur});
}
// A divisor with a zero numerator gives a zero denominator, with no integer division by zero here.
// TauxOccupationSelonCapacite relies on this to recognise an empty capacity.
TypeFraction DiviserFractions(const TypeFraction& a, const TypeFraction& b) {
  return Simplifier({a.Numerateur * b.Denominateur, a.Denominateur * b.Numerateur});
}

namespace {
// Per element of a list of n, 1 + the elements that may run at the same time as it: from the
// elements not linked from it, the one with the most links among the others (the first of
// equal ones, in the list's order) is taken out until no links remain.
// The links are asked once for each ordered pair of two elements, before the walk, and held as
// rows of bits: an element's links among those left are counted once over its row and the set
// of those left, then lowered as an element goes, in place of counted again pair by pair after
// each one (a class's parts are many).
template <class Lie>
std::vector<std::uint32_t> occupationSimultaneites(std::size_t n, Lie&& lie) {
  // Words of 64 bits per row, rounded up: 64 elements take one word, 65 take two.
  const std::size_t mots = (n + 63) / 64;
  // Linked from a (liees), and linked one way or the other (unSens), row a.
  std::vector<std::uint64_t> liees(n * mots), unSens(n * mots);
  const auto bit = [](std::size_t b) { return std::uint64_t{1} << (b % 64); };
  for (std::size_t a = 0; a < n; ++a)
    for (std::size_t b = 0; b < n; ++b)
      if (a != b && lie(a, b)) {
        liees[a * mots + b / 64] |= bit(b);
        // unSens is filled in both directions so that removing an element lowers the count of
        // everything tied to it, whichever way the link was given. liees keeps the direction, as
        // only the links going out of k exclude an element from its company.
        unSens[a * mots + b / 64] |= bit(b);
        unSens[b * mots + a / 64] |= bit(a);
      }
  std::vector<std::uint32_t> comptes;
  comptes.reserve(n);
  std::vector<std::size_t> restes, liens;
  std::vector<std::uint64_t> ensemble(mots);
  for (std::size_t k = 0; k < n; ++k) {
    restes.clear();
    std::ranges::fill(ensemble, std::uint64_t{0});
    for (std::size_t p = 0; p < n; ++p)
      if (p != k && (liees[k * mots + p / 64] & bit(p)) == 0) {
        restes.push_back(p);
        ensemble[p / 64] |= bit(p);
      }
    liens.resize(restes.size());
    for (std::size_t i = 0; i < restes.size(); ++i) {
      const std::uint64_t* const ligne = unSens.data() + restes[i] * mots;
      std::size_t c = 0;
      // Masking with ensemble counts only links between elements still in play, not those to k or
      // to elements k already excludes.
      for (std::size_t m = 0; m < mots; ++m) c += static_cast<std::size_t>(std::popcount(ligne[m] & ensemble[m]));
      liens[i] = c;
    }
    // Suppose k has no link to 1, 2 and 3, while 2 is linked to both 1 and 3. The counts are 1, 2,
    // 1, so element 2 goes, the others fall to 0, and the result for k is 1 + 2 = 3.
    for (;;) {
      std::size_t meilleur = 0, liensMax = 0;
      for (std::size_t i = 0; i < restes.size(); ++i)
        if (liens[i] > liensMax) {
          liensMax = liens[i];
          meilleur = i;
        }
      if (liensMax == 0) break;
      const std::size_t retire = restes[meilleur];
      // restes and liens are parallel lists, so the same position is erased from both. ensemble is
      // left alone because the counts are only lowered from here on.
      restes.erase(restes.begin() + static_cast<std::ptrdiff_t>(meilleur));
      liens.erase(liens.begin() + static_cast<std::ptrdiff_t>(meilleur));
      for (std::size_t i = 0; i < restes.size(); ++i)
        if ((unSens[restes[i] * mots + retire / 64] & bit(retire)) != 0) --liens[i];
    }
    // At least 1, since the element itself counts. ChargeRessource can therefore divide by it
    // without a zero coming from here.
    comptes.push_back(1 + static_cast<std::uint32_t>(restes.size()));
  }
  return comptes;
}
}  // namespace

// One count per part, in the order given. A link is read from the list of the first part of each
// pair, so the order of the pair matters to the caller of the lambda.
std::vector<std::uint32_t> SimultaneitesParties(ISourceCours& source, std::span<const std::uint32_t> parties) {
  return occupationSimultaneites(parties.size(), [&](std::size_t a, std::size_t b) {
    const auto la = source.PartiesLiees(parties[a]);
    return std::ranges::find(la, parties[b]) != la.end();
  });
}

namespace {
// The load of the resource's courses reached through the links: each course once (once over
// several calls when they share the list of the courses seen).
std::int64_t chargeTotal(ISourceCours& source, TMotSemaines semaines, std::uint8_t genre, std::uint32_t ressource,
                         std::uint8_t liens, bool placesSeules, std::vector<std::uint32_t>* dejaVus = nullptr) {
  std::int64_t total = 0;
  TypeEnsemblesParGenre liees;
  ParcourirRessourcesLiees(source, genre, ressource, liens, [&](const TRessourceLiee& r) {
    liees.Ajouter(r.Genre, r.Numero);
    return false;
  });
  std::vector<std::uint32_t> propres;
  // A list passed by the caller must be sorted by course number. It grows with the courses counted
  // here, so a later call with the same list skips them.
  std::vector<std::uint32_t>& vus = dejaVus != nullptr ? *dejaVus : propres;
  std::vector<ISourceCours::TRelationLue> tampon;
  for (std::uint8_t g = 0; g < NombreGenresMoteur; ++g)
    for (std::uint32_t n : liees.Ensembles[g])
      for (const ISourceCours::TRelationLue& lue : source.RelationsLuesDeRessource(g, n, tampon)) {
        const TRelationMoteur& rel = lue.Relation;
        TCoursMoteur c;
        if (!lue.Lue || (rel.Domaine & semaines) == 0 || !source.LireCours(rel.Cours, c)) continue;
        // A parent is left out whatever the options, so its time is not added to that of its
        // children.
        if (c.Parente == ParentePere || (placesSeules && !c.EstPlace())) continue;
        const auto it = std::ranges::lower_bound(vus, c.Numero);
        if (it != vus.end() && *it == c.Numero) continue;
        vus.insert(it, c.Numero);
        std::int64_t w = NombreSemainesMot(c.DomainePotentiel & semaines);
        // The total is in half weeks, to match the doubled week count ChargeRessource divides by.
        // Over 40 weeks, a course of Duree 4 on all of them adds 160, or 320 with
        // PeriodeSemaineAB; divided by 80 that is 2 or 4 places a week. A course with a single
        // week in common is doubled too.
        if (c.Periode == PeriodeSemaineAB || w == 1) w *= 2;
        total += w * c.Duree;
      }
  return total;
}
}  // namespace

// The load is a mean number of places per week over the weeks asked. With no week the denominator
// is 0, and it stays 0 through the additions.
TypeFraction ChargeRessource(ISourceCours& source, TMotSemaines semaines, std::uint8_t genre, std::uint32_t ressource,
                             bool placesSeules) {
  const std::int64_t deuxSemaines = 2 * std::int64_t{NombreSemainesMot(semaines)};
  // A room with its room group; a class or a group alone, its parts or components following
  // with their simultaneities; another resource with those sharing its timetable.
  std::uint8_t liens = LiensMembres | LiensClasse;
  if (genre == GenreMoteurSalle) liens = LiensGroupeDeSalles;
  if (genre == GenreMoteurClasse || genre == GenreMoteurGroupe) liens = 0;
  // Filled by the resource's own courses, then handed to a group's components so that a course
  // shared with the group is not added twice.
  std::vector<std::uint32_t> vus;
  TypeFraction charge =
      CreerFraction(chargeTotal(source, semaines, genre, ressource, liens, placesSeules, &vus), deuxSemaines);
  // Members that may run at the same time share the resource's time: each weighs its load
  // divided by the number of members that may run beside it.
  const auto ajouter = [&](std::uint8_t g, std::uint32_t n, std::uint32_t simultanes,
                           std::vector<std::uint32_t>* dejaVus) {
    // Links are set to 0 here: a member brings only its own courses, as those reached through its
    // class or group are already in the first total.
    const std::int64_t total = chargeTotal(source, semaines, g, n, 0, placesSeules, dejaVus);
    charge = AjouterFractions(charge, CreerFraction(total, deuxSemaines * simultanes));
  };
  if (genre == GenreMoteurClasse) {
    const auto parties = source.PartiesDeClasse(ressource);
    // Two parts with loads 6 and 4 that may run together each have a count of 2, and add 6/2 + 4/2
    // = 5 to the class.
    const std::vector<std::uint32_t> comptes = SimultaneitesParties(source, parties);
    // The part's own courses: the class's came above, a linked part's come with that part.
    for (std::size_t i = 0; i < parties.size(); ++i) ajouter(GenreMoteurPartie, parties[i], comptes[i], nullptr);
  } else if (genre == GenreMoteurGroupe) {
    // The components' own courses, each course once with the group's: two components may
    // run at the same time unless they share pupils.
    const auto composantes = source.ComposantesGroupe(ressource);
    const std::vector<TGenreNumeroMoteur> liste(composantes.begin(), composantes.end());
    const std::vector<std::uint32_t> comptes = occupationSimultaneites(liste.size(), [&](std::size_t a, std::size_t b) {
      return RessourcesLiees(source, liste[a].Genre, liste[a].Numero, liste[b].Genre, liste[b].Numero);
    });
    // The shared list makes the order of the components matter: a course held by two of them is
    // counted with the first, under that one's divisor.
    for (std::size_t i = 0; i < liste.size(); ++i) ajouter(liste[i].Genre, liste[i].Numero, comptes[i], &vus);
  }
  return charge;
}

namespace {
// The unavailable places of the resource: per place, the weeks asked of its unavailabilities
// (kinds 2 to 4, and 1 unless only the hard ones are asked).
void capaciteIndisponibilites(ISourceCours& source, ISourceDisponibilites* disponibilites, std::uint8_t genre,
                              std::uint32_t ressource, TMotSemaines semaines, bool duresSeules, std::uint32_t n,
                              std::vector<TMotSemaines>& parPlace) {
  // Sized before the early return below, so the caller can index every place even when there is no
  // unavailability to read.
  parPlace.assign(n, 0);
  std::uint8_t genreProprietaire = 0;
  std::uint32_t proprietaire = 0;
  // The unavailabilities are read from the owner found here, which may be another resource than
  // the one asked.
  if (disponibilites == nullptr || !ProprietaireDisponibilites(source, genre, ressource, genreProprietaire, proprietaire))
    return;
  std::vector<TDisponibiliteMoteur> liste;
  disponibilites->Disponibilites(genreProprietaire, proprietaire, liste);
  for (const TDisponibiliteMoteur& d : liste) {
    if (d.Genre == 0 || d.Genre > 4 || (duresSeules && d.Genre == 1)) continue;
    // Weeks are united per place, so overlapping unavailabilities count once. The bound on n cuts
    // a range that runs past the grid.
    for (std::uint32_t x = d.PremierePlace; x <= d.DernierePlace && x < n; ++x) parPlace[x] |= d.Semaines & semaines;
  }
}
}  // namespace

// Counts in place-weeks: every place of every week, less the unavailable ones, the free half-days
// and what lunch still needs. No course is read, so one result can serve for several states of the
// same resource's courses.
void CapaciteHorsCours(ISourceCours& source, ISourceDisponibilites* disponibilites,
                       const TParametresGrilleMoteur& parametres, TMotSemaines semaines, std::uint8_t genre,
                       std::uint32_t ressource, std::uint8_t options, TCapaciteHorsCours& resultat) {
  semaines &= MotAnnee;
  const TDimensionsGrille& g = parametres.Dimensions;
  const std::int64_t w = NombreSemainesMot(semaines), n = g.NombrePlaces;
  std::int64_t capacite = w * n;
  std::int64_t reserve = w * PlacesDemiJourneesLibres(parametres);
  std::vector<TMotSemaines> indisponibles;
  capaciteIndisponibilites(source, disponibilites, genre, ressource, semaines,
                           (options & CapaciteIndisponibilitesDures) != 0, g.NombrePlaces, indisponibles);
  // Per half-board day and week, its unavailable places of the midday window.
  std::array<std::array<std::uint32_t, 52>, MaxJoursGrille> midi{};
  for (std::uint32_t x = 0; x < g.NombrePlaces; ++x) {
    const TMotSemaines u = indisponibles[x];
    if (u == 0) continue;
    const std::int64_t nu = NombreSemainesMot(u);
    capacite -= nu;
    // Places are numbered day after day: with 10 places a day, place 23 is day 2, step 3, both
    // counted from 0.
    const std::uint32_t jour = x / g.PlacesParJour, pas = x % g.PlacesParJour;
    // Both ends of the midday window belong to it. The bound on MaxJoursGrille protects the
    // fixed-size midi table.
    if (parametres.AvecDemiPension && jour < MaxJoursGrille && parametres.JourDemiPension[jour] &&
        pas >= parametres.FinMatin && pas <= parametres.DebutApresMidi)
      PourChaqueSemaine(u, [&](std::int32_t s) { ++midi[jour][static_cast<std::size_t>(s - 1)]; });
    // An unavailable place of a free half-day has just left the capacity, so it must leave the
    // reserve too or it would be taken off twice. With 10 weeks and 20 places, 4 of them free, the
    // result is 200 - 40 = 160; if one of those 4 is unavailable all 10 weeks it is 190 - 30,
    // still 160.
    if (PlaceDansDemiJourneeLibre(parametres, x)) reserve -= nu;
  }
  // Each half-board day keeps its shortest lunch service free.
  if (parametres.AvecDemiPension) {
    const std::int64_t t = PlusCourtServiceDemiPension(parametres);
    for (std::uint32_t jour = 0; jour < g.NombreJours && jour < MaxJoursGrille; ++jour)
      if (parametres.JourDemiPension[jour])
        PourChaqueSemaine(semaines, [&](std::int32_t s) {
          const std::int64_t reste = t - midi[jour][static_cast<std::size_t>(s - 1)];
          // Only the part of the lunch service not already covered by unavailable places is taken
          // off. For a service of 3 places, 2 unavailable ones in the window cost 1 more, and 3 or
          // more cost nothing.
          if (reste >= 1) capacite -= reste;
        });
  }
  resultat.Semaines = w;
  resultat.Capacite = capacite - reserve;
  resultat.Places = g.NombrePlaces;
  // Cleared even without the option, so a result used before does not pass on old held places to
  // CapaciteSelonCours.
  resultat.Tenues.clear();
  if ((options & CapaciteAvecPlacesDesCours) != 0) {
    // One bit per place. A place is marked held as soon as it is unavailable in one of the weeks,
    // or lies in a free half-day.
    resultat.Tenues.assign((g.NombrePlaces + 63) / 64, 0);
    for (std::uint32_t x = 0; x < g.NombrePlaces; ++x)
      if (indisponibles[x] != 0 || PlaceDansDemiJourneeLibre(parametres, x))
        resultat.Tenues[x / 64] |= std::uint64_t{1} << (x % 64);
  }
}

namespace {
// The cousin search of one resource from no starting course (ParcourirCoursCousins), the
// callback in line: f changes no table, so the walk takes each resource's records as
// ParcourirCousinsDeRessourceEnLigne finds them with TablesFixes.
template <class F>
void capaciteCousinsEnLigne(ISourceCours& source, std::uint8_t genre, std::uint32_t ressource, std::uint8_t statuts,
                            TMotSemaines semaines, F& f) {
  // Course 0 stands for the absence of a starting course, as in CollecterCousinsDeRessource.
  TCoursMoteur depart;
  source.LireCours(0, depart);
  const TMotSemaines horsCours = semaines & ~depart.DomainePotentiel;
  TypeEnsemblesParGenre liees;
  ParcourirRessourcesLiees(source, genre, ressource,
                           static_cast<std::uint8_t>(cousinsLiens(genre, false) | LiensSansNombreSimultane),
                           [&](const TRessourceLiee& r) {
                             liees.Ajouter(r.Genre, r.Numero);
                             return false;
                           });
  for (std::uint8_t g : CousinsGenresParcourus)
    for (std::uint32_t n : liees.Ensembles[g])
      if (ParcourirCousinsDeRessourceEnLigne<true>(source, g, n, semaines, horsCours, statuts, f)) return;
}
}  // namespace

// The second step of the capacity. horsCours must come from CapaciteHorsCours with the same
// resource, weeks and options, because its week count is used here as the divisor.
TypeFraction CapaciteSelonCours(ISourceCours& source, TMotSemaines semaines, std::uint8_t genre, std::uint32_t ressource,
                                std::uint8_t options, const TCapaciteHorsCours& horsCours) {
  semaines &= MotAnnee;
  const std::int64_t w = horsCours.Semaines;
  std::int64_t capacite = horsCours.Capacite;
  // The places of its placed courses that the unavailabilities or the free half-days hold.
  // A held place is a bit, set by each placed cousin over it as the walk meets it: a course
  // met twice (through a part and its class) and two courses on one place set the same bits.
  // With no place held, none comes back and no walk is made.
  if ((options & CapaciteAvecPlacesDesCours) != 0 &&
      std::ranges::any_of(horsCours.Tenues, [](std::uint64_t mot) { return mot != 0; }) &&
      source.ExisteRessource(genre, ressource)) {
    const std::uint32_t n = horsCours.Places;
    std::vector<std::uint64_t> tenues(horsCours.Tenues.size(), 0);  // per place, a bit
    const auto tenir = [&](const TCousin& cousin) {
      TCoursMoteur c;
      source.LireCours(cousin.Cours, c);
      if (!CoursPlaceSurSemaines(c, cousin.Semaines)) return false;
      std::uint32_t p = c.Place;
      // A child's place is counted from its parent's: a child at 2 under a parent at 14 starts at
      // place 16.
      if (c.Parente == ParenteFils) {
        TCoursMoteur pere;
        source.LireCours(c.CoursPere, pere);
        p += pere.Place;
      }
      // The sum is made on 64 bits so that a large place plus the duration cannot wrap round, and
      // x < n keeps the bit index inside the table.
      for (std::uint32_t x = p; x < std::uint64_t{p} + c.Duree && x < n; ++x)
        tenues[x / 64] |= horsCours.Tenues[x / 64] & (std::uint64_t{1} << (x % 64));
      return false;
    };
    capaciteCousinsEnLigne(source, genre, ressource, StatutsEnseignement, semaines, tenir);
    std::int64_t places = 0;
    for (const std::uint64_t mot : tenues) places += std::popcount(mot);
    // A held place used by a course comes back for all the weeks, whatever weeks the course runs:
    // with 10 weeks, two such places add 20.
    capacite += w * places;
  }
  // Place-weeks divided by weeks give a capacity per week, the same unit as ChargeRessource. With
  // no week the denominator is 0.
  return CreerFraction(capacite, w);
}

TypeFraction CapaciteRessource(ISourceCours& source, ISourceDisponibilites* disponibilites,
                               const TParametresGrilleMoteur& parametres, TMotSemaines semaines, std::uint8_t genre,
                               std::uint32_t ressource, std::uint8_t options) {
  TCapaciteHorsCours horsCours;
  CapaciteHorsCours(source, disponibilites, parametres, semaines, genre, ressource, options, horsCours);
  return CapaciteSelonCours(source, semaines, genre, ressource, options, horsCours);
}

TMotSemaines SemainesDuTaux(const TParametresGrilleMoteur& parametres, TMotSemaines semaines) {
  semaines &= MotAnnee;
  // No week at all means the whole year. The excluded weeks are removed after this step, so the
  // result can still be empty when every week asked is excluded.
  if (semaines == 0) semaines = MotAnnee;
  return semaines & ~parametres.SemainesExclues;
}

// semaines is used as given, so it must already have gone through SemainesDuTaux, as
// TauxOccupation does, and match the weeks horsCours was made for.
std::int32_t TauxOccupationSelonCapacite(ISourceCours& source, std::uint8_t genre, std::uint32_t ressource,
                                         std::uint8_t options, TMotSemaines semaines,
                                         const TCapaciteHorsCours& horsCours) {
  const TypeFraction charge = ChargeRessource(source, semaines, genre, ressource, (options & ChargeCoursPlaces) != 0);
  TypeFraction capacite = CapaciteSelonCours(source, semaines, genre, ressource, options, horsCours);
  // A room that takes several courses at once offers its places that many times. The fraction may
  // no longer be reduced, which the division below puts right.
  if (genre == GenreMoteurSalle) capacite.Numerateur *= source.NombreSimultane(genre, ressource);
  const TypeFraction ratio = DiviserFractions(charge, capacite);
  // Reached when the capacity is nil or no week is left. The largest 32-bit value then stands for
  // a rate that cannot be expressed.
  if (ratio.Denominateur == 0) return 2147483647;
  // Multiplying before dividing keeps the percentage, which is cut and not rounded: a load of 14
  // for a capacity of 18 is 7/9, giving 700 / 9 = 77.
  return static_cast<std::int32_t>(100 * ratio.Numerateur / ratio.Denominateur);
}

std::int32_t TauxOccupation(ISourceCours& source, ISourceDisponibilites* disponibilites,
                            const TParametresGrilleMoteur& parametres, std::uint8_t genre, std::uint32_t ressource,
                            std::uint8_t options, TMotSemaines semaines) {
  semaines = SemainesDuTaux(parametres, semaines);
  TCapaciteHorsCours horsCours;
  CapaciteHorsCours(source, disponibilites, parametres, semaines, genre, ressource, options, horsCours);
  return TauxOccupationSelonCapacite(source, genre, ressource, options, semaines, horsCours);
}

std::int32_t TauxOccupationCourant(ISourceCours& source, ISourceDisponibilites* disponibilites,
                                   const TParametresGrilleMoteur& parametres, std::uint8_t genre) {
  // Options 0 count unplaced courses in the load and give back no held place; weeks 0 mean the
  // whole year less the excluded weeks.
  return TauxOccupation(source, disponibilites, parametres, genre, source.RessourceCourante(genre), 0, 0);
}

std::uint32_t OccupationMaxSalle(ISourceCours& source, std::uint32_t nombrePlaces, std::uint32_t salle,
                                 TMotSemaines semaines) {
  // The cells count the courses, whatever the room's occurrences.
  TZoKAnnuelRessource occupation(source, false, nombrePlaces);
  occupation.CompterToujours(true);
  occupation.RemplirCours(GenreMoteurSalle, salle, true, semaines, 0, false);
  // Stays 0 for a grid without places.
  std::uint32_t maximum = 0;
  for (std::uint32_t x = 0; x < nombrePlaces; ++x) maximum = std::max(maximum, occupation.ValeurCase(0, x));
  return maximum;
}

std::uint32_t OccupationMaxSalleCourante(ISourceCours& source, std::uint32_t nombrePlaces, TMotSemaines semaines) {
  return OccupationMaxSalle(source, nombrePlaces, source.RessourceCourante(GenreMoteurSalle), semaines);
}

// Whether a child is placed is judged on its parent, but the room and the weeks are looked for on
// the child itself. Room 0 and a course that cannot be read answer false.
bool CoursPlaceDansSalle(ISourceCours& source, std::uint32_t cours, std::uint32_t salle) {
  TCoursMoteur c;
  if (salle == 0 || !source.LireCours(cours, c)) return false;
  TCoursMoteur pere;
  if (c.Parente == ParenteFils) source.LireCours(c.CoursPere, pere);
  if (!(c.Parente == ParenteFils ? pere : c).EstPlace()) return false;
  for (std::uint32_t r : source.RelationsDuCours(cours)) {
    TRelationMoteur rel;
    // The relation and the course must share a week of the year: holding the room only in weeks
    // where the course does not run is not enough.
    if (source.LireRelation(r, rel) && rel.Genre == GenreMoteurSalle && rel.Ressource == salle &&
        (rel.Domaine & c.DomaineCours & MotAnnee) != 0)
      return true;
  }
  return false;
}

bool CoursPlaceDansSalle(ISourceCours& source, std::uint32_t cours) {
  return CoursPlaceDansSalle(source, cours, source.RessourceCourante(GenreMoteurSalle));
}

// Replaces a room by its room group in the extracted teaching courses that hold it, and returns
// how many replacements the facade accepted. Without a facade for the base nothing is done and the
// answer is 0.
std::uint32_t RetablirGroupesDeSalles(TContexteApplication& contexte, std::int32_t numeroBase, ISourceCours& source,
                                      std::span<const std::uint32_t> salles) {
  TEmploiDuTemps* facade = TEmploiDuTemps::Instance(contexte, numeroBase);
  if (facade == nullptr) return 0;
  std::uint32_t rendus = 0;
  for (std::uint32_t salle : salles) {
    const std::uint32_t groupe = source.GroupeDeSalle(salle);
    // Left alone are rooms that do not exist, rooms without a group, and rooms that already take
    // two or more courses at once.
    if (!source.ExisteRessource(GenreMoteurSalle, salle) || groupe == 0 ||
        source.NombreSimultane(GenreMoteurSalle, salle) >= 2)
      continue;
    // The relations first: the facade changes them.
    std::vector<TRelationMoteur> relations;
    for (std::uint32_t r : source.RelationsDeRessource(GenreMoteurSalle, salle)) {
      TRelationMoteur rel;
      TCoursMoteur c;
      if (!source.LireRelation(r, rel) || (rel.Domaine & MotAnnee) == 0 || !source.LireCours(rel.Cours, c)) continue;
      // Children are passed over; only parents and courses without parentage are changed.
      if (c.StatutCours == StatutEnseignement && c.EstExtrait && c.Parente != ParenteFils) relations.push_back(rel);
    }
    // The room is exchanged only on the relation's own weeks. An answer of 0 from the facade
    // counts as done, and any other is passed over without stopping the rest.
    for (const TRelationMoteur& rel : relations)
      if (ModifierRessourcesUnCours(*facade, rel.Cours, GenreMoteurSalle, {salle}, {groupe},
                                    DomaineDe(rel.Domaine & MotAnnee)) == 0)
        ++rendus;
  }
  return rendus;
}

// Files one duration d, with u places to the hour. For u = 4, d = 2 counts as at most half an
// hour; d = 6 counts as more than half an hour and more than one hour, with 4 added to the whole
// hours and 2 to the rest. A zero duration is not counted at all.
void AjouterDuree(TypeStatistiquesRessource& s, std::uint32_t d, std::uint32_t u) {
  if (d == 0) return;
  if (d <= u / 2) {
    ++s.NombreAuPlusDemiHeure;
  } else {
    // Counts both groups below, so it equals the sum of the durations of up to one hour and of
    // more than one hour filed here.
    ++s.NombrePlusDemiHeure;
    if (d <= u)
      ++s.NombreAuPlusUneHeure;
    else
      ++s.NombrePlusUneHeure;
  }
  ++s.Nombre;
  if (u != 0) {
    // Kept in places and not in hours, so that adding TotalReste gives back the sum of the
    // durations.
    s.TotalHeuresEntieres += u * (d / u);
    s.TotalReste += d % u;
  } else {
    s.TotalReste += d;
  }
}

// Weighted sum brought to a mean over the four weights, times 100. With PoidsA and PoidsB at 1,
// the others at 0, a total duration of 20 and MesureC at 10, it is 30 * 100 / 2 = 1500. Divisions
// are whole, so fractions are dropped.
std::uint32_t ScoreStatistiques(const TypeStatistiquesRessource& s, const TypePoidsStatistiques& p,
                                std::uint32_t placesParJour, std::uint32_t nombrePlaces) {
  std::uint32_t score = DureeTotale(s) * p.PoidsB + p.PoidsD * s.MesureF * s.NombreSemaines + p.PoidsC * s.NombreDemiJournees;
  if (p.MesureDParJour)
    score += (p.PoidsA * s.MesureD * placesParJour) / 2;
  else
    score += p.PoidsA * s.MesureC;
  std::uint32_t d = p.PoidsA + p.PoidsB + p.PoidsC + p.PoidsD;
  // With all weights at 0 every term above is 0 as well; the divisor 1 only prevents a division by
  // zero.
  if (d == 0) d = 1;
  score = (score * 100) / d;
  // Added after the scaling, so the weights do not reduce it. With MesureE at 25 over 10 weeks and
  // 50 places, the whole quotient 2 adds 100. At or below one per week nothing is added.
  if (p.AvecMesureE && s.NombreSemaines > 0 && s.MesureE > s.NombreSemaines)
    score += (s.MesureE / s.NombreSemaines) * nombrePlaces;
  return score;
}

}  // namespace brevanor
