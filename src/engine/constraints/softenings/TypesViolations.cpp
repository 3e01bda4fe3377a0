/*
 * Copies violation identities between record types and forwards overlap tests, tally arithmetic
 * and texts to shared routines, which choose the counters by diagnostic.
 */
#include "engine/constraints/softenings/TypesViolations.h"

#include "engine/constraints/JeuDeContraintesCours.h"
#include "model/timetable/CompteursDiagnostic.h"

namespace brevanor {

TypeIdentiteViolation IdentiteDe(const TEnregistrementViolation& e) {
  TypeIdentiteViolation i;
  // The zero members are left unassigned: their initialisers keep them at 0, which the byte
  // comparison of identities relies on.
  i.Genre = e.GenreRessource;
  i.Ressource = e.NumeroRessource;
  i.PremierJour = e.PremierJour;
  i.DernierJour = e.DernierJour;
  i.GenrePlage = e.GenreViolation;
  i.Diagnostic = e.Diagnostic;
  i.ContrainteMatiere = e.Mot;
  return i;
}

bool Chevauchent(std::uint32_t a, std::uint32_t la, std::uint32_t b, std::uint32_t lb) {
  return IntervallesSeChevauchent(a, la, b, lb);
}

void AjouterContribution(std::uint8_t diagnostic, TypeCumulSemaine& cumul, const TypeCumulSemaine& contribution) {
  AjouterCompteurs(static_cast<TypeDiagnostic>(diagnostic), cumul.data(), contribution.data());
}

void RetirerContribution(std::uint8_t diagnostic, TypeCumulSemaine& cumul, const TypeCumulSemaine& contribution) {
  RetrancherCompteurs(static_cast<TypeDiagnostic>(diagnostic), cumul.data(), contribution.data());
}

bool CouvreEvaluation(std::uint8_t diagnostic, const TypeEvaluationAssouplissement& evaluation,
                      const TypeEvaluationAssouplissement& entree) {
  TypeCompteursViolation a, b;
  // Respecte takes no part, only the excess counters do: E1 = 2 is covered by an entry with E1 =
  // 3.
  for (std::size_t k = 0; k < 4; ++k) {
    a.Compteurs[k] = evaluation.Exces[k];
    b.Compteurs[k] = entree.Exces[k];
  }
  return CompteursInferieursOuEgaux(static_cast<TypeDiagnostic>(diagnostic), a, b);
}

std::string TexteIdentiteViolation(const TypeIdentiteViolation& i) {
  TypeViolation v;
  v.GenreRessource = i.Genre;
  v.NumeroRessource = i.Ressource;
  v.PremierJour = i.PremierJour;
  v.DernierJour = i.DernierJour;
  v.GenrePlage = i.GenrePlage;
  v.Diagnostic = i.Diagnostic;
  v.Matiere = i.ContrainteMatiere;
  return DiagnosticEnTexte(v);
}

int ComparerIdentitesViolation(const TypeIdentiteViolation& a, const TypeIdentiteViolation& b) {
  // Numbers compare by their bytes in memory: on a little-endian machine resource 256 (00 01)
  // sorts before resource 1 (01 00), so this is a consistent order but not a numeric one.
  return std::memcmp(&a, &b, sizeof a);
}

}  // namespace brevanor
