/*
 * Answers the engine's callbacks by handling the pending messages, so a long run on this thread
 * still lets the user act. Calls with nothing to show only do that. Gauge, step text, advance and
 * improvement calls first pass their values to a Suivre hook and then handle messages, so those
 * messages find what the hook changed already in place. The gauge bounds are the one state kept
 * here.
 */
#include "ui/grid/models/ProgressionOutilsPlacement.h"

#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

void TProgressionOutilPlacement::LaisserPasserEvenements() { TraiterMessagesEnAttenteDonnees(&Contexte); }

// Messages run before the flag is read, so a stop set by one of them counts in this same call.
bool TProgressionOutilPlacement::EstInterrompu() {
  LaisserPasserEvenements();
  return ArretDemande;
}

void TProgressionOutilPlacement::SignalerTentative(std::uint32_t, std::uint32_t) { LaisserPasserEvenements(); }
void TProgressionOutilPlacement::SignalerCompteurs(std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                                                   std::uint32_t) {
  LaisserPasserEvenements();
}
void TProgressionOutilPlacement::SignalerCoursTraite() { LaisserPasserEvenements(); }
void TProgressionOutilPlacement::MontrerCoursPlace(std::uint32_t, std::int32_t) { LaisserPasserEvenements(); }
void TProgressionOutilPlacement::ChangerPhase(std::uint8_t, bool) { LaisserPasserEvenements(); }
void TProgressionOutilPlacement::AfficherReste(std::uint32_t) { LaisserPasserEvenements(); }

void TProgressionOutilPlacement::ActualiserAvancement() {
  SuivreAvancement();
  LaisserPasserEvenements();
}

void TProgressionOutilPlacement::AvancerJauge(std::int32_t pas) {
  SuivreJauge(pas, true);
  LaisserPasserEvenements();
}

void TProgressionOutilPlacement::AfficherEtape(const std::string& texte) {
  SuivreEtape(texte);
  LaisserPasserEvenements();
}

void TProgressionOutilPlacement::PositionnerJauge(std::int32_t valeur) {
  SuivreJauge(valeur, false);
  LaisserPasserEvenements();
}

// The hook gets both bounds although the engine sets one at a time, so it can see a minimum above
// the maximum: from 0 and 100, a new minimum of 150 passes 150 and 100.
void TProgressionOutilPlacement::FixerMinimumJauge(std::int32_t valeur) {
  MinimumJaugeMoteur = valeur;
  SuivreBornesJauge(MinimumJaugeMoteur, MaximumJaugeMoteur);
  LaisserPasserEvenements();
}

void TProgressionOutilPlacement::FixerMaximumJauge(std::int32_t valeur) {
  MaximumJaugeMoteur = valeur;
  SuivreBornesJauge(MinimumJaugeMoteur, MaximumJaugeMoteur);
  LaisserPasserEvenements();
}

void TProgressionOutilPlacement::SignalerAmelioration() {
  SuivreSolution();
  LaisserPasserEvenements();
}

BV_DEFINIR_CLASSE(TProgressionOutilPlacement, TObjetInterfacable)

}  // namespace brevanor
