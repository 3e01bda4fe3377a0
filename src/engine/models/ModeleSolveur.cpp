/*
 * Runs the window that retries the placement of lessons, or of councils when Conseils is set, that
 * a calculation left in failure. Montrer lists the failures and sets up the controls;
 * CliquerLancer asks its questions and hands over to Rechercher, which passes the model itself to
 * the launcher as progress receiver, then TerminerRecherche shows what remains. The launcher
 * adapts these calls to the engine of one numbered base and keeps the failure count in that base's
 * calculation state. EnCours drives the display and falls as soon as the user interrupts, while
 * RechercheEnCours lasts until the engine has returned.
 */
#include "engine/models/ModeleSolveur.h"

#include <stdexcept>
#include <vector>

#include "core/objects/Traduction.h"
#include "engine/constraints/SemainesMoteur.h"
#include "engine/constraints/councils/CalculConseils.h"
#include "engine/placement/ContexteMoteur.h"
#include "engine/search/EtatCalcul.h"
#include "engine/search/NiveauxResolution.h"
#include "engine/search/StrategiesPlacement.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/DomaineAffiche.h"

namespace brevanor {

namespace {
constexpr TChaineDeRessource RS_SolveurModifier{"FicSolut_RS_Modifier", "Modifier..."};
constexpr TLibelleModele solveurLibellesCours[] = {
    {"Fenetre", "FicSolutTitreFicheCours"},
    {"LabelSansSolution", "FicSolutLabelCoursSans"},
    {"LabelCoursTraites", "FicSolutLabelCoursTraites"},
    {"GroupBoxOptions", "FicSolutGroupeOptions", " ", " "},
    {"LabelSurIndisp", "FicSolutSurIndisp"},
    {"CheckSurIndispSalle", "FicSolutSurIndispSalles"},
    {"CheckSurIndispClasse", "FicSolutSurIndispClasse"},
    {"CheckSurIndispProf", "FicSolutSurIndispProf"},
    {"CheckSurIndispCours", "FicPlaceSurIndispCours"},
    {"CheckSurIgnorerRecreation", "FicSolutIgnorerRecreation"},
    {"CheckInit", "FicSolutLabelCheckInit", "  "},
    {"GroupBoxMethode", "FicSolutGroupMethode", " ", " "},
    {"RadioBtnMethodeStandard", "FicSolutMethodeCourante"},
    {"RadioBtnMethodeAvancee", "FicSolutMethodeAvancee"},
    {"LabelHelp2", "FicSolutHelp2"},
    {"LabelHelp3", "FicSolutHelp3"},
    {"CheckBoxDeplacerCoursFixe", "FicPlaceAutoriserChangement"},
    {"BtnAssouplissements", "FicAssouplissementsDeContraintes"},
};
// Shorter than the lesson list because the council window has no placement options. Each of the
// two lists needs its "Fenetre" entry, from which Creer takes the title.
constexpr TLibelleModele solveurLibellesConseils[] = {
    {"Fenetre", "FicSolutTitreFicheConseil"},
    {"LabelSansSolution", "FicSolutLabelConseilSans"},
    {"LabelCoursTraites", "FicSolutLabelConseilTraites"},
};
constexpr TLibelleModele solveurLibellesCommuns[] = {
    {"LabelHelpSauve", "FicSolutHelpSauve"},
    {"LabelEchecs", "FicSolutLabelEchecs"},
    {"LabelSolution", "FicSolutLabelSolution"},
    {"BtnInterrompre", "FicSolutLabelBtnInterrompre"},
    {"BtnFermer", "FicSolutLabelBtnFermer"},
    {"BtnLancer", "FicSolutLabelBtnLancer"},
    {"LibelleTemps", "FicSolutTempsEcoule"},
    {"LabelNiveauMethodeAvancee", "FicSolutNiveauProfondeur"},
    {"ComboBoxNiveauMethodeAvancee0", "FicSolut1erNiveau", " "},
    {"ComboBoxNiveauMethodeAvancee1", "FicSolut2emeNiveau", " "},
    {"ComboBoxNiveauMethodeAvancee2", "FicSolut3emeNiveau", " "},
};
// Names the strategy both for the placement call and for the kept levels, so the reset, the resume
// button and the search must all use this same number.
constexpr std::uint8_t solveurStrategie = 3;
constexpr std::uint8_t solveurCalculResolution = 1;
// Added to the elapsed time at each timer event, so it has to equal the real interval of the
// timer; SurMinuterie also uses it as the width of its once-a-minute test.
constexpr std::uint32_t solveurPeriodeMinuterie = 2;  // seconds
}  // namespace

TLanceurSolveurBase::TLanceurSolveurBase(TContexteApplication& contexte, std::int32_t numeroBase,
                                         TCalculConseils* conseils)
    : Contexte(contexte), Numero(numeroBase), Conseils(conseils) {}

// Listing has a side effect: the count is stored in the base's calculation state, where
// NombreEchecs reads it back without listing again. Councils go through the linked-lessons variant
// of the list.
std::uint32_t TLanceurSolveurBase::ListerEchecs(bool conseils) {
  std::vector<std::uint32_t> liste;
  IStrategiesPlacement& strategies = StrategiesPlacement(Contexte, Numero);
  if (conseils)
    strategies.ListerCoursEnEchecLies(liste);
  else
    strategies.ListerCoursEnEchec(liste);
  const auto nombre = static_cast<std::uint32_t>(liste.size());
  EtatCalcul(Contexte, Numero).EchecsDuDernierCalcul = nombre;
  return nombre;
}

std::uint32_t TLanceurSolveurBase::NombreEchecs() { return EtatCalcul(Contexte, Numero).EchecsDuDernierCalcul; }

std::uint8_t TLanceurSolveurBase::ContexteCalcul() { return ContexteMoteur(Contexte, Numero).ContexteCalcul; }

void TLanceurSolveurBase::DefinirContexteCalcul(std::uint8_t contexte) {
  ContexteMoteur(Contexte, Numero).ContexteCalcul = contexte;
}

// The call's result and the list given to it are dropped; the outcome is read afterwards through
// NombreEchecs. The search is limited by the domain currently displayed for this base, read at the
// moment of the call.
void TLanceurSolveurBase::PlacerEchecsSelonStrategie(IProgressionPlacement* progression, std::uint8_t options,
                                                     const TypeDiagnostics& tolerees) {
  std::vector<std::uint32_t> deplaces;
  (void)StrategiesPlacement(Contexte, Numero)
      .PlacerCoursSelonStrategie(solveurStrategie, options, progression, 0, 0, deplaces, tolerees,
                                 MotDe(DomaineAffiche(Contexte, Numero).Domaine));
}

void TLanceurSolveurBase::ResoudreEchecsConseils(ISuiviConseils* suivi) {
  // The council calculation may be null for a launcher used on lessons. When it is, the exception
  // leaves through the catch of Rechercher, which restores the state before passing it on.
  if (Conseils == nullptr) throw std::logic_error("TLanceurSolveurBase: no council calculation");
  Conseils->ResoudreConseilsEnEchec(suivi, 0);
}

// Turns the method number kept by the model into the engine's option value. Method 0 is the
// standard one and falls in the default, giving 3; methods 1 to 3 come from the three advanced
// levels. For example the third level, item 2, is method 3 and gives 13.
std::uint8_t OptionsSolveurDeMethode(std::uint8_t methode) {
  switch (methode) {
    case 1:
      return 15;
    case 2:
      return 19;
    case 3:
      return 13;
    default:
      return 3;
  }
}

// Gives the diagnostic number that stands for each check box in the placement options. Montrer
// reads the set with it and CliquerOption writes the set with it, so both directions agree as long
// as they share this table.
std::uint32_t CauseOptionSolveur(TOptionSolveur option) {
  switch (option) {
    case TOptionSolveur::IgnorerRecreation:
      return 20;
    case TOptionSolveur::IndispClasse:
      return 29;
    case TOptionSolveur::IndispProf:
      return 30;
    case TOptionSolveur::IndispSalle:
      return 31;
    case TOptionSolveur::IndispCours:
      return 32;
  }
  return 64;
}

TModeleSolveur::TModeleSolveur(TContexteApplication& contexte, IApplicationSolveur& application,
                               ILanceurSolveur& lanceur, TNiveauDeResolutionOptimisation& niveaux, bool conseils)
    : TObjetInterfacable(nullptr, false),
      Conseils(conseils),
      Contexte(contexte),
      Application(application),
      Lanceur(lanceur),
      Niveaux(niveaux) {}

std::string TModeleSolveur::TexteReprendre(std::uint32_t niveau) const {
  std::string t;
  TraduireFormat("FicSolutReprendreResolution", {niveau}, t);
  return t;
}

void TModeleSolveur::Creer() {
  Libelles = Conseils ? TraduireLibelles(solveurLibellesConseils) : TraduireLibelles(solveurLibellesCours);
  Libelles.merge(TraduireLibelles(solveurLibellesCommuns));
  Libelles["BtnModifierSauvegardeAuto"] = TexteRessource(RS_SolveurModifier);
  Titre = Libelles["Fenetre"];
  // Moving fixed lessons is only offered for lessons and when there are several periods; the box
  // still takes the application's value when it is hidden.
  CheckDeplacerCoursFixeVisible = !Conseils && Application.PlusieursPeriodes();
  CheckDeplacerCoursFixe = !Conseils && Application.AutoriserDeplacementCoursFixes();
}

// The qualification is needed: inside the class the bare name finds this member, which takes no
// argument, and hides the free function.
std::string TModeleSolveur::DecrireSauvegardeAuto() { return brevanor::DecrireSauvegardeAuto(Application.SauvegardeAuto()); }

void TModeleSolveur::Montrer() {
  // Must come before AfficherCompteurs below, which enables the method and option groups only when
  // no search is running.
  EnCours = false;
  // Read before the sheet is hidden on the next line, since Fermer relies on what was visible when
  // the window opened.
  FicheCoursEtaitVisible = Application.FicheCoursVisible();
  Application.MasquerFicheCours();
  Label1.clear();
  Label2.clear();
  Label1Visible = Label2Visible = false;
  LabelHelp5 = DecrireSauvegardeAuto();
  // An empty description means there is nothing to tell about automatic saving, so the text and
  // its button are hidden together.
  LabelHelp5Visible = BtnModifierSauvegardeVisible = !LabelHelp5.empty();
  LabelTemps.clear();
  LabelPasse = " :";
  const std::uint32_t echecs = Lanceur.ListerEchecs(Conseils);
  BtnReprendreVisible = !Conseils;
  TexteBtnReprendre = TexteReprendre(0);
  if (echecs > 0) {
    LibellesJaugeVisibles = true;
    BtnLancerActif = true;
    // Resuming is possible only if an earlier search left a level for this strategy. The button
    // then names the level after those already climbed: with 2 levels above the base it shows 3.
    BtnReprendreActif = Niveaux.NiveauConserve(solveurStrategie);
    if (BtnReprendreActif) TexteBtnReprendre = TexteReprendre(Niveaux.NiveauxAuDessusDeBase(solveurStrategie) + 1);
  } else {
    LibellesJaugeVisibles = false;
    Label1 = TexteModele(Conseils ? "FicSolutAucunConseilEnEchec" : "FicSolutAucunCoursEnEchec");
    Label1Visible = true;
    LabelHelp5Visible = BtnModifierSauvegardeVisible = false;
    BtnLancerActif = BtnReprendreActif = false;
  }
  // Before a search the three totals are equal: 12 failures show 12 open, 0 solved, and a gauge of
  // 0 out of 12.
  AfficherCompteurs(echecs, echecs, echecs, 0, 0);
  NiveauActif = false;
  ItemNiveau = 0;
  MethodeAvancee = false;
  Methode = 0;
  // Councils have no tolerated causes, so an empty set leaves the five boxes unticked.
  const TypeDiagnostics options = Conseils ? TypeDiagnostics{} : Application.OptionsPlacement();
  CheckIgnorerRecreation = options.Contient(CauseOptionSolveur(TOptionSolveur::IgnorerRecreation));
  CheckIndispClasse = options.Contient(CauseOptionSolveur(TOptionSolveur::IndispClasse));
  CheckIndispProf = options.Contient(CauseOptionSolveur(TOptionSolveur::IndispProf));
  CheckIndispSalle = options.Contient(CauseOptionSolveur(TOptionSolveur::IndispSalle));
  CheckIndispCours = options.Contient(CauseOptionSolveur(TOptionSolveur::IndispCours));
  if (!Conseils) Application.ActualiserAssouplissements();
}

// Going back to the standard method sets Methode to 0 but keeps ItemNiveau, so the level returns
// with the advanced method: item 1 gives method 2, standard gives 0, advanced gives 2 again.
void TModeleSolveur::CliquerMethode(bool avancee) {
  MethodeAvancee = avancee;
  NiveauActif = avancee;
  if (avancee)
    ChoisirNiveau(ItemNiveau);
  else
    Methode = 0;
}

void TModeleSolveur::ChoisirNiveau(std::uint32_t item) {
  // An item outside 0 to 2 falls back on the first level; this also catches a "no choice" of -1
  // converted to unsigned. Item 5 thus gives item 0 and method 1.
  ItemNiveau = item < 3 ? item : 0;
  Methode = static_cast<std::uint8_t>(ItemNiveau + 1);
}

void TModeleSolveur::CliquerOption(TOptionSolveur option, bool coche) {
  switch (option) {
    case TOptionSolveur::IgnorerRecreation:
      CheckIgnorerRecreation = coche;
      break;
    case TOptionSolveur::IndispClasse:
      CheckIndispClasse = coche;
      break;
    case TOptionSolveur::IndispProf:
      CheckIndispProf = coche;
      break;
    case TOptionSolveur::IndispSalle:
      CheckIndispSalle = coche;
      break;
    case TOptionSolveur::IndispCours:
      CheckIndispCours = coche;
      break;
  }
  // The box just clicked is already updated, so the set is rebuilt from the five boxes and
  // replaces the application's options as a whole.
  TypeDiagnostics options;
  const std::pair<bool, TOptionSolveur> cases[] = {{CheckIgnorerRecreation, TOptionSolveur::IgnorerRecreation},
                                                   {CheckIndispClasse, TOptionSolveur::IndispClasse},
                                                   {CheckIndispProf, TOptionSolveur::IndispProf},
                                                   {CheckIndispSalle, TOptionSolveur::IndispSalle},
                                                   {CheckIndispCours, TOptionSolveur::IndispCours}};
  for (const auto& [cochee, o] : cases)
    if (cochee) options.Inclure(CauseOptionSolveur(o));
  Application.ModifierOptionsPlacement(options);
}

void TModeleSolveur::CliquerDeplacerCoursFixe(bool coche) {
  CheckDeplacerCoursFixe = coche;
  Application.DefinirAutoriserDeplacementCoursFixes(coche);
}

void TModeleSolveur::AfficherPasse(std::uint32_t passe) {
  if (passe == 1)
    LabelPasse = "(" + TexteModele("FicSolut1erPasse") + ") :";
  else
    LabelPasse = "(" + std::to_string(passe) + TexteModele("FicSolutEmePasse") + ") :";
}

void TModeleSolveur::AfficherCompteurs(std::uint32_t initiaux, std::uint32_t courants, std::uint32_t maximum,
                                       std::uint32_t valeur, std::uint32_t sansSolution) {
  Jauge.Minimum = 0;
  Jauge.Maximum = maximum;
  Jauge.Valeur = valeur;
  // The counts are unsigned, so both differences are guarded against wrapping. With 20 initial
  // failures, 12 current and 3 without solution, the panels show 9, 3 and 8; if the current count
  // rose to 25, the solved panel would show 0.
  PanelEchecs = courants > sansSolution ? courants - sansSolution : 0;
  PanelSansSolution = sansSolution;
  PanelSolution = courants > initiaux ? 0 : initiaux - courants;
  GroupBoxMethodeActif = GroupBoxOptionsActif = initiaux != 0 && !EnCours;
}

void TModeleSolveur::SignalerCompteurs(std::uint32_t initiaux, std::uint32_t courants, std::uint32_t maximum,
                                       std::uint32_t valeur, std::uint32_t sansSolution) {
  AfficherCompteurs(initiaux, courants, maximum, valeur, sansSolution);
}

// The engine's signed counts arrive in another vocabulary: the failures at the start of the pass
// become the gauge's maximum and those tried its value. Negative counts become 0, as a plain
// conversion of -1 would give 4294967295.
void TModeleSolveur::Comptes(std::int32_t ouverture, std::int32_t maintenant, std::int32_t debutPasse,
                             std::int32_t essayes, std::int32_t definitifs) {
  auto n = [](std::int32_t v) { return v > 0 ? static_cast<std::uint32_t>(v) : 0u; };
  AfficherCompteurs(n(ouverture), n(maintenant), n(debutPasse), n(essayes), n(definitifs));
}

void TModeleSolveur::CliquerLancer(bool reprendre) {
  // An interrupted search clears EnCours before the engine returns: a click then still finds
  // the search under way.
  if (EnCours || RechercheEnCours || !LancementAutorise(Contexte, Application)) return;
  // Only records the user's answer. The substitutes are deleted further down, once exclusive
  // access is granted, so a refusal there leaves them in place.
  bool supprimer = false;
  if (!Conseils) {
    if (!AccepterSuppressionSubstituts(Contexte, Application, "FicSolutConfirmSuppressionAmenagements", supprimer))
      return;
    if (CheckInit) Application.EffacerDrapeauxDeplacement();
  }
  if (!Application.DemandeExclusivite({})) return;
  // Lives until the end of the method, so it covers the deletion and the whole search, and is
  // released on an exception too.
  TGardeTachesCalcul garde(Application, false);
  if (supprimer) Application.SupprimerSubstituts();
  Rechercher(reprendre);
}

void TModeleSolveur::Rechercher(bool reprendre) {
  CheckDeplacerCoursFixeActif = CheckInitActif = BtnLancerActif = BtnReprendreActif = BtnFermerActif = false;
  BtnInterrompreActif = true;
  EnCours = true;
  Label1.clear();
  Label2.clear();
  Label1Visible = Label2Visible = false;
  LabelHelp5 = DecrireSauvegardeAuto();
  LabelHelp5Visible = !LabelHelp5.empty();
  BtnModifierSauvegardeVisible = false;
  AfficherPasse(1);
  LabelTemps = TexteModele("FicSolut0mn");
  AssouplissementsActifs = false;
  if (!Conseils) {
    ControlesMethodeActifs = NiveauActif = GroupBoxMethodeActif = GroupBoxOptionsActif = false;
    Lanceur.DefinirContexteCalcul(solveurCalculResolution);
  }
  CompteurSecondes = 0;
  MinuterieActive = true;
  // Clears a request left by an earlier interruption before the new search starts.
  DemandeInterruption = false;
  if (!Conseils) Application.AppliquerAssouplissements();
  // A fresh launch forgets the levels reached; a resume keeps them and goes on from there.
  if (!reprendre) Niveaux.Reinitialiser(solveurStrategie);
  // Each opening of the batch is matched by one TerminerLotPublication, on the normal path or in
  // the catch.
  Application.DebuterLotPublication();
  // Read after the change made above for lessons, so what is given back at the end is the
  // resolution context, which stays until Fermer writes 0.
  const std::uint8_t etat = Lanceur.ContexteCalcul();
  RechercheEnCours = true;
  try {
    if (Conseils)
      Lanceur.ResoudreEchecsConseils(this);
    else
      Lanceur.PlacerEchecsSelonStrategie(this, OptionsSolveurDeMethode(Methode), Application.OptionsPlacement());
  } catch (...) {
    // A search that raises still gives the engine's state back, closes the batch, stops the
    // timer and lets the window close.
    RechercheEnCours = false;
    Lanceur.DefinirContexteCalcul(etat);
    try {
      Application.TerminerLotPublication();
    } catch (...) {  // the search's own exception is the one passed on
    }
    MinuterieActive = EnCours = false;
    BtnFermerActif = true;
    throw;
  }
  RechercheEnCours = false;
  Lanceur.DefinirContexteCalcul(etat);
  Application.TerminerLotPublication();
  TerminerRecherche();
}

// Reached whenever the search returns normally, including after an interruption, so the remaining
// count tells the user whether everything was solved.
void TModeleSolveur::TerminerRecherche() {
  Application.SignalerModification();
  MinuterieActive = false;
  Label1 = TexteModele("FicSolutRechercheTerminee");
  const std::uint32_t reste = Lanceur.NombreEchecs();
  if (reste == 0)
    Label2 = TexteModele("FicSolutTousEchecsResolus");
  else if (reste == 1)
    Label2 = TexteModele("FicSolutReste1EchecNonResolu");
  else
    Label2 = TexteModele("FicSolutIlReste") + " " + std::to_string(reste) + " " +
             TexteModele("FicSolutEchecsNonResolus");
  Label1Visible = Label2Visible = true;
  LabelHelp5Visible = BtnModifierSauvegardeVisible = false;
  AssouplissementsActifs = true;
  BtnInterrompreActif = false;
  BtnLancerActif = true;
  EnCours = false;
  BtnReprendreActif = Niveaux.NiveauConserve(solveurStrategie);
  if (BtnReprendreActif) TexteBtnReprendre = TexteReprendre(Niveaux.NiveauxAuDessusDeBase(solveurStrategie) + 1);
  BtnFermerActif = CheckDeplacerCoursFixeActif = CheckInitActif = true;
  // What follows concerns lessons only: the method and option controls, the absences and the
  // lesson list.
  if (Conseils) return;
  ControlesMethodeActifs = GroupBoxMethodeActif = GroupBoxOptionsActif = true;
  NiveauActif = MethodeAvancee;
  // The option holds for one search: unticked here, it will not clear the move flags at the next
  // launch unless the user ticks it again.
  CheckInit = false;
  Application.CreerAnnulationsAbsences();
  Application.TrierListeCours();
  Application.ActualiserAffichages();
}

// Stops nothing by itself: it leaves a request, and RechercheEnCours stays set until the engine
// call returns to Rechercher. That flag is what keeps CliquerLancer from starting a second search
// meanwhile.
void TModeleSolveur::CliquerInterrompre() {
  if (QuestionModele(Contexte, "FicSolutInterrompreRecherche", BoutonsModeleOuiNon) != ReponseModeleOui) return;
  DemandeInterruption = true;
  EnCours = false;
}

void TModeleSolveur::CliquerModifierSauvegardeAuto() {
  Application.ModifierParametreSauvegardeAuto();
  LabelHelp5 = DecrireSauvegardeAuto();
}

void TModeleSolveur::SurMinuterie() {
  if (!MinuterieActive) return;
  CompteurSecondes += solveurPeriodeMinuterie;
  // Lets through one event a minute, the first at or after the full minute. With 2 seconds per
  // event, 60 gives 0 and refreshes the text, while 62 gives 2 and returns.
  if (CompteurSecondes % 60 >= solveurPeriodeMinuterie) return;
  const std::uint32_t minutesTotales = CompteurSecondes / 60;
  const std::uint32_t heures = minutesTotales / 60, minutes = minutesTotales % 60;
  std::string t;
  if (heures >= 1) t = std::to_string(heures) + TexteModele("WinConstAbreviationHeure");
  // Minutes are padded only after an hour: 3720 seconds are 62 minutes, shown as 1 hour 02,
  // whereas 120 seconds show a plain 2.
  if (heures >= 1 && minutes <= 9) t += "0";
  LabelTemps = t + std::to_string(minutes) + TexteModele("WinConstAbreviationMinute");
}

void TModeleSolveur::Fermer() {
  if (Conseils) {
    Application.RafraichirPlanningConseils();
    Application.ActualiserAffichages();
  } else {
    // Ends the resolution context that Rechercher set for lessons and left in place between
    // searches.
    Lanceur.DefinirContexteCalcul(0);
    Application.TrierListeCours();
    Application.AppliquerAssouplissements();
  }
  if (FicheCoursEtaitVisible) Application.ActualiserAffichages();
}

BV_DEFINIR_CLASSE(TModeleSolveur, TObjetInterfacable, IProgressionPlacement, IInterruptible)

}  // namespace brevanor
