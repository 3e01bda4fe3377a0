/*
 * Holds the decisions of the extended replacement window as functions without shared state, each
 * answering from its arguments alone. For cell colours, CouleursCelluleEtendue first prepares the
 * set that CouleurCelluleEtendue then picks from.
 */
#include "daily/windows/models/SelectionRemplacantEtenduModele.h"

#include "daily/replacement/EvaluationRemplacement.h"
#include "model/timetable/EditionDisponibilites.h"

namespace brevanor {

bool ControlerCausesCommunes(std::uint32_t place, std::uint32_t placeCours, std::int32_t semaineChoisie,
                             const TypeDomaineHebdomadaire& semainesCours) {
  // For a course at place 12 in weeks 4 to 6, only place 12 with week 4, 5 or 6 chosen returns
  // false.
  return !(place == placeCours && semainesCours.Contient(semaineChoisie));
}

TSalleSubstitut SalleDuSubstitut(bool changementDePlace, bool salleChoisie, bool salleInitialeDemandee,
                                 bool sallesLibres) {
  // The order sets the priority: a chosen room counts only with a change of place, and then wins
  // over a request for the initial room. Whether the course's rooms are free matters only when
  // neither applies.
  if (changementDePlace && salleChoisie) return TSalleSubstitut::Choisie;
  if (salleInitialeDemandee) return TSalleSubstitut::SallesDuCours;
  if (!changementDePlace) return TSalleSubstitut::Aucune;
  return sallesLibres ? TSalleSubstitut::SallesDuCours : TSalleSubstitut::Aucune;
}

std::uint32_t CouleurCelluleEtendue(TypeDiagnostics causes, const TCouleursCelluleEtendue& c, bool professeurChoisi,
                                    bool avecNombre) {
  constexpr std::uint32_t blanc = 0xFFFFFF, jauneClair = 0xFFFF80;
  if (!professeurChoisi) return avecNombre ? blanc : c.Grille;
  // Hard causes are tested before soft ones, so a cell with both takes the hard colour.
  if (causes.Rencontre(DiagnosticsDurs)) return c.Type30 ? *c.Type30 : c.Grille;
  if (causes.Rencontre(DiagnosticsSouples)) return c.Type29 ? *c.Type29 : jauneClair;
  return c.Type28 ? *c.Type28 : blanc;
}

TCouleursCelluleEtendue CouleursCelluleEtendue(std::uint32_t bitDisponibilite, const TCouleursTypesDispo& types,
                                               std::uint32_t grille) {
  TCouleursCelluleEtendue c;
  c.Grille = grille;
  // At most one colour is set; the missing ones make CouleurCelluleEtendue use its defaults.
  if (bitDisponibilite == BitGrille30) c.Type30 = types.Type30;
  if (bitDisponibilite == BitGrille29) c.Type29 = types.Type29;
  if (bitDisponibilite == BitGrille28) c.Type28 = types.Type28;
  return c;
}

bool DeuxChoixEtendu(std::size_t genants, std::uint32_t placeGenant, std::uint32_t dureeGenant,
                     const TypeDomaineHebdomadaire& semainesGenant, std::uint32_t placeChoisie,
                     std::uint32_t dureeCours, std::int32_t semaine, bool classesCommunes) {
  // Subtracting the chosen week must leave nothing: for week 5, {5} passes and {5, 6} does not. An
  // empty set would pass too, hence the separate test.
  return genants == 1 && placeGenant == placeChoisie && dureeGenant == dureeCours && !semainesGenant.EstVide() &&
         (semainesGenant - TypeDomaineHebdomadaire::Intervalle(semaine, semaine)).EstVide() && !classesCommunes;
}

bool ChoixEtenduValide(std::uint32_t professeur, bool changementDePlace, std::int32_t placeChoisie,
                       bool disponibleALaPlace) {
  if (professeur == 0) return false;
  // A negative place means none is chosen, which matters only when changing place.
  return !changementDePlace || (placeChoisie >= 0 && disponibleALaPlace);
}

}  // namespace brevanor
