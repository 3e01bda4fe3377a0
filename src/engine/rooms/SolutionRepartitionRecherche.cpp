// One distribution of a room group: preparation, the passes, evaluation of the candidate
// rooms, assignment, occupations and eviction.
#include <algorithm>
#include <utility>

#include "engine/rooms/GroupesSalles.h"
#include "engine/rooms/RepartiteurSalles.h"
#include "engine/rooms/SolutionRepartition.h"

namespace brevanor {

namespace {

// Bits outside MotAnnee are masked off first, so every domain built here holds only weeks of the
// year.
TypeDomaineHebdomadaire srpDomaine(TMotSemaines m) { return DomaineDe(m & MotAnnee); }

std::int32_t srpNombre(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::NombreSemaines(d); }

// The places a course occupies: from its place to its place + duration - 1.
std::pair<std::int64_t, std::int64_t> srpPlaces(const TCoursMoteur& c) {
  // The second value is one past the last place: place 10 with duration 3 gives {10, 13}, and
  // loops with p < fin visit 10, 11 and 12. The sum is made in 64 bits.
  return {c.Place, static_cast<std::int64_t>(c.Place) + c.Duree};
}

}  // namespace

TSolutionRepartition::TSolutionRepartition(ISourceCours& cours, ISourceRepartitionSalles& source, std::uint32_t groupe,
                                           std::vector<std::uint32_t>& aRepartir,
                                           const std::vector<std::uint32_t>& fixes,
                                           const std::vector<std::uint32_t>& salles,
                                           const TypeDomaineHebdomadaire& semaines, IPatienceRepartition* patience)
    : Cours(cours),
      Source(source),
      Grille(source.Grille()),
      Groupe(groupe),
      ARepartir(aRepartir),
      RelationsFixes(fixes),
      Salles(salles),
      ARepartirEnsemble(aRepartir.begin(), aRepartir.end()),
      Fixes(fixes.begin(), fixes.end()),
      Patience(patience),
      NombreSallesBase(static_cast<std::uint32_t>(cours.RessourcesDuGenre(GenreMoteurSalle).size())) {
  std::sort(RelationsFixes.begin(), RelationsFixes.end());
  // Both steps are used as divisors in BonusProximite, so a zero or negative value is raised to 1.
  if (Grille.PasParJour <= 0) Grille.PasParJour = 1;
  if (Grille.PasParHeure <= 0) Grille.PasParHeure = 1;
  Subst.Domaine = TypeDomaineHebdomadaire::AnneeEntiere();
  for (std::uint32_t r : ARepartir) {
    const TRelationLue& l = Lue(r);
    const TypeDomaineHebdomadaire d = srpDomaine(l.Cours.DomaineCours) & semaines & srpDomaine(l.Relation.Domaine);
    DomainesARepartir[r] = d;
    // A relation that already names a room is marked with Groupe, which makes ABesoinDeSalle
    // report it as still to be placed. One whose resource is Groupe itself keeps replacement 0,
    // and ABesoinDeSalle covers that case separately.
    if (l.Relation.Ressource != Groupe) Subst.DefinirRemplacant(r, d, Groupe);
  }
  // Fixed relations get a domain but no replacement, so the week-by-week lookups fall back on
  // their own room.
  for (std::uint32_t r : RelationsFixes) {
    const TRelationLue& l = Lue(r);
    DomainesARepartir[r] = srpDomaine(l.Cours.DomaineCours) & semaines & srpDomaine(l.Relation.Domaine);
  }
}

// Reads the relation and its course on the first request and then serves the stored copy, so later
// changes in the source are not seen by this object.
const TSolutionRepartition::TRelationLue& TSolutionRepartition::Lue(std::uint32_t relation) {
  auto [it, nouveau] = Lues.try_emplace(relation);
  if (nouveau) {
    (void)Cours.LireRelation(relation, it->second.Relation);
    (void)Cours.LireCours(it->second.Relation.Cours, it->second.Cours);
  }
  return it->second;
}

// A relation the constructor was not given has no weeks at all, which makes callers skip it.
TypeDomaineHebdomadaire TSolutionRepartition::SemainesDe(std::uint32_t relation) const {
  const auto it = DomainesARepartir.find(relation);
  return it == DomainesARepartir.end() ? TypeDomaineHebdomadaire{} : it->second;
}

std::uint32_t TSolutionRepartition::SubstitutionSur(std::uint32_t relation, const TypeDomaineHebdomadaire& semaines) const {
  return Subst.RemplacantSurDomaine(relation, semaines);
}

// Week 1 is stored at index 0. The result 0 means that no replacement is set for that week, or
// that the week is outside 1 to 52; callers then fall back on the relation's own resource.
std::uint32_t TSolutionRepartition::SubstitutionEn(std::uint32_t relation, std::int32_t semaine) const {
  const auto it = Subst.ParRelation.find(relation);
  if (it == Subst.ParRelation.end() || semaine < 1 || semaine > 52) return 0;
  return it->second[static_cast<std::size_t>(semaine - 1)];
}

bool TSolutionRepartition::Multiple(std::uint32_t salle) {
  auto [it, nouveau] = Simultanes.try_emplace(salle, 1);
  if (nouveau) it->second = Cours.NombreSimultane(GenreMoteurSalle, salle);
  return it->second > 1;
}

bool TSolutionRepartition::EstCandidate(std::uint32_t salle) const {
  return std::find(Salles.begin(), Salles.end(), salle) != Salles.end();
}

bool TSolutionRepartition::ToutesLesSemaines(std::uint32_t relation) {
  return Lue(relation).Cours.Periode == PeriodeSemaineAB;
}

std::int64_t TSolutionRepartition::RessourcePrioritaireDe(std::uint32_t relation) const {
  const auto it = RessourcesPrioritaires.find(relation);
  return it == RessourcesPrioritaires.end() ? 0 : it->second;
}

// Hands over the table and leaves an empty one covering the whole year. The Groupe marks set by
// the constructor leave with it and are not rebuilt.
TSubstitutionRessources TSolutionRepartition::ExtraireSubstitutions() {
  TSubstitutionRessources sortie = std::move(Subst);
  Subst = TSubstitutionRessources{};
  Subst.Domaine = TypeDomaineHebdomadaire::AnneeEntiere();
  return sortie;
}

// Preparation.

void TSolutionRepartition::Preparer(std::uint8_t genre, const std::vector<std::uint32_t>& liste,
                                    const TypeDomaineHebdomadaire& semaines) {
  SaturationsPerimees = true;
  GenrePriorite = genre;
  ListePriorite = liste;
  // Must be emptied before the ranking loop: RessourcePrioritaireDejaPrise reads this map to see
  // what other relations of the same course have already taken.
  RessourcesPrioritaires.clear();
  Source.TraiterMessages();
  const std::int64_t n = static_cast<std::int64_t>(ARepartir.size());
  std::vector<std::pair<std::int64_t, std::uint32_t>> ordre;
  for (std::uint32_t r : ARepartir) {
    const std::int64_t p = RessourcePrioritaire(r, semaines);
    // Stored at once, so that the next relation of the same course passes over this resource.
    RessourcesPrioritaires[r] = p;
    std::int64_t k = n;
    if (p != TLots::CleAucune) {
      const auto it = std::find(ListePriorite.begin(), ListePriorite.end(), static_cast<std::uint32_t>(p));
      if (it != ListePriorite.end()) k = it - ListePriorite.begin();
    }
    const TRelationLue& l = Lue(r);
    const std::int64_t effectif = std::min<std::int64_t>(Source.Effectif(l.Relation.Cours, semaines), 999);
    // Rank decides first, then the larger headcount. Rank 0 with 30 people gives 970, rank 0 with
    // 25 gives 975, rank 1 with 30 gives 1970. The cap of 999 keeps a large headcount from
    // crossing into the rank before it.
    std::int64_t cle = (k + 1) * 1000 - effectif;
    // Relations whose resource is Groupe itself are moved back by a full block: with n = 4, 970
    // becomes 5970. As long as list positions do not exceed n, they all sort after the others.
    if (l.Relation.Ressource == Groupe) cle += (n + 1) * 1000;
    ordre.emplace_back(cle, r);
  }
  // Fixed relations choose after those to distribute, so they only get priority resources that are
  // left over within their course.
  for (std::uint32_t r : RelationsFixes) RessourcesPrioritaires[r] = RessourcePrioritaire(r, semaines);
  std::sort(ordre.begin(), ordre.end());
  // This order also matters for evictions: in a room with several simultaneous places, Echanger
  // walks the list from its end, so the relations ranked last lose their room first.
  for (std::size_t i = 0; i < ordre.size(); ++i) ARepartir[i] = ordre[i].second;
  // Comes after the ranking because the lots take their key from RessourcesPrioritaires and are
  // filled in the sorted order.
  ConstruireLots(semaines);

  SemainesDeQuinzaine = {};
  for (const TypeDomaineHebdomadaire& p : Source.Periodes()) {
    const TypeDomaineHebdomadaire semainesP = p & TypeDomaineHebdomadaire::AnneeEntiere();
    if (semainesP.EstVide()) continue;
    // Only a period lying wholly within one fortnight half is added. If SemainesQ1 holds 1, 3, 5
    // and SemainesQ2 holds 2, 4, 6, the period {3, 5} is kept and {3, 4} is not.
    if ((semainesP - Grille.SemainesQ1).EstVide() || (semainesP - Grille.SemainesQ2).EstVide())
      SemainesDeQuinzaine = SemainesDeQuinzaine | semainesP;
  }
}

// Gathers the resources of the priority kind that the course uses in these weeks, then returns the
// first one not yet taken by a similar relation. With resources 5, 8, 9 and a priority list of
// {8}, the order tried is 8, 5, 9.
std::int64_t TSolutionRepartition::RessourcePrioritaire(std::uint32_t relation, const TypeDomaineHebdomadaire& semaines) {
  std::set<std::uint32_t> s;
  for (std::uint32_t x : Cours.RelationsDuCours(Lue(relation).Relation.Cours)) {
    TRelationMoteur lue;
    if (Cours.LireRelation(x, lue) && lue.Genre == GenrePriorite && !(srpDomaine(lue.Domaine) & semaines).EstVide())
      s.insert(lue.Ressource);
  }
  for (std::uint32_t q : ListePriorite) {
    // The erase both tests membership and removes the resource, so the second loop does not try it
    // again.
    if (s.erase(q) == 0) continue;
    if (!RessourcePrioritaireDejaPrise(relation, q, semaines)) return q;
  }
  for (std::uint32_t q : s)
    if (!RessourcePrioritaireDejaPrise(relation, q, semaines)) return q;
  return TLots::CleAucune;
}

// A resource counts as taken when another relation of the same course, with the same kind and
// resource and active in these weeks, already has it as its priority. Two identical room requests
// in one course thus end up with different priority resources.
bool TSolutionRepartition::RessourcePrioritaireDejaPrise(std::uint32_t relation, std::uint32_t ressource,
                                                         const TypeDomaineHebdomadaire& semaines) {
  const TRelationMoteur moi = Lue(relation).Relation;
  for (std::uint32_t x : Cours.RelationsDuCours(moi.Cours)) {
    if (x == relation) continue;
    TRelationMoteur lue;
    if (!Cours.LireRelation(x, lue) || lue.Genre != moi.Genre || lue.Ressource != moi.Ressource) continue;
    if ((srpDomaine(lue.Domaine) & semaines).EstVide()) continue;
    const auto it = RessourcesPrioritaires.find(x);
    if (it != RessourcesPrioritaires.end() && it->second == static_cast<std::int64_t>(ressource)) return true;
  }
  return false;
}

void TSolutionRepartition::ConstruireLots(const TypeDomaineHebdomadaire& semaines) {
  Lots.emplace(Grille.PasParJour, Grille.PauseMatin, Grille.PauseApresMidi);
  const auto ajouter = [&](std::uint32_t r, bool aRepartir) {
    const TCoursMoteur& c = Lue(r).Cours;
    Lots->Ajouter(r, RessourcesPrioritaires[r], static_cast<std::int32_t>(c.Place), static_cast<std::int32_t>(c.Duree),
                  srpDomaine(c.DomaineCours) & semaines, aRepartir);
  };
  for (std::uint32_t r : ARepartir) ajouter(r, true);
  for (std::uint32_t r : RelationsFixes) ajouter(r, false);
}

// The passes.

std::int32_t TSolutionRepartition::DifficulteDe(const TLots::TypeLot& lot) {
  // The first function tells Difficulte which relations are already served: one real room must
  // hold over all the lot's weeks, so 0, RemplacantsDivers and Groupe do not count.
  return Difficulte(
      lot,
      [&](std::uint32_t r) {
        const std::uint32_t s = SubstitutionSur(r, lot.Semaines);
        return s != 0 && s != TSubstitutionRessources::RemplacantsDivers && s != Groupe;
      },
      [&](std::uint32_t r) { return static_cast<std::int32_t>(Lue(r).Cours.Duree); });
}

// Rebuilds the occupation counts from the current replacements and forgets past evictions. It has
// to run before any evaluation, since the saturations are derived from these counts.
void TSolutionRepartition::Initialiser(const TypeDomaineHebdomadaire& semaines) {
  Evictions.clear();
  const std::size_t places = static_cast<std::size_t>(std::max(Grille.PlacesParSemaine, 0));
  // Clearing before the resize drops the counters of an earlier search; a resize alone would keep
  // them.
  Occupations.clear();
  Occupations.resize(places);
  OccupationsFixes.assign(places, {});
  for (std::uint32_t r : ARepartir) MettreAJourOccupation(r, semaines, +1, false);
  for (std::uint32_t r : RelationsFixes) MettreAJourOccupation(r, semaines, +1, true);
}

// Runs passes over the lots until one completes without a failed assignment. Each pass may narrow
// t, and the result is the set of weeks that remains, empty when the search gave up.
TypeDomaineHebdomadaire TSolutionRepartition::Chercher(const TypeDomaineHebdomadaire& semaines,
                                                       bool semainesIndependantes) {
  TypeDomaineHebdomadaire t = semaines;
  SemainesIndependantes = semainesIndependantes;
  Initialiser(semaines);
  if (Patience != nullptr) Patience->Demarrer(0, static_cast<std::int32_t>(ARepartir.size()));
  while (!t.EstVide()) {
    // Difficulties are frozen for the length of one sort, which keeps the comparison consistent,
    // and are rebuilt on the next pass because assignments and evictions change them.
    std::map<const TLots::TypeLot*, std::int32_t> difficultes;
    const auto difficulte = [&](const TLots::TypeLot& l) {
      auto [it, nouveau] = difficultes.try_emplace(&l, 0);
      if (nouveau) it->second = DifficulteDe(l);
      return it->second;
    };
    const std::vector<std::int32_t> ordre = Lots->Trier([&](const TLots::TypeLot& a, const TLots::TypeLot& b) {
      return ComparerLots(a, difficulte(a), b, difficulte(b), ListePriorite);
    });
    bool quitte = false;
    for (std::int32_t i : ordre) {
      const TLots::TypeLot lot = Lots->Lot(i);
      // Computed again rather than taken from the sort, since lots handled earlier in this pass
      // may have served some of these relations. Zero means nothing is left to place.
      const std::int32_t d = DifficulteDe(lot);
      if (d == 0) continue;
      // One room for the whole lot is tried only when the difficulty equals its span, for example
      // Debut 4, Fin 10 and difficulty 6. Otherwise, or if that fails, the relations are placed
      // one by one.
      if (lot.Relations.size() >= 2 && lot.Fin - lot.Debut == d && PlacerLot(lot, t)) continue;
      if (!PlacerRelations(lot.Relations, t)) {
        // An assignment failed, often because it evicted another relation, so the order is stale
        // and a new pass must begin with whatever weeks t still holds.
        quitte = true;
        break;
      }
    }
    if (!quitte) return t;
  }
  return t;
}

// Places all non-fixed relations of the lot in one room. The first loop only rehearses the
// narrowing of the weeks, so a room that leaves no common week is refused before anything is
// assigned.
bool TSolutionRepartition::PlacerLot(const TLots::TypeLot& lot, TypeDomaineHebdomadaire& t) {
  TypeChoix choix = EvaluerLot(lot, t);
  TypeDomaineHebdomadaire v = t;
  for (std::uint32_t q : lot.Relations) {
    if (v.EstVide()) break;
    if (!EstFixe(q)) v = v & Restreindre(q, t, choix.Semaines);
  }
  if (v.EstVide()) return false;
  bool ok = true;
  for (std::uint32_t q : lot.Relations) {
    if (!ok) break;
    if (!EstFixe(q)) ok = Affecter(q, choix, t);
  }
  // On failure t is set back to the rehearsed weeks, replacing whatever the interrupted
  // assignments left in it.
  if (!ok) t = v;
  return ok;
}

bool TSolutionRepartition::PlacerRelations(const std::vector<std::uint32_t>& relations, TypeDomaineHebdomadaire& t) {
  for (std::uint32_t r : relations) {
    if (!ABesoinDeSalle(r, t)) continue;
    // Evaluated for each relation in turn, because the previous assignment changed the occupation
    // counts.
    TypeChoix choix = EvaluerRelation(r, t & SemainesDe(r));
    if (!Affecter(r, choix, t)) return false;
  }
  return true;
}

bool TSolutionRepartition::ABesoinDeSalle(std::uint32_t relation, const TypeDomaineHebdomadaire& t) {
  const TypeDomaineHebdomadaire y = t & SemainesDe(relation);
  if (y.EstVide()) return false;
  const std::uint32_t s = SubstitutionSur(relation, y);
  // Groupe marks a relation that is waiting for a room or was evicted. Without any replacement,
  // only a relation to distribute needs one; a fixed relation keeps its own.
  return (s == 0 && EstARepartir(relation)) || s == Groupe;
}

// Evaluation.

std::vector<TSolutionRepartition::TypeValeurSalle> TSolutionRepartition::ValeursInitiales(
    const TypeDomaineHebdomadaire& y) const {
  // The values run parallel to Salles: index k in one is index k in the other, which Choisir and
  // BonusProximite rely on.
  std::vector<TypeValeurSalle> valeurs(Salles.size());
  for (TypeValeurSalle& v : valeurs) v.SemainesLibres = y;
  return valeurs;
}

TSolutionRepartition::TypeChoix TSolutionRepartition::Choisir(std::vector<TypeValeurSalle>& valeurs) const {
  const std::int32_t i = ChoisirSalle(valeurs);
  // No acceptable room gives a choice without weeks, which sends Affecter to Echanger.
  if (i < 0) return {};
  return {Salles[static_cast<std::size_t>(i)], valeurs[static_cast<std::size_t>(i)].SemainesLibres};
}

TSolutionRepartition::TypeChoix TSolutionRepartition::EvaluerRelation(std::uint32_t relation,
                                                                      const TypeDomaineHebdomadaire& y) {
  if (SaturationsPerimees) RecalculerSaturations();
  std::vector<TypeValeurSalle> valeurs = ValeursInitiales(y);
  EvaluerSalles(relation, y, valeurs);
  if (RessourcePrioritaireDe(relation) != TLots::CleAucune) {
    const TCoursMoteur& c = Lue(relation).Cours;
    BonusProximite(0, static_cast<std::int32_t>(c.Place), static_cast<std::int32_t>(c.Duree), y, valeurs);
  }
  return Choisir(valeurs);
}

// All relations of the lot add to the same values, each over its own weeks, so the chosen room is
// judged against the lot as a whole.
TSolutionRepartition::TypeChoix TSolutionRepartition::EvaluerLot(const TLots::TypeLot& lot,
                                                                 const TypeDomaineHebdomadaire& y) {
  if (SaturationsPerimees) RecalculerSaturations();
  std::vector<TypeValeurSalle> valeurs = ValeursInitiales(y);
  for (std::uint32_t q : lot.Relations) {
    const TypeDomaineHebdomadaire yq = y & SemainesDe(q);
    if (!yq.EstVide()) EvaluerSalles(q, yq, valeurs);
  }
  if (lot.Cle != TLots::CleAucune) BonusProximite(lot.Jour, lot.Debut, lot.Fin - lot.Debut, y, valeurs);
  return Choisir(valeurs);
}

// Adds one relation's view of each candidate room to the values: weeks still free, weeks that
// cannot be obtained, and the crowding caused by other relations. Requires up-to-date Saturations.
void TSolutionRepartition::EvaluerSalles(std::uint32_t relation, const TypeDomaineHebdomadaire& y,
                                         std::vector<TypeValeurSalle>& valeurs) {
  const TRelationLue moi = Lue(relation);
  const auto [debut, fin] = srpPlaces(moi.Cours);
  const auto eviction = Evictions.find(relation);
  const std::uint32_t t = SubstitutionSur(relation, y);
  for (std::size_t k = 0; k < Salles.size(); ++k) {
    const std::uint32_t s = Salles[k];
    TypeValeurSalle& v = valeurs[k];
    // Weeks in which this relation was already evicted from the room are blocked, so two relations
    // do not keep taking it back from each other.
    if (eviction != Evictions.end()) {
      const auto it = eviction->second.find(s);
      if (it != eviction->second.end()) v.SemainesBloquees = v.SemainesBloquees | (y & it->second);
    }
    // A fixed relation cannot move, so within a lot it rules out every room but its own.
    if (EstFixe(relation) && s != moi.Relation.Ressource) v.SemainesBloquees = v.SemainesBloquees | y;
    v.SemainesLibres = v.SemainesLibres - v.SemainesBloquees;
    // A relation that already holds another room over these weeks does not find this one free.
    if (t != Groupe && t != 0 && t != s) v.SemainesLibres = v.SemainesLibres - y;
    const bool multiple = Multiple(s);
    TypeDomaineHebdomadaire acc;
    const auto f = Saturations.find(s);
    const bool sansEntree = f == Saturations.end() || f->second.empty();
    if (!sansEntree)
      for (const auto& [x, semainesX] : f->second) {
        const TypeDomaineHebdomadaire xs = y & semainesX;
        if (xs.EstVide()) continue;
        // The entry under the relation's own number gives the weeks in which the room is full at
        // one of its places; entries of other relations only measure demand.
        if (x == relation) {
          v.SemainesLibres = v.SemainesLibres - xs;
          TypeDomaineHebdomadaire u;
          for (std::int64_t p = debut; p < fin; ++p)
            if (p >= 0 && static_cast<std::size_t>(p) < OccupationsFixes.size()) {
              const auto& fixes = OccupationsFixes[static_cast<std::size_t>(p)];
              const auto it = fixes.find(s);
              if (it != fixes.end()) u = u | it->second;
            }
          // In a room for a single course, a week held by a fixed relation is lost for good, since
          // Echanger evicts only relations to distribute.
          if (!multiple) v.SemainesBloquees = v.SemainesBloquees | (xs & u);
          if (multiple) acc = acc | (y - u);
        } else {
          // Crowding is weeks times duration: 3 shared weeks with a course of duration 2 add 6. If
          // that course has already been evicted once, the 3 weeks are also added to Evictions.
          v.Encombrement += srpNombre(xs) * static_cast<std::int32_t>(Lue(x).Cours.Duree);
          if (Evictions.count(x) != 0) v.Evictions += srpNombre(xs);
        }
      }
    // A room with no saturation entry is open in every week; without this, the next step would
    // block all of y.
    if (sansEntree && multiple) acc = y;
    if (multiple) v.SemainesBloquees = v.SemainesBloquees | (y - acc);
    if (!SemainesIndependantes)
      AppliquerSemainesPartenaires(v, y, [&](std::int32_t w) { return Source.SemainePartenaire(w); });
  }
}

// Favours rooms that the day's other relations already use right before or after this slot. The
// start may be counted within the day or from the start of the week: with 10 steps per day, 27
// becomes day 2, step 7.
void TSolutionRepartition::BonusProximite(std::int32_t jourBase, std::int32_t debut, std::int32_t longueur,
                                          const TypeDomaineHebdomadaire& y, std::vector<TypeValeurSalle>& valeurs) {
  const std::int32_t pas = debut % Grille.PasParJour;
  const std::int32_t jour = jourBase + debut / Grille.PasParJour;
  for (std::uint32_t autre : Lots->RelationsDuJour(jour, y)) {
    const TRelationLue& l = Lue(autre);
    const std::int32_t g = static_cast<std::int32_t>(l.Cours.Place) % Grille.PasParJour;
    const std::int32_t dy = static_cast<std::int32_t>(l.Cours.Duree);
    std::uint32_t salle = SubstitutionSur(autre, y);
    // Without a replacement the relation's own resource is the room in use.
    if (salle == 0) salle = l.Relation.Ressource;
    if (salle == 0 || salle == TSubstitutionRessources::RemplacantsDivers || salle == Groupe) continue;
    const auto it = std::find(Salles.begin(), Salles.end(), salle);
    if (it == Salles.end()) continue;
    std::int32_t ecart = 0;
    if (g + dy <= pas)
      ecart = pas - (g + dy);
    else if (pas + longueur <= g)
      ecart = g - (pas + longueur);
    else
      continue;
    TypeValeurSalle& v = valeurs[static_cast<std::size_t>(it - Salles.begin())];
    // With 2 steps per hour, a gap of 3 steps costs 3 points, a gap of 4 changes nothing and a gap
    // of 0 earns 10.
    if (ecart % Grille.PasParHeure != 0)
      v.Proximite -= 3;
    else if (ecart == 0)
      v.Proximite += 10;
  }
}

// Assignment.

bool TSolutionRepartition::Affecter(std::uint32_t relation, TypeChoix& choix, TypeDomaineHebdomadaire& t) {
  Source.TraiterMessages();
  if (Patience != nullptr) {
    Patience->Avancer();
    // The exception leaves before this relation is touched, but assignments made earlier stay in
    // Subst.
    if (Patience->InterruptionDemandee()) throw TRepartiteurSalles::EInterruption();
  }
  const TypeDomaineHebdomadaire y = t & SemainesDe(relation);
  if (y.EstVide()) return true;
  bool resultat = true;
  // An exchange is needed when no week is free, and also when the free weeks all lie in fortnight
  // periods while the course runs every week and weeks are not independent.
  if (choix.Semaines.EstVide() || ((choix.Semaines - SemainesDeQuinzaine).EstVide() && ToutesLesSemaines(relation) &&
                                   !SemainesIndependantes)) {
    resultat = Echanger(relation, t, choix);
    // Nobody could be moved, so the search is over: the empty t ends the loop in Chercher.
    if (choix.Semaines.EstVide()) {
      t = {};
      return resultat;
    }
  }
  // The narrowing applies to the relations still to come as well, so the whole group ends up with
  // the same usable weeks.
  t = Restreindre(relation, t, choix.Semaines);
  if (t.EstVide()) return false;
  if (!(y & t).EstVide()) AffecterSalle(relation, choix.Salle, y & t);
  return resultat;
}

TypeDomaineHebdomadaire TSolutionRepartition::Restreindre(std::uint32_t relation, const TypeDomaineHebdomadaire& t,
                                                          const TypeDomaineHebdomadaire& c) {
  if (c.EstVide()) return {};
  return RestreindreSemaines(t, c, SemainesDe(relation), Source.PeriodesDuCalendrier(Lue(relation).Cours.Calendrier),
                             SemainesIndependantes, ToutesLesSemaines(relation));
}

// The replacement must be written first, because MettreAJourOccupation reads the room to count
// from Subst.
void TSolutionRepartition::AffecterSalle(std::uint32_t relation, std::uint32_t salle, const TypeDomaineHebdomadaire& z) {
  Subst.DefinirRemplacant(relation, z, salle);
  MettreAJourOccupation(relation, z, +1, false);
}

// Occupations.

void TSolutionRepartition::MettreAJourOccupation(std::uint32_t relation, const TypeDomaineHebdomadaire& z,
                                                 std::int32_t delta, bool fixe) {
  const TRelationLue& l = Lue(relation);
  const auto [debut, fin] = srpPlaces(l.Cours);
  const TypeDomaineHebdomadaire semaines = z & SemainesDe(relation);
  for (std::int32_t w = PremiereSemaineAnnee; w <= DerniereSemaineAnnee; ++w) {
    if (!semaines.Contient(w)) continue;
    std::uint32_t s = SubstitutionEn(relation, w);
    if (s == 0) s = l.Relation.Ressource;
    // A relation waiting under Groupe occupies no real room and is not counted.
    if (s == Groupe || s == 0) continue;
    const std::vector<std::uint32_t> comptees =
        SallesOccupeesParSalle(s, Groupe, [&](std::uint32_t x) { return Cours.GroupeDeSalle(x); }, NombreSallesBase);
    for (std::int64_t p = debut; p < fin; ++p) {
      // Places outside the week's grid are ignored rather than counted.
      if (p < 0 || static_cast<std::size_t>(p) >= Occupations.size()) continue;
      auto& occupation = Occupations[static_cast<std::size_t>(p)];
      // Counters are created on first use; elsewhere a null entry means that nothing was counted
      // at that place.
      if (!occupation) occupation = std::make_unique<TAssociationCardinalOccupation>();
      for (std::uint32_t salle : comptees) {
        occupation->ValeurOuCreer(salle).AjouterEnSemaine(w, delta);
        // These weeks are only ever added, which is enough because fixed relations are counted
        // solely by Initialiser and never released.
        if (fixe) OccupationsFixes[static_cast<std::size_t>(p)][salle].Inclure(w);
      }
    }
  }
  SaturationsPerimees = true;
}

// Records, for each room and relation to distribute, the weeks in which the room is full at one or
// more of that relation's places. It runs on demand, when an evaluation finds the counts changed.
void TSolutionRepartition::RecalculerSaturations() {
  SaturationsPerimees = false;
  Saturations.clear();
  for (std::uint32_t r : ARepartir) {
    const auto [debut, fin] = srpPlaces(Lue(r).Cours);
    const TypeDomaineHebdomadaire semaines = SemainesDe(r);
    for (std::int64_t p = debut; p < fin; ++p) {
      if (p < 0 || static_cast<std::size_t>(p) >= Occupations.size()) continue;
      TAssociationCardinalOccupation* occupation = Occupations[static_cast<std::size_t>(p)].get();
      if (occupation == nullptr) continue;
      std::uint32_t s = 0;
      for (bool encore = occupation->PremiereCle(s); encore; encore = occupation->CleSuivante(s)) {
        const TVecteurSemaineInteger* compte = occupation->Valeur(s);
        if (compte == nullptr) continue;
        const std::int64_t n = Cours.NombreSimultane(GenreMoteurSalle, s);
        TypeDomaineHebdomadaire pleines;
        for (std::int32_t w = PremiereSemaineAnnee; w <= DerniereSemaineAnnee; ++w)
          if (semaines.Contient(w) && compte->Valeur(w) >= n) pleines.Inclure(w);
        // Entries are made only for real saturation, because EvaluerSalles treats a room without
        // entries as entirely open.
        if (!pleines.EstVide()) {
          TypeDomaineHebdomadaire& entree = Saturations[s][r];
          entree = entree | pleines;
        }
      }
    }
  }
}

// Eviction.

bool TSolutionRepartition::Detient(std::uint32_t relation, std::uint32_t salle, std::int32_t semaine) const {
  const std::uint32_t s = SubstitutionEn(relation, semaine);
  // A replacement overrides the relation's own resource, so a relation marked Groupe no longer
  // holds its former room.
  if (s != 0) return s == salle;
  const auto it = Lues.find(relation);
  return it != Lues.end() && it->second.Relation.Ressource == salle;
}

// Tries to free the chosen room by evicting others. The return value is always false, to make the
// caller start a new pass; the outcome is in choix.Semaines, which is empty when nobody was moved.
bool TSolutionRepartition::Echanger(std::uint32_t relation, const TypeDomaineHebdomadaire& t, TypeChoix& choix) {
  const std::uint32_t salle = choix.Salle;
  TypeDomaineHebdomadaire p;
  if (const auto e = Evictions.find(relation); e != Evictions.end())
    if (const auto it = e->second.find(salle); it != e->second.end()) p = it->second;
  const TypeDomaineHebdomadaire y = t & SemainesDe(relation);
  const TCoursMoteur moi = Lue(relation).Cours;
  const auto [debut, fin] = srpPlaces(moi);
  // Weeks in which the relation was itself evicted from this room are not claimed back.
  choix.Semaines = y - p;
  bool deplace = false;
  const bool multiple = salle != 0 && Multiple(salle);
  const std::int64_t n = salle != 0 ? Cours.NombreSimultane(GenreMoteurSalle, salle) : 1;
  const std::size_t nombrePlaces = static_cast<std::size_t>(std::max<std::int64_t>(fin - debut, 0));
  std::vector<TypeDomaineHebdomadaire> plein(nombrePlaces);
  std::vector<std::map<std::uint32_t, TypeDomaineHebdomadaire>> qui(nombrePlaces);
  if (multiple)
    for (std::size_t i = 0; i < nombrePlaces; ++i) {
      const std::int64_t place = debut + static_cast<std::int64_t>(i);
      TypeDomaineHebdomadaire pleines;
      if (place >= 0 && static_cast<std::size_t>(place) < Occupations.size() &&
          Occupations[static_cast<std::size_t>(place)])
        if (const TVecteurSemaineInteger* compte = Occupations[static_cast<std::size_t>(place)]->Valeur(salle))
          for (std::int32_t w = PremiereSemaineAnnee; w <= DerniereSemaineAnnee; ++w)
            if (compte->Valeur(w) >= n) pleines.Inclure(w);
      // For each place of the course, the weeks of t in which the room has reached its capacity.
      plein[i] = t & pleines;
    }

  // Only relations to distribute are listed, so a fixed relation is never evicted.
  const std::vector<std::uint32_t> liste = ARepartir;
  for (std::uint32_t x : liste) {
    if (x == relation || salle == 0) continue;
    const TCoursMoteur autre = Lue(x).Cours;
    const auto [debutX, finX] = srpPlaces(autre);
    TypeDomaineHebdomadaire xs = y & SemainesDe(x);
    // Ends are exclusive: places 10 to 13 and 13 to 15 do not overlap. Courses with two different
    // periods, neither of them PeriodeSemaineAB, do not compete either.
    const bool chevauche = debutX < fin && debut < finX;
    const bool frequences = autre.Periode == moi.Periode || autre.Periode == PeriodeSemaineAB ||
                            moi.Periode == PeriodeSemaineAB;
    if (!chevauche || !frequences) xs = {};
    bool detient = false;
    for (std::int32_t w = PremiereSemaineAnnee; w <= DerniereSemaineAnnee && !detient; ++w)
      detient = xs.Contient(w) && Detient(x, salle, w);
    if (!detient) continue;
    if (!multiple) {
      // In a room for a single course every competing holder has to go, unless it competes only in
      // weeks this relation may not claim.
      if (!(xs - p).EstVide()) {
        LibererSalle(x, salle, t);
        deplace = true;
      }
    } else {
      for (std::size_t i = 0; i < nombrePlaces; ++i) {
        const std::int64_t place = debut + static_cast<std::int64_t>(i);
        if (place >= debutX && place < finX) qui[i][x] = qui[i][x] | xs;
      }
    }
  }

  if (multiple) {
    const auto quiDe = [&](std::size_t i, std::uint32_t x) {
      const auto it = qui[i].find(x);
      return it == qui[i].end() ? TypeDomaineHebdomadaire{} : it->second;
    };
    bool trouve = false;
    // Looks first for one relation whose departure alone relieves every full place, starting with
    // the last in the order, so that as few as possible are moved.
    for (auto it = liste.rbegin(); it != liste.rend() && !trouve; ++it) {
      const std::uint32_t x = *it;
      bool couvre = true;
      TypeDomaineHebdomadaire m;
      for (std::size_t i = 0; i < nombrePlaces; ++i) {
        if (!((plein[i] - p) - quiDe(i, x)).EstVide()) couvre = false;
        m = m | plein[i];
      }
      m = m - p;
      // The second condition matters: when no claimable week is full, every relation would pass
      // the first test and be evicted for nothing.
      if (couvre && !m.EstVide()) {
        LibererSalle(x, salle, t);
        deplace = true;
        trouve = true;
      }
    }
    if (!trouve) {
      // No single departure is enough, so relations are evicted one after another, each removing
      // from the full weeks those it occupied.
      for (auto it = liste.rbegin(); it != liste.rend(); ++it) {
        const std::uint32_t x = *it;
        TypeDomaineHebdomadaire m;
        for (std::size_t i = 0; i < nombrePlaces; ++i) m = m | (plein[i] & quiDe(i, x));
        for (std::size_t i = 0; i < nombrePlaces; ++i) plein[i] = plein[i] - m;
        m = m - p;
        if (!m.EstVide()) {
          LibererSalle(x, salle, t);
          deplace = true;
        }
      }
      // Weeks still full after the evictions are given up: a choice of {4, 5, 6} with week 6 still
      // full becomes {4, 5}.
      for (std::size_t i = 0; i < nombrePlaces; ++i) choix.Semaines = choix.Semaines - plein[i];
    }
  }
  // Empty weeks tell Affecter that the exchange failed.
  if (!deplace) choix.Semaines = {};
  return false;
}

void TSolutionRepartition::LibererSalle(std::uint32_t relation, std::uint32_t salle, const TypeDomaineHebdomadaire& t) {
  TypeDomaineHebdomadaire v;
  for (std::int32_t w = PremiereSemaineAnnee; w <= DerniereSemaineAnnee; ++w)
    if (t.Contient(w) && SubstitutionEn(relation, w) == salle) v.Inclure(w);
  // The count must be lowered while Subst still names the room; after the next step the relation
  // would be under Groupe and nothing would be subtracted.
  MettreAJourOccupation(relation, v, -1, false);
  // Back under Groupe, the relation is found again by ABesoinDeSalle on the next pass.
  Subst.DefinirRemplacant(relation, v, Groupe);
  // Evictions accumulate per relation and room, and EvaluerSalles uses them to keep the relation
  // from returning in those weeks.
  TypeDomaineHebdomadaire& evincee = Evictions[relation][salle];
  evincee = evincee | v;
}

}  // namespace brevanor
