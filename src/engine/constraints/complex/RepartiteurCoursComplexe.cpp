/*
 * Gives the groups of a complex course the class parts they work with, then has the sessions made.
 * Repartir checks the precisions and the mode, ranks the parts for the teachers by what other
 * courses show, then fills the open choices in turn: parts already chosen, halves, shared classes,
 * parts to generate. The choices are written into the TPrecisionsCoursComplexe, which the
 * distributor points to only while Repartir runs, so its helpers depend on being called from
 * there. The partition search is a bounded backtracking. AnalyserCoursComplexe is separate: it
 * judges whether existing children cover their father.
 */
#include "engine/constraints/complex/RepartiteurCoursComplexe.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "engine/constraints/complex/GenerateurSeances.h"
#include "engine/constraints/complex/NommageRessources.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/TableGenre.h"
#include "model/reference/Sites.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/ServicesEmploiDuTemps.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "model/timetable/relations/RelationPartiesDeClasse.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor {

// ---------------------------------------------------------------------------
// Solutions and diagnostics

void TSolutionPartitionPartage::Copier(const TSolutionPartitionPartage& autre) {
  // NombreSolutions is left out of the copy. When the search puts its best assignment back into
  // the working solution, the running count has to go on, since the limit on solutions is tested
  // against it.
  NombreDecides = autre.NombreDecides;
  Valeurs = autre.Valeurs;
  Compatibilites = autre.Compatibilites;
}

// A group without a teacher holds -1 and counts as attributed; 0 alone means unserved. Values {-1,
// 12, 0} give 2.
std::int32_t TSolutionPartitionPartage::NombreAttribues() const {
  return static_cast<std::int32_t>(std::count_if(Valeurs.begin(), Valeurs.end(), [](std::int32_t v) { return v != 0; }));
}

bool TSolutionPartitionPartage::ToutesCompatibles() const {
  // The bound guards against a negative or too large NombreDecides. Groups holding 0 or -1 have no
  // part, so they cannot fail the test.
  const auto n = std::min<std::size_t>(static_cast<std::size_t>(std::max(NombreDecides, 0)), Valeurs.size());
  for (std::size_t i = 0; i < n; ++i)
    if (Valeurs[i] != 0 && Valeurs[i] != -1 && Compatibilites[i] != rCompatibleMatiereExclusiveVoyantProf) return false;
  return true;
}

std::int32_t TSolutionPartitionPartage::Score(std::int32_t n) const {
  // Up to two groups may go unserved, and then only if the parts given are all
  // rCompatibleMatiereExclusiveVoyantProf; -1 refuses the solution. With n = 4 and values {12, 0,
  // 13, 0}, manquants is 2, so one part of another class is enough to give -1. When no group is
  // left out, the classes only change the weights that are added up.
  const std::int32_t manquants = n - NombreAttribues();
  if (manquants > 2) return -1;
  if (manquants > 0 && !ToutesCompatibles()) return -1;
  std::int32_t somme = 0;
  for (std::size_t i = 0; i < Valeurs.size(); ++i)
    if (Valeurs[i] != 0 && Valeurs[i] != -1) somme += PoidsCompatibilites[std::min<std::uint8_t>(Compatibilites[i], 4)];
  return somme;
}

// Once two different pairs have been noted the result stays mixed, because a later real pair
// differs from the mixed mark too.
void UTDiagnosticPartie::NoterPaire(const TPaireMatieres& paire) {
  if (!Notee) {
    Paire = paire;
    Notee = true;
  } else if (Paire != paire) {
    Paire = {-1, 2147483647};  // mixed: matches no teacher
  }
}

// Marks are bits: 1 for a course seen with the teacher's own pair, 2 for one seen with another
// pair. A teacher can carry both, and ClasserPartie then tests bit 1 first.
bool UTDiagnosticPartie::MarqueMemePaire(std::uint32_t professeur) const {
  const auto it = Marques.find(professeur);
  return it != Marques.end() && (it->second & 1) != 0;
}

bool UTDiagnosticPartie::MarqueAutrePaire(std::uint32_t professeur) const {
  const auto it = Marques.find(professeur);
  return it != Marques.end() && (it->second & 2) != 0;
}

// ---------------------------------------------------------------------------
// Partition search

namespace {

// State of one backtracking search. The teachers and the compatibility table are held by reference
// and must outlive it. Ordre gives the group decided at each depth, while Valeurs and
// Compatibilites of the solution stay indexed by group.
struct repartiteurRecherche {
  const std::vector<std::uint32_t>& Professeurs;
  const TCompatibilitesParties& Compatibilites;
  std::vector<std::int32_t> Ordre;
  std::vector<std::uint32_t> Candidats;  // in part order
  std::int32_t N = 0;
  bool Fin = false;        // stop: an assignment serving every group is in the solution
  bool Abandon = false;    // stop: too many complete assignments

  bool Candidat(std::uint32_t partie) const {
    return std::find(Candidats.begin(), Candidats.end(), partie) != Candidats.end();
  }

  // Decides the group at depth k and recurses for the rest. On return, NombreDecides == N means
  // that s holds a complete assignment; a smaller value means that none was kept. Callers rely on
  // that field alone, so each path has to leave it right.
  void Chercher(TSolutionPartitionPartage& s, std::int32_t k) {
    if (k >= N) return;
    const auto g = static_cast<std::size_t>(Ordre[static_cast<std::size_t>(k)]);
    const std::uint32_t professeur = Professeurs[g];
    if (professeur == 0) {
      // A group with no teacher needs no part: -1 sets it apart from an unserved group, so it does
      // not stop the search from reaching an assignment that serves everyone.
      s.Valeurs[g] = -1;
      s.Compatibilites[g] = rIncompatibleVoyantAutreMatiere;
      s.NombreDecides = k + 1;
      Chercher(s, k + 1);
      return;
    }
    // Parts are listed from class 0 to class 3, so better classes are tried first, and a part
    // found in several classes keeps its first one. Class 4 is not read here, so a part known only
    // there is not offered.
    std::vector<std::pair<std::uint32_t, std::uint8_t>> options;
    for (std::uint8_t c = 0; c < 4; ++c) {
      const auto [debut, fin] = Compatibilites[c].equal_range(professeur);
      for (auto it = debut; it != fin; ++it)
        if (Candidat(it->second) &&
            std::none_of(options.begin(), options.end(), [&](const auto& o) { return o.first == it->second; }))
          options.emplace_back(it->second, c);
    }
    // Leaving the group unserved is the last option, tried once the parts have been.
    options.emplace_back(0u, rIncompatibleVoyantAutreMatiere);
    std::optional<TSolutionPartitionPartage> meilleure;
    std::int32_t servis = 0;
    for (const auto& [partie, classe] : options) {
      s.Valeurs[g] = static_cast<std::int32_t>(partie);
      s.Compatibilites[g] = classe;
      s.NombreDecides = k + 1;
      // The part leaves the candidates while deeper groups are decided, so that two groups cannot
      // take it, and goes back at its former rank. From {11, 12, 13}, taking 12 lets the deeper
      // levels see {11, 13}, then the list is {11, 12, 13} again. Option 0 removes nothing.
      const auto place = std::find(Candidats.begin(), Candidats.end(), partie);
      const bool retiree = partie != 0 && place != Candidats.end();
      std::size_t rang = 0;
      if (retiree) {
        rang = static_cast<std::size_t>(place - Candidats.begin());
        Candidats.erase(place);
      }
      Chercher(s, k + 1);
      if (retiree) Candidats.insert(Candidats.begin() + static_cast<std::ptrdiff_t>(rang), partie);
      // On Fin, s holds the full assignment and must be left untouched on the way up; on Abandon,
      // ChercherSolution drops it.
      if (Fin || Abandon) return;
      if (s.NombreDecides == N) {
        // The count rises at each depth with a teacher that a complete assignment comes back
        // through, so one assignment may count several times towards LimiteSolutionsPartition.
        ++s.NombreSolutions;
        if (std::all_of(s.Valeurs.begin(), s.Valeurs.end(), [](std::int32_t v) { return v != 0; })) {
          Fin = true;
          return;
        }
        // The comparison is strict: between assignments serving as many groups, the first found
        // stays, which favours the better classes tried earlier. An assignment that attributes
        // nothing does not beat the initial 0.
        if (s.NombreAttribues() > servis) {
          servis = s.NombreAttribues();
          meilleure.emplace(N);
          meilleure->Copier(s);
        }
      }
      s.NombreDecides = k;
      if (s.NombreSolutions > LimiteSolutionsPartition) {
        Abandon = true;
        return;
      }
    }
    // The options have overwritten s, so the best assignment is copied back. The copy also
    // restores NombreDecides to N, which tells the level above that this branch is complete.
    if (meilleure) s.Copier(*meilleure);
    else s.NombreDecides = k;  // undecided
  }
};

}  // namespace

std::optional<TSolutionPartitionPartage> TRepartiteurCoursComplexe::ChercherSolution(
    const std::vector<std::uint32_t>& parties, const std::function<bool(std::uint32_t, std::uint32_t)>& liees,
    const std::vector<std::uint32_t>& exclues, const std::vector<std::uint32_t>& professeurs,
    const TCompatibilitesParties& compatibilites, bool ordreNaturel) {
  repartiteurRecherche r{professeurs, compatibilites, {}, {}, static_cast<std::int32_t>(professeurs.size())};
  // Of two linked parts, the one listed first is kept. With parts 1, 2, 3 and a link between 1 and
  // 2, the candidates are 1 and 3. An empty liees function drops nothing.
  for (const std::uint32_t p : parties)
    if (std::none_of(r.Candidats.begin(), r.Candidats.end(), [&](std::uint32_t q) { return liees && liees(p, q); }))
      r.Candidats.push_back(p);
  // Exclusion comes after the link filter: an excluded part that had been kept has already barred
  // the later parts linked to it. Excluding first would let those parts in beside a part that is
  // in use.
  std::erase_if(r.Candidats, [&](std::uint32_t p) { return std::find(exclues.begin(), exclues.end(), p) != exclues.end(); });
  // Groups whose teacher has a part in a better class are decided first. First classes 2, 0 and
  // none give the keys 2, 0, 4 and the order 1, 0, 2. In natural order the keys are all 0, so the
  // index decides.
  std::vector<std::pair<std::uint8_t, std::int32_t>> cles;
  for (std::int32_t g = 0; g < r.N; ++g) {
    std::uint8_t cle = 4;
    if (!ordreNaturel && professeurs[static_cast<std::size_t>(g)] != 0)
      for (std::uint8_t c = 0; c < 5 && cle == 4; ++c)
        if (compatibilites[c].contains(professeurs[static_cast<std::size_t>(g)])) cle = c;
    cles.emplace_back(ordreNaturel ? 0 : cle, g);
  }
  std::sort(cles.begin(), cles.end());  // by key, then in natural order
  for (const auto& [cle, g] : cles) r.Ordre.push_back(g);
  TSolutionPartitionPartage solution(r.N);
  r.Chercher(solution, 0);
  // Groups without a teacher count as attributed, so a solution can come back with no part in it
  // at all. That is why the callers test Valeurs > 0 before they store a choice.
  if (r.Abandon || solution.NombreDecides != r.N || solution.NombreAttribues() <= 0) return std::nullopt;
  return solution;
}

// ---------------------------------------------------------------------------
// Reads of the base

namespace {

TNetBase* repartiteurBase(const TPrecisionsCoursComplexe& p) { return p.Base(); }

// Returns 0 when the base, its context or the references are absent; a relation's own non-zero
// subject is then taken as it is.
std::uint32_t repartiteurMatiereVide(TNetBase* base) {
  if (base == nullptr || base->Contexte() == nullptr) return 0;
  IReferencesEmploiDuTemps* r = ServicesEmploiDuTemps(*base->Contexte(), base->GetNumero()).References;
  return r != nullptr ? r->MatiereVide() : 0;
}

// The link is asked for in both directions, so that the answer does not depend on which part is
// named first.
bool repartiteurLiees(TNetBase* base, std::uint32_t a, std::uint32_t b) {
  return TRelationPartiesDeClasse::SontPartiesLiees(base, a, b) || TRelationPartiesDeClasse::SontPartiesLiees(base, b, a);
}

std::vector<std::uint32_t> repartiteurTriees(std::vector<std::uint32_t> v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

// A relation's subject: its own, or the course's when it has none or the empty subject.
std::uint32_t repartiteurMatiereRelation(TNetBase* base, std::uint32_t relation, std::uint32_t matiereCours) {
  const std::uint32_t propre = TRelationCoursRessource::GetNumeroMatiere(base, relation);
  return propre != 0 && propre != repartiteurMatiereVide(base) ? propre : matiereCours;
}

// The other courses of a class part: normal teaching on the weeks, no father, no child of the
// complex course; each with the weeks of its relation to the part.
std::vector<std::uint32_t> repartiteurAutresCours(TNetBase* base, std::uint32_t partie, std::uint32_t complexe,
                                                  const TypeDomaineHebdomadaire& semaines) {
  // The result holds course numbers alone; the caller reads the weeks it needs.
  std::vector<std::uint32_t> cours;
  for (const std::uint32_t r : TRelationCoursRessource::RelationsDeRessourceSurDomaine(base, GenrePartieDeClasse, partie,
                                                                                       semaines)) {
    const std::uint32_t c = TRelationCoursRessource::GetNumeroCours(base, r);
    TypeCours article;
    if (!TCours::Lire(base, c, article) || article.StatutCours != SC_EnseignementNormal) continue;
    // The complex course and its children are left out, so that sessions already made from it do
    // not weigh on its own new distribution.
    if (article.Parente == PC_CoursPere || c == complexe) continue;
    if (article.Parente == PC_CoursFils && TCours::GetCoursPere(base, c) == complexe) continue;
    cours.push_back(c);
  }
  // A course tied to the part by several relations must appear once, or its weeks would be counted
  // several times.
  return repartiteurTriees(std::move(cours));
}

// The choice of a group for a relation (0: none).
std::int32_t repartiteurChoix(const TAssociationRelations& choix, std::uint32_t relation) {
  const auto it = choix.find(relation);
  return it != choix.end() ? static_cast<std::int32_t>(it->second) : 0;
}

// A choice of 0 is erased rather than stored, because the rest of the code takes the presence of a
// relation in the map as "has a choice".
void repartiteurChoisir(TAssociationRelations& choix, std::uint32_t relation, std::int32_t valeur) {
  if (valeur == 0) choix.erase(relation);
  else choix[relation] = static_cast<std::uint32_t>(valeur);
}

}  // namespace

std::uint32_t TRepartiteurCoursComplexe::ProfesseurDuGroupe(std::int32_t indice) const {
  return TRelationCoursRessource::GetNumeroRessource(repartiteurBase(*Precisions), Precisions->Groupe(indice).RelationProfesseur);
}

// ---------------------------------------------------------------------------
// Distribution

std::uint8_t TRepartiteurCoursComplexe::Repartir(TPrecisionsCoursComplexe& precisions, std::uint8_t mode,
                                                 std::uint8_t options) {
  // The checks come before Precisions is set, so a refusal returns with the precisions
  // undistributed. Any anomaly besides APNonAffectees makes them incoherent, and the possible
  // modes are asked for only when they are coherent.
  const std::uint8_t anomalies = precisions.Verifier();
  std::uint8_t resultat = RR_Complete;
  if ((anomalies & ~APNonAffectees) != 0) resultat = RR_Incoherente;
  else if (anomalies != 0) resultat = RR_Incomplete;
  if (resultat != RR_Incoherente) {
    const std::set<std::uint8_t> modes = TGenerateurSeancesCoursComplexe::ModesPossibles(precisions);
    if (mode > 7 || !modes.contains(mode)) resultat = RR_ModeImpossible;
  }
  if (resultat == RR_Incoherente || resultat == RR_ModeImpossible) return resultat;
  Options = options;
  Precisions = &precisions;
  Mode = mode;
  try {
    if ((Options & OR_SansClassement) == 0) ClasserPartiesProfesseurs();
    // Completer can lower the result but not raise it: an RR_Incomplete coming from APNonAffectees
    // stays, even if the groups end up with their parts.
    if (!Completer()) resultat = RR_Incomplete;
  } catch (...) {
    resultat = RR_Exception;  // what was completed before stays
  }
  // Reached after an exception too, so the distributor keeps no pointer to precisions that the
  // caller may destroy.
  Precisions = nullptr;
  return resultat;
}

// Rebuilds the table from teacher to part that the search reads. It takes the parts of the classes
// shared by the groups; halves are settled by RepartirDedoublements without this table.
void TRepartiteurCoursComplexe::ClasserPartiesProfesseurs() {
  for (auto& c : Compatibilites) c.clear();
  TPrecisionsCoursComplexe& p = *Precisions;
  TNetBase* base = repartiteurBase(p);
  std::vector<std::uint32_t> parties;
  for (const auto& g : p.Groupes)
    for (const std::uint32_t r : g->RessourcesPartagees)
      for (const std::uint32_t partie :
           TAccesPartiesDeClasse::PartiesDeClasse(base, TRelationCoursRessource::GetNumeroRessource(base, r)))
        parties.push_back(partie);
  TypeCours pere;
  const std::uint32_t matierePere = TCours::Lire(base, p.Cours, pere) ? pere.Matiere : 0;
  std::map<std::uint32_t, TPaireMatieres> professeurs;
  // The map is keyed by teacher, so for a teacher with two relations the later one gives the pair.
  // Without OR_PaireAvecMatierePere the first half is 0 here and in ClasserPartie, which leaves
  // the subject alone to be compared.
  for (const auto& [relation, matiere] : p.MatieresDesProfesseurs)
    professeurs[TRelationCoursRessource::GetNumeroRessource(base, relation)] = {
        (Options & OR_PaireAvecMatierePere) != 0 ? matierePere : 0, matiere};
  // A class shared by several groups brings its parts in several times; removing duplicates keeps
  // a part from being entered twice for one teacher.
  for (const std::uint32_t partie : repartiteurTriees(std::move(parties))) ClasserPartie(partie, professeurs);
}

// Collects what is known of the part from its other courses, then enters it in at most one class
// for each teacher.
void TRepartiteurCoursComplexe::ClasserPartie(std::uint32_t partie,
                                              const std::map<std::uint32_t, TPaireMatieres>& professeurs) {
  TPrecisionsCoursComplexe& p = *Precisions;
  TNetBase* base = repartiteurBase(p);
  UTDiagnosticPartie diagnostic;
  const bool avecPere = (Options & OR_PaireAvecMatierePere) != 0;
  for (const std::uint32_t c : repartiteurAutresCours(base, partie, p.Cours, p.Semaines)) {
    TypeCours cours;
    if (!TCours::Lire(base, c, cours)) continue;
    TypeCours pereDuCours;
    // A course whose father cannot be read has 0 as the father's subject.
    const std::uint32_t matierePere =
        avecPere && TCours::Lire(base, TCours::GetCoursPere(base, c), pereDuCours) ? pereDuCours.Matiere : 0;
    for (const std::uint32_t r :
         TRelationCoursRessource::RelationsDuCoursDeGenreSurDomaine(base, c, GenreProfesseur, p.Semaines)) {
      const std::uint32_t professeur = TRelationCoursRessource::GetNumeroRessource(base, r);
      const auto it = professeurs.find(professeur);
      // Teachers who are not in the complex course leave no trace, even if they teach the part
      // another subject.
      if (it == professeurs.end()) continue;
      const TPaireMatieres paire{matierePere, repartiteurMatiereRelation(base, r, cours.Matiere)};
      diagnostic.NoterPaire(paire);
      diagnostic.Marquer(professeur, paire == it->second ? 1 : 2);
    }
  }
  // In these modes the teachers' own pairs are noted as if the part already had them all. With T1
  // on (0, 10) and T2 on (0, 20), the pair becomes mixed and both get mark 2. If no other course
  // is known, both end as rIncompatibleVoyantAutreMatiere.
  if (Mode >= MG_StandardQuinzaine && Mode <= MG_AlterneQuinzaine && professeurs.size() > 1)
    for (const auto& [t, paire] : professeurs) {
      diagnostic.NoterPaire(paire);
      for (const auto& [autre, paireAutre] : professeurs)
        if (autre != t && paireAutre != paire) diagnostic.Marquer(autre, 2);
    }
  TypePartieDeClasse article;
  const bool lue = TAccesPartiesDeClasse::LireArticle(base, partie, article);
  for (const auto& [t, paire] : professeurs) {
    // The tests run from the strongest evidence to the weakest and the first that holds decides,
    // so their order matters. memePaire includes the teacher itself, so <= 1 means that nobody
    // else here has the same pair. When nothing holds, classe stays -1 and the part is not offered
    // to this teacher.
    const bool unique = diagnostic.Paire == paire;
    const auto memePaire = std::count_if(professeurs.begin(), professeurs.end(),
                                         [&, &p = paire](const auto& e) { return e.second == p; });
    std::int32_t classe = -1;
    if (unique && diagnostic.MarqueMemePaire(t)) classe = rCompatibleMatiereExclusiveVoyantProf;
    else if (unique && memePaire <= 1) classe = rCompatibleMatiereExclusive;
    else if (diagnostic.MarqueMemePaire(t)) classe = rCompatibleVoyantProfMemeMatiere;
    else if (diagnostic.MarqueAutrePaire(t)) classe = rIncompatibleVoyantAutreMatiere;
    else if (lue && article.GenerationAutomatique == 1 && static_cast<std::int64_t>(article.ValeurGeneration) == paire.second)
      classe = rCompatibleNomDeMatiere;
    if (classe >= 0) Compatibilites[static_cast<std::size_t>(classe)].emplace(t, partie);
  }
}

bool TRepartiteurCoursComplexe::ToutesCompletes() const {
  return std::all_of(Precisions->Groupes.begin(), Precisions->Groupes.end(),
                     [](const auto& g) { return g->PartiesCompletes(); });
}

// The steps go from the user's choices to the most invented solution, and later ones fill what
// earlier ones left open. Generation comes last, so that new parts are asked for only where the
// existing ones did not suffice.
bool TRepartiteurCoursComplexe::Completer() {
  Precisions->ViderPartiesGenerees();
  RepartirPartiesPrecisees();
  if (ToutesCompletes()) return true;
  RepartirDedoublements();
  RepartirClasses();
  if (ToutesCompletes()) return true;
  GenererPartiesManquantes();
  return ToutesCompletes();
}

// An empty result means no usable assignment. Without classification, the groups are decided in
// their natural order.
std::optional<TSolutionPartitionPartage> TRepartiteurCoursComplexe::ChercherSolutionPartition(
    std::uint32_t partition, const std::vector<std::uint32_t>& professeurs,
    const std::vector<std::uint32_t>& exclues) const {
  TNetBase* base = repartiteurBase(*Precisions);
  return ChercherSolution(
      TAccesPartiesDeClasse::PartiesDePartition(base, partition),
      [base](std::uint32_t a, std::uint32_t b) { return repartiteurLiees(base, a, b); }, exclues, professeurs,
      Compatibilites, (Options & OR_SansClassement) != 0);
}

void TRepartiteurCoursComplexe::RepartirPartiesPrecisees() {
  TPrecisionsCoursComplexe& p = *Precisions;
  TNetBase* base = repartiteurBase(p);
  for (const auto& g : p.Groupes) {
    g->RechercherGroupeCorrespondant();
    if (g->GroupeCorrespondant == 0) {  // a group that does not fit gives nothing
      g->PartiesPartagees.clear();
      g->PartiesReparties.clear();
    }
  }
  const auto lieesEntre = [base](const std::vector<std::uint32_t>& e) {
    for (std::size_t i = 0; i < e.size(); ++i)
      for (std::size_t j = i + 1; j < e.size(); ++j)
        if (repartiteurLiees(base, e[i], e[j])) return true;
    return false;
  };
  // Reads e.front(), so e must not be empty; choisies ensures it by creating an entry only along
  // with a part. The partition is also written when the answer is false.
  const auto memePartition = [base](const std::vector<std::uint32_t>& e, std::uint32_t& partition) {
    partition = TAccesPartiesDeClasse::GetPartition(base, e.front());
    return std::all_of(e.begin(), e.end(),
                       [&](std::uint32_t x) { return TAccesPartiesDeClasse::GetPartition(base, x) == partition; });
  };
  // Collects the existing parts chosen for each relation, sorted and without duplicates. Values
  // that are negative when read as signed designate generated parts and are skipped. The map is a
  // copy, so the loops below can change the groups' choices while walking it.
  const auto choisies = [&p](auto associationDe) {
    std::map<std::uint32_t, std::vector<std::uint32_t>> parRelation;
    for (const auto& g : p.Groupes)
      for (const auto& [r, v] : (*g).*associationDe)
        if (static_cast<std::int32_t>(v) > 0) parRelation[r].push_back(v);
    for (auto& [r, e] : parRelation) e = repartiteurTriees(std::move(e));
    return parRelation;
  };
  for (const auto& [r, e] : choisies(&TGroupeDePrecision::PartiesPartagees)) {
    // Linked parts end the whole pass, including the relations not yet visited and the halves
    // below; Completer then goes on with its next steps.
    if (lieesEntre(e)) return p.ViderPartiesGenerees();
    const bool ouverte = std::any_of(p.Groupes.begin(), p.Groupes.end(), [r = r](const auto& g) {
      return g->RessourcesPartagees.contains(r) && !g->PartiesPartagees.contains(r);
    });
    if (!ouverte) continue;
    std::uint32_t partition = 0;
    if (!memePartition(e, partition)) return p.ViderPartiesGenerees();
    std::vector<std::uint32_t> professeurs;
    // The list keeps one place per group, so that the solution's indexes are group indexes. If
    // groups 0, 1 and 2 share the class and group 0 already has part 31, it is {0, T1, T2} with 31
    // excluded.
    for (std::int32_t i = 0; i < p.NombreGroupes(); ++i) {
      const TGroupeDePrecision& g = p.Groupe(i);
      professeurs.push_back(g.RessourcesPartagees.contains(r) && !g.PartiesPartagees.contains(r) ? ProfesseurDuGroupe(i)
                                                                                                 : 0);
    }
    if (const auto solution = ChercherSolutionPartition(partition, professeurs, e))
      for (std::size_t i = 0; i < professeurs.size(); ++i)
        if (professeurs[i] != 0 && solution->Valeurs[i] > 0)
          repartiteurChoisir(p.Groupe(static_cast<std::int32_t>(i)).PartiesPartagees, r, solution->Valeurs[i]);
  }
  for (const auto& [r, e] : choisies(&TGroupeDePrecision::PartiesReparties)) {
    if (lieesEntre(e)) return p.ViderPartiesGenerees();
    const bool ouverte = std::any_of(p.Groupes.begin(), p.Groupes.end(), [r = r](const auto& g) {
      return g->RessourcesReparties.contains(r) && !g->PartiesReparties.contains(r);
    });
    if (!ouverte) continue;
    std::uint32_t partition = 0;
    if (!memePartition(e, partition)) return p.ViderPartiesGenerees();
    const std::vector<std::uint32_t> parties = TAccesPartiesDeClasse::PartiesDePartition(base, partition);
    if (parties.size() < 2) continue;
    std::uint32_t autre = 0;
    // The open groups take the half facing the chosen one: with parts {41, 42} and 42 chosen, they
    // get 41. If the chosen part is not one of the partition's first two, nothing is filled in.
    if (parties[0] == e.front()) autre = parties[1];
    else if (parties[1] == e.front()) autre = parties[0];
    if (autre == 0) continue;
    for (const auto& g : p.Groupes)
      if (g->RessourcesReparties.contains(r) && !g->PartiesReparties.contains(r)) g->SetPartieRepartie(r, autre);
  }
}

namespace {

struct repartiteurCompteurs {
  std::int64_t C[4] = {0, 0, 0, 0};
};

// The weeks of the other courses of the part: c0 with T1, c1 with T2, c2 of subject S1, c3 of
// subject S2; a course that is not every week counts half.
repartiteurCompteurs repartiteurCompterSemaines(TNetBase* base, std::uint32_t partie, std::uint32_t complexe,
                                                const TypeDomaineHebdomadaire& semaines, std::uint32_t t1,
                                                std::uint32_t t2, std::uint32_t s1, std::uint32_t s2) {
  repartiteurCompteurs k;
  for (const std::uint32_t c : repartiteurAutresCours(base, partie, complexe, semaines)) {
    TypeCours cours;
    if (!TCours::Lire(base, c, cours)) continue;
    // Counting is limited to the weeks of the complex course.
    const TypeDomaineHebdomadaire domaine = cours.DomaineCours & semaines;
    const auto compter = [&cours](const TypeDomaineHebdomadaire& d) {
      const auto n = static_cast<std::int64_t>(TMethodesDomaine::NombreSemaines(d));
      // The division is whole and is made for each group of weeks counted: 9 weeks of a course
      // that is not weekly count 4.
      return cours.Periode == 2 ? n : n / 2;
    };
    TypeDomaineHebdomadaire comptees;
    for (const std::uint32_t r : TRelationCoursRessource::RelationsDuCoursDeGenre(base, c, GenreProfesseur)) {
      const TypeDomaineHebdomadaire d = TRelationCoursRessource::GetDomaine(base, r) & domaine;
      const std::int64_t w = compter(d);
      const std::uint32_t professeur = TRelationCoursRessource::GetNumeroRessource(base, r);
      if (t1 != 0 && professeur == t1) k.C[0] += w;
      else if (t2 != 0 && professeur == t2) k.C[1] += w;
      // Passing 0 as the course's subject makes a relation without its own subject return 0; its
      // weeks then go to the remainder below.
      const std::uint32_t matiere = repartiteurMatiereRelation(base, r, 0);
      if (matiere != 0 && matiere == s1) {
        k.C[2] += w;
        comptees = comptees | d;
      } else if (matiere != 0 && matiere == s2) {
        k.C[3] += w;
        comptees = comptees | d;
      }
    }
    // Weeks not claimed by a relation's subject count for the course's own. For a weekly course of
    // S1 over 30 weeks, with one relation on S2 for 10 of them, C[3] gains 10 and C[2] gains 20.
    const std::int64_t reste = compter(domaine - comptees);
    if (cours.Matiere != 0 && cours.Matiere == s1) k.C[2] += reste;
    else if (cours.Matiere != 0 && cours.Matiere == s2) k.C[3] += reste;
  }
  return k;
}

// Whether the two halves are exchanged.
bool repartiteurEchanger(const repartiteurCompteurs& a, const repartiteurCompteurs& b) {
  // The first test that holds decides, subjects before teachers. If the first half has had 10
  // weeks of S1 and the second 4, with S2 equal, the halves are exchanged and the S1 group takes
  // the one that had less.
  if (a.C[2] > b.C[2] && a.C[3] <= b.C[3]) return true;
  if (b.C[3] > a.C[3] && b.C[2] <= a.C[2]) return false;
  // With subjects level, a teacher keeps the half it knows: if the first half has seen only T2 and
  // the second only T1, exchanging gives T1 the second half.
  if ((a.C[0] == 0 && a.C[1] > 0) || (b.C[1] == 0 && b.C[0] > 0)) return true;
  if ((a.C[1] == 0 && a.C[0] > 0) || (b.C[0] == 0 && b.C[1] > 0)) return false;
  return a.C[0] > b.C[0] && a.C[1] <= b.C[1];
}

}  // namespace

void TRepartiteurCoursComplexe::RepartirDedoublements() {
  TPrecisionsCoursComplexe& p = *Precisions;
  TNetBase* base = repartiteurBase(p);
  TEnsembleRelations ouvertes;
  p.RepartiesSansPartie(ouvertes);
  for (const std::uint32_t r : ouvertes) {
    const std::uint32_t classe = TRelationCoursRessource::GetNumeroRessource(base, r);
    const std::string nom = NomGenrePartitionAutomatique(base, p.CodePartition(r, false) == -2 ? 4 : 2);
    std::uint32_t partition = 0;
    {
      // The partition's number is read from the current record that the search by name has just
      // set, so the two calls must stay together.
      TPositionGardee garde(TPartition::Table(base));
      if (!nom.empty() && TPartition::ChercherParNom(base, classe, nom))
        partition = NumeroCourantGenre(GenreTablePartition, base);
    }
    // Without a partition of that name the relation stays open, and GenererPartiesManquantes takes
    // it up.
    if (partition == 0) continue;
    std::vector<std::int32_t> groupes;
    for (std::int32_t i = 0; i < p.NombreGroupes(); ++i)
      if (p.Groupe(i).RessourcesReparties.contains(r)) groupes.push_back(i);
    const std::vector<std::uint32_t> parties = TAccesPartiesDeClasse::PartiesDePartition(base, partition);
    if (groupes.empty() || parties.size() < 2) continue;
    std::uint32_t partie1 = parties[0], partie2 = parties[1];
    // Otherwise the halves keep the partition's order. For a single group, t2 and s2 are 0, so
    // C[1] and C[3] stay 0: with S1 level, any counted week of T1 with the second half is enough
    // to choose it.
    if (Mode == MG_Standard || groupes.size() == 1) {
      const std::uint32_t t1 = ProfesseurDuGroupe(groupes[0]), s1 = p.MatiereGroupe(groupes[0]);
      const std::uint32_t t2 = groupes.size() > 1 ? ProfesseurDuGroupe(groupes[1]) : 0;
      const std::uint32_t s2 = groupes.size() > 1 ? p.MatiereGroupe(groupes[1]) : 0;
      const auto a = repartiteurCompterSemaines(base, partie1, p.Cours, p.Semaines, t1, t2, s1, s2);
      const auto b = repartiteurCompterSemaines(base, partie2, p.Cours, p.Semaines, t1, t2, s1, s2);
      if (repartiteurEchanger(a, b)) std::swap(partie1, partie2);
    }
    // The first group takes one half; the others share the second.
    for (std::size_t k = 0; k < groupes.size(); ++k) p.Groupe(groupes[k]).SetPartieRepartie(r, k == 0 ? partie1 : partie2);
  }
}

void TRepartiteurCoursComplexe::RepartirClasses() {
  TPrecisionsCoursComplexe& p = *Precisions;
  TNetBase* base = repartiteurBase(p);
  TEnsembleRelations ouvertes;
  p.PartageesSansPartie(ouvertes);
  for (const std::uint32_t r : ouvertes) {
    std::vector<std::uint32_t> professeurs;
    for (std::int32_t i = 0; i < p.NombreGroupes(); ++i)
      professeurs.push_back(p.Groupe(i).RessourcesPartagees.contains(r) ? ProfesseurDuGroupe(i) : 0);
    std::vector<std::uint32_t> candidates;
    // An imposed partition is the sole candidate. Otherwise candidates are sorted by number, and
    // as a later one must score strictly higher, the lowest number wins a tie.
    if (const std::uint32_t imposee = p.PartitionDeRelation(r)) candidates.push_back(imposee);
    else candidates = repartiteurTriees(TPartition::PartitionsDeClasse(base, TRelationCoursRessource::GetNumeroRessource(base, r)));
    std::optional<TSolutionPartitionPartage> gardee;
    std::int32_t meilleur = -1;
    for (const std::uint32_t partition : candidates) {
      const std::uint8_t genre = TPartition::GetGenerationAutomatique(base, partition);
      // Kinds 2 to 4 are passed over even when imposed; kinds 2 and 4 are those
      // RepartirDedoublements looks up for split classes.
      if (genre >= 2 && genre <= 4) continue;
      auto solution = ChercherSolutionPartition(partition, professeurs, {});
      if (!solution) continue;
      const std::int32_t score = solution->Score(p.NombreGroupes());
      if (score >= 0 && score > meilleur) {
        meilleur = score;
        gardee = std::move(solution);
      }
    }
    if (gardee)
      for (std::size_t i = 0; i < professeurs.size(); ++i)
        if (professeurs[i] != 0 && gardee->Valeurs[i] > 0)
          repartiteurChoisir(p.Groupe(static_cast<std::int32_t>(i)).PartiesPartagees, r, gardee->Valeurs[i]);
  }
}

void TRepartiteurCoursComplexe::GenererPartiesManquantes() {
  TPrecisionsCoursComplexe& p = *Precisions;
  TNetBase* base = repartiteurBase(p);
  TEnsembleRelations partagees, reparties, incompletes;
  p.PartageesSansPartie(partagees);
  for (const std::uint32_t r : partagees)
    if (p.PartitionDeRelation(r) == 0) p.GenererPartiesPartagees(r, Mode);
  p.RepartiesSansPartie(reparties);
  for (const std::uint32_t r : reparties) p.GenererPartiesReparties(r);
  // Read after the generation above, so the list reflects the choices just made.
  p.PartageesIncompletes(incompletes);
  for (const std::uint32_t r : incompletes) {
    std::uint32_t partition = 0;
    bool trouvee = false;
    for (const auto& g : p.Groupes) {
      // The first group with a choice settles the partition, so the groups still open get parts
      // beside it. A positive value is an existing part; a negative one is the complement of an
      // index into that group's generated parts: -3 gives index 2.
      const std::int32_t v = repartiteurChoix(g->PartiesPartagees, r);
      if (v == 0) continue;
      if (v > 0) partition = TAccesPartiesDeClasse::GetPartition(base, static_cast<std::uint32_t>(v));
      else if (const auto k = static_cast<std::size_t>(-(v + 1)); k < g->PartiesGenerees.size())
        partition = g->PartiesGenerees[k].Partition;
      trouvee = true;
      break;
    }
    if (!trouvee) continue;
    for (std::int32_t i = 0; i < p.NombreGroupes(); ++i) {
      TGroupeDePrecision& g = p.Groupe(i);
      if (g.RessourcesPartagees.contains(r) && !g.PartiesPartagees.contains(r))
        g.AjouterPartieDeRepartition(r, partition, p.MatiereGroupe(i));
    }
  }
}

// ---------------------------------------------------------------------------
// Analysis of the children

std::set<std::uint8_t> AnalyserCoursComplexe(TNetBase* base, std::uint32_t cours) {
  // Returns an empty set as soon as one resource of the father is missing from one step; otherwise
  // AC_Occupation, with AC_Matieres and AC_Sites if the children agree with the father on them.
  TPositionGardee gardeCours(TCours::Table(base));
  TPositionGardee gardeRelations(TRelationCoursRessource::Table(base));
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  const auto periodes = [](const TypeCours& c) {
    // Period 2 stands for both kinds of week, so such a course fills 0 and 1. Two children on
    // alternate weeks can thus cover a weekly father together.
    return c.Periode == 2 ? std::vector<std::uint8_t>{0, 1} : std::vector<std::uint8_t>{c.Periode};
  };
  const auto genreVu = [](std::uint8_t g) { return g == GenreProfesseur || g == GenreClasse || g == GenrePartieDeClasse || g == GenreSalle; };
  TypeCours pere;
  if (!TCours::Lire(base, cours, pere)) return {};
  const std::uint32_t sitePere = TSite::SiteDuCours(base, cours, annee);
  bool matieres = true, sites = true;
  // (genre, week kind, step) -> resources there.
  std::map<std::tuple<std::uint8_t, std::uint8_t, std::uint32_t>, std::set<std::uint32_t>> couvertes;
  for (const std::uint32_t fils : TCours::GetCoursFils(base, cours)) {
    TypeCours f;
    if (!TCours::Lire(base, fils, f)) continue;
    if (f.Matiere != pere.Matiere) matieres = false;
    if (TSite::SiteDuCours(base, fils, annee) != sitePere) sites = false;
    for (const std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, fils)) {
      std::uint8_t genre = 0;
      std::uint32_t ressource = 0;
      if (!TRelationCoursRessource::GetRessource(base, r, genre, ressource) || !genreVu(genre)) continue;
      if (TRelationCoursRessource::GetDomaine(base, r) != annee) continue;  // present on the whole year only
      for (const std::uint8_t k : periodes(f))
        for (std::uint32_t pas = f.Place; pas < f.Place + f.Duree; ++pas) couvertes[{genre, k, pas}].insert(ressource);
    }
  }
  const auto present = [&](std::uint8_t genre, std::uint8_t k, std::uint32_t pas, std::uint32_t ressource) {
    const auto it = couvertes.find({genre, k, pas});
    return it != couvertes.end() && it->second.contains(ressource);
  };
  for (const std::uint32_t r : TRelationCoursRessource::RelationsDuCours(base, cours)) {
    std::uint8_t genre = 0;
    std::uint32_t ressource = 0;
    if (!TRelationCoursRessource::GetRessource(base, r, genre, ressource) || !genreVu(genre)) continue;
    for (const std::uint8_t k : periodes(pere))
      for (std::uint32_t pas = 0; pas < pere.Duree; ++pas) {
        if (present(genre, k, pas, ressource)) continue;
        bool parParties = false;
        if (genre == GenreClasse)
          for (const std::uint32_t partition : TPartition::PartitionsDeClasse(base, ressource)) {
            const std::vector<std::uint32_t> parties = TAccesPartiesDeClasse::PartiesDePartition(base, partition);
            // A class missing as such is still covered if the parts of one partition are all there
            // at the same step. The test for an empty list is needed because all_of is true on it,
            // and a partition without parts would then cover anything.
            parParties = parParties || (!parties.empty() && std::all_of(parties.begin(), parties.end(), [&](std::uint32_t x) {
                                          return present(GenrePartieDeClasse, k, pas, x);
                                        }));
          }
        if (!parParties) return {};
      }
  }
  std::set<std::uint8_t> drapeaux{AC_Occupation};
  if (matieres) drapeaux.insert(AC_Matieres);
  if (sites) drapeaux.insert(AC_Sites);
  return drapeaux;
}

// ---------------------------------------------------------------------------
// Distribute and generate

std::uint8_t RepartirEtGenerer(TPrecisionsCoursComplexe& precisions, std::uint8_t mode, bool generer) {
  TNetBase* base = precisions.Base();
  TPositionGardee garde(TCours::Table(base));
  // Runs on the normal path and before a rethrow. The course's parentage is read at that moment,
  // after any generation, so a course that is no longer simple is left alone.
  const auto modeReelSimple = [&] {
    if (!generer || TCours::GetParente(base, precisions.Cours) != PC_CoursSimple || base->Contexte() == nullptr) return;
    if (TEmploiDuTemps* facade = TEmploiDuTemps::Instance(*base->Contexte(), base->GetNumero())) {
      const std::uint32_t un[] = {precisions.Cours};
      (void)ModifierEnumCours1(*facade, un, 0);  // a refusal leaves the former value, a display hint
    }
  };
  std::uint8_t resultat = RR_Complete;
  try {
    TRepartiteurCoursComplexe repartiteur;
    resultat = repartiteur.Repartir(precisions, mode, 0);
    // Depends on the numeric order of the RR_ values: a result at or above RR_Incoherente skips
    // the generator, so a new value must be placed with this in mind.
    if (resultat < RR_Incoherente) {
      TGenerateurSeancesCoursComplexe generateur;
      // Preparer runs even when nothing is to be generated, so its refusal shows in the result of
      // a trial call too.
      if (!generateur.Preparer(precisions, mode)) resultat = RR_Exception;
      else if (generer && !generateur.Generer()) resultat = RR_Exception;
    }
  } catch (...) {
    modeReelSimple();
    throw;
  }
  modeReelSimple();
  return resultat;
}

}  // namespace brevanor
