// The walks over course-resource relations and the counts derived from them.
#include <algorithm>
#include <cstring>

#include "core/services/Qo.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TRCR = TypeRelationCoursRessource;
using TRel = TRelationCoursRessource;

// The position in this list is the genre number, since visitesTableRessource indexes it with the
// genre: genre 1 is looked up as "GROUPE". Reordering it would send relations to the wrong tables.
constexpr const char* visitesGenresRessources[NombreGenresRessources] = {"PROFESSEUR", "GROUPE", "CLASSE",
                                                                         "PARTIEDECLASSE", "SALLE"};

// Null is an ordinary answer here, and each caller has a fallback: one course at a time in
// visitesSimultane, the resource alone in the two searches for relatives.
IRessourcesRelations* visitesRessources(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return nullptr;
  return ServicesRelations(*base->Contexte(), base->GetNumero()).Ressources;
}

// The result is at least 1 even when the service answers 0, so the walks can test "more than 1" to
// decide whether relations are to be merged.
std::uint32_t visitesSimultane(TNetBase* base, std::uint8_t genre, std::uint32_t ressource) {
  IRessourcesRelations* r = visitesRessources(base);
  return r != nullptr ? std::max<std::uint32_t>(1, r->NombreSimultane(genre, ressource)) : 1;
}

// The bound is tested before the names are indexed, so a relation holding an unknown genre gives
// no table instead of a read past the array.
TNetGenre* visitesTableRessource(TNetBase* base, std::uint8_t genre) {
  return genre < NombreGenresRessources ? TableDuGenre(base, visitesGenresRessources[genre]) : nullptr;
}

// An empty set meets nothing, not even another empty set. A relation without weeks therefore fails
// this test and needs an option to be visited.
bool visitesRencontre(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) { return !(a & b).EstVide(); }

// Keeps the current record of a table and gives it back at the end of the scope.
class TPositionGardeeRelations {
 public:
  // A null table is accepted, so a walk can guard a table it did not get. The destructor tests the
  // same pointer, which keeps each push paired with one pop.
  explicit TPositionGardeeRelations(TNetGenre* table) : Table(table) {
    if (Table != nullptr) Table->EmpilerPosition();
  }
  ~TPositionGardeeRelations() {
    if (Table != nullptr) Table->DepilerPosition();
  }
  // A copy would pop a second time for a single push and unbalance the table's stack of positions.
  TPositionGardeeRelations(const TPositionGardeeRelations&) = delete;
  TPositionGardeeRelations& operator=(const TPositionGardeeRelations&) = delete;

 private:
  TNetGenre* Table;
};

// A table without a cursor counts as absent, so callers need only one null test before moving in
// it.
TNetGenre* visitesTableCours(TNetBase* base) {
  TNetGenre* t = TableDuGenre(base, "COURS");
  return t != nullptr && t->Curseur() != nullptr ? t : nullptr;
}

// The course walk: the relations of the resource in course order, merged per course for a
// resource that takes several courses at once.
bool visitesCoursDeRessource(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                             std::initializer_list<std::uint8_t> statuts, const TypeDomaineHebdomadaire& domaine,
                             TOptionsVisite options, const TRoutineVisiteCours& routine) {
  const bool ignorer = (options & VisiteIgnorerSemaines) != 0;
  const bool sansSemaines = (options & VisiteAussiSansSemaines) != 0;
  // With neither option set, an empty set of weeks can match no relation, so the walk ends before
  // any table is touched.
  if (!ignorer && !sansSemaines && domaine.EstVide()) return false;
  TNetGenre* relations = TRel::Table(base);
  if (relations == nullptr) return false;
  // Merging needs both a resource that takes more than one course at once and a caller that did
  // not ask for separate relations.
  const bool fusion = (options & VisiteSansFusion) == 0 && visitesSimultane(base, genre, ressource) > 1;
  TNetGenre* cours = visitesTableCours(base);
  // Both guards stand before the first move, so the caller gets its current relation and course
  // back on every way out, including the early return when the routine stops the walk.
  TPositionGardeeRelations gardeRelations(relations);
  TPositionGardeeRelations gardeCours(cours);
  // The numbers are collected before the first visit, so the routine may change relations while
  // the walk runs. The lambda below reads each one again and refuses a relation that can no longer
  // be read or now belongs to another resource.
  const std::vector<std::uint32_t> liste = TRel::RelationsDeRessource(base, genre, ressource);
  const auto lire = [&](std::uint32_t n, TRCR& a) {
    return TRel::Lire(base, n, a) && a.GenreRessource == genre && a.Ressource == ressource;
  };
  for (std::size_t i = 0; i < liste.size(); ++i) {
    TRCR a;
    if (!lire(liste[i], a)) continue;
    TInfosCoursRelation infos;
    // A relation whose course cannot be read is skipped like one with an unwanted status. An empty
    // list of statuses visits nothing.
    if (!LireInfosCoursRelation(base, a.Cours, infos) ||
        std::find(statuts.begin(), statuts.end(), infos.StatutCours) == statuts.end())
      continue;
    TVisiteCours visite{a.Cours, liste[i], a.DomaineRelation};
    // Merging looks only at neighbours, so it relies on the list being in course order. Relations
    // 7 and 9 of course 12 with weeks {3} and {5} give one visit: relation 7, weeks {3, 5}. An
    // unreadable neighbour ends the merge, and later relations of the same course then form a
    // visit of their own.
    if (fusion) {
      while (i + 1 < liste.size()) {
        TRCR suivante;
        if (!lire(liste[i + 1], suivante) || suivante.Cours != a.Cours) break;
        visite.Domaine = visite.Domaine | suivante.DomaineRelation;
        ++i;
      }
    }
    // The weeks are tested after the merge, so one relation that meets them is enough for the
    // whole course. The routine receives all the merged weeks, not just those inside the set asked
    // for.
    if (!ignorer && !visitesRencontre(visite.Domaine, domaine) && !(sansSemaines && visite.Domaine.EstVide())) continue;
    (void)relations->AllerA(visite.Relation);
    // The visited relation and course are made current so that the routine can read them from
    // their tables. For a merged visit the current relation is the first of the run.
    if (cours != nullptr) (void)cours->AllerA(visite.Cours);
    // True from the routine stops the walk and becomes its result. False therefore means the walk
    // was not stopped, which includes the case where nothing was visited.
    if (routine(visite)) return true;
  }
  return false;
}

// The resource walk over the relations given (index 4 order).
bool visitesRessourcesDuCours(TNetBase* base, const std::vector<std::uint32_t>& liste,
                              const TypeDomaineHebdomadaire& domaine, TOptionsVisite options,
                              const TRoutineVisiteRessource& routine) {
  const bool ignorer = (options & VisiteIgnorerSemaines) != 0;
  const bool sansSemaines = (options & VisiteAussiSansSemaines) != 0;
  // Same early end as in the course walk: without an option, no intersection with an empty set
  // could pass the test further down.
  if (!ignorer && !sansSemaines && domaine.EstVide()) return false;
  TNetGenre* relations = TRel::Table(base);
  if (relations == nullptr) return false;
  TPositionGardeeRelations gardeRelations(relations);
  TNetGenre* cours = visitesTableCours(base);
  for (std::size_t i = 0; i < liste.size(); ++i) {
    TRCR a;
    if (!TRel::Lire(base, liste[i], a)) continue;
    TNetGenre* table = visitesTableRessource(base, a.GenreRessource);
    // Relations whose genre has no table, or whose resource is no longer in it, are passed over,
    // so the routine is given only resources that exist.
    if (table == nullptr || !table->Existe(a.Ressource)) continue;
    TVisiteRessource visite;
    visite.Genre = a.GenreRessource;
    visite.Ressource = a.Ressource;
    visite.Relation = liste[i];
    visite.NombreSimultane = visitesSimultane(base, a.GenreRessource, a.Ressource);
    // Unlike the course walk, the weeks are cut to the set asked for, even under
    // VisiteIgnorerSemaines. A visit let through by an option can thus carry an empty set.
    visite.Domaine = a.DomaineRelation & domaine;
    // Only relations that share a week with the set are counted, so the number is 0 for a visit
    // that an option alone let through.
    visite.NombreRelations = visite.Domaine.EstVide() ? 0 : 1;
    // For a resource that takes several courses, relations with weeks {1}, {2} and {9} against the
    // set {1, 2} give one visit with weeks {1, 2} and a count of 2. The third is absorbed without
    // being counted.
    if ((options & VisiteSansFusion) == 0 && visite.NombreSimultane > 1) {
      while (i + 1 < liste.size()) {
        TRCR suivante;
        // The run ends at the first neighbour with another course, genre or resource, so the list
        // must keep the relations of one resource side by side for them to be merged.
        if (!TRel::Lire(base, liste[i + 1], suivante) || suivante.Cours != a.Cours ||
            suivante.GenreRessource != a.GenreRessource || suivante.Ressource != a.Ressource)
          break;
        const TypeDomaineHebdomadaire part = suivante.DomaineRelation & domaine;
        visite.Domaine = visite.Domaine | part;
        if (!part.EstVide()) ++visite.NombreRelations;
        ++i;
      }
    }
    // Either option lets an empty intersection through. With VisiteAussiSansSemaines that covers a
    // relation whose weeks all lie outside the set, not just a relation without weeks.
    if (!ignorer && !sansSemaines && visite.Domaine.EstVide()) continue;
    // This guard lives inside the loop because the table changes with the genre of each relation.
    // It is released before the next resource is handled.
    TPositionGardeeRelations gardeRessource(table);
    (void)table->AllerA(a.Ressource);
    // The walk itself does not move the course table; the guard undoes whatever move the routine
    // makes there before the next visit.
    TPositionGardeeRelations gardeCours(cours);
    if (routine(visite)) return true;
  }
  return false;
}

// The relations of a key in a course meeting the weeks, not excluded.
std::uint32_t visitesPremiere(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                              const TypeDomaineHebdomadaire& domaine, const std::vector<std::uint32_t>& exclues) {
  // The answer is the first acceptable number in the order of the list, and 0 when there is none,
  // which ChercherRelation relies on to tell success from failure.
  for (std::uint32_t n : TRel::RelationsDuCoursPourRessource(base, cours, genre, ressource, &domaine))
    if (std::find(exclues.begin(), exclues.end(), n) == exclues.end()) return n;
  return 0;
}

// The resource and its relatives (every option), each once.
std::vector<TGenreRessourceEtNumero> visitesApparentees(TNetBase* base, std::uint8_t genre, std::uint32_t ressource) {
  // The resource is put in before the service is asked, so it comes first and is present even when
  // there is no service.
  std::vector<TGenreRessourceEtNumero> liste{{genre, ressource}};
  if (IRessourcesRelations* r = visitesRessources(base)) {
    (void)r->ParcourirRessourcesLiees(genre, ressource, TOptionsRessourcesLiees{true, true, true},
                                      [&](std::uint8_t g, std::uint32_t n) {
                                        const TGenreRessourceEtNumero e{g, n};
                                        // A relative reached by two paths, or the resource
                                        // reported again, must be kept once, otherwise
                                        // CompterRessourceDansCours would count its relations
                                        // twice.
                                        if (std::find(liste.begin(), liste.end(), e) == liste.end()) liste.push_back(e);
                                        // False asks for the next relative; true would cut the
                                        // list short.
                                        return false;
                                      });
  }
  return liste;
}

// For each week of the set, the number of relations whose weeks within the set hold it; the
// largest.
std::uint32_t visitesMaximumParSemaine(TNetBase* base, const std::vector<std::uint32_t>& relations,
                                       const TypeDomaineHebdomadaire& domaine) {
  std::uint32_t maximum = 0;
  // Both bounds are included. Relations with weeks {1, 2} and {2, 3} over the set {1, 2, 3} give
  // 1, 2 and 1, so the answer is 2. An empty set or an empty list gives 0.
  for (std::int32_t semaine = PremiereSemaineAnnee; semaine <= DerniereSemaineAnnee; ++semaine) {
    if (!domaine.Contient(semaine)) continue;
    std::uint32_t n = 0;
    // The weeks of a relation are fetched again for each week of the set, so the cost grows with
    // the product of the two.
    for (std::uint32_t r : relations)
      if (TRel::GetDomaine(base, r).Contient(semaine)) ++n;
    maximum = std::max(maximum, n);
  }
  return maximum;
}

}  // namespace

bool TRelationCoursRessource::PourChaqueCoursDeRessourceSurDomaine(TNetBase* base, std::uint8_t genre,
                                                                   std::uint32_t ressource, std::uint8_t statut,
                                                                   const TypeDomaineHebdomadaire& domaine,
                                                                   TOptionsVisite options,
                                                                   const TRoutineVisiteCours& routine) {
  return visitesCoursDeRessource(base, genre, ressource, {statut}, domaine, options, routine);
}

bool TRelationCoursRessource::PourChaqueCoursDeRessourceDansStatuts(TNetBase* base, std::uint8_t genre,
                                                                    std::uint32_t ressource,
                                                                    std::initializer_list<std::uint8_t> statuts,
                                                                    const TypeDomaineHebdomadaire& domaine,
                                                                    TOptionsVisite options,
                                                                    const TRoutineVisiteCours& routine) {
  return visitesCoursDeRessource(base, genre, ressource, statuts, domaine, options, routine);
}

// VisiteIgnorerSemaines is removed from the options, so the weeks are tested whatever the caller
// passes; the other options still apply. With an empty set, only VisiteAussiSansSemaines can bring
// results.
std::vector<TVisiteCours> TRelationCoursRessource::CollecterCoursDeRessource(
    TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::initializer_list<std::uint8_t> statuts,
    const TypeDomaineHebdomadaire& domaine, TOptionsVisite options) {
  std::vector<TVisiteCours> visites;
  (void)visitesCoursDeRessource(base, genre, ressource, statuts, domaine, options & ~VisiteIgnorerSemaines,
                                [&](const TVisiteCours& v) {
                                  visites.push_back(v);
                                  // False keeps the walk going to the end, so the list is
                                  // complete.
                                  return false;
                                });
  return visites;
}

bool TRelationCoursRessource::PourChaqueRessourceDuCours(TNetBase* base, std::uint32_t cours,
                                                         const TypeDomaineHebdomadaire& domaine,
                                                         TOptionsVisite options,
                                                         const TRoutineVisiteRessource& routine) {
  std::vector<std::uint32_t> liste = RelationsDuCours(base, cours);
  // Relations without weeks are taken out beforehand, so VisiteAussiSansSemaines cannot bring them
  // back here. Removing them also keeps them from standing between relations to be merged.
  std::erase_if(liste, [&](std::uint32_t n) { return GetDomaine(base, n).EstVide(); });
  return visitesRessourcesDuCours(base, liste, domaine, options, routine);
}

bool TRelationCoursRessource::PourChaqueRessourceDuCoursDeGenre(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                                                const TypeDomaineHebdomadaire& domaine,
                                                                TOptionsVisite options,
                                                                const TRoutineVisiteRessource& routine) {
  // The list goes in unfiltered, unlike in the walk over all genres: a relation without weeks can
  // be visited here if an option allows it.
  return visitesRessourcesDuCours(base, RelationsDuCoursDeGenre(base, cours, genre), domaine, options, routine);
}

bool TRelationCoursRessource::PourChaqueRelationDuCours(TNetBase* base, std::uint32_t cours,
                                                        const TypeDomaineHebdomadaire& domaine,
                                                        const TRoutineVisiteRelation& routine) {
  TNetGenre* relations = Table(base);
  TPositionGardeeRelations garde(relations);
  for (std::uint32_t n : RelationsDuCoursSurDomaine(base, cours, domaine)) {
    TRCR a;
    // The list dates from before the first visit, so a relation that the routine has since deleted
    // or moved to another course is skipped.
    if (!Lire(base, n, a) || a.Cours != cours) continue;
    (void)relations->AllerA(n);
    if (routine(n)) return true;
  }
  return false;
}

bool TRelationCoursRessource::PourChaqueRelationDeRessourceDansCours(
    TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
    const TypeDomaineHebdomadaire& domaine,
    const std::function<bool(std::uint32_t, const TypeDomaineHebdomadaire&)>& routine) {
  for (std::uint32_t n : RelationsDuCoursPourRessource(base, cours, genre, ressource, &domaine)) {
    TRCR a;
    // The whole key is checked again because the routine may have changed the relations still
    // waiting in the list.
    if (!Lire(base, n, a) || a.Cours != cours || a.GenreRessource != genre || a.Ressource != ressource) continue;
    // The routine receives only the weeks shared with the set, and never an empty set. This walk
    // makes no relation current and keeps no position, so the routine must use the number it is
    // given.
    const TypeDomaineHebdomadaire semaines = a.DomaineRelation & domaine;
    if (semaines.EstVide()) continue;
    if (routine(n, semaines)) return true;
  }
  return false;
}

bool TRelationCoursRessource::PourChaqueFilsDuCoursPere(TNetBase* base, std::uint32_t pere, std::uint8_t genre,
                                                        std::uint32_t ressource, const TypeDomaineHebdomadaire& domaine,
                                                        const TRoutineVisiteRessource& routine) {
  TInfosCoursRelation infos;
  // Only a course whose Parente is 1 has its sons walked, the same value that
  // ParcourirRessourcesApparentees tests before going down to sons.
  if (domaine.EstVide() || !LireInfosCoursRelation(base, pere, infos) || infos.Parente != 1) return false;
  TNetGenre* relations = Table(base);
  if (relations == nullptr) return false;
  // The search below makes the relation it finds current, so positions are kept here to hide these
  // moves from the caller.
  TPositionGardeeRelations gardeRelations(relations);
  TPositionGardeeRelations gardeCours(visitesTableCours(base));
  TPositionGardeeRelations gardeRessource(visitesTableRessource(base, genre));
  for (std::uint32_t fils : CoursFilsRelation(base, pere)) {
    // The first false makes the search leave its find as the current relation, which Courante
    // reads right after. The second is false because each son is searched directly as a course.
    if (!ParcourirRessourcesApparentees(base, genre, ressource, fils, {}, false, false, false, false, domaine)) continue;
    const std::uint32_t trouvee = Courante(base);
    TRCR cle;
    if (!Lire(base, trouvee, cle)) continue;
    TVisiteRessource visite;
    // The key comes from the relation found, not from the arguments: the search also tries
    // relatives, so the visit may name another genre and resource than the ones asked for.
    visite.Genre = cle.GenreRessource;
    visite.Ressource = cle.Ressource;
    visite.Relation = trouvee;
    visite.NombreSimultane = visitesSimultane(base, cle.GenreRessource, cle.Ressource);
    bool depuis = false;
    // Counting starts at the relation found and leaves out those listed before it. With relations
    // 4, 6 and 8 and 6 found, only 6 and 8 can add to the count and the weeks, and each does so
    // only if it meets the set.
    for (std::uint32_t n : RelationsDuCoursPourRessource(base, cle.Cours, cle.GenreRessource, cle.Ressource)) {
      depuis = depuis || n == trouvee;
      TRCR a;
      if (depuis && Lire(base, n, a) && visitesRencontre(a.DomaineRelation, domaine)) {
        ++visite.NombreRelations;
        visite.Domaine = visite.Domaine | (a.DomaineRelation & domaine);
      }
    }
    if (routine(visite)) return true;
  }
  return false;
}

bool TRelationCoursRessource::ChercherRelation(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                               std::uint32_t cours, const TypeDomaineHebdomadaire& domaine,
                                               bool avecFils, const std::vector<std::uint32_t>& exclues,
                                               std::uint32_t& relation) {
  // The course itself has priority; sons are tried only when it gives nothing. The output is
  // overwritten in every case and is 0 on failure.
  relation = visitesPremiere(base, genre, ressource, cours, domaine, exclues);
  if (relation == 0 && avecFils) {
    for (std::uint32_t fils : CoursFilsRelation(base, cours)) {
      relation = visitesPremiere(base, genre, ressource, fils, domaine, exclues);
      if (relation != 0) break;
    }
  }
  return relation != 0;
}

bool TRelationCoursRessource::ParcourirRessourcesApparentees(TNetBase* base, std::uint8_t genre, std::uint32_t ressource,
                                                             std::uint32_t cours,
                                                             const std::vector<std::uint32_t>& exclues,
                                                             bool garderPosition, bool avecFils, bool etendu,
                                                             bool sansComposantes,
                                                             const TypeDomaineHebdomadaire& domaine) {
  TNetGenre* table = visitesTableRessource(base, genre);
  TInfosCoursRelation infos;
  if (table == nullptr || !table->Existe(ressource) || !LireInfosCoursRelation(base, cours, infos)) return false;
  TOptionsRessourcesLiees options;
  // In the extended search everything but a room asks for the class of a part. sansComposantes
  // drops the component parts for the other genres but not for a class: a group with it set gets
  // true then false, a class gets true and true.
  if (etendu) {
    options.ClasseDePartie = genre != GenreSalle;
    options.PartiesComposantesLiens = genre == GenreClasse || (genre != GenreSalle && !sansComposantes);
  } else {
    // In the narrow search only a part looks up to its class and only a class looks down to its
    // parts; for the other genres both options are off.
    options.ClasseDePartie = genre == GenrePartieDeClasse;
    options.PartiesComposantesLiens = genre == GenreClasse;
  }
  // For a parent course the sons replace the course: its own relations are not searched. On any
  // other course avecFils has no effect and the course itself is searched.
  const bool dansFils = avecFils && infos.Parente == 1;
  std::uint32_t trouvee = 0;
  // True stops the walk over relatives, so trouvee still holds the relation that matched when the
  // walk returns.
  const auto chercher = [&](std::uint8_t g, std::uint32_t n) {
    if (!dansFils) return ChercherRelation(base, g, n, cours, domaine, false, exclues, trouvee);
    for (std::uint32_t fils : CoursFilsRelation(base, cours))
      if (ChercherRelation(base, g, n, fils, domaine, false, exclues, trouvee)) return true;
    return false;
  };
  bool trouve = false;
  if (IRessourcesRelations* r = visitesRessources(base)) {
    trouve = r->ParcourirRessourcesLiees(genre, ressource, options, chercher);
  } else {
    trouve = chercher(genre, ressource);
  }
  // No guard is used here because the new position is part of the result:
  // PourChaqueFilsDuCoursPere reads it. With garderPosition the caller learns only whether
  // something was found.
  if (trouve && !garderPosition) (void)Table(base)->AllerA(trouvee);
  return trouve;
}

std::uint32_t TRelationCoursRessource::NombreRessourcesDuCoursDeGenre(TNetBase* base, std::uint32_t cours,
                                                                      std::uint8_t genre,
                                                                      const TypeDomaineHebdomadaire& domaine) {
  return NombreRessourcesDuCoursDeGenreSurDomaine(base, cours, genre, domaine);
}

std::uint32_t TRelationCoursRessource::NombreMaximalParSemaine(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                                               const TypeDomaineHebdomadaire& domaine) {
  // This is the peak of a single week, not the number of relations: two rooms used in alternate
  // weeks count as 1.
  return visitesMaximumParSemaine(base, RelationsDuCoursDeGenre(base, cours, genre), domaine);
}

std::uint32_t TRelationCoursRessource::CompterRessourceDansCours(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                                                 std::uint32_t ressource, bool apparentees,
                                                                 const TypeDomaineHebdomadaire& domaine) {
  if (domaine.EstVide()) return 0;
  std::vector<std::uint32_t> relations;
  const std::vector<TGenreRessourceEtNumero> ressources =
      apparentees ? visitesApparentees(base, genre, ressource) : std::vector<TGenreRessourceEtNumero>{{genre, ressource}};
  // The relations of all relatives are pooled before the weeks are counted, so relatives present
  // in the same week add up. A part and its class both in week 4 give 2; one in week 4 and the
  // other in week 5 give 1.
  for (const TGenreRessourceEtNumero& r : ressources) {
    const std::vector<std::uint32_t> d = RelationsDuCoursPourRessource(base, cours, r.Genre, r.Numero, &domaine);
    relations.insert(relations.end(), d.begin(), d.end());
  }
  return visitesMaximumParSemaine(base, relations, domaine);
}

TypeDomaineHebdomadaire TRelationCoursRessource::DomaineRessourceDansCours(TNetBase* base, std::uint32_t cours,
                                                                           std::uint8_t genre, std::uint32_t ressource,
                                                                           const TypeDomaineHebdomadaire& domaine) {
  TypeDomaineHebdomadaire d;
  // The union of the weeks of each relation, cut to the set asked for. It stays empty when the
  // resource has no relation in the course.
  for (std::uint32_t n : RelationsDuCoursPourRessource(base, cours, genre, ressource)) d = d | (GetDomaine(base, n) & domaine);
  return d;
}

std::uint32_t TRelationCoursRessource::RangRelation(TNetBase* base, std::uint32_t relation,
                                                    const TypeDomaineHebdomadaire& domaine) {
  TRCR r;
  if (!Lire(base, relation, r) || !visitesRencontre(r.DomaineRelation, domaine)) return 0;
  std::uint32_t rang = 0;
  // Ranks start at 1 and count only relations of the same key that meet the weeks. With 5, 8 and
  // 11 on one key and 8 outside the weeks, 11 has rank 2. Rank 0 means the relation is unreadable
  // or outside the weeks.
  for (std::uint32_t n : RelationsDuCoursPourRessource(base, r.Cours, r.GenreRessource, r.Ressource, &domaine)) {
    ++rang;
    if (n == relation) return rang;
  }
  return 0;
}

bool TRelationCoursRessource::CoursAvecRessourceObligatoire(TNetBase* base, std::uint32_t cours,
                                                            const TypeDomaineHebdomadaire& domaine) {
  // One relation with the flag set, among those the week filter keeps, is enough; a course without
  // relations answers false.
  for (std::uint32_t n : RelationsDuCoursSurDomaine(base, cours, domaine)) {
    TRCR a;
    if (Lire(base, n, a) && a.RessourceObligatoire != 0) return true;
  }
  return false;
}

bool TRelationCoursRessource::ProfesseursDisjoints(TNetBase* base, std::uint32_t cours,
                                                   const TypeDomaineHebdomadaire& domaine) {
  TypeDomaineHebdomadaire vues;
  for (std::uint32_t n : RelationsDuCoursDeGenre(base, cours, GenreProfesseur)) {
    const TypeDomaineHebdomadaire d = GetDomaine(base, n) & domaine;
    // Each relation is compared with the weeks gathered so far: {1, 2} then {3} passes, {1, 2}
    // then {2} fails. The test goes by relation, so one teacher present twice in the same week
    // also fails. A relation outside the set adds nothing and cannot fail.
    if (visitesRencontre(vues, d)) return false;
    vues = vues | d;
  }
  return true;
}

}  // namespace brevanor
