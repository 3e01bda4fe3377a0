/*
 * Adapts the planning print dialog to one subject pole. The constructor passes the teachers'
 * display genre to the base model, replaces the base variant and gives the pole to the printable.
 * The base then drives the run and calls back RemplirRessources for the lines, while Preparer lays
 * the pole's own defaults over the general ones.
 */
#include "print/timetables/models/ModeleImpressionPlanningPole.h"

#include "core/objects/Traduction.h"
#include "kernel/Traduire.h"
#include "print/framework/ImpressionRapport.h"
#include "print/timetables/models/CadreContenuGrille.h"
#include "print/timetables/ImprimablePlanningPole.h"

namespace brevanor {

namespace {

constexpr TChaineDeRessource RS_NomJobPlanningPole{"FicImpressionPlanningPoleDisciplinaire_RS_NomJobPlanningPoleDisciplinaire",
                                                   "Planning pôle disciplinaire"};

std::string traduitPole(std::string_view cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

}  // namespace

// Builds the same table as RemplirRessources, so the dialog is refused in just the case where a
// run would have no line.
std::string RefusImpressionPlanningPole(TNetBase* base, IPolesImpression& poles, std::uint32_t pole) {
  return TableProfesseursPole(base, poles, pole).Nombre() == 0 ? traduitPole("WinImpressionAucuneDonneeAImprimer")
                                                               : std::string();
}

TModeleImpressionPlanningPole::TModeleImpressionPlanningPole(TRapport& rapport, TListeCibleRapport& cibles,
                                                             TNetBase* base, IPolesImpression& poles,
                                                             std::uint32_t pole,
                                                             const TypeDomaineHebdomadaire& semainesAffichage,
                                                             std::uint32_t periodeAffichage)
    : TModeleImpressionPlanning(rapport, cibles, base, AffichagePlanningProfesseurs, semainesAffichage,
                                periodeAffichage),
      Pole(pole),
      poles_(poles) {
  // Variante belongs to the base, so it is set in the body once the base exists. All three flags
  // are the reverse of their base defaults.
  Variante = {.ChoixDonnees = false, .JoursSeparesEnPortrait = true, .EpaisseurJours = false};
  // With a printable of another type the cast gives null and no pole is handed over; the lines
  // still come from Pole.
  if (auto* i = dynamic_cast<TImprimablePlanningPoleDisciplinaire*>(&Imprimable())) i->Pole = pole;
}

std::uint8_t TModeleImpressionPlanningPole::DrapeauxContenu() { return ContenuAvecMemoires | ContenuProfesseursGrille; }

void TModeleImpressionPlanningPole::Preparer() {
  // The base defaults come first, so that the two settings below are applied on top of them.
  TModeleImpressionPlanning::Preparer();
  Options().RenduGrille->HorairesEnLignes = false;
  Rapport.Options().TitreRapport = TexteRessource(RS_NomJobPlanningPole) + " - " + traduitPole("WinConstProfesseurs");
}

bool TModeleImpressionPlanningPole::TitrePole() const { return (Options().ContenuTitre & BitImp(impTitrePole)) != 0; }

void TModeleImpressionPlanningPole::ChoisirCoursAnnuels(bool annuels) {
  // Assigns the whole mask, so other filter bits that were set are dropped in both cases.
  Options().FiltreCours = annuels ? BitImp(impQueCoursDuDomaine) : 0;
}

// The display's sources are ignored: the lines depend on the pole alone, not on what is selected.
void TModeleImpressionPlanningPole::RemplirRessources(ISourcesRessourcesImp&, TTableRessourcesImp& table) {
  table = TableProfesseursPole(Base(), poles_, Pole);
}

}  // namespace brevanor
