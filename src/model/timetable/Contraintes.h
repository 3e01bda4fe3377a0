#pragma once
// What the constraints and violations give to the layers that read their records: the kinds
// of placement diagnostic, the violation record and the weekly counter record of the
// violation manager, as far as they are read here.
#include <cstdint>

namespace brevanor {

enum TypeDiagnostic : std::uint8_t {
  DiagAucun = 0, DiagVoeuCours, DiagVoeuRessource, DiagRepartitionQuinzaine,
  DiagMaximumHoraireRessourceJourneeAB, DiagMaximumHoraireRessourceMatinAB, DiagMaximumHoraireRessourceSoirAB,
  DiagMaximumHoraireRessourceMatinOuSoirAB, DiagMaximumHoraireRessourceJourneeQ, DiagMaximumHoraireRessourceMatinQ,
  DiagMaximumHoraireRessourceSoirQ, DiagMaximumHoraireRessourceMatinOuSoirQ, DiagPlageHoraireGarantie,
  DiagDemiJourneeTravaillee, DiagSuccessionMatiere, DiagMatieresIncompatiblesJournee, DiagMatieresIncompatiblesMatin,
  DiagMatieresIncompatiblesSoir, DiagMatieresIncompatiblesMatinOuSoir, DiagMatieresIncompatiblesDeuxJours,
  DiagRecreation, DiagMaximumHoraireMatiereJourneeAB, DiagMaximumHoraireMatiereMatinAB,
  DiagMaximumHoraireMatiereSoirAB, DiagMaximumHoraireMatiereMatinOuSoirAB, DiagMaximumHoraireMatiereJourneeQ,
  DiagMaximumHoraireMatiereMatinQ, DiagMaximumHoraireMatiereSoirQ, DiagMaximumHoraireMatiereMatinOuSoirQ,
  DiagIndisponibiliteSoupleClasse, DiagIndisponibiliteSoupleProf, DiagIndisponibiliteSoupleSalle,
  DiagIndisponibiliteSoupleCours, DiagPoidsPedagogiquesJournee, DiagPoidsPedagogiquesMatin, DiagPoidsPedagogiquesSoir,
  DiagPoidsPedagogiquesMatinOuSoir, DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
  DiagSitesIncompatiblesNbTransitions, DiagDemiPensionPasDeService, DiagDemiPensionMaximaDepasses,
  DiagIndisponibiliteCours, DiagChoixSemaineCours, DiagIndisponibiliteDureRessource, DiagPicOccupation,
  DiagOccupeCoursPrioritaire, DiagOccupe, DiagOccupeVerrouilleSouple, DiagOccupeVerrouilleDure, DiagProblemeSurSalle,
  DiagPeriodeCloturee, DiagIndisponibiliteEtablissement, DiagHorsGrille, DiagJoursEcourtesGarantis,
  DiagAbsenceRessource, DiagRemplacementHorsTrou, DiagRemplacementHorsJourneePresence,
  DiagRemplacementHorsDemiJourneePresence, DiagRemplacementHorsPriorite1, DiagRemplacementHorsPriorite2,
  DiagJourFerie
};
static_assert(DiagJourFerie == 61);

// A violation, as far as its readers here go.
struct TypeViolation {
  std::uint8_t GenreRessource = 0;
  std::uint32_t NumeroRessource = 0;
  std::uint8_t PremierJour = 0;
  std::uint8_t DernierJour = 0;
  std::uint8_t GenrePlage = 0;  // 1 "matin" to 6 "superposition"
  std::uint8_t Diagnostic = DiagAucun;
  std::uint32_t Matiere = 0;
  bool operator==(const TypeViolation&) const = default;
};

// The counters the violation manager keeps per week: a 32-bit field, four signed counters.
struct TypeCompteursViolation {
  std::uint32_t Champ = 0;
  std::int8_t Compteurs[4] = {};
};

}  // namespace brevanor
