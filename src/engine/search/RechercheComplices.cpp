/*
 * Works out which other courses block a course at a given place, and which sets of them could be
 * displaced together to clear it. Analyser and ComplicesParCause both record the course's
 * contributions in the temporary manager, then look up each potential violation of the place and
 * read its relations. Analyser stores one entry per distinct conflict in Complices; Combiner reads
 * those entries as they stand, so they must be filled first. Enumerer walks them recursively with
 * Choisis as its working set, and Combiner weighs and sorts the result. ComplicesParCause is
 * static and touches none of that state.
 */
#include "engine/search/RechercheComplices.h"

#include <algorithm>
#include <limits>

#include "engine/constraints/softenings/Assouplissements.h"
#include "engine/constraints/softenings/GestionViolations.h"
#include "engine/search/RechercheMeilleurePlace.h"

namespace brevanor {

// Equality compares both lists. A repeated entry would only multiply the enumeration: with
// alternatives 3 and 5 listed twice and a budget of 2, {3, 5} would come out twice beside {3} and
// {5}.
void TCoursComplices::AjouterComplices(const TypeComplicesDeViolation& complices) {
  if (std::find(Complices.begin(), Complices.end(), complices) == Complices.end()) Complices.push_back(complices);
}

namespace {

// The other courses recorded for the violation whose contribution weeks meet the weeks (a
// relation without weeks counts on every week), each with whether the violation would remain
// without it on some weeks.
template <class F>
void complicesAutresCours(const TGestionViolations& gestion, std::uint32_t violation, std::uint32_t cours,
                          TMotSemaines semaines, F&& f) {
  for (std::uint32_t numero : gestion.RelationsDeViolation(violation)) {
    TypeRelationViolationCours r;
    if (!gestion.LireRelation(numero, r) || r.NumeroCours == cours) continue;
    const TMotSemaines w = MotDe(r.DomaineContribution);
    if (w != 0 && (w & semaines) == 0) continue;
    f(r.NumeroCours, !r.DomaineSiAbsent.EstVide());
  }
}

// The accomplice the violation's records pair with the course: the one the course's own
// record names, else the course whose record names it; 0 when none.
std::uint32_t complicesEsclave(const TGestionViolations& gestion, std::uint32_t violation, std::uint32_t cours) {
  // A record naming the course is only kept in reserve, because the course's own record may come
  // later and wins. For course 7, a record of 4 naming 7 followed by a record of 7 naming 9 gives
  // 9.
  std::uint32_t nomme = 0;
  for (std::uint32_t numero : gestion.RelationsDeViolation(violation)) {
    TypeRelationViolationCours r;
    if (!gestion.LireRelation(numero, r)) continue;
    if (r.NumeroCours == cours && r.NumeroCompliceEsclave != 0 && r.NumeroCompliceEsclave != cours)
      return r.NumeroCompliceEsclave;
    if (nomme == 0 && r.NumeroCompliceEsclave == cours && r.NumeroCours != cours) nomme = r.NumeroCours;
  }
  return nomme;
}

}  // namespace

bool TCoursComplices::ComplicesParCause(TGestionViolations& temporaire, std::uint32_t cours, TMotSemaines semaines,
                                        TypeDiagnostics causes, TComplicesParCause& resultat, std::uint8_t periode,
                                        std::uint32_t place, const IViolationsPotentiellesDesPlaces& valeurs) {
  for (std::vector<std::uint32_t>& ensemble : resultat) ensemble.clear();
  // Must come before the loop, which looks up violations and their relations in this same manager.
  temporaire.EnregistrerContributionsDuCours(cours, semaines, place, periode, valeurs);
  for (const TViolationPotentielle& p : valeurs.PotentiellesALaPlace(place)) {
    const std::uint8_t cause = p.Identite.Diagnostic;
    // The bound is tested first because the cause indexes resultat below.
    if (cause >= NombreDiagnostics || !causes.Contient(cause) || (p.Semaines & semaines) == 0) continue;
    const std::uint32_t violation = temporaire.ChercherViolation(p);
    if (violation == 0) continue;
    std::vector<std::uint32_t>& ensemble = resultat[cause];
    std::uint32_t autre = complicesEsclave(temporaire, violation, cours);
    if (autre == 0 && p.EstMaitreEsclave()) autre = p.CoursMaitre == cours ? p.CoursEsclave : p.CoursMaitre;
    // A single accomplice found by name or by pair ends the work on this violation; the wider list
    // of recorded courses is only the last resort.
    if (autre != 0 && autre != cours) {
      InclureCours(ensemble, autre);
      continue;
    }
    complicesAutresCours(temporaire, violation, cours, semaines,
                         [&](std::uint32_t c, bool) { InclureCours(ensemble, c); });
  }
  return std::any_of(resultat.begin(), resultat.end(), [](const auto& e) { return !e.empty(); });
}

bool TCoursComplices::Analyser(TGestionViolations& temporaire, std::uint32_t cours, TMotSemaines semaines,
                               bool avecAssouplissements, std::uint8_t periode, std::uint32_t place,
                               const IViolationsPotentiellesDesPlaces& assouplis, TypeDiagnostics causes) {
  Complices.clear();
  temporaire.EnregistrerContributionsDuCours(cours, semaines, place, periode, assouplis);
  TJeuDAssouplissements* jeu = assouplis.JeuAssouplissements();
  bool trouve = false;
  for (const TViolationPotentielle& p : assouplis.PotentiellesALaPlace(place)) {
    if (!causes.Contient(p.Identite.Diagnostic) || (p.Semaines & semaines) == 0) continue;
    const std::uint32_t violation = temporaire.ChercherViolation(p);
    if (violation == 0) continue;
    // A violation left with no problem on these weeks once its softening is applied is passed over
    // before trouve is set, so it counts neither as found nor as an entry.
    if (avecAssouplissements && jeu != nullptr && jeu->AvecAssouplissement &&
        temporaire.ProblemesDeViolation(violation, jeu->ChercherPourIdentite(p.Identite, p.Semaines), semaines) == 0)
      continue;
    // Set even if no accomplice is found below, so the result can be true while Complices stays
    // empty.
    trouve = true;
    TypeComplicesDeViolation v;
    if (p.EstMaitreEsclave()) {
      const std::uint32_t partenaire = p.CoursMaitre == cours ? p.CoursEsclave : p.CoursMaitre;
      if (partenaire != 0 && partenaire != cours) v.Alternatives.push_back(partenaire);
    } else {
      complicesAutresCours(temporaire, violation, cours, semaines, [&](std::uint32_t c, bool resteSansLui) {
        InclureCours(resteSansLui ? v.Groupe : v.Alternatives, c);
      });
      // The group must be enough by itself when displaced whole. If 3 alone resolves the violation
      // while 5 and 8 each leave it on some weeks, Alternatives is {3} and Groupe becomes {3, 5,
      // 8}.
      if (!v.Alternatives.empty() && !v.Groupe.empty())
        for (std::uint32_t c : v.Alternatives) InclureCours(v.Groupe, c);
    }
    if (!v.Alternatives.empty() || !v.Groupe.empty()) AjouterComplices(v);
  }
  return trouve;
}

std::size_t TCoursComplices::Combiner(std::int32_t budget) {
  Combinaisons.clear();
  Choisis.clear();
  // A negative budget has to stop here, since the cast below would turn it into a huge unsigned
  // limit.
  if (Complices.empty() || budget <= 0) return 0;
  Enumerer(0, static_cast<std::size_t>(budget));
  // A lone combination needs no ranking, so its PoidsMax and PoidsTotal stay at 0.
  if (Combinaisons.size() > 1) {
    for (TEnsembleGenant& e : Combinaisons) {
      std::int64_t total = 0;
      e.PoidsMax = std::numeric_limits<std::int32_t>::min();
      for (std::uint32_t c : e.Cours) {
        const std::int32_t p = Poids ? Poids(c) : 0;
        e.PoidsMax = std::max(e.PoidsMax, p);
        // Clamping after each addition keeps the 64-bit total within 32-bit range, which the cast
        // below relies on.
        total = std::clamp<std::int64_t>(total + p, std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max());
      }
      e.PoidsTotal = static_cast<std::int32_t>(total);
    }
    // A stable insertion sort (no buffer): a combination moves only before a strictly lighter one.
    const auto avant = [](const TEnsembleGenant& a, const TEnsembleGenant& b) {
      if (a.Cours.size() != b.Cours.size()) return a.Cours.size() < b.Cours.size();
      if (a.PoidsMax != b.PoidsMax) return a.PoidsMax < b.PoidsMax;
      return a.PoidsTotal < b.PoidsTotal;
    };
    for (std::size_t i = 1; i < Combinaisons.size(); ++i)
      for (std::size_t j = i; j > 0 && avant(Combinaisons[j], Combinaisons[j - 1]); --j)
        std::swap(Combinaisons[j], Combinaisons[j - 1]);
  }
  return Combinaisons.size();
}

// A course already chosen resolves its violation without growing the set; a new course is
// added only while the set holds fewer than the budget.
void TCoursComplices::Enumerer(std::size_t entree, std::size_t budget) {
  if (entree == Complices.size()) {
    // Every entry is now resolved. The set is copied as it stands, and one reached by two paths is
    // listed twice.
    if (!Choisis.empty() && Choisis.size() <= budget) Combinaisons.push_back({Choisis, 0, 0});
    return;
  }
  const TypeComplicesDeViolation& v = Complices[entree];
  for (std::uint32_t c : v.Alternatives) {
    // Nothing is undone in this branch: the course belongs to an earlier entry, which removes it
    // itself.
    if (ContientCours(Choisis, c)) {
      Enumerer(entree + 1, budget);
    } else if (Choisis.size() < budget) {
      InclureCours(Choisis, c);
      Enumerer(entree + 1, budget);
      ExclureCours(Choisis, c);
    }
  }
  if (v.Groupe.empty()) return;
  std::size_t nouveaux = 0;
  for (std::uint32_t c : v.Groupe) nouveaux += !ContientCours(Choisis, c);
  // The min keeps the unsigned subtraction from wrapping. With {4} chosen and group {4, 6, 9}, two
  // courses are new: a budget of 3 leaves room for both, a budget of 2 does not.
  if (nouveaux > budget - std::min(budget, Choisis.size())) return;
  // Restoring a copy, rather than excluding the group's courses one by one, keeps those chosen by
  // earlier entries, such as 4 in {4, 6, 9}.
  const std::vector<std::uint32_t> avant = Choisis;
  for (std::uint32_t c : v.Groupe) InclureCours(Choisis, c);
  Enumerer(entree + 1, budget);
  Choisis = avant;
}

}  // namespace brevanor
