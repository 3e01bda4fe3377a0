// The applicable precisions of a relation and the smaller counts and tests over a course's
// relations.
#include <algorithm>
#include <initializer_list>
#include <limits>
#include <set>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/TableGenre.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/ServicesRelations.h"
#include "netbase/NetBase.h"

namespace brevanor {

namespace {

using TRCR = TypeRelationCoursRessource;
using TRel = TRelationCoursRessource;

// Gives null without a base or a context, so the callers test it before they ask for a none value.
IReferencesEmploiDuTemps* comptesReferences(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr
             ? ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).References
             : nullptr;
}


// Over the periods of the course's calendar, the number of relations of the genres on each
// period's weeks: the largest, or the smallest; without period 0 for the largest, the largest
// unsigned value for the smallest.
std::uint32_t comptesParPeriode(TNetBase* base, std::uint32_t cours, std::initializer_list<std::uint8_t> genres,
                                bool maximum) {
  ICalendriersEmploiDuTemps* calendriers = base != nullptr && base->Contexte() != nullptr
                                               ? ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).Calendriers
                                               : nullptr;
  // Neutral start of the fold: the first period's count can only raise the 0 or lower the maximum,
  // so no flag for a first turn is needed. A missing calendar service returns the same value as a
  // calendar without periods.
  std::uint32_t resultat = maximum ? 0u : std::numeric_limits<std::uint32_t>::max();
  if (calendriers == nullptr) return resultat;
  for (const TypeDomaineHebdomadaire& semaines : calendriers->SemainesDesPeriodes(TCours::GetCalendrier(base, cours))) {
    std::uint32_t n = 0;
    // The genres are added up inside one period before the periods are compared. With 2 classes
    // and 1 part in the first period and 1 class and 3 parts in the second, the sums are 3 and 4:
    // the largest is 4, the smallest 3.
    for (const std::uint8_t genre : genres) n += TRel::NombreRessourcesDuCoursDeGenre(base, cours, genre, semaines);
    resultat = maximum ? std::max(resultat, n) : std::min(resultat, n);
  }
  return resultat;
}

// Chooses which of three parallel fields the shared helpers work on. The switches over it have no
// default, so a value added here needs its own case in each of them, or it ends in a null table
// name and a 0 result.
enum class PrecisionRelation { Matiere, Ponderation, Alternance };

// The name serves both to check that a record exists and to find the table to move, so it must
// match the genre under which the table is registered.
const char* comptesGenrePrecision(PrecisionRelation p) {
  switch (p) {
    case PrecisionRelation::Matiere: return "MATIERE";
    case PrecisionRelation::Ponderation: return "PONDERATION";
    case PrecisionRelation::Alternance: return "ALTERNANCE";
  }
  return nullptr;
}

// The relation's own value when it is a teacher's, not the none value, differs from the
// course's (for the subject) and exists; 0 otherwise.
std::uint32_t comptesPropre(TNetBase* base, const TRCR& r, const TypeCours& c, PrecisionRelation p) {
  if (r.GenreRessource != GenreProfesseur) return 0;
  IReferencesEmploiDuTemps* refs = comptesReferences(base);
  // aucun and duCours stay 0 where a case does not set them. The weighting has no none value of
  // its own here and is filtered by the tests on 0 and on existence alone.
  std::uint32_t v = 0, aucun = 0, duCours = 0;
  switch (p) {
    case PrecisionRelation::Matiere:
      v = r.Matiere, aucun = refs != nullptr ? refs->MatiereVide() : 0, duCours = c.Matiere;
      // With subject 12 on both the course and the relation, the relation has nothing of its own;
      // with 15 on the relation, 15 goes on to the tests below. The weighting and the alternance
      // skip this comparison, so a value equal to the course's still counts as the relation's own.
      if (v == duCours) return 0;
      break;
    case PrecisionRelation::Ponderation: v = r.Ponderation; break;
    case PrecisionRelation::Alternance: v = r.Alternance, aucun = refs != nullptr ? refs->AlternanceVide() : 0; break;
  }
  // The existence test makes a number whose record is gone count as no value, which sends
  // comptesApplicable back to the course. Without the references service aucun is 0, and a none
  // value is then no longer told apart from a real one.
  return v != aucun && v != 0 && ExisteDansGenre(base, comptesGenrePrecision(p), v) ? v : 0;
}

// The relation's own value wins and the course's is the fallback. The course's value is returned
// as stored, with no check of existence, so it can be 0 or a none value. An unreadable relation or
// course also gives 0.
std::uint32_t comptesApplicable(TNetBase* base, std::uint32_t relation, PrecisionRelation p) {
  TRCR r;
  TypeCours c;
  if (!TRel::Lire(base, relation, r) || !TCours::Lire(base, r.Cours, c)) return 0;
  if (const std::uint32_t propre = comptesPropre(base, r, c, p)) return propre;
  switch (p) {
    case PrecisionRelation::Matiere: return c.Matiere;
    case PrecisionRelation::Ponderation: return c.Ponderation;
    case PrecisionRelation::Alternance: return c.Alternance;
  }
  return 0;
}

// False covers an unreadable relation or course as well as a value inherited from the course.
// comptesApplicable can therefore return a number for a relation for which this says false.
bool comptesPropreDe(TNetBase* base, std::uint32_t relation, PrecisionRelation p) {
  TRCR r;
  TypeCours c;
  return TRel::Lire(base, relation, r) && TCours::Lire(base, r.Cours, c) && comptesPropre(base, r, c, p) != 0;
}

// Moves the course table first, then the table of the precision, and restores neither. The result
// speaks for the course alone: true means the course is current, even when the second table could
// not be moved.
bool comptesAllerA(TNetBase* base, std::uint32_t relation, PrecisionRelation p) {
  const std::uint32_t cours = TRel::GetNumeroCours(base, relation);
  TNetGenre* tc = TCours::Table(base);
  if (tc == nullptr || !tc->AllerA(cours)) return false;
  // A table that is absent or has no cursor is passed over, because there is no position to set in
  // it.
  if (TNetGenre* t = TableDuGenre(base, comptesGenrePrecision(p)); t != nullptr && t->Curseur() != nullptr)
    (void)t->AllerA(comptesApplicable(base, relation, p));
  return true;
}

// The N-th relation of the teacher in the current course, on every week, made current; then
// as for that relation.
bool comptesAllerADuProfesseur(TNetBase* base, std::uint32_t professeur, std::uint32_t rang, PrecisionRelation p) {
  // The course comes from the course table's current position, which the caller must have set.
  // comptesAllerA may move that table afterwards, so the number is taken before anything moves.
  const std::uint32_t cours = TCours::Courant(base);
  if (cours == 0 || !TRel::AllerANiemeRelation(base, GenreProfesseur, professeur, cours,
                                               TypeDomaineHebdomadaire::AnneeEntiere(), rang))
    return false;
  // Courante is read only after AllerANiemeRelation has succeeded; before that it would still name
  // the previously current relation.
  return comptesAllerA(base, TRel::Courante(base), p);
}

// Works in two passes: the numbers that match are collected with a separate cursor, then each one
// is made current and handed to the routine. The scan is over before the routine first runs, so
// relations it adds are not visited and changes it makes cannot disturb the scan.
template <typename Filtre>
bool comptesPourChaque(TNetBase* base, Filtre filtre, const TRoutineVisiteRelation& routine) {
  TNetGenre* t = TRel::Table(base);
  if (t == nullptr) return false;
  std::vector<std::uint32_t> liste;
  TypeCurseurQo curseur;
  TypeQo::OuvrirCurseurAuDebut(curseur, t->Curseur(), 1);
  const void* article = nullptr;
  while (TypeQo::CurseurArticle(curseur, article))
    if (filtre(*static_cast<const TRCR*>(article))) liste.push_back(curseur.Numero);
  // The routine sees its relation as the current one, so the caller's position is put aside here
  // and brought back after the loop. A stop asked for by the routine leaves only the loop and
  // still reaches the restoring call.
  t->EmpilerPosition();
  bool arret = false;
  for (std::uint32_t n : liste) {
    TRCR a;
    // Read and filtered again because an earlier call of the routine may have changed the table.
    // If 4, 7 and 9 were collected and the call for 4 gives 7 another subject, 7 is skipped and 9
    // still visited.
    if (!TRel::Lire(base, n, a) || !filtre(a) || !t->AllerA(n)) continue;
    // True from the routine ends the walk and becomes the result. False therefore means that no
    // call asked to stop, which includes the case where nothing matched.
    if ((arret = routine(n))) break;
  }
  t->DepilerPosition();
  return arret;
}

// The relations of the course kept by the flags.
std::vector<TRCR> comptesRelations(TNetBase* base, std::uint32_t cours, bool tous, bool aussiSansSemaines,
                                   const TypeDomaineHebdomadaire& domaine) {
  std::vector<TRCR> liste;
  for (std::uint32_t n : TRel::RelationsDuCours(base, cours)) {
    TRCR a;
    if (!TRel::Lire(base, n, a)) continue;
    // aussiSansSemaines admits only relations whose own weeks are empty, not those whose weeks
    // miss the domain. For a domain of weeks 1 to 10, a relation on weeks 20 to 30 is dropped with
    // or without that flag, while one with no weeks is kept with it. With an empty domain and both
    // flags false nothing is kept.
    if (tous || !(a.DomaineRelation & domaine).EstVide() || (aussiSansSemaines && a.DomaineRelation.EstVide()))
      liste.push_back(a);
  }
  return liste;
}

using TEnsemblesParGenre = std::set<std::uint32_t>[NombreGenresRessources];

// Adds to the sets without clearing them, so the caller passes fresh ones. Order and repeated
// attachments disappear in the sets, and the test on the genre keeps an unknown one from indexing
// past the array.
void comptesEnsembles(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& domaine,
                      TEnsemblesParGenre& ensembles) {
  for (const TRCR& a : comptesRelations(base, cours, false, false, domaine))
    if (a.GenreRessource < NombreGenresRessources) ensembles[a.GenreRessource].insert(a.Ressource);
}

// The result can be null, and the two callers differ then: CoursPartagentRessource falls back to
// comparing the resources themselves, PourChaqueClasseDuCours leaves the class parts out.
IRessourcesRelations* comptesRessources(TNetBase* base) {
  return base != nullptr && base->Contexte() != nullptr ? ServicesRelations(*base->Contexte(), base->GetNumero()).Ressources
                                                         : nullptr;
}

}  // namespace

bool TRelationCoursRessource::AMatierePropre(TNetBase* base, std::uint32_t relation) {
  return comptesPropreDe(base, relation, PrecisionRelation::Matiere);
}
bool TRelationCoursRessource::APonderationPropre(TNetBase* base, std::uint32_t relation) {
  return comptesPropreDe(base, relation, PrecisionRelation::Ponderation);
}
bool TRelationCoursRessource::AAlternancePropre(TNetBase* base, std::uint32_t relation) {
  return comptesPropreDe(base, relation, PrecisionRelation::Alternance);
}
// Unlike AMatierePropre, this also answers for relations that inherit: with 12 on the course and
// nothing of its own on the relation, it gives 12.
std::uint32_t TRelationCoursRessource::MatiereDeRelation(TNetBase* base, std::uint32_t relation) {
  return comptesApplicable(base, relation, PrecisionRelation::Matiere);
}
std::uint32_t TRelationCoursRessource::PonderationDeRelation(TNetBase* base, std::uint32_t relation) {
  return comptesApplicable(base, relation, PrecisionRelation::Ponderation);
}
std::uint32_t TRelationCoursRessource::AlternanceDeRelation(TNetBase* base, std::uint32_t relation) {
  return comptesApplicable(base, relation, PrecisionRelation::Alternance);
}
bool TRelationCoursRessource::AllerAMatiereDeRelation(TNetBase* base, std::uint32_t relation) {
  return comptesAllerA(base, relation, PrecisionRelation::Matiere);
}
bool TRelationCoursRessource::AllerAPonderationDeRelation(TNetBase* base, std::uint32_t relation) {
  return comptesAllerA(base, relation, PrecisionRelation::Ponderation);
}
bool TRelationCoursRessource::AllerAAlternanceDeRelation(TNetBase* base, std::uint32_t relation) {
  return comptesAllerA(base, relation, PrecisionRelation::Alternance);
}

// Depends on the relation table's position and leaves it alone; the course and subject tables are
// the ones moved.
bool TRelationCoursRessource::AllerAMatiereDeRelationCourante(TNetBase* base) {
  return comptesAllerA(base, Courante(base), PrecisionRelation::Matiere);
}
bool TRelationCoursRessource::AllerAPonderationDeRelationCourante(TNetBase* base) {
  return comptesAllerA(base, Courante(base), PrecisionRelation::Ponderation);
}
bool TRelationCoursRessource::AllerAAlternanceDeRelationCourante(TNetBase* base) {
  return comptesAllerA(base, Courante(base), PrecisionRelation::Alternance);
}
bool TRelationCoursRessource::AllerAMatiereDuProfesseur(TNetBase* base, std::uint32_t professeur, std::uint32_t rang) {
  return comptesAllerADuProfesseur(base, professeur, rang, PrecisionRelation::Matiere);
}
bool TRelationCoursRessource::AllerAPonderationDuProfesseur(TNetBase* base, std::uint32_t professeur,
                                                            std::uint32_t rang) {
  return comptesAllerADuProfesseur(base, professeur, rang, PrecisionRelation::Ponderation);
}

// Compares the field stored in the relation, not the applicable value. A relation that holds 0 and
// takes subject 12 from its course is not visited for 12, although MatiereDeRelation gives 12 for
// it.
bool TRelationCoursRessource::PourChaqueRelationDeMatiere(TNetBase* base, std::uint32_t matiere,
                                                          const TRoutineVisiteRelation& routine) {
  return comptesPourChaque(base, [&](const TRCR& a) { return a.Matiere == matiere; }, routine);
}
bool TRelationCoursRessource::PourChaqueRelationDePonderation(TNetBase* base, std::uint32_t ponderation,
                                                              const TRoutineVisiteRelation& routine) {
  return comptesPourChaque(base, [&](const TRCR& a) { return a.Ponderation == ponderation; }, routine);
}
bool TRelationCoursRessource::PourChaqueRelationDAlternance(TNetBase* base, std::uint32_t alternance,
                                                            const TRoutineVisiteRelation& routine) {
  return comptesPourChaque(base, [&](const TRCR& a) { return a.Alternance == alternance; }, routine);
}

std::string TRelationCoursRessource::NomGroupeDuProfesseurUnique(TNetBase* base, std::uint32_t cours,
                                                                 const TypeDomaineHebdomadaire& domaine) {
  const std::vector<std::uint32_t> profs = RelationsDuCoursDeGenreSurDomaine(base, cours, GenreProfesseur, domaine);
  // An empty name has several meanings: no teacher on these weeks, more than one, or a single
  // teacher without a group name.
  return profs.size() == 1 ? GetNomGroupe(base, profs[0]) : std::string();
}

std::uint32_t TRelationCoursRessource::NombreRessourcesDuCoursHorsGroupes(TNetBase* base, std::uint32_t cours,
                                                                          const TypeDomaineHebdomadaire& domaine,
                                                                          bool avecGroupes) {
  // Counts relations, not distinct resources: a resource attached by two relations that both touch
  // the domain counts twice.
  std::uint32_t n = 0;
  for (const TRCR& a : comptesRelations(base, cours, false, false, domaine))
    if (avecGroupes || a.GenreRessource != GenreGroupe) ++n;
  return n;
}

bool TRelationCoursRessource::SansClasseNiPartie(TNetBase* base, std::uint32_t cours,
                                                 const TypeDomaineHebdomadaire& domaine) {
  // A course with no relation on these weeks also gives true, since nothing contradicts it.
  for (const TRCR& a : comptesRelations(base, cours, false, false, domaine))
    if (a.GenreRessource == GenreClasse || a.GenreRessource == GenrePartieDeClasse) return false;
  return true;
}

bool TRelationCoursRessource::RessourcePresenteSurToutLeCours(TNetBase* base, std::uint8_t genre,
                                                              std::uint32_t ressource, std::uint32_t cours,
                                                              const TypeDomaineHebdomadaire& domaine) {
  // The weeks to cover are the course's potential ones cut to the domain. With potential weeks 1
  // to 20 and a domain of 10 to 30, they are 10 to 20: a relation on 5 to 20 passes, one on 10 to
  // 15 does not. One relation has to cover them alone; two relations on 10 to 15 and 16 to 20 are
  // not added together.
  const TypeDomaineHebdomadaire potentiel = TCours::GetDomainePotentiel(base, cours) & domaine;
  for (std::uint32_t n : RelationsDuCoursPourRessource(base, cours, genre, ressource, &domaine))
    if ((GetDomaine(base, n) & domaine) == potentiel) return true;
  return false;
}

bool TRelationCoursRessource::RessourcesPresentesSurToutLeCours(TNetBase* base, std::uint32_t cours,
                                                                const TypeDomaineHebdomadaire& domaine) {
  // Relations that do not touch the domain at all are filtered out before the test, so they cannot
  // make it fail, and a course left with none gives true. One that touches it only in part makes
  // the result false.
  const TypeDomaineHebdomadaire potentiel = TCours::GetDomainePotentiel(base, cours) & domaine;
  for (const TRCR& a : comptesRelations(base, cours, false, false, domaine))
    if (!((a.DomaineRelation & domaine) == potentiel)) return false;
  return true;
}

void TRelationCoursRessource::RelationsParGenre(TNetBase* base, std::uint32_t cours, bool tous, bool aussiSansSemaines,
                                                const TypeDomaineHebdomadaire& domaine,
                                                std::vector<std::uint32_t> (&parGenre)[NombreGenresRessources]) {
  // Keeps the same relations as comptesRelations but delivers their numbers, so a change to the
  // rule has to be made in both places. The numbers are appended: what the caller's vectors
  // already hold stays.
  for (std::uint32_t n : RelationsDuCours(base, cours)) {
    TRCR a;
    if (!Lire(base, n, a) || a.GenreRessource >= NombreGenresRessources) continue;
    if (tous || !(a.DomaineRelation & domaine).EstVide() || (aussiSansSemaines && a.DomaineRelation.EstVide()))
      parGenre[a.GenreRessource].push_back(n);
  }
}

void TRelationCoursRessource::RessourcesParGenre(TNetBase* base, std::uint32_t cours, bool tous,
                                                 bool aussiSansSemaines, const TypeDomaineHebdomadaire& domaine,
                                                 std::vector<std::uint32_t> (&parGenre)[NombreGenresRessources],
                                                 bool repetitions) {
  for (const TRCR& a : comptesRelations(base, cours, tous, aussiSansSemaines, domaine)) {
    if (a.GenreRessource >= NombreGenresRessources) continue;
    std::vector<std::uint32_t>& v = parGenre[a.GenreRessource];
    // The binary search needs each vector sorted on entry, empty or ascending, and inserting at
    // the place found keeps it so. Adding 5 to 3, 8 gives 3, 5, 8; a second 5 is dropped, or gives
    // 3, 5, 5, 8 with repetitions.
    const auto it = std::lower_bound(v.begin(), v.end(), a.Ressource);
    if (repetitions || it == v.end() || *it != a.Ressource) v.insert(it, a.Ressource);
  }
}

bool TRelationCoursRessource::CoursOntMemesRessources(TNetBase* base, std::uint32_t coursA, std::uint32_t coursB,
                                                      const TypeDomaineHebdomadaire& domaine) {
  TEnsemblesParGenre a, b;
  // An empty domain stands for each course's own potential weeks, so two courses held on different
  // weeks can still be found equal. CoursPartagentRessource has no such rule: there an empty
  // domain leaves both sets empty and the answer is false.
  comptesEnsembles(base, coursA, domaine.EstVide() ? TCours::GetDomainePotentiel(base, coursA) : domaine, a);
  comptesEnsembles(base, coursB, domaine.EstVide() ? TCours::GetDomainePotentiel(base, coursB) : domaine, b);
  // Sets are compared genre by genre, so how many relations attach a resource, and on which weeks
  // of the domain, plays no part.
  for (std::uint8_t g = 0; g < NombreGenresRessources; ++g)
    if (a[g] != b[g]) return false;
  return true;
}

bool TRelationCoursRessource::CoursPartagentRessource(TNetBase* base, std::uint32_t coursA, std::uint32_t coursB,
                                                      std::uint8_t genres, const TypeDomaineHebdomadaire& domaine) {
  TEnsemblesParGenre a, b;
  comptesEnsembles(base, coursA, domaine, a);
  comptesEnsembles(base, coursB, domaine, b);
  IRessourcesRelations* r = comptesRessources(base);
  // The walk over linked resources chooses the genre it passes in, hence the bound test before b
  // is indexed.
  const auto dansB = [&](std::uint8_t g, std::uint32_t n) { return g < NombreGenresRessources && b[g].count(n) > 0; };
  for (std::uint8_t g = 0; g < NombreGenresRessources; ++g) {
    // Bit g of the mask selects genre g: a mask of 5, binary 101, tests genres 0 and 2 and skips
    // genre 1.
    if ((genres >> g & 1u) == 0) continue;
    for (std::uint32_t n : a[g]) {
      // Only the first course's resources are widened to their linked ones; each is then looked up
      // in the second course's sets as they are. Without the service, the same genre and number
      // must be on both courses.
      if (r != nullptr ? r->ParcourirRessourcesLiees(g, n, TOptionsRessourcesLiees{true, true, true}, dansB) : dansB(g, n))
        return true;
    }
  }
  return false;
}

std::uint32_t TRelationCoursRessource::NombreFilsAvecRessource(TNetBase* base, std::uint32_t cours, std::uint8_t genre,
                                                               std::uint32_t ressource,
                                                               const TypeDomaineHebdomadaire& domaine) {
  // Courses of another status count 0 without a walk over their children.
  if (TCours::GetStatut(base, cours) != SC_EnseignementNormal) return 0;
  std::uint32_t n = 0;
  (void)PourChaqueFilsDuCoursPere(base, cours, genre, ressource, domaine, [&](const TVisiteRessource&) {
    ++n;
    // False lets the walk go on, so the count covers each visit; true would stop it at the first.
    return false;
  });
  return n;
}

bool TRelationCoursRessource::RessourceDansPlusieursCoursPlaces(TNetBase* base, std::uint8_t statut,
                                                                std::uint8_t genre, std::uint32_t ressource,
                                                                const TypeDomaineHebdomadaire& domaine) {
  std::uint32_t places = 0;
  return PourChaqueCoursDeRessourceSurDomaine(base, genre, ressource, statut, domaine, OptionsVisiteAucune,
                                              [&](const TVisiteCours& v) {
                                                TypeCours c;
                                                // Relies on the order of the states: those from
                                                // EC_Impose to EC_Pose, both included, count as
                                                // placed.
                                                if (TCours::Lire(base, v.Cours, c) && c.Etat >= EC_Impose &&
                                                    c.Etat <= EC_Pose)
                                                  ++places;
                                                // The second placed course settles the answer, so
                                                // the walk stops there and its stop result is
                                                // returned.
                                                return places >= 2;
                                              });
}

bool TRelationCoursRessource::PourChaqueClasseDuCours(TNetBase* base, std::uint32_t cours,
                                                      const TypeDomaineHebdomadaire& domaine,
                                                      const std::function<bool(std::uint32_t)>& routine) {
  if (domaine.EstVide()) return false;
  // The set makes each class visited once, in ascending number, however it is attached. A course
  // with class 7, one part of class 7 and one part of class 4 gives 4, then 7.
  std::set<std::uint32_t> classes;
  IRessourcesRelations* r = comptesRessources(base);
  for (const TRCR& a : comptesRelations(base, cours, false, false, domaine)) {
    if (a.GenreRessource == GenreClasse) classes.insert(a.Ressource);
    if (a.GenreRessource == GenrePartieDeClasse && r != nullptr) {
      TOptionsRessourcesLiees options;
      options.ClasseDePartie = true;
      (void)r->ParcourirRessourcesLiees(a.GenreRessource, a.Ressource, options, [&](std::uint8_t g, std::uint32_t n) {
        if (g == GenreClasse) classes.insert(n);
        // False keeps the walk going through the remaining linked resources; the classes met are
        // gathered on the way.
        return false;
      });
    }
  }
  TNetGenre* t = TableDuGenre(base, "CLASSE");
  // Each class is made current for the routine, so the position is saved before the loop and
  // restored after it, also when the routine stops early. Without the table the routine still
  // receives the numbers.
  if (t != nullptr) t->EmpilerPosition();
  bool arret = false;
  for (std::uint32_t c : classes) {
    if (t != nullptr) (void)t->AllerA(c);
    if ((arret = routine(c))) break;
  }
  if (t != nullptr) t->DepilerPosition();
  return arret;
}

// Class parts are added to the classes as they are counted, not brought back to their class as
// PourChaqueClasseDuCours does.
std::uint32_t TRelationCoursRessource::MaximumClassesParPeriode(TNetBase* base, std::uint32_t cours) {
  return comptesParPeriode(base, cours, {GenreClasse, GenrePartieDeClasse}, true);
}

// Without a period the result is 4294967295, which a caller has to rule out before using it as a
// count.
std::uint32_t TRelationCoursRessource::MinimumClassesParPeriode(TNetBase* base, std::uint32_t cours) {
  return comptesParPeriode(base, cours, {GenreClasse, GenrePartieDeClasse}, false);
}

std::uint32_t TRelationCoursRessource::MaximumPartiesParPeriode(TNetBase* base, std::uint32_t cours) {
  return comptesParPeriode(base, cours, {GenrePartieDeClasse}, true);
}

std::uint32_t TRelationCoursRessource::MaximumProfesseursParPeriode(TNetBase* base, std::uint32_t cours) {
  return comptesParPeriode(base, cours, {GenreProfesseur}, true);
}

std::uint32_t TRelationCoursRessource::MinimumProfesseursParPeriode(TNetBase* base, std::uint32_t cours) {
  return comptesParPeriode(base, cours, {GenreProfesseur}, false);
}

}  // namespace brevanor
