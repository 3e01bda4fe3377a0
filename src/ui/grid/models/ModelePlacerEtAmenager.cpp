/*
 * Keeps the state of a course-placement dialog as plain fields a form can show, and leaves the
 * search itself to Lanceur. Creer fills the texts, Montrer loads the options from Application, and
 * CliquerLancer writes them back and runs the search with this object as its progress receiver.
 * While that call is on the stack EnCours is true, and CliquerAnnuler then records a stop request
 * instead of closing. Resultat links the steps: it decides whether another launch is possible and
 * what Fermer displays.
 */
#include "ui/grid/models/ModelePlacerEtAmenager.h"

#include <algorithm>

#include "engine/placement/ContexteMoteur.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {

// Each row pairs the name that indexes Libelles with a text key; Creer looks up four of these
// names as literals, so a name changed here must change there too.
constexpr TLibelleModele placerEtAmenagerLibelles[] = {
    {"Fenetre", "FicPlacePlaceEtAmenager"},
    {"LabelPasse", "FicPlace1NiveauRecherche"},
    {"BtnAnnuler", "FicPlaceAnnuler"},
    {"BtnLancer", "FicPlaceLancerRecherche"},
    {"GroupBoxOptions", "FicPlaceOptions", " ", " "},
    {"LabelSurIndisp", "FicPlaceSurIndisp"},
    {"CheckSurIndispClasse", "FicPlaceSurIndispRess"},
    {"CheckSurIndispSalle", "FicPlaceSurIndispSalle"},
    {"CheckSurIndispProf", "FicPlaceSurIndispProf"},
    {"CheckSurIndispCours", "FicPlaceSurIndispCours"},
    {"CheckInit", "FicPlaceLabelInit"},
    {"CheckBoxDeplacerCoursFixe", "FicPlaceAutoriserChangement"},
};
constexpr std::int64_t placerEtAmenagerMaximumJauge = 120;

}  // namespace

TModelePlacerEtAmenager::TModelePlacerEtAmenager(TContexteApplication& contexte,
                                                 IApplicationPlacerEtAmenager& application,
                                                 ILanceurPlacerEtAmenager& lanceur, std::uint32_t cours,
                                                 std::uint32_t place, std::uint8_t periode)
    : TProgressionOutilPlacement(contexte),
      Cours(cours),
      PlaceCible(place),
      PeriodeCible(periode),
      Application(application),
      Lanceur(lanceur) {}

void TModelePlacerEtAmenager::Creer() {
  Libelles = TraduireLibelles(placerEtAmenagerLibelles);
  Titre = Libelles["Fenetre"];
  LabelPasse = Libelles["LabelPasse"];
  TexteBoutonAnnuler = Libelles["BtnAnnuler"];
  TexteBoutonLancer = Libelles["BtnLancer"];
}

void TModelePlacerEtAmenager::Montrer() {
  // The visibility is read before the sheet is hidden; in the other order Fermer would have only
  // the hidden state to restore.
  FicheCoursVisibleAvant = Application.FicheCoursVisible();
  Application.AfficherFicheCours(false);
  FocusLancer = true;
  const TypeDiagnostics causes = Application.CausesTolerees();
  CheckSurIndispSalle = causes.Contient(CauseIndispSalle);
  CheckSurIndispProf = causes.Contient(CauseIndispProf);
  CheckSurIndispClasse = causes.Contient(CauseIndispClasse);
  CheckSurIndispCours = causes.Contient(CauseIndispCours);
  // Visibility and value are independent: with a single period the box is hidden, yet its loaded
  // value still goes to the search.
  CheckDeplacerCoursFixeVisible = Application.NombrePeriodes() > 1;
  CheckDeplacerCoursFixe = Application.DeplacerCoursFixesPeriodeActive();
  Resultat = false;
  Jauge.Valeur = 0;
}

void TModelePlacerEtAmenager::CliquerLancer() {
  if (EnCours || !BoutonLancerActif) return;
  const TypeDomaineHebdomadaire semaines = Application.SemainesDeLAnnee(Cours);
  bool supprimer = false;
  if (Application.ExisteSubstitutsSur(semaines)) {
    // The answer is only remembered here. The deletion waits until exclusive mode is granted, so
    // refusing either one leaves the arrangements untouched.
    if (!DemanderSuppressionSubstituts(Contexte, Application, "FicCrsNPConfirmSuppressionAmenagements")) return;
    supprimer = true;
  }
  if (!Application.DemandeExclusivite("FicCalculNecessiteModeExclusif")) return;
  {
    // The automatic tasks, the publication and the running state come back on every way out.
    // The tolerated causes are the base's setting, which the boxes set: they stay as chosen.
    TGardeTachesCalcul taches(Application, true);
    EnCours = true;
    // Declared after the task guard, so it is destroyed first, while that guard still holds.
    // Launching stays disabled after a success and is possible again after a failure.
    TALaSortie restaurer([this] {
      EnCours = false;
      BoutonLancerActif = !Resultat;
      OptionsActives = true;
    });
    if (supprimer) Application.SupprimerSubstitutsSur(semaines);
    // The set is built from the four boxes and is not merged with what CausesTolerees returned to
    // Montrer.
    TypeDiagnostics causes;
    if (CheckSurIndispClasse) causes.Inclure(CauseIndispClasse);
    if (CheckSurIndispProf) causes.Inclure(CauseIndispProf);
    if (CheckSurIndispSalle) causes.Inclure(CauseIndispSalle);
    if (CheckSurIndispCours) causes.Inclure(CauseIndispCours);
    Application.DefinirCausesTolerees(causes);
    if (CheckInit) Application.EffacerDrapeauxDeplacement();
    Application.DefinirDeplacerCoursFixesPeriodeActive(CheckDeplacerCoursFixe);
    TexteBoutonAnnuler = TexteModele("FicPlaceInterrompre");
    BoutonLancerActif = OptionsActives = LabelInfosVisible = false;
    Jauge = {0, placerEtAmenagerMaximumJauge, 0};
    ArretDemande = Interrompu = false;
    // Cleared before the call so that an exception leaves it false and the exit handler enables
    // the launch button again.
    Resultat = false;
    Resultat = Lanceur.PlacerEtAmenager(Cours, PlaceCible, PeriodeCible, semaines, this, CheckDeplacerCoursFixe);
    // A stop request counts only when nothing was found: a course placed after the user asked to
    // stop is still a success.
    Interrompu = !Resultat && ArretDemande;
    if (Resultat) {
      SuivreSolution();
      Jauge.Valeur = Jauge.Maximum;
      TexteBoutonAnnuler = TexteModele("FicPlaceFermer");
      LabelInfos = "\r\n" + TexteModele("FicPlacePlacementEffectuee");
    } else {
      Jauge.Valeur = 0;
      TexteBoutonAnnuler = TexteModele("FicPlaceAnnuler");
      LabelInfos = Interrompu ? "\r\n" + TexteModele("FicPlacePlacementInterrompu")
                              : TexteModele("FicPlacePasDeSolution") + "\r\n" +
                                    TexteModele("FicPlaceCoursDepositionnesSansPlace");
    }
    LabelInfosVisible = true;
    // Reached after a success, a failure or an interruption, but skipped when the search throws.
    Application.CreerAnnulationsManquantes();
  }
}

void TModelePlacerEtAmenager::CliquerAnnuler() {
  if (EnCours) {
    // Each answer replaces the former one, so a later No withdraws a Yes the search has not yet
    // acted on.
    ArretDemande = QuestionModele(Contexte, "FicPlaceVoulezVousInterrompre", BoutonsModeleOuiNon) == ReponseModeleOui;
    return;
  }
  Fermee = true;
}

void TModelePlacerEtAmenager::Fermer() {
  if (Resultat)
    Application.MontrerCoursPlace(Cours);
  else
    Application.AfficherFicheCours(FicheCoursVisibleAvant);
}

void TModelePlacerEtAmenager::SuivreEtape(const std::string& texte) { LabelPasse = texte; }

void TModelePlacerEtAmenager::SuivreJauge(std::int32_t valeur, bool relatif) {
  const std::int64_t v = relatif ? Jauge.Valeur + valeur : valeur;
  // The inner max keeps the upper bound from falling under the lower one, which std::clamp
  // requires. With bounds 0 and 120, a relative step of 30 from 100 stops at 120.
  Jauge.Valeur = std::clamp<std::int64_t>(v, Jauge.Minimum, std::max(Jauge.Minimum, Jauge.Maximum));
}

void TModelePlacerEtAmenager::SuivreBornesJauge(std::int32_t minimum, std::int32_t maximum) {
  Jauge.Minimum = minimum;
  // Reversed bounds collapse onto the minimum: 10 and 5 give 10 and 10, and the value is then
  // pulled to 10.
  Jauge.Maximum = std::max(minimum, maximum);
  Jauge.Valeur = std::clamp<std::int64_t>(Jauge.Valeur, Jauge.Minimum, Jauge.Maximum);
}

void TModelePlacerEtAmenager::SuivreSolution() { Application.SignalerModification(); }

BV_DEFINIR_CLASSE(TModelePlacerEtAmenager, TProgressionOutilPlacement, IProgressionOptimiseur, IInterruptible)

}  // namespace brevanor
