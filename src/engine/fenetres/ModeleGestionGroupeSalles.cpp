/*
 * Works out what the display enables and which message key it shows, purely from the values passed
 * in. TenterRepartitions runs the callback with successive options and keeps the best attempt;
 * ConclureRepartition turns that result into a key, period names and a decision to apply. Both
 * need the same w, since a complete distribution is recognised by equality with it.
 */
#include "engine/fenetres/ModeleGestionGroupeSalles.h"

namespace brevanor {

std::int32_t TailleNecessaireGestionGroupe(std::int32_t index) {
  static constexpr std::array<std::int32_t, 7> largeurs{350, 470, 505, 730, 740, 740, 860};
  // The range test comes before the cast, so 0 or a negative index never reaches the array.
  return index >= 1 && index <= 7 ? largeurs[static_cast<std::size_t>(index - 1)] : 0;
}

TBoutonsGestionGroupe BoutonsGestionGroupe(const TEtatGestionGroupe& etat) {
  TBoutonsGestionGroupe b;
  if (etat.Consultation) return b;
  b.Generer = etat.SallesManquantes == 0 && etat.OccurrencesGroupe >= 2;
  b.Retirer = etat.SelectionGroupe;
  b.AjouterTotale = etat.SelectionTotales && etat.OccurrencesGroupe > 1;
  b.AjouterPartielle = etat.SelectionPartielles && etat.OccurrencesGroupe > 1;
  return b;
}

bool FlecheHautGestionGroupe(const std::vector<bool>& selection, std::size_t premiere, bool consultation) {
  if (consultation) return false;
  // Here i is one past the row tested, so an empty list ends at once without unsigned wrap. With
  // premiere 1 and rows {no, yes, yes}, only rows 2 and 1 are compared and the answer is false.
  for (std::size_t i = selection.size(); i > premiere + 1; --i)
    if (selection[i - 1] && !selection[i - 2]) return true;
  return false;
}

bool FlecheBasGestionGroupe(const std::vector<bool>& selection, std::size_t premiere, bool consultation) {
  if (consultation) return false;
  for (std::size_t i = premiere; i + 1 < selection.size(); ++i)
    if (selection[i] && !selection[i + 1]) return true;
  return false;
}

std::string_view RefusAjoutGestionGroupe(std::uint32_t occurrences, std::uint32_t membres, std::uint32_t selection) {
  // The sum is made in 64 bits and cannot wrap. With 3 occurrences, 2 taken by members and 2
  // selected, 3 < 4 refuses.
  if (std::uint64_t{occurrences} < std::uint64_t{membres} + selection) return "FicAffSalleGestionGroupeAjoutImpossible";
  if (occurrences == 1) return "FicAffSalleGestionGroupeAjoutImpossibleSallePasGroupe";
  return {};
}

TResultatRepartition TenterRepartitions(const TTentativeRepartition& tentative, const TypeDomaineHebdomadaire& w,
                                        bool coursExtraits) {
  TResultatRepartition garde;
  bool premiere = true;
  for (std::uint8_t options : OptionsTentativesRepartition) {
    TypeDomaineHebdomadaire trouvees;
    std::optional<TSubstitutionRessources> s = tentative(coursExtraits ? options | 1 : options, trouvees);
    ++garde.Tentatives;
    // Weeks outside w are dropped first, so they neither win the comparison nor prevent equality
    // with w.
    trouvees = trouvees & w;
    if (!s.has_value() && trouvees.EstVide()) {
      garde.Substitutions.reset();
      garde.Trouvees = {};
      garde.Interrompue = true;
      return garde;
    }
    // The flag lets the first attempt be kept even with no week found; otherwise its substitutions
    // would be lost.
    if (premiere || trouvees.Compter() > garde.Trouvees.Compter()) {
      garde.Substitutions = std::move(s);
      garde.Trouvees = trouvees;
      premiere = false;
    }
    if (!garde.Substitutions.has_value() || garde.Trouvees == w) break;
  }
  return garde;
}

TConclusionRepartition ConclureRepartition(const TResultatRepartition& resultat, const TypeDomaineHebdomadaire& w,
                                           std::span<const TPeriodeNommee> periodes) {
  TConclusionRepartition c;
  const bool avec = resultat.Substitutions.has_value();
  // Tested first because an interrupted result has no weeks, which would equal an empty w and read
  // as finished.
  if (resultat.Interrompue) {
    c.Cle = "FicAffSalleGestionGroupeInterruption";
  } else if (resultat.Trouvees == w) {
    c.Cle = "FicAffSalleGestionGroupeRepartitionTerminee";
    c.Appliquer = avec;
  } else if (resultat.Trouvees.EstVide()) {
    c.Cle = avec ? "FicAffSalleGestionGroupeAucuneSolution" : "FicAffSalleGestionGroupeInterruption";
  } else {
    for (const TPeriodeNommee& p : periodes) {
      // A period counts only if all its weeks were found: with weeks 1 to 10 found, 1 to 8 is
      // named and 5 to 12 is not. An empty period would pass the subset test, hence its own check.
      if (p.second.EstVide() || !(p.second - resultat.Trouvees).EstVide()) continue;
      if (!c.Periodes.empty()) c.Periodes += ", ";
      c.Periodes += p.first;
    }
    // Weeks that complete no period count as no solution, and nothing is applied.
    c.Cle = c.Periodes.empty() ? "FicAffSalleGestionGroupeAucuneSolution" : "FicAffSalleGestionGroupeSolutionTrouveeSurPeriode";
    c.Appliquer = !c.Periodes.empty() && avec;
  }
  return c;
}

}  // namespace brevanor
