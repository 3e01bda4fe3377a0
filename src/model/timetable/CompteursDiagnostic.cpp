/*
 * Sizes, sums and compares the counters attached to each kind of violation, and turns a violation
 * into one line of text. The predicates at the top sort the kinds into families by ranges of the
 * enumeration; TailleCompteurs turns a family into a byte count, and AjouterCompteurs and
 * RetrancherCompteurs loop over that count. CompteursInferieursOuEgaux chooses its own number of
 * counters, so a new kind must be considered in both places. No state is kept between calls.
 */
#include "model/timetable/CompteursDiagnostic.h"

#include <cstring>

#include "kernel/Traduire.h"

namespace brevanor {

namespace {

// Both ends are included, and the test relies on the declaration order of TypeDiagnostic: an
// enumerator inserted inside a run joins that family.
bool compteursEntre(TypeDiagnostic genre, TypeDiagnostic premier, TypeDiagnostic dernier) {
  return genre >= premier && genre <= dernier;
}

// Resource maximum hours, incompatible subjects, subject maximum hours, pedagogical weights.
bool compteursPremierCompare(TypeDiagnostic g) {
  return compteursEntre(g, DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinOuSoirQ) ||
         compteursEntre(g, DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesDeuxJours) ||
         compteursEntre(g, DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirQ) ||
         compteursEntre(g, DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatinOuSoir);
}

// The four kinds added here have a byte to sum, but CompteursInferieursOuEgaux compares nothing
// for them.
bool compteursDUnOctet(TypeDiagnostic g) {
  return compteursPremierCompare(g) || g == DiagSuccessionMatiere || g == DiagSitesIncompatiblesHeureTransition ||
         g == DiagSitesIncompatiblesDureeTrajet || g == DiagPicOccupation;
}

// The first run is 14 to 19 and the second 21 to 28; DiagRecreation, 20, lies between them and
// stays out.
bool compteursDeMatiere(TypeDiagnostic g) {
  return compteursEntre(g, DiagSuccessionMatiere, DiagMatieresIncompatiblesDeuxJours) ||
         compteursEntre(g, DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinOuSoirQ);
}

}  // namespace

// Both buffers given to the two functions below must hold at least this many bytes; with 0 they
// are not read at all.
std::size_t TailleCompteurs(TypeDiagnostic genre) {
  if (compteursDUnOctet(genre)) return 1;
  if (genre == DiagPlageHoraireGarantie || genre == DiagDemiJourneeTravaillee) return 7 * 3;
  if (genre == DiagJoursEcourtesGarantis) return 7 * 2;
  if (genre == DiagDemiPensionPasDeService) return 4;
  return 0;
}

void AjouterCompteurs(TypeDiagnostic genre, void* compteurs, const void* montants) {
  auto* c = static_cast<std::uint8_t*>(compteurs);
  const auto* m = static_cast<const std::uint8_t*>(montants);
  const std::size_t n = TailleCompteurs(genre);
  // Each byte wraps on its own, without carry: 250 + 10 gives 4, and 255 + 1 gives 0, which also
  // suits signed counters.
  for (std::size_t i = 0; i < n; ++i)
    c[i] = genre == DiagDemiPensionPasDeService ? static_cast<std::uint8_t>(c[i] | m[i])
                                                : static_cast<std::uint8_t>(c[i] + m[i]);
}

void RetrancherCompteurs(TypeDiagnostic genre, void* compteurs, const void* montants) {
  auto* c = static_cast<std::uint8_t*>(compteurs);
  const auto* m = static_cast<const std::uint8_t*>(montants);
  const std::size_t n = TailleCompteurs(genre);
  // A union keeps no count, so one subtraction clears a flag however many additions had set it.
  for (std::size_t i = 0; i < n; ++i)
    c[i] = genre == DiagDemiPensionPasDeService ? static_cast<std::uint8_t>(c[i] & ~m[i])
                                                : static_cast<std::uint8_t>(c[i] - m[i]);
}

bool CompteursInferieursOuEgaux(TypeDiagnostic genre, const TypeCompteursViolation& a,
                                const TypeCompteursViolation& b) {
  std::size_t compares = 0;
  if (compteursPremierCompare(genre))
    compares = 1;
  else if (genre == DiagPlageHoraireGarantie || genre == DiagJoursEcourtesGarantis)
    compares = 2;
  else if (genre == DiagDemiJourneeTravaillee)
    compares = 4;
  // The counters are signed and the first greater one decides: for DiagPlageHoraireGarantie, {2,
  // 5} against {3, 4} fails on 5 > 4. With compares at 0 the answer is true.
  for (std::size_t i = 0; i < compares; ++i)
    if (a.Compteurs[i] > b.Compteurs[i]) return false;
  return true;
}

bool ViolationsEgales(const TypeViolation& a, const TypeViolation& b) { return a == b; }

bool IntervallesSeChevauchent(std::uint32_t debut1, std::uint32_t longueur1, std::uint32_t debut2,
                              std::uint32_t longueur2) {
  // In 64 bits: a start near the top of the range does not wrap around.
  return longueur1 > 0 && longueur2 > 0 && std::uint64_t{debut2} < std::uint64_t{debut1} + longueur1 &&
         std::uint64_t{debut1} < std::uint64_t{debut2} + longueur2;
}

std::string NomPlage(std::uint8_t genrePlage) {
  static constexpr const char* noms[] = {"matin", "soir", "joker", "journée", "semaine", "superposition"};
  return genrePlage >= 1 && genrePlage <= 6 ? noms[genrePlage - 1] : "BUG!";
}

std::string LibelleGenreRessource(std::uint8_t genre) {
  static constexpr const char* cles[] = {"WinRessourceProfesseur", "WinRessourceGroupe", "WinRessourceClasse",
                                         "WinRessourcePartieDivision", "WinRessourceSalle"};
  // Tested before the array is indexed, which has entries 0 to 4.
  if (genre > 4) return "???";
  std::string texte;
  TraduireCle(cles[genre], texte);
  return texte;
}

std::string DiagnosticEnTexte(const TypeViolation& v) {
  const auto genre = static_cast<TypeDiagnostic>(v.Diagnostic);
  std::string texte = "diag " + std::to_string(v.Diagnostic) + " " + LibelleGenreRessource(v.GenreRessource) + " " +
                      std::to_string(v.NumeroRessource) + " jours " + std::to_string(v.PremierJour) + "-" +
                      std::to_string(v.DernierJour) + " plage " + NomPlage(v.GenrePlage);
  if (compteursDeMatiere(genre)) texte += " contmat " + std::to_string(v.Matiere);
  return texte;
}

}  // namespace brevanor
