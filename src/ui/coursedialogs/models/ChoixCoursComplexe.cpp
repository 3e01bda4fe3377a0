/*
 * Works out which class partitions a father course offers, fills the father record with their
 * parts, and takes a partition off the record and its sessions again. RemplirPartiesPere computes
 * the shown and chosen partitions; TSelecPartition lets the chosen ones be edited in place, so the
 * record follows only at the next fill. RemplacerPartition changes the sessions first, in one
 * transaction, and touches the record and the partition lists only once that has been validated.
 * TSelecRessourcesDepuisFiche reads the same record to offer its entries to one session. Number
 * lists are kept sorted and without duplicates throughout, because the lookups are binary
 * searches.
 */
#include "ui/coursedialogs/models/ChoixCoursComplexe.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "core/services/Qo.h"
#include "model/courses/Classes.h"
#include "model/courses/Cours.h"
#include "model/courses/Ressources.h"
#include "model/establishment/OccupationRessources.h"
#include "model/people/Salles.h"
#include "model/reference/LibellesRessources.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/orders/TableGenre.h"
#include "model/reference/classparts/Partitions.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresRessourcesCours.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"
#include "ui/coursedialogs/models/FicheCours.h"

namespace brevanor {

namespace {

using TNumerosChoix = std::vector<std::uint32_t>;

// Gives a list the form that ccContient, ccRetirerDe and ccInsererDans need: ascending, each
// number once. A list filled with push_back or insert must pass through here before it is
// searched.
void ccTrierUniques(TNumerosChoix& v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
}
// The list must already be sorted; on an unsorted one the binary search can miss a number that is
// present.
bool ccContient(const TNumerosChoix& triee, std::uint32_t n) { return std::binary_search(triee.begin(), triee.end(), n); }
// Keeps the order of the list; a number that is absent leaves it unchanged, so callers need no
// test beforehand.
void ccRetirerDe(TNumerosChoix& triee, std::uint32_t n) {
  const auto it = std::lower_bound(triee.begin(), triee.end(), n);
  if (it != triee.end() && *it == n) triee.erase(it);
}
// Inserts at the sorted position and ignores a number already there, so {3, 8} with 5 becomes {3,
// 5, 8} and with 8 stays as it is.
void ccInsererDans(TNumerosChoix& triee, std::uint32_t n) {
  const auto it = std::lower_bound(triee.begin(), triee.end(), n);
  if (it == triee.end() || *it != n) triee.insert(it, n);
}

TNumerosChoix ccRessourcesDuCours(TNetBase* base, std::uint32_t cours, std::uint8_t genre) {
  TNumerosChoix r = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, genre,
                                                                            TCours::GetSemainesDeLAnnee(base, cours));
  ccTrierUniques(r);
  return r;
}

// The father and its sessions.
TNumerosChoix ccFamille(TNetBase* base, std::uint32_t pere) {
  TNumerosChoix f = TCours::GetCoursFils(base, pere);
  // The father counts as a member of its own family, so its own use of a part is not taken for a
  // use elsewhere.
  f.push_back(pere);
  ccTrierUniques(f);
  return f;
}

// Looks at every relation of the part and stops at the first whose course is not in the family;
// famille must be sorted. A part without relations is not used elsewhere.
bool ccPartieUtiliseeAilleurs(TNetBase* base, std::uint32_t partie, const TNumerosChoix& famille) {
  for (const std::uint32_t r : TRelationCoursRessource::RelationsDeRessource(base, GenrePartieDeClasse, partie))
    if (!ccContient(famille, TRelationCoursRessource::GetNumeroCours(base, r))) return true;
  return false;
}

// One part used outside the family is enough; a partition without parts gives false.
bool ccPartitionUtiliseeAilleurs(TNetBase* base, std::uint32_t partition, const TNumerosChoix& famille) {
  for (const std::uint32_t partie : TPartition::PartiesDePartition(base, partition))
    if (ccPartieUtiliseeAilleurs(base, partie, famille)) return true;
  return false;
}

// Names compared as the name indexes order them (case ignored).
bool ccAvantSansCasse(const std::string& a, const std::string& b) {
  // The characters are taken as unsigned char because std::tolower is undefined for negative
  // values other than EOF.
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) < std::tolower(y);
  });
}

// The position of an article in its table's name index (index 3 of the classes, the
// partitions and the class parts).
std::uint64_t ccRangParNom(TNetGenre* table, std::uint32_t numero) {
  // Without a table, a cursor or a number the rank is 0, which leaves the sort keys of Remplir
  // computable.
  return table != nullptr && table->Curseur() != nullptr && numero != 0
             ? TypeQo::PositionDeArticle(table->Curseur(), numero, 3)
             : 0;
}

// The session groups holding the resource as a component, on those weeks.
TNumerosChoix ccGroupesDuCoursContenant(TNetBase* base, std::uint32_t cours, std::uint8_t genre, std::uint32_t ressource,
                                 const TypeDomaineHebdomadaire& semaines) {
  TNumerosChoix groupes = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(base, cours, GenreGroupe, semaines);
  ccTrierUniques(groupes);
  TNumerosChoix r;
  // The base gives the groups holding the resource whatever their course; keeping those also found
  // in the course leaves the groups that matter here. The result is sorted, so its first element
  // is the smallest number.
  for (const std::uint32_t g : TAccesGroupes::GroupesDeComposante(base, genre, ressource))
    if (ccContient(groupes, g)) r.push_back(g);
  ccTrierUniques(r);
  return r;
}

// The class takes part in the course on its weeks as a class (not only through a group).
bool ccClasseDirecte(TNetBase* base, std::uint32_t classe, std::uint32_t cours) {
  // The relation test comes first because RessourceViaGroupe only compares counts: a class held by
  // a group but without any relation would pass there as present through the group.
  const TypeDomaineHebdomadaire annee = TCours::GetSemainesDeLAnnee(base, cours);
  return !TRelationCoursRessource::RelationsDuCoursPourRessource(base, cours, GenreClasse, classe, &annee).empty() &&
         !RessourceViaGroupe(base, GenreClasse, classe, cours, annee);
}

}  // namespace

bool RessourceViaGroupe(TNetBase* base, std::uint8_t genre, std::uint32_t ressource, std::uint32_t cours,
                        const TypeDomaineHebdomadaire& semaines, std::uint32_t* groupe) {
  // Classes and class parts are the two kinds handled as group components here; for another kind
  // the answer is false and *groupe is left untouched.
  if (genre != GenreClasse && genre != GenrePartieDeClasse) return false;
  // A group of the course brings one relation of each of its components: the resource is
  // there only through groups when it has no more relations than groups holding it.
  const TNumerosChoix g = ccGroupesDuCoursContenant(base, cours, genre, ressource, semaines);
  // Example: a class held by two groups of the course with two relations is there only through
  // them, as 2 is not greater than 2. With a third relation it also takes part by itself, and the
  // answer is false.
  if (g.empty() ||
      TRelationCoursRessource::RelationsDuCoursPourRessource(base, cours, genre, ressource, &semaines).size() > g.size())
    return false;
  // Written only when the answer is true; the list is sorted, so this is the group with the
  // smallest number.
  if (groupe != nullptr) *groupe = g.front();
  return true;
}

std::vector<std::uint32_t> TPartitionsCoursComplexe::Automatiques() const {
  TNumerosChoix r;
  // set_difference needs both lists sorted, which the insertions in this file preserve.
  std::set_difference(Affichees.begin(), Affichees.end(), Choisies.begin(), Choisies.end(), std::back_inserter(r));
  return r;
}

std::vector<std::uint32_t> ClassesAPartitions(TNetBase* base, const TypeFicheCours& fiche, std::uint32_t pere) {
  TNumerosChoix r;
  for (const TypeElementFicheCours& e : fiche.Elements)
    if (e.Liste == ListeFicheClasses && e.Numero != 0 && ccClasseDirecte(base, e.Numero, pere)) r.push_back(e.Numero);
  ccTrierUniques(r);
  return r;
}

bool PartitionUtiliseeAilleurs(TNetBase* base, std::uint32_t partition, std::uint32_t pere) {
  return ccPartitionUtiliseeAilleurs(base, partition, ccFamille(base, pere));
}

// Choisies is both input and output: the user's earlier choices are read from it and reduced,
// while Affichees is rebuilt from nothing. The base is only read; the record is the thing
// rewritten.
void RemplirPartiesPere(TNetBase* base, TypeFicheCours& fiche, std::uint32_t pere, TPartitionsCoursComplexe& p) {
  p.Affichees.clear();
  // Goes from the end to the start so that removing an entry does not shift the ones still to be
  // visited.
  for (std::size_t i = fiche.Elements.size(); i-- > 0;) {
    const TypeElementFicheCours& e = fiche.Elements[i];
    if (e.Liste == ListeFichePartiesDeClasse && e.Numero != 0)
      (void)RetirerElementFicheCours(e.Numero, e.Valeur, e.Nombre, fiche, true, ListeFichePartiesDeClasse);
  }
  // From here a holds the father's own parts and q collects candidate parts; a stays unchanged to
  // the end, and q is reused further down.
  const TNumerosChoix a = ccRessourcesDuCours(base, pere, GenrePartieDeClasse);
  const TNumerosChoix fam = ccFamille(base, pere);
  TNumerosChoix q;
  (void)TPartition::PourChaquePartitionGeneree(base, [&](std::uint32_t partition) {
    // A generated partition is proposed only if its class attends the father directly and no
    // course outside the family uses one of its parts.
    if (!ccClasseDirecte(base, TPartition::GetClasse(base, partition), pere) ||
        ccPartitionUtiliseeAilleurs(base, partition, fam))
      return false;
    for (const std::uint32_t partie : TPartition::PartiesDePartition(base, partition))
      if (TAccesPartiesDeClasse::GetGenerationAutomatique(base, partie) != 0) q.push_back(partie);
    return false;
  });
  // Parts already held by a session are candidates whatever their partition, without the class and
  // use tests above, so that what a session holds stays visible in the father list.
  for (const std::uint32_t seance : TCours::GetCoursFils(base, pere)) {
    const TNumerosChoix s = ccRessourcesDuCours(base, seance, GenrePartieDeClasse);
    q.insert(q.end(), s.begin(), s.end());
  }
  ccTrierUniques(q);
  // A partition is shown as soon as one candidate part is not the father's own. If all its
  // candidates are already the father's, it does not enter by this way.
  for (const std::uint32_t partie : q)
    if (!ccContient(a, partie)) ccInsererDans(p.Affichees, TAccesPartiesDeClasse::GetPartition(base, partie));
  // Drops the 0 that a part without a partition would have brought in.
  ccRetirerDe(p.Affichees, 0);
  // The order of these two loops matters. Partitions found automatically first leave the chosen
  // ones, then the remaining choices join the shown ones. With {4, 7} found and {7, 9} chosen,
  // Choisies becomes {9} and Affichees {4, 7, 9}, so Automatiques gives {4, 7}. In the other order
  // every choice would be counted as automatic and lost.
  for (const std::uint32_t partition : p.Affichees) ccRetirerDe(p.Choisies, partition);
  for (const std::uint32_t partition : p.Choisies) ccInsererDans(p.Affichees, partition);

  // The candidates only served to find partitions; the list now takes every part of each shown
  // partition, except the father's own.
  q.clear();
  for (const std::uint32_t partition : p.Affichees)
    for (const std::uint32_t partie : TPartition::PartiesDePartition(base, partition))
      if (!ccContient(a, partie)) q.push_back(partie);
  ccTrierUniques(q);

  // The leading space is part of the sort key as well as of the label: a space sorts before
  // letters and digits, so " B1" comes ahead of "A1" and the father's own parts stay on top.
  std::vector<std::pair<std::string, std::uint32_t>> entrees;
  for (const std::uint32_t partie : a)
    entrees.emplace_back(" " + TAccesPartiesDeClasse::GetNomFormate(base, partie, 3), partie);
  for (const std::uint32_t partie : q) entrees.emplace_back(TAccesPartiesDeClasse::GetNomFormate(base, partie, 3), partie);
  // Equal labels keep their order of insertion, which is by number within each of the two groups.
  std::stable_sort(entrees.begin(), entrees.end(),
                   [](const auto& x, const auto& y) { return ccAvantSansCasse(x.first, y.first); });
  for (const auto& [libelle, partie] : entrees)
    if (ChercherRessourceFicheCours(GenrePartieDeClasse, partie, fiche) == nullptr)
      CreerElementFicheCours(partie, 0, 1, fiche, ListeFichePartiesDeClasse);
}

// ---- The partition window.

TSelecPartition::TSelecPartition(TNetBase* base, const std::vector<std::uint32_t>& classes,
                                 std::vector<std::uint32_t>& choisies, std::vector<std::uint32_t> automatiques)
    : Base(base), Classes(classes), Choisies(choisies), Auto(std::move(automatiques)) {
  // Remplir searches this copy by binary search. Choisies is not sorted here, so the caller must
  // hand it over sorted.
  ccTrierUniques(Auto);
}

// Rebuilds all the lines from the base, so line indexes kept from before the call are no longer
// usable, except through etats, which is converted in place.
std::uint32_t TSelecPartition::Remplir(std::vector<std::pair<int, int>>& etats) {
  // The states are stored by partition number before the lines are cleared, since the given
  // indexes only have a meaning in the old list. States on class or part lines are dropped.
  std::map<std::uint32_t, int> etatsPartitions;
  for (const auto& [i, etat] : etats)
    if (EstSelectionnable(i)) etatsPartitions[LignesAffichage[static_cast<std::size_t>(i)].Article] = etat;
  LignesAffichage.clear();
  for (const std::uint32_t classe : Classes) {
    if (TAccesPartiesDeClasse::NombrePartiesDeClasse(Base, classe) == 0) continue;
    const std::uint64_t rangClasse = ccRangParNom(TAccesClasses::Table(Base), classe);
    const TNumerosChoix partitions = TPartition::PartitionsDeClasse(Base, classe);
    bool avecPartition = false;
    for (const std::uint32_t partition : partitions) {
      const TNumerosChoix parties = TPartition::PartiesDePartition(Base, partition);
      // Automatic partitions are already shown without being chosen, and one without parts would
      // offer nothing; neither counts towards giving the class a heading.
      if (ccContient(Auto, partition) || parties.empty()) continue;
      avecPartition = true;
      // The key packs three ranks into one number: class, partition, part. Ranks 2, 3 and 5 give
      // 200300000 for the partition line and 200300005 for the part line, while the class heading
      // has 200000000. The levels stay apart while partition ranks are below 1000 and part ranks
      // below 100000.
      const std::uint64_t cle =
          rangClasse * 100000000u + ccRangParNom(TPartition::Table(Base), partition) * 100000u;
      LignesAffichage.push_back({LignePartition, TPartition::GetNom(Base, partition), 0, partition, cle});
      for (const std::uint32_t partie : parties)
        LignesAffichage.push_back({LignePartie, TAccesPartiesDeClasse::GetNomFormate(Base, partie, 0), 0, partie,
                                   cle + ccRangParNom(TAccesPartiesDeClasse::Table(Base), partie)});
    }
    // The heading is added after its partitions, once it is known that there is one; its smaller
    // key lets the sort bring it in front of them.
    if (avecPartition)
      LignesAffichage.push_back({LigneClasse, TAccesClasses::GetNom(Base, classe), 0, classe, rangClasse * 100000000u});
  }
  std::stable_sort(LignesAffichage.begin(), LignesAffichage.end(),
                   [](const TLigneAffichage& x, const TLigneAffichage& y) { return x.Cle < y.Cle; });
  etats.clear();
  for (std::size_t i = 0; i < LignesAffichage.size(); ++i)
    if (LignesAffichage[i].Genre == LignePartition)
      if (const auto it = etatsPartitions.find(LignesAffichage[i].Article); it != etatsPartitions.end())
        etats.emplace_back(static_cast<int>(i), it->second);
  return static_cast<std::uint32_t>(LignesAffichage.size());
}

// Also serves as the bounds check for the methods that index LignesAffichage after it; the
// negative test comes before the cast to an unsigned type.
bool TSelecPartition::EstSelectionnable(int ligne) const {
  return ligne >= 0 && static_cast<std::size_t>(ligne) < LignesAffichage.size() &&
         LignesAffichage[static_cast<std::size_t>(ligne)].Genre == LignePartition;
}

bool TSelecPartition::EstChoisi(int ligne) const {
  return EstSelectionnable(ligne) && ccContient(Choisies, LignesAffichage[static_cast<std::size_t>(ligne)].Article);
}

// The indexes refer to the current lines, so this must run before another Remplir. It changes the
// caller's list directly.
bool TSelecPartition::AppliquerChoix(const std::vector<std::pair<int, int>>& changements) {
  bool change = false;
  for (const auto& [ligne, etat] : changements) {
    if (!EstSelectionnable(ligne)) continue;
    const std::uint32_t partition = LignesAffichage[static_cast<std::size_t>(ligne)].Article;
    // States other than 0 and 1 are ignored. The result says that a 0 or 1 was applied to a
    // partition line, without comparing it with the former choice.
    if (etat == 0) {
      ccRetirerDe(Choisies, partition);
      change = true;
    } else if (etat == 1) {
      ccInsererDans(Choisies, partition);
      change = true;
    }
  }
  return change;
}

std::string TSelecPartition::Texte(int ligne) const {
  // Any negative line gives the title, while an index past the end gives an empty text.
  if (ligne < 0) return "Nom";
  if (static_cast<std::size_t>(ligne) >= LignesAffichage.size()) return {};
  const TLigneAffichage& l = LignesAffichage[static_cast<std::size_t>(ligne)];
  // The indentation shows the level: none for a class, three spaces for a partition, six and angle
  // brackets for a part.
  switch (l.Genre) {
    case LignePartition:
      return "   " + l.Texte;
    case LignePartie:
      return "      <" + l.Texte + ">";
    default:
      return l.Texte;
  }
}

// ---- Removing a partition.

std::pair<std::string_view, std::string_view> QuestionRetraitPartition(TNetBase* base, std::uint32_t partition,
                                                                       std::uint32_t pere, bool classe) {
  // For a class the partition is not examined, so one question can stand for all the partitions
  // removed with it.
  if (classe) return {"FicVisuCoursComplexeSupprimerClasse", "FicVisuCoursComplexeSupprimerClasseTitre"};
  // The milder case needs both conditions: the class attends the father directly and no course
  // outside the family uses the partition. Failing either one leads to the other question.
  const bool classeDuPere = ccClasseDirecte(base, TPartition::GetClasse(base, partition), pere);
  if (classeDuPere && !PartitionUtiliseeAilleurs(base, partition, pere))
    return {"FicVisuCoursComplexeSupprimerPartitionNouvelle", "FicVisuCoursComplexeSupprimerPartitionNouvelleTitre"};
  return {"FicVisuCoursComplexeSupprimerPartitionUtiliseesAilleurs",
          "FicVisuCoursComplexeSupprimerPartitionUtiliseesAilleursTitre"};
}

bool RemplacerPartition(const TRemplacementPartition& r, std::uint32_t retirer, bool classe, bool premier,
                        std::uint32_t ajouter) {
  // Actions may be null, and then nothing is asked, suspended or notified; these three pointers
  // are required.
  if (r.Base == nullptr || r.Fiche == nullptr || r.Partitions == nullptr) return false;
  TPartitionsCoursComplexe& p = *r.Partitions;
  if (retirer != 0) {
    // Asked before anything changes, so a No leaves everything as it was. A caller removing
    // several partitions passes premier for the first alone, to ask once.
    if (premier && r.Actions != nullptr) {
      const auto [texte, titre] = QuestionRetraitPartition(r.Base, retirer, r.Pere, classe);
      if (!r.Actions->Confirmer(texte, titre)) return false;
    }
    // The parts of the partition that the record lists, taken off every session holding them.
    TNumerosChoix parties;
    for (const std::uint32_t partie : TPartition::PartiesDePartition(r.Base, retirer))
      if (ChercherRessourceFicheCours(GenrePartieDeClasse, partie, *r.Fiche) != nullptr) parties.push_back(partie);
    // The transaction and the orders are needed only if the record lists parts of the partition;
    // without any, the removal goes on with neither a TNetBaseZoK nor a timetable.
    auto* zok = dynamic_cast<TNetBaseZoK*>(r.Base);
    if (!parties.empty() && (zok == nullptr || r.EmploiDuTemps == nullptr)) return false;
    if (!parties.empty()) {
      TTransactionGardee transaction(zok->DebuterTransaction(false));
      // Sessions suspended so far, sorted, so that one holding several parts is suspended once and
      // resumed once.
      TNumerosChoix suspendues;
      // Has to run on every way out of this block, whether refused, failed at validation or
      // successful; otherwise the suspended sessions would stay suspended in the grids.
      const auto reprendre = [&] {
        if (r.Actions != nullptr)
          for (const std::uint32_t s : suspendues) r.Actions->SuspendreCoursDansGrilles(s, true);
      };
      for (const std::uint32_t partie : parties)
        for (const std::uint32_t seance : TCours::GetCoursFils(r.Base, r.Pere)) {
          // The weeks are those of the session itself, not the father's, and serve for the search
          // as well as for the orders.
          const TypeDomaineHebdomadaire semaines = TCours::GetSemainesDeLAnnee(r.Base, seance);
          const bool avecPartie = !TRelationCoursRessource::RelationsDuCoursPourRessource(
                                       r.Base, seance, GenrePartieDeClasse, partie, &semaines)
                                       .empty();
          const TNumerosChoix groupes = ccGroupesDuCoursContenant(r.Base, seance, GenrePartieDeClasse, partie, semaines);
          // A session can hold the part directly, through groups, or both; one with neither is not
          // suspended or changed.
          if (!avecPartie && groupes.empty()) continue;
          if (r.Actions != nullptr && !ccContient(suspendues, seance)) {
            r.Actions->SuspendreCoursDansGrilles(seance, false);
            ccInsererDans(suspendues, seance);
          }
          // The session's groups are handled here; a part no session holds any more leaves
          // the father too.
          constexpr std::uint8_t options = ORC_SansComposantes | ORC_SupprimerRelationPere;
          // Nonzero from an order means refused. The groups go first, and the short-circuit skips
          // the part's own order once the groups' order has been refused.
          const bool refuse = (!groupes.empty() && ModifierRessourcesUnCours(*r.EmploiDuTemps, seance, GenreGroupe,
                                                                             groupes, {}, semaines, options) != 0) ||
                              (avecPartie && ModifierRessourcesUnCours(*r.EmploiDuTemps, seance, GenrePartieDeClasse,
                                                                       {partie}, {}, semaines, options) != 0);
          if (refuse) {
            // The changes are undone before the grids resume, so that they do not come back on a
            // half-changed session.
            transaction.Annuler();
            reprendre();
            return false;
          }
        }
      // Validation can still fail; the error returned is freed here and only false reaches the
      // caller.
      if (TErreur* erreur = transaction.Valider()) {
        Liberer(erreur);
        reprendre();
        return false;
      }
      reprendre();
    }
    // Reached only after the sessions are done, which is why each earlier return leaves the record
    // and both lists untouched. The partition may be in either list or in both.
    ccRetirerDe(p.Affichees, retirer);
    ccRetirerDe(p.Choisies, retirer);
    for (const std::uint32_t partie : parties)
      (void)RetirerElementFicheCours(partie, 0, 0, *r.Fiche, true, ListeFichePartiesDeClasse);
  }
  // The added partition enters Affichees but not Choisies. RemplirPartiesPere clears Affichees, so
  // it remains shown after a refill only if it is found there again or has been chosen.
  if (ajouter != 0) {
    ccInsererDans(p.Affichees, ajouter);
    for (const std::uint32_t partie : TPartition::PartiesDePartition(r.Base, ajouter))
      if (ChercherRessourceFicheCours(GenrePartieDeClasse, partie, *r.Fiche) == nullptr)
        CreerElementFicheCours(partie, 0, 1, *r.Fiche, ListeFichePartiesDeClasse);
  }
  // Sent once per successful call, even if both numbers are 0; a call that answers false sends
  // nothing.
  if (r.Actions != nullptr) r.Actions->NotifierModification();
  return true;
}

bool RetirerLigneDeLaListePere(const TRemplacementPartition& r, std::uint8_t genre, std::uint32_t ressource) {
  if (r.Base == nullptr || r.Partitions == nullptr) return false;
  // The numbers are copied first because RemplacerPartition removes entries from Affichees, which
  // would invalidate a loop running over that list.
  TNumerosChoix partitions;
  if (genre == GenreClasse) {
    for (const std::uint32_t partition : r.Partitions->Affichees)
      if (TPartition::GetClasse(r.Base, partition) == ressource) partitions.push_back(partition);
  } else if (genre == GenrePartieDeClasse) {
    // A part brings its whole partition with it; without a partition, or for another kind of
    // resource, the list stays empty and the answer is false.
    const std::uint32_t partition = TAccesPartiesDeClasse::GetPartition(r.Base, ressource);
    if (partition != 0) partitions.push_back(partition);
  }
  bool fait = false;
  // Each removal has its own transaction, so a refusal does not undo the earlier ones. With three
  // partitions and the second refused, the first stays removed, the third is not tried and the
  // answer is true.
  for (std::size_t i = 0; i < partitions.size(); ++i) {
    if (!RemplacerPartition(r, partitions[i], genre == GenreClasse, i == 0, 0)) break;
    fait = true;
  }
  return fait;
}

// ---- The resource chooser.

TSelecRessourcesDepuisFiche::TSelecRessourcesDepuisFiche(TNetBase* base, const TypeFicheCours& fiche,
                                                         std::uint32_t ressource, std::uint8_t liste,
                                                         std::uint32_t seance)
    : Liste(liste), Ressource(ressource), Seance(seance), Base(base) {
  const std::uint8_t genre = GenreDeListeFicheCours(liste);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  // Offertes follows the record's order and is not sorted, since its positions are the item
  // numbers used by the window; the binary search helpers must not be used on it.
  for (const TypeElementFicheCours& e : fiche.Elements)
    if (e.Liste == liste && e.Numero != 0 && RessourceAjoutableAuCours(base, seance, genre, e.Numero, annee, false))
      Offertes.push_back(e.Numero);
}

std::string_view TSelecRessourcesDepuisFiche::CleTitre() const {
  switch (Liste) {
    case ListeFicheGroupes:
      return "FicCrsCoGroupes";
    case ListeFicheClasses:
      return "FicCrsCoClasses";
    case ListeFichePartiesDeClasse:
      return "FicCrsCoPartieDivisions";
    case ListeFicheSalles:
      return "FicCrsCoSalles";
    default:
      return {};
  }
}

std::vector<int> TSelecRessourcesDepuisFiche::Colonnes() const {
  // The number of widths is also the number of columns: rooms have a second one for the capacity.
  switch (Liste) {
    case ListeFichePartiesDeClasse:
      return {250};
    case ListeFicheSalles:
      return {165, 40};
    default:
      return {200};
  }
}

// Texte relies on this same test, so the key it returns and the answer given here agree; a caller
// must translate the text when this is true.
bool TSelecRessourcesDepuisFiche::TexteEstCle(int colonne, int item) const {
  return colonne == 1 && Liste == ListeFicheSalles && item >= 0 && static_cast<std::size_t>(item) < Offertes.size() &&
         TSalle::NombreSimultane(Base, Offertes[static_cast<std::size_t>(item)]) > 1;
}

std::string TSelecRessourcesDepuisFiche::Texte(int colonne, int item, std::uint8_t affichageNomParties) const {
  if (item < 0 || static_cast<std::size_t>(item) >= Offertes.size()) return {};
  const std::uint32_t n = Offertes[static_cast<std::size_t>(item)];
  if (colonne == 0) {
    // A preference of 1 gives style 3, 2 gives 2, and any other value gives 0.
    const std::int32_t style = affichageNomParties == 1 ? 3 : affichageNomParties == 2 ? 2 : 0;
    return TLibellesRessources(Base).LibelleRessource(GenreDeListeFicheCours(Liste), n, 2, style);
  }
  if (colonne != 1 || Liste != ListeFicheSalles) return {};
  if (TexteEstCle(colonne, item)) return "FicCrsCoGrp";
  // Reached only for a room that does not take several courses at once, since the key has been
  // returned before.
  const std::uint32_t capacite = TAccesSalles::GetCapacite(Base, n);
  return capacite == 0 ? " - " : std::to_string(capacite);
}

int TSelecRessourcesDepuisFiche::ItemInitial() const {
  // A linear search, as the list is in record order; a Ressource of 0 means no clicked resource
  // and gives -1.
  const auto it = std::find(Offertes.begin(), Offertes.end(), Ressource);
  return Ressource != 0 && it != Offertes.end() ? static_cast<int>(it - Offertes.begin()) : -1;
}

std::uint32_t TSelecRessourcesDepuisFiche::Resultat(int item) const {
  // The -1 that ItemInitial can return is accepted here and gives 0, like an index past the end.
  return item >= 0 && static_cast<std::size_t>(item) < Offertes.size() ? Offertes[static_cast<std::size_t>(item)] : 0;
}

}  // namespace brevanor
