/*
 * Manages the subjects in which teachers can act as substitutes, and checks a teacher's weekly
 * teaching time against the expected service. The functions that add subjects pass a step per
 * teacher to mrTravail, which runs them and then marks the teachers as potential substitutes in
 * the same transaction. A single refused order makes the whole attempt fail for all the teachers.
 * Removal has its own transaction and leaves the potential substitute flag as it is.
 */
#include "ui/coursedialogs/models/MatieresRemplacement.h"

#include <algorithm>
#include <cmath>

#include "core/objects/Classe.h"
#include "model/courses/Cours.h"
#include "model/courses/ProceduresProfesseur.h"
#include "model/courses/Professeurs.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Matieres.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

namespace brevanor {

namespace {

// The order's failure freed; true when it succeeded.
bool mrReussi(TResultat* r) {
  // A null result means success. The test comes before the release, after which the pointer must
  // not be used.
  const bool reussi = r == nullptr;
  Liberer(r);
  return reussi;
}

// Creates only the links that don't exist yet, and stops at the first refusal.
bool mrCreerManquantes(IRelationsRemplacantMatiere& relations, std::uint32_t professeur,
                       const std::vector<std::uint32_t>& matieres) {
  std::vector<std::uint32_t> deja;
  MatieresRemplacement(relations, professeur, deja);
  for (const std::uint32_t m : matieres) {
    if (std::binary_search(deja.begin(), deja.end(), m)) continue;
    if (!mrReussi(relations.Creer(professeur, m))) return false;
    // Keeps the list sorted for the binary search and makes a repeated subject count once: with 3
    // and 7 present, a request for 7, 5, 5 creates only 5.
    deja.insert(std::lower_bound(deja.begin(), deja.end(), m), m);
  }
  return true;
}

// The teachers not yet potential substitutes made so with one order, in the same work.
bool mrRendrePotentiels(TNetBase* base, const std::vector<std::uint32_t>& professeurs, bool& modifies) {
  // Keeps each teacher once, even if listed twice, and leaves out those already flagged.
  std::vector<std::uint32_t> nouveaux;
  for (const std::uint32_t p : professeurs)
    if (!TAccesProfesseurs::GetRemplacantPotentiel(base, p) &&
        std::find(nouveaux.begin(), nouveaux.end(), p) == nouveaux.end())
      nouveaux.push_back(p);
  // No order is sent when there is nobody left to flag.
  if (nouveaux.empty()) return true;
  TResultatParCode* r = nullptr;
  const bool fait = ModifierRemplacantPotentielTableauProfesseurs(base, nouveaux, true, &r);
  // The result is released whether the order succeeded or not.
  Liberer(r);
  if (fait) modifies = true;
  return fait;
}

// The work of one button in one transaction, the flags after it; modifies only told when the
// whole work stayed.
bool mrTravail(TNetBase* base, const std::vector<std::uint32_t>& professeurs, bool& modifies,
               const std::function<bool(std::uint32_t)>& parProfesseur) {
  modifies = false;
  // Separate from modifies, so that a flag change undone by a failure is never reported.
  bool rendus = false;
  const bool fait = EssayerDansTransaction(base, [&] {
    for (const std::uint32_t p : professeurs)
      if (!parProfesseur(p)) return false;
    return mrRendrePotentiels(base, professeurs, rendus);
  });
  // Reports a change of the potential substitute flags, not of the links: adding subjects to
  // teachers who are already flagged leaves it false.
  modifies = fait && rendus;
  return fait;
}

}  // namespace

// Fills the list sorted and without duplicates, even if several relations lead to the same
// subject. mrCreerManquantes depends on that order.
void MatieresRemplacement(IRelationsRemplacantMatiere& relations, std::uint32_t professeur,
                          std::vector<std::uint32_t>& matieres) {
  matieres.clear();
  for (const std::uint32_t r : relations.RelationsDeProfesseur(professeur)) {
    const std::uint32_t m = relations.MatiereDeRelation(r);
    const auto it = std::lower_bound(matieres.begin(), matieres.end(), m);
    if (it == matieres.end() || *it != m) matieres.insert(it, m);
  }
}

bool RetirerMatiereRemplacement(TNetBase* base, IRelationsRemplacantMatiere& relations,
                                const std::vector<std::uint32_t>& professeurs, std::uint32_t matiere) {
  return EssayerDansTransaction(base, [&] {
    for (const std::uint32_t p : professeurs) {
      // The relations are gathered first and deleted with one order per teacher; a teacher without
      // this subject needs none.
      std::vector<std::uint32_t> aSupprimer;
      for (const std::uint32_t r : relations.RelationsDeProfesseur(p))
        if (relations.MatiereDeRelation(r) == matiere) aSupprimer.push_back(r);
      if (!aSupprimer.empty() && !mrReussi(relations.Supprimer(aSupprimer))) return false;
    }
    return true;
  });
}

bool AjouterToutesMatieresRemplacement(TNetBase* base, IRelationsRemplacantMatiere& relations,
                                       const std::vector<std::uint32_t>& professeurs, bool& modifies) {
  std::vector<std::uint32_t> toutes;
  TMatiere::PourChaque(base, 0, [&](std::uint32_t m, const TypeMatiere& article) {
    // The empty subject is an entry of the table like the others, and must not become a link.
    if (!TMatiere::EstVide(article)) toutes.push_back(m);
    return false;
  });
  return mrTravail(base, professeurs, modifies,
                   [&](std::uint32_t p) { return mrCreerManquantes(relations, p, toutes); });
}

bool AjouterMatieresEnseignees(TNetBase* base, IRelationsRemplacantMatiere& relations,
                               const std::vector<std::uint32_t>& professeurs, bool& modifies) {
  return mrTravail(base, professeurs, modifies, [&](std::uint32_t p) {
    // Replaces the links instead of adding to them: all the old ones go, including those to
    // subjects the teacher does teach. A teacher with no taught subject ends with no link but is
    // still flagged as a potential substitute.
    const std::vector<std::uint32_t> anciennes = relations.RelationsDeProfesseur(p);
    if (!anciennes.empty() && !mrReussi(relations.Supprimer(anciennes))) return false;
    return mrCreerManquantes(relations, p, relations.MatieresEnseignees(p));
  });
}

bool ChoisirMatieresRemplacement(TNetBase* base, IRelationsRemplacantMatiere& relations,
                                 const std::vector<std::uint32_t>& professeurs,
                                 const std::vector<std::uint32_t>& affichees, const TChoixMatieresRemplacement& choix,
                                 bool& modifies) {
  modifies = false;
  std::vector<std::uint32_t> choisies;
  // A cancelled choice, or no chooser at all, is not a failure: the result is true with modifies
  // false.
  if (!choix || !choix(affichees, choisies)) return true;
  // Only subjects that were shown are linked.
  std::erase_if(choisies, [&](std::uint32_t m) { return std::find(affichees.begin(), affichees.end(), m) == affichees.end(); });
  // The choice only adds links; a subject shown but not chosen keeps the link it had.
  return mrTravail(base, professeurs, modifies,
                   [&](std::uint32_t p) { return mrCreerManquantes(relations, p, choisies); });
}

// True when the teacher's normal teaching equals the expected service in each requested week; with
// no week requested it is true as soon as the teacher can be read.
bool ServiceConformeSurSemaines(TNetBase* base, std::uint32_t professeur, const TypeDomaineHebdomadaire& semaines) {
  TypeProfesseur p;
  if (!TAccesProfesseurs::LireArticle(base, professeur, p)) return false;
  auto* zok = dynamic_cast<TNetBaseZoK*>(base);
  // A base of another type counts one step per sequence.
  const std::uint32_t pas = zok != nullptr ? zok->Infos().PasParSequence() : 1;
  // Converts the service into whole steps so that it compares exactly with course durations: 1.5
  // with 4 steps per sequence gives 6.
  const long attendu = std::lround(p.QuotiteService * pas);
  for (std::int32_t w = PremiereSemaineAnnee; w <= DerniereSemaineAnnee; ++w) {
    if (!semaines.Contient(w)) continue;
    // Each week is totalled alone, so a surplus in one can't make up for a shortfall in another.
    TypeDomaineHebdomadaire semaine;
    semaine.Inclure(w);
    long total = 0;
    for (const TVisiteCours& v : TRelationCoursRessource::CollecterCoursDeRessource(
             base, GenreProfesseur, professeur, {SC_EnseignementNormal}, semaine, 0)) {
      TypeCours c;
      // A course that can't be read adds nothing to the total.
      if (TCours::Lire(base, v.Cours, c)) total += c.Duree;
    }
    if (total != attendu) return false;
  }
  return true;
}

std::uint32_t CouleurRemplacement1(bool optionClaire) { return optionClaire ? 0xFF99FFu : 0xFF00FFu; }
std::uint32_t CouleurRemplacement2(bool optionClaire) { return optionClaire ? 0x9933FFu : 0x990099u; }

}  // namespace brevanor
