/*
 * Runs the automatic placement of councils for a window and keeps, as plain fields, what the form
 * displays. A launch hands this object to the calculation, which reports phases and progress
 * through it and reads the interruption flag from it. Each progress report recounts the councils
 * of the current session from the sources, so the counters hold no running totals. The current
 * phase decides how those counts are presented, which buttons are active and whether the window
 * may close.
 */
#include "engine/models/ModeleCalculConseils.h"

#include <algorithm>

#include "engine/constraints/SourceCours.h"
#include "engine/constraints/councils/CalculConseils.h"

namespace brevanor {

namespace {
constexpr TLibelleModele calculConseilsLibelles[] = {
    {"Fenetre", "FicCalCnCalculateur"},      {"PanelResultats", "FicCalCnResultats"},
    {"Label2", "FicCalCnLabel2"},            {"Label5", "FicCalCnLabel5"},
    {"Label6", "FicCalCnLabel6"},            {"Label7", "FicCalCnLabel7"},
    {"Label8", "FicCalCnLabel8"},            {"Label9", "FicCalCnLabel9"},
    {"LabelPlacement", "FicCalCnLabelPlacement"}, {"LabelEchecs", "FicCalCnLabelEchecs"},
    {"BoutonAnnuler", "FicCalCnBtnAnnuler"}, {"BoutonLancerCalcul", "FicCalCnLancerCalcul"},
    {"BoutonInterrompre", "FicCalCnBtnInterrompre"}, {"TPlacement", "FicCalCnTPlacement"},
    {"ZokRealise", "FicCalCnZokRealise"},
};
}  // namespace

TModeleCalculConseils::TModeleCalculConseils(TContexteApplication& contexte, IApplicationCalculConseils& application,
                                             TCalculConseils& calcul, ISourceCours& cours, ISourceConseils& conseils)
    : Contexte(contexte), Application(application), Calcul(calcul), Cours(cours), Conseils(conseils) {}

void TModeleCalculConseils::Creer() {
  Libelles = TraduireLibelles(calculConseilsLibelles);
  Titre = Libelles["Fenetre"];
  GaugeCalculateur.Vider();
  GaugeEchecs.Vider();
}

void TModeleCalculConseils::Montrer() {
  // Reset before Actualiser, which chooses its presentation by the phase: a leftover 4 would show
  // the failure treatment instead of the placement.
  PhaseConseils = 0;
  Application.MasquerFicheCours();
  Application.MasquerFicheConseil();
  Actualiser();
}

// Starts again from zero at every call. On return row 1 holds the extracted councils and row 0 the
// others; row 0 becomes the session total later, in Actualiser.
void TModeleCalculConseils::Compter() {
  CompteursParEtat = {};
  NombreEchecsTraites = 0;
  const std::uint32_t session = Calcul.SessionCourante();
  for (std::uint32_t k : Conseils.ConseilsDeSession(session)) {
    TCoursMoteur c;
    bool extrait = false;
    // The state is used below as an index into a row of five, so it is tested first. A council
    // that cannot be read or is not in the session is left out of both rows.
    if (!Cours.LireCours(k, c) || !Conseils.ConseilDansSession(session, k, extrait) || c.Etat > EtatNonPlace)
      continue;
    ++CompteursParEtat[extrait ? 1 : 0][c.Etat];
    // A failed extracted council counts as treated once a non-zero reason is recorded for it.
    if (extrait && c.Etat == EtatEnEchec && Conseils.RaisonEchec(k) != 0) ++NombreEchecsTraites;
  }
}

void TModeleCalculConseils::Actualiser() {
  Compter();
  auto& tous = CompteursParEtat[0];
  const auto& extraits = CompteursParEtat[1];
  // Turns row 0 into session totals. It must run exactly once after Compter, since a second pass
  // would add the extracted councils twice.
  for (std::size_t e = 0; e < 5; ++e) tous[e] += extraits[e];
  Compteurs.VerrousExt = extraits[EtatImpose] + extraits[EtatToujoursPose];
  Compteurs.VerrousTot = tous[EtatImpose] + tous[EtatToujoursPose];
  Compteurs.PosesExt = extraits[EtatPose];
  Compteurs.PosesTot = tous[EtatPose];
  if (PhaseConseils == 4) {
    const std::uint32_t f = extraits[EtatEnEchec];
    // With 10 extracted failures of which 4 have a reason, and 12 failures in the session: 4
    // treated and 6 left among the extracted, then 12 - 6 = 6 and 12 - 4 = 8 for the session. The
    // minimum keeps the unsigned subtraction from wrapping.
    const std::uint32_t traites = std::min(NombreEchecsTraites, f);
    const std::uint32_t r = f - traites;
    Compteurs.EchecsExt = traites;
    Compteurs.ResteExt = r;
    Compteurs.EchecsTot = tous[EtatEnEchec] - r;
    Compteurs.ResteTot = tous[EtatEnEchec] - traites;
    GaugeEchecs.Regler(f, r);
  } else {
    Compteurs.EchecsExt = extraits[EtatEnEchec];
    Compteurs.EchecsTot = tous[EtatEnEchec];
    Compteurs.ResteExt = extraits[EtatNonPlace];
    Compteurs.ResteTot = tous[EtatNonPlace];
    GaugeEchecs.Vider();
    std::uint32_t total = 0;
    for (std::uint32_t n : extraits) total += n;
    GaugeCalculateur.Regler(total, extraits[EtatNonPlace]);
  }
}

void TModeleCalculConseils::SignalerPhase(std::uint32_t phase, bool) {
  // Done before the phase changes, so that the last counters of a completed run are still computed
  // with the rules of phase 4.
  if (phase == 5 && !DemandeInterruption && PhaseConseils == 4) Actualiser();
  PhaseConseils = static_cast<std::uint8_t>(phase);
  const bool enCours = phase == 1 || phase == 4;
  // A completed run cannot be launched again from the same window.
  BoutonLancerActif = !enCours && !(phase == 5 && !DemandeInterruption);
  BoutonAnnulerActif = !enCours;
  BoutonInterrompreActif = enCours;
  LabelPlacementActif = phase != 4;
  LabelPlacementRouge = phase == 1;
  LabelEchecsActif = phase != 1;
  LabelEchecsRouge = phase == 4;
}

void TModeleCalculConseils::ConseilPlace() { Application.SignalerModification(); }

void TModeleCalculConseils::CliquerLancer() {
  GaugeEchecs.Vider();
  // Cleared before the run starts; a request left from an earlier run would otherwise interrupt
  // this one at its first check.
  DemandeInterruption = false;
  if (!LancementAutorise(Contexte, Application)) return;
  if (!Application.DemandeExclusivite({})) return;
  TGardeTachesCalcul garde(Application, false);
  try {
    Calcul.CalculerConseils(this, OptionConseilsSolveur);
  } catch (...) {
    // A run that raises ends as an interrupted one: the window can be closed or launched again.
    DemandeInterruption = true;
    SignalerPhase(5, true);
    throw;
  }
}

void TModeleCalculConseils::CliquerInterrompre() {
  // Once a request is recorded, further clicks ask nothing. The click stops nothing itself: the
  // calculation sees the flag through EstInterrompu or Interrompu.
  if (DemandeInterruption) return;
  if (QuestionModele(Contexte, "FicCalCnVVInterromprePlacementAutomatique", BoutonsModeleOuiNon) == ReponseModeleOui)
    DemandeInterruption = true;
}

void TModeleCalculConseils::Fermer() {
  Application.RafraichirPlanningConseils();
  Application.ActualiserAffichages();
}

}  // namespace brevanor
