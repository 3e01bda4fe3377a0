// The walks of the room groups (the groups that hold a room, the members of a group), the
// check that a room may join a group, the relations' dump, their checks and their merge.
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/objects/Format.h"
#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/orders/TableGenre.h"
#include "model/people/RelationSalles.h"
#include "model/people/RelationSallesInterne.h"
#include "model/people/Salles.h"
#include "model/timetable/Disponibilite.h"
#include "model/timetable/relations/GrilleOuvree.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"

namespace brevanor {

namespace {

using TRS = TypeRelationSalles;

// The %d takes the room number that ECycleGroupesSalles passes as a 64-bit integer, so a
// translated text has to keep exactly this one placeholder.
constexpr TChaineDeRessource RS_RelationSallesCycle{"RelationSalles_RS_Cycle",
                                                    "Les groupes de salles forment un cycle autour de la salle %d."};

// The shared flag of the occupancy raised for the time of a walk, the former value put back.
class TOccupationPartagee {
 public:
  // The former value is saved because walks can nest: a visitor that starts a walk of its own must
  // find the flag still raised when its inner guard ends, and only the outermost guard puts back
  // the first state.
  explicit TOccupationPartagee(TNetBase* base) : Base(base) { LeverOccupationPartageeSalles(base, true, &Ancienne); }
  // Restoring in the destructor covers every way out of a walk: its normal end, a visitor that
  // stops it, and an exception such as ECycleGroupesSalles.
  ~TOccupationPartagee() { LeverOccupationPartageeSalles(Base, Ancienne); }
  // A copy would restore the flag a second time, possibly while another walk still needs it
  // raised.
  TOccupationPartagee(const TOccupationPartagee&) = delete;
  TOccupationPartagee& operator=(const TOccupationPartagee&) = delete;

 private:
  TNetBase* Base;
  bool Ancienne = false;
};

// The members of a group (its relations in room order), each visited once; a member that holds
// a group of the walk's own path is a cycle.
bool rsmMembres(TNetBase* base, std::uint32_t groupe, std::uint8_t drapeaux, std::set<std::uint32_t>& vus,
                std::set<std::uint32_t>& chemin, const std::function<bool(std::uint32_t, std::uint32_t)>& visiteur) {
  // Two sets with two roles: chemin holds the groups being walked right now, and meeting one of
  // them again is a cycle; vus holds every group entered so far, and meeting one of those is only
  // a group shared by two parents, which is skipped.
  if (chemin.count(groupe) != 0) throw ECycleGroupesSalles(groupe);
  if (!vus.insert(groupe).second) return false;
  chemin.insert(groupe);
  TNetGenre* relations = TRelationSalles::Table(base);
  TNetGenre* salles = TAccesSalles::Table(base);
  // The relations come as a vector taken before the loop, so a visitor may move the tables or
  // change relations; one that can no longer be read is passed over by Lire.
  for (std::uint32_t relation : TRelationSalles::RelationsDuGroupe(base, groupe)) {
    TRS r;
    if (!TRelationSalles::Lire(base, relation, r)) continue;
    // Tested before vus, because every group on the path is also in vus and the cycle would
    // otherwise be skipped silently. Example: 5 holds the group 7 and 7 holds 5; in a descending
    // walk from 5, the relation (7, 5) finds 5 in chemin and throws.
    if (chemin.count(r.NumeroSalle) != 0) throw ECycleGroupesSalles(r.NumeroSalle);
    if (vus.count(r.NumeroSalle) != 0) continue;
    const bool estGroupe = TAccesSalles::EstGroupe(base, r.NumeroSalle);
    const bool choisi = estGroupe ? (drapeaux & MS_Groupes) != 0 : (drapeaux & MS_Simples) != 0;
    if (choisi) {
      // The results of both moves are ignored: the visitor is called even if a table could not be
      // positioned, so it should rely on the numbers it receives.
      if (relations != nullptr) (void)relations->AllerA(relation);
      if (salles != nullptr) (void)salles->AllerA(r.NumeroSalle);
      if (visiteur(relation, r.NumeroSalle)) return true;
    }
    // The descent passes MS_Simples alone, without MS_Descendre, so a walk goes one level down at
    // most and reports only the plain rooms there. The descent does not depend on the group itself
    // being selected.
    if (estGroupe && (drapeaux & MS_Descendre) != 0 &&
        rsmMembres(base, r.NumeroSalle, MS_Simples, vus, chemin, visiteur))
      return true;
  }
  // The group leaves the path but stays in vus. Without this, a sibling that holds the same group
  // would be reported as a cycle.
  chemin.erase(groupe);
  return false;
}

}  // namespace

ECycleGroupesSalles::ECycleGroupesSalles(std::uint32_t salle)
    : std::runtime_error(Formater(TexteRessource(RS_RelationSallesCycle), {static_cast<std::int64_t>(salle)})),
      Salle(salle) {}

// GroupesAscendants lists from the innermost outward, so the last element is the root: for 12 in
// 20 in 30 it gives {20, 30}, and the answer is 30. A cycle throws.
std::uint32_t TRelationSalles::GroupeRacineDeSalle(TNetBase* base, std::uint32_t salle) {
  const std::vector<std::uint32_t> groupes = GroupesAscendants(base, salle, false);
  return groupes.empty() ? 0 : groupes.back();
}

// With no group the number is 0 and the move is not attempted, so false can mean no table, no
// group or a failed move.
bool TRelationSalles::AllerAGroupeDeSalle(TNetBase* base, std::uint32_t salle) {
  TNetGenre* t = TAccesSalles::Table(base);
  const std::uint32_t g = GroupeDeSalle(base, salle);
  return t != nullptr && g != 0 && t->AllerA(g);
}

bool TRelationSalles::AllerAGroupeRacineDeSalle(TNetBase* base, std::uint32_t salle) {
  TNetGenre* t = TAccesSalles::Table(base);
  const std::uint32_t g = GroupeRacineDeSalle(base, salle);
  return t != nullptr && g != 0 && t->AllerA(g);
}

// Climbs by GroupeDeSalle, which gives the group of the room's first relation only, so a room held
// by two groups follows a single chain.
std::vector<std::uint32_t> TRelationSalles::GroupesAscendants(TNetBase* base, std::uint32_t salle, bool avecSalle) {
  std::vector<std::uint32_t> groupes;
  if (avecSalle) groupes.push_back(salle);
  // Seeded with the starting room, so that a chain leading back to it is caught as well as a loop
  // higher up.
  std::set<std::uint32_t> vus{salle};
  for (std::uint32_t g = GroupeDeSalle(base, salle); g != 0; g = GroupeDeSalle(base, g)) {
    // The exception names the starting room, not the place where the chain closes: 12 in 20, 20 in
    // 30, 30 in 20 throws for 12.
    if (!vus.insert(g).second) throw ECycleGroupesSalles(salle);
    groupes.push_back(g);
  }
  return groupes;
}

// The room is included, so a room counts as being in itself. The whole chain is built before the
// search, so a cycle above throws even when the group sits below it.
bool TRelationSalles::SalleDansGroupe(TNetBase* base, std::uint32_t salle, std::uint32_t groupe) {
  const std::vector<std::uint32_t> groupes = GroupesAscendants(base, salle, true);
  return std::find(groupes.begin(), groupes.end(), groupe) != groupes.end();
}

bool TRelationSalles::EstGroupe(TNetBase* base, std::uint32_t salle) { return TAccesSalles::EstGroupe(base, salle); }

// A count of 0 answers true as well as any count above 1. The sum is worked out only for a count
// of exactly 1, and members that all have 0 occurrences leave it at 0.
bool TRelationSalles::EstGroupeOuAMembres(TNetBase* base, std::uint32_t salle) {
  return TAccesSalles::GetNombreDOccurences(base, salle) != 1 ||
         SommeOccurrencesMembres(base, salle, MS_Simples | MS_Groupes) > 0;
}

// The visitor stops at the first member that is a group, so the answer is known before any descent
// takes place.
bool TRelationSalles::ContientGroupe(TNetBase* base, std::uint32_t salle) {
  return PourChaqueMembre(base, salle, MS_Groupes | MS_Descendre, [](std::uint32_t, std::uint32_t) { return true; });
}

bool TRelationSalles::PourChaqueMembre(TNetBase* base, std::uint32_t groupe, std::uint8_t drapeaux,
                                       const std::function<bool(std::uint32_t, std::uint32_t)>& visiteur) {
  // The guard lives for the whole walk, the visitor's calls included, and the sets start empty for
  // each walk, so nothing carries over from one call to the next.
  const TOccupationPartagee partagee(base);
  std::set<std::uint32_t> vus, chemin;
  return rsmMembres(base, groupe, drapeaux, vus, chemin, visiteur);
}

std::uint32_t TRelationSalles::SommeOccurrencesMembres(TNetBase* base, std::uint32_t groupe, std::uint8_t drapeaux) {
  std::uint32_t somme = 0;
  (void)PourChaqueMembre(base, groupe, drapeaux, [&](std::uint32_t, std::uint32_t salle) {
    // A group member adds its own count, not that of its rooms: one plain room of 1 and one group
    // of 3 give 4 with MS_Simples | MS_Groupes. Adding MS_Descendre would count the group and its
    // plain rooms too.
    somme += TAccesSalles::GetNombreDOccurences(base, salle);
    return false;
  });
  return somme;
}

std::vector<std::uint32_t> TRelationSalles::RelationsDesMembres(TNetBase* base, std::uint32_t groupe,
                                                                std::uint8_t drapeaux) {
  std::vector<std::uint32_t> relations;
  (void)PourChaqueMembre(base, groupe, drapeaux, [&](std::uint32_t relation, std::uint32_t) {
    relations.push_back(relation);
    // Answering false keeps the walk going; true would end the list at its first element.
    return false;
  });
  return relations;
}

// Same walk and order as RelationsDesMembres, so for equal flags and unchanged relations the two
// lists match element by element.
std::vector<std::uint32_t> TRelationSalles::SallesMembres(TNetBase* base, std::uint32_t groupe, std::uint8_t drapeaux) {
  std::vector<std::uint32_t> salles;
  (void)PourChaqueMembre(base, groupe, drapeaux, [&](std::uint32_t, std::uint32_t salle) {
    salles.push_back(salle);
    return false;
  });
  return salles;
}

// A relation that cannot be made current is skipped without calling the visitor. The table's
// position is not put back afterwards, unlike in PourChaque.
bool TRelationSalles::PourChaqueRelationParPriorite(TNetBase* base, std::uint32_t groupe,
                                                    const std::function<bool(std::uint32_t)>& visiteur) {
  TNetGenre* t = Table(base);
  for (std::uint32_t relation : RelationsParPriorite(base, groupe))
    if (t != nullptr && t->AllerA(relation) && visiteur(relation)) return true;
  return false;
}

bool TRelationSalles::PourChaque(TNetBase* base, std::int32_t index,
                                 const std::function<bool(std::uint32_t)>& visiteur) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return false;
  // The numbers are collected before any visit, because a visitor that adds, deletes or re-keys
  // relations would shift the positions of the index while it is being read.
  std::vector<std::uint32_t> relations;
  for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(t->Curseur()); ++p)
    if (const std::uint32_t n = TypeQo::ArticleALaPosition(t->Curseur(), p, index); n != 0) relations.push_back(n);
  t->EmpilerPosition();
  bool arret = false;
  for (std::uint32_t n : relations)
    if (t->AllerA(n) && visiteur(n)) {
      arret = true;
      break;
    }
  // The caller's position comes back even when the visitor stopped the walk, so a caller searching
  // for a relation must note its number inside the visitor.
  t->DepilerPosition();
  return arret;
}

bool TRelationSalles::ChercherGroupeSalle(TNetBase* base, std::uint32_t groupe, std::uint32_t salle) {
  return Existe(base, groupe, salle);
}

bool TRelationSalles::ChercherSalleGroupe(TNetBase* base, std::uint32_t salle, std::uint32_t groupe) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return false;
  TRS cle;
  cle.NumeroGroupe = groupe;
  cle.NumeroSalle = salle;
  // The position is saved first, since the next copy overwrites the cursor's own record with the
  // key.
  t->EmpilerPosition();
  std::memcpy(t->Curseur(), &cle, sizeof cle);
  TypeQo::Chercher(t->Curseur(), 4);
  // QoStatut tells how the search just made ended, so it has to be read before another table
  // operation.
  const bool trouve = QoStatut == SQ_Positionne;
  const std::uint32_t n = trouve ? TypeQo::ArticleCourant(t->Curseur()) : 0;
  t->DepilerPosition();
  // The number was taken before the position was restored; the table moves only on an exact hit,
  // and a miss leaves it where the caller had it.
  return n != 0 && t->AllerA(n);
}

std::vector<std::uint32_t> TRelationSalles::GroupesInvalides(TNetBase* base) {
  // The set gives both promises of the result, ascending order and no repeats, whatever order the
  // relations are read in.
  std::set<std::uint32_t> groupes;
  TNetGenre* t = Table(base);
  if (t == nullptr) return {};
  TRS r;
  for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(t->Curseur()); ++p)
    if (TypeQo::LireALaPosition(t->Curseur(), 0, p, &r) != 0 && TAccesSalles::GetNombreDOccurences(base, r.NumeroGroupe) < 2)
      groupes.insert(r.NumeroGroupe);
  return {groupes.begin(), groupes.end()};
}

std::uint32_t TRelationSalles::VerifierRattachement(TNetBase* base, std::uint32_t groupe, std::uint32_t salle,
                                                    std::uint32_t capacite, bool compterMembres,
                                                    const TLimitesRattachement* limites, std::uint32_t* raisons,
                                                    std::uint32_t occurrences, std::uint32_t site) {
  TypeSalle r;
  if (!TAccesSalles::LireArticle(base, salle, r)) return 0;
  if (raisons != nullptr) *raisons = 0;
  std::uint32_t trouvees = 0;
  // A test that fails: its bit, and the end of the check when no reasons are asked.
  const auto refuser = [&](std::uint32_t bit) {
    // Each test has the form "condition && refuser(bit)". Without raisons, refuser answers true
    // and the check ends at the first failure; with raisons it answers false, the bit is kept and
    // the following tests still run.
    trouvees |= bit;
    return raisons == nullptr;
  };
  const auto fin = [&]() -> std::uint32_t {
    if (raisons != nullptr) *raisons = trouvees;
    return 0;
  };
  if (salle == groupe && refuser(RR_Lui)) return fin();
  // A site of 0 on the room matches any site, and a capacity of 0 is not compared: a room of 30
  // seats fails for a group asking 40, while a room with 0 passes.
  if (r.Site != 0 && r.Site != site && refuser(RR_Site)) return fin();
  if (r.Capacite != 0 && r.Capacite < capacite && refuser(RR_Capacite)) return fin();
  if (const std::uint32_t sien = GroupeDeSalle(base, salle); sien != 0 && refuser(sien == groupe ? RR_DejaMembre : RR_AutreGroupe))
    return fin();
  if (occurrences < r.NombreDOccurences && refuser(RR_Occurrences)) return fin();
  // The members already there share the group's occurrences with the newcomer. With 5 occurrences
  // and members adding up to 4, a room of 2 passes the previous test (2 <= 5) but fails here (4 +
  // 2 = 6). Descent is left out so that a group member counts once, by its own number.
  if (compterMembres &&
      occurrences < SommeOccurrencesMembres(base, groupe, MS_Simples | MS_Groupes) + r.NombreDOccurences &&
      refuser(RR_Occurrences))
    return fin();
  // With the next test this limits accepted nesting to a group, a group member and its plain
  // rooms, which is as deep as rsmMembres descends. A plain room is not concerned and may join a
  // group that is itself a member.
  if (r.NombreDOccurences > 1 && GroupeDeSalle(base, groupe) != 0 && refuser(RR_Imbrication)) return fin();
  if (ContientGroupe(base, salle) && refuser(RR_ContientGroupe)) return fin();
  // Without the service, marque answers false and compte 0: any place of an unavailability then
  // refuses the room, while the course totals see no occupancy of the group.
  IServicesSalles* s = ServicesSallesDe(base);
  const auto marque = [&](std::uint32_t semaine, std::uint32_t place) {
    return s != nullptr && s->MarqueOccupation(groupe, semaine, place);
  };
  const auto compte = [&](std::uint32_t n, std::uint32_t semaine, std::uint32_t place) {
    return s != nullptr ? s->CompteOccupation(n, semaine, place) : 0;
  };
  // The room's unavailabilities must lie where the group's timetable carries its marks.
  TNetGenre* dispos = TableDisponibilite(base);
  bool indisponible = false;
  // One uncovered place is enough to refuse. For places 4 to 6 in a week, both ends included, a
  // group marked at 4 and 5 but not at 6 sets indisponible, which also ends all the loops.
  for (std::uint32_t d : DisponibilitesDeArticle(base, GA_Salle, salle, TypeDomaineHebdomadaire::AnneeEntiere())) {
    TypeDisponibilite a;
    if (dispos == nullptr || !TypeQo::LireArticle(dispos->Curseur(), d, &a) || a.GenreDisponibilite == 0) continue;
    for (std::int32_t w = PremiereSemaineAnnee; w <= DerniereSemaineAnnee && !indisponible; ++w)
      if (a.DomaineDisponibilite.Contient(w))
        for (std::uint32_t p = a.PlaceDebut; p <= a.PlaceFin && !indisponible; ++p)
          indisponible = !marque(static_cast<std::uint32_t>(w), p);
    if (indisponible) break;
  }
  if (indisponible && refuser(RR_Indisponibilite)) return fin();
  // The courses of the room (and of its members) fit in the group's occurrences and timetable.
  const TypeDomaineHebdomadaire premiere = DomaineFrequence(GrilleDeBase(base), 1);
  // For a group, the courses of its rooms are checked too, since they come into the new group
  // along with it.
  std::vector<std::uint32_t> visitees{salle};
  if (r.NombreDOccurences > 1)
    for (std::uint32_t m : SallesMembres(base, salle, MS_Simples | MS_Groupes | MS_Descendre)) visitees.push_back(m);
  bool limite = false, refuse = false;
  for (std::uint32_t visitee : visitees) {
    // A plain room counts once in a course; for a group d is 0, and the times the course uses it
    // are counted below.
    const std::uint32_t d = TAccesSalles::EstGroupe(base, visitee) ? 0 : 1;
    for (const TVisiteCours& v : TRelationCoursRessource::CollecterCoursDeRessource(
             base, 4, visitee, {0}, TypeDomaineHebdomadaire::AnneeEntiere(), OptionsVisiteAucune)) {
      // A course may already use the group it would now share with the room. With 2 occurrences, a
      // course that takes the group twice and the room once needs 3 and refuses. This runs before
      // the filter on Parente and Etat, so it applies to the courses that filter skips too.
      const std::uint32_t c = TRelationCoursRessource::CompterRessourceDansCours(base, v.Cours, 4, groupe, false, v.Domaine);
      const std::uint32_t dv =
          d != 0 ? 1 : TRelationCoursRessource::CompterRessourceDansCours(base, v.Cours, 4, visitee, false, v.Domaine);
      if (occurrences < c + dv) {
        refuse = true;
        break;
      }
      TypeCours cours;
      if (!TCours::Lire(base, v.Cours, cours) || cours.Parente == 1 || cours.Etat < 1 || cours.Etat > 3) continue;
      const TypeDomaineHebdomadaire semaines = v.Domaine & cours.DomaineCours;
      for (std::int32_t w = PremiereSemaineAnnee; w <= DerniereSemaineAnnee && !refuse; ++w) {
        if (!semaines.Contient(w)) continue;
        // The end is exclusive: Place 10 with Duree 2 checks places 10 and 11.
        for (std::uint32_t p = cours.Place; p < cours.Place + cours.Duree && !refuse; ++p) {
          const auto semaine = static_cast<std::uint32_t>(w);
          // What the group already carries at that place, plus what the room brings: its own
          // occupancy when it is a group, else the single course. With 3 occurrences, 2 + 1 fits
          // and 3 + 1 refuses.
          const std::uint32_t total = compte(groupe, semaine, p) + (r.NombreDOccurences > 1 ? compte(salle, semaine, p) : 1);
          if (marque(semaine, p) || total > occurrences) refuse = true;
          else if (limites != nullptr && total > (premiere.Contient(w) ? limites->Premiere : limites->Seconde))
            limite = true;
        }
      }
      // The inner breaks leave one loop only; refuse carries the stop outward through the courses
      // and then the visited rooms.
      if (refuse) break;
    }
    if (refuse) break;
  }
  if (refuse && refuser(RR_Cours)) return fin();
  if (raisons != nullptr) {
    *raisons = trouvees;
    if (trouvees != 0) return 0;
  }
  // A passed limit does not stop the loops, because a later course may still refuse. Example: 3
  // occurrences, a limit of 2 and a total of 3 give 2, which still means the room may join.
  return limite ? 2 : 1;
}

bool TRelationSalles::RattachementCompatible(TNetBase* base, std::uint32_t groupe, std::uint32_t salle) {
  TypeSalle g;
  if (!TAccesSalles::LireArticle(base, groupe, g)) return false;
  // No limits are passed, so the answer 2 cannot occur, and no reasons, so the check ends at the
  // first failing test.
  return VerifierRattachement(base, groupe, salle, g.Capacite, true, nullptr, nullptr, g.NombreDOccurences, g.Site) != 0;
}

std::string TRelationSalles::DecrireArticle(TNetBase* base, std::uint32_t relation, std::uint64_t champs,
                                            std::string_view suffixe, std::int32_t retrait, bool details,
                                            bool parIdent) {
  TNetGenre* t = Table(base);
  if (t == nullptr) return DumpInconnu("RelationSalles", relation, retrait, suffixe);
  // The namespace is needed: inside the class, the member of the same name hides the free
  // function.
  return brevanor::DecrireArticle(t, relation, champs, suffixe, retrait, details ? 1 : 0, parIdent);
}

// ---------------------------------------------------------------------------
// Checks

namespace {
bool rsmGroupeCorrect(TNetGenre* table, const void* article) {
  const auto& r = *static_cast<const TRS*>(article);
  TNetBase* base = table->GetBase();
  return TAccesSalles::Existe(base, r.NumeroGroupe) && r.NumeroGroupe != TAccesSalles::NumeroVide(base);
}
bool rsmOccurrencesCorrectes(TNetGenre* table, const void* article) {
  const auto& r = *static_cast<const TRS*>(article);
  TNetBase* base = table->GetBase();
  // A missing group passes here because rsmGroupeCorrect already rejects it; the relation is then
  // not reported a second time for its occurrences.
  return !TAccesSalles::Existe(base, r.NumeroGroupe) || TAccesSalles::EstGroupe(base, r.NumeroGroupe);
}
bool rsmSalleCorrecte(TNetGenre* table, const void* article) {
  const auto& r = *static_cast<const TRS*>(article);
  TNetBase* base = table->GetBase();
  return TAccesSalles::Existe(base, r.NumeroSalle) && r.NumeroSalle != TAccesSalles::NumeroVide(base);
}
}  // namespace

// The three entries name the same correction, deletion of the relation. The extern declaration in
// the included header gives this const array external linkage; without it the array would be local
// to this source.
const TVerificateurGenre VerificateursRelationSalles[3] = {
    {.Champ = 1, .ClasseCorrection = "TOrdreSupprimerRelationSalles", .Correct = &rsmGroupeCorrect,
     .Entete = "NumeroGroupe de salle incorrect pour le RelationSalles "},
    {.Champ = 1, .ClasseCorrection = "TOrdreSupprimerRelationSalles", .Correct = &rsmOccurrencesCorrectes,
     .Entete = "NombreDOccurences incorrect pour le RelationSalles "},
    {.Champ = 2, .ClasseCorrection = "TOrdreSupprimerRelationSalles", .Correct = &rsmSalleCorrecte,
     .Entete = "NumeroSalle incorrect pour le RelationSalles "},
};

// ---------------------------------------------------------------------------
// Older bases and the merge

// A relation of a base before 11 takes its member's rank in the room names' order.
TResultat* ApresLectureRelationSalles(TNetGenre* table, std::uint32_t numero) {
  if (table->Forme() == nullptr || !table->Existe(numero)) return nullptr;
  TRS r;
  if (!TypeQo::LireArticle(table->Curseur(), numero, &r)) return nullptr;
  TNetGenre* salles = TAccesSalles::Table(table->GetBase());
  // The rank is taken among all rooms, not within the group: members at ranks 4 and 9 get
  // priorities 4 and 9. Gaps do no harm, since only the order counts. Without a room table or a
  // member the priority is 0.
  r.Priorite = salles != nullptr && r.NumeroSalle != 0 ? TypeQo::PositionDeArticle(salles->Curseur(), r.NumeroSalle, 3) : 0;
  (void)TypeQo::Modifier(table->Curseur(), numero, &r);
  return nullptr;
}

namespace {
// The highest priority of each group of the destination, noted before the merge.
using TPrioritesFusion = TEtatsParBase<std::map<std::uint32_t, std::uint32_t>>;
// Only the address serves as the key, so the value does not matter.
const char rsmCleFusion = 0;

// Dereferences the context, so callers test that it is not null first. The base number keeps the
// notes of two bases in one context apart.
std::map<std::uint32_t, std::uint32_t>& rsmPriorites(TNetBase* base) {
  return TPrioritesFusion::Obtenir(*base->Contexte(), &rsmCleFusion, base->GetNumero());
}
}  // namespace

TResultat* AvantFusionRelationSalles(TNetGenre* table, TNetGenre*, TNetParametresFusion*) {
  TNetBase* base = table->GetBase();
  if (base == nullptr || base->Contexte() == nullptr || table->Curseur() == nullptr) return nullptr;
  auto& priorites = rsmPriorites(base);
  // Empties what an earlier merge may have left if it ended before ApresFusionRelationSalles ran.
  priorites.clear();
  TRS r;
  for (std::uint32_t p = 1; p <= TypeQo::NombreArticles(table->Curseur()); ++p)
    if (TypeQo::LireALaPosition(table->Curseur(), 3, p, &r) != 0)
      priorites[r.NumeroGroupe] = std::max(priorites[r.NumeroGroupe], r.Priorite);
  return nullptr;
}

TResultat* ApresFusionRelationSalles(TNetGenre* table, TNetParametresFusion*) {
  TNetBase* base = table->GetBase();
  if (base != nullptr && base->Contexte() != nullptr) rsmPriorites(base).clear();
  return nullptr;
}

// Group and member found again (else skipped); a member the destination's group takes joins
// it after the group's own members; another keeps the availabilities its outermost group had.
TResultat* FusionnerRelationSalles(TNetGenre* table, void* source, TNetParametresFusion* parametres) {
  TRS r;
  std::memcpy(&r, source, sizeof r);
  TNetBase* base = table->GetBase();
  TNetBase* origine = parametres->BaseSource;
  // From here groupe and salle become numbers of the destination, while r keeps the source's
  // numbers, which are needed again further down.
  std::uint32_t groupe = r.NumeroGroupe, salle = r.NumeroSalle;
  if (!TraduireSalleFusion(parametres, groupe) || !TraduireSalleFusion(parametres, salle)) return nullptr;
  auto* depuis = dynamic_cast<TNetGenre*>(parametres->TableSource);
  if (TAccesSalles::EstGroupe(base, groupe) && TRelationSalles::RattachementCompatible(base, groupe, salle)) {
    if (base->Contexte() != nullptr) {
      const auto& priorites = rsmPriorites(base);
      // The noted maximum is used, not the current one, which would rise with every relation
      // merged and spread the priorities. With a maximum of 5, source priorities 1 and 2 become 7
      // and 8, and even 0 becomes 6, after the existing members. A group that had no members is
      // not in the map and keeps the source's priorities.
      if (const auto it = priorites.find(groupe); it != priorites.end()) r.Priorite += it->second + 1;
    }
    std::uint32_t cible = 0;
    if (TRelationSalles::Existe(base, groupe, salle)) {
      cible = TypeQo::ArticleCourant(table->Curseur());
    } else {
      TypeRelationSalles m;
      m.NumeroGroupe = groupe;
      m.NumeroSalle = salle;
      m.Priorite = r.Priorite;
      TResultatParCode* resultat = nullptr;
      // On failure the result goes to the caller, who then owns it; on success whatever was filled
      // in is released here.
      if (!CreerRelationSallesSurModele(base, m, &resultat)) return resultat;
      Liberer(resultat);
      cible = TRelationSalles::Existe(base, groupe, salle) ? TypeQo::ArticleCourant(table->Curseur()) : 0;
    }
    // Pairs the source relation's number with the destination's, which needs a source table of the
    // TNetGenre kind; otherwise the relation is created but not noted.
    if (cible != 0 && depuis != nullptr)
      parametres->Correspondances.NoterCorrespondanceFusion(depuis, TypeQo::ArticleCourant(source), cible);
    return nullptr;
  }
  // The member keeps the constraints it had through its group.
  const std::uint32_t racine = TRelationSalles::GroupeRacineDeSalle(origine, r.NumeroSalle);
  TNetGenre* dispos = TableDisponibilite(origine);
  // A room with no outermost group, or a source without an availability table, has nothing to
  // copy.
  if (racine == 0 || dispos == nullptr) return nullptr;
  TResultat* erreurs = nullptr;
  for (std::uint32_t d : DisponibilitesDeArticle(origine, GA_Salle, racine, TypeDomaineHebdomadaire::AnneeEntiere())) {
    TypeDisponibilite a;
    if (!TypeQo::LireArticle(dispos->Curseur(), d, &a)) continue;
    // Errors are gathered instead of returned at once, so one availability that fails does not
    // keep the others from being copied to the room.
    if (TResultat* e = ImporterDisponibiliteFusion(parametres, salle, a)) TErreur::AjouterA(e, erreurs, "RelationSalles");
  }
  return erreurs;
}

}  // namespace brevanor
