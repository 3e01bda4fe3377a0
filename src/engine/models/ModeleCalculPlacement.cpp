/*
 * Drives the automatic placement of courses for a window and keeps as plain fields the texts,
 * colours, gauges and button states that the form displays. A launch checks its conditions, enters
 * the running state and calls the launcher with this object, which then receives phase changes,
 * progress and interruption checks until the call returns. EtatCalcul follows the current phase,
 * while EnCalcul covers the whole run, so both are needed to know whether the window is idle.
 * DemandeInterruption asks the work under way to stop, and ArretComplet extends that request
 * beyond the current phase. In step-by-step mode the window handles pending messages inside a
 * callback, so clicks can arrive while a launch is still on the stack.
 */
#include "engine/models/ModeleCalculPlacement.h"

#include <algorithm>

#include "core/objects/Traduction.h"
#include "engine/placement/ContexteMoteur.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {
constexpr TChaineDeRessource RS_CalculPlacementRechercheDePlaces{"FicCalcu_RS_RechercheDePlaces",
                                                                 "Recherche de places"};
constexpr TChaineDeRessource RS_CalculPlacementPasSuivant{"FicCalcu_RS_PasSuivant", "Pas suivant"};

constexpr TLibelleModele calculPlacementLibelles[] = {
    {"Fenetre", "FicCalcuTitre"},
    {"TabSheetInfo", "FicCalcuInformations"},
    {"TabSheetPreferences", "FicCalcuPreferences"},
    {"TabSheetCriteres", "FicCalcuCriteres"},
    {"MemoInfo0", "FicCalcuMemoInfo"},
    {"MemoInfo1", "FicCalcuMemoInfoSuite"},
    {"GroupBoxOptions", "FicCalcuOptions", " ", " "},
    {"GroupBoxParametres", "FicCalcuRappelParametre", " ", " "},
    {"PanelResultats", "FicCalcuEtatAvancement", " ", " "},
    {"CheckBoxArretSur1Echec", "FicCalcuArretPremierEchec"},
    {"CheckBoxResoluteurIntegre", "FicCalcuResoudreEchec"},
    {"LabelParamDemiPension", "FicCalcuDemiPension"},
    {"LabelParamMaximaDemiPension", "FicCalcuMaximaDemiPension"},
    {"LabelParamRecreations", "FicCalcuRecreations"},
    {"LabelParamSites", "FicCalcuSites"},
    {"LabelCours", "FicCalcuPanelCours"},
    {"LabelCoursExtraits", "FicCalcuExtraits"},
    {"LabelCoursEchecs", "FicCalcuEnEchec"},
    {"LabelCoursVerrous", "FicCalcuVerrouilles"},
    {"LabelCoursPlaces", "FicCalcuPlaces"},
    {"LabelCoursNonPlaces", "FicCalcuNonPlaces"},
    {"LabelReclassement", "FicCalcuReclassementCours"},
    {"LabelPlacement", "FicCalcuPlacementCours"},
    {"LabelResolution", "FicCalcuResolution"},
    {"CheckBoxFamilleCoursDeplaces", "FicCalcuReinitFamilleCoursDeplaces", "  "},
    {"BoutonAnnuler", "FicCalcuBtnFermer"},
    {"BoutonLancerCalcul", "FicCalcuLancerCalcul"},
    {"BtnPersonnaliserCriteres", "FicCalcuPersonnaliserCriteres"},
};

// One day in milliseconds, the unit of the clock that the gauges are given.
constexpr std::int64_t calculPlacementDelaiMax = 24LL * 3600 * 1000;
constexpr std::int64_t calculPlacementPassesMax = 100;
// Bits combined into the launcher's option byte: stopping at the first failure together with the
// resolver gives 4 | 8 = 12.
constexpr std::uint8_t calculPlacementOptionPasAPas = 2, calculPlacementOptionArret = 4,
                       calculPlacementOptionResoluteur = 8;
constexpr std::uint8_t calculPlacementGenreProf = 0, calculPlacementGenreClasse = 2, calculPlacementGenreSalle = 4;

// Aucun gives 0xFF, which equals none of the three kinds above, so a search with it selects no
// resource of those kinds.
std::uint8_t calculPlacementGenreDuBouton(TBoutonSuivi b) {
  switch (b) {
    case TBoutonSuivi::Classe:
      return calculPlacementGenreClasse;
    case TBoutonSuivi::Professeur:
      return calculPlacementGenreProf;
    case TBoutonSuivi::Salle:
      return calculPlacementGenreSalle;
    case TBoutonSuivi::Aucun:
      break;
  }
  return 0xFF;
}
}  // namespace

// An out-of-range value is replaced by its default, not brought to the nearest bound: 100 passes
// are kept, while 0 or 101 become the default number. The other options pass through unchanged.
// The lower bound of 1 also makes the later casts of the delays to unsigned harmless.
TOptionsDebugCalcul OptionsDebugCalculBornees(const TOptionsDebugCalcul& lues) {
  const TOptionsDebugCalcul defauts;
  TOptionsDebugCalcul r = lues;
  if (r.DelaiPlacement < 1 || r.DelaiPlacement > calculPlacementDelaiMax) r.DelaiPlacement = defauts.DelaiPlacement;
  if (r.DelaiResoluteur < 1 || r.DelaiResoluteur > calculPlacementDelaiMax) r.DelaiResoluteur = defauts.DelaiResoluteur;
  if (r.PassesResoluteur < 1 || r.PassesResoluteur > calculPlacementPassesMax)
    r.PassesResoluteur = defauts.PassesResoluteur;
  return r;
}

// Start and current time are set equal, so the elapsed time begins at zero and the same gauge can
// serve one phase after another.
void TJaugeTemps::Demarrer(std::uint64_t maintenant, std::uint64_t delai) {
  Debut = Maintenant = maintenant;
  Delai = delai;
  Plein = false;
}

TModeleCalculPlacement::TModeleCalculPlacement(TContexteApplication& contexte,
                                               IApplicationCalculPlacement& application, ILanceurCalcul& lanceur)
    : TObjetInterfacable(nullptr, false), Contexte(contexte), Application(application), Lanceur(lanceur) {}

// Read again at each call, so a changed option takes effect at the next phase or launch without
// reopening the window.
TOptionsDebugCalcul TModeleCalculPlacement::Options() { return OptionsDebugCalculBornees(Application.OptionsDebug()); }

void TModeleCalculPlacement::Creer() {
  Libelles = TraduireLibelles(calculPlacementLibelles);
  Titre = Libelles["Fenetre"];
  TexteBoutonAnnuler = TexteModele("FicCalcuBtnFermer");
  TexteBoutonLancer = TexteModele("FicCalcuLancerCalcul");
  LabelPlacement = TexteModele("FicCalcuPlacementCours");
  LabelReclassement = TexteModele("FicCalcuReclassementCours");
  LabelResolution = TexteModele("FicCalcuResolution");
  LabelAReclasser.clear();
  BoutonsSuiviVisibles = EditPasAPasVisible = false;
  OngletCriteresVisible = !Application.CriteresParDefaut();
  DemandeInterruption = ArretComplet = false;
}

void TModeleCalculPlacement::Montrer() {
  Application.MasquerFicheCours();
  if (Application.PeriodeAnneeComplete()) {
    LabelTitre = TexteModele("FicCalcuLabelTitre");
    LabelCoursTous = TexteModele("FicCalcuTous");
  } else {
    LabelTitre = TexteModele("FicCalcuLabelTitrePeriode") + " " + Application.NomPeriode();
    LabelCoursTous = TexteModele("FicCalcuDeLaPeriode");
  }
  // The box has no stored value of its own: a non-zero number of passes means ticked.
  // CliquerLancer writes back 0 when it is unticked.
  CheckBoxResoluteurIntegre = Application.PassesResoluteurIntegre() != 0;
  CheckBoxArretSur1Echec = Application.ArretPremierEchec();
  RappelDemiPension = Application.DemiPensionActive();
  RappelMaximaDemiPension = RappelDemiPension && Application.MaximaDemiPension();
  RappelRecreations = Application.AvecRecreations();
  RappelSites = Application.SitesGeres();
  // The launcher's result is kept so that Cacher can give it back. This comes before
  // ActualiserAvancement, so the first counters describe the extraction as this call leaves it.
  CoursMisDeCote = Lanceur.RetirerCoursFixesDeLExtraction();
  ActualiserAvancement();
  EtatCalcul = EtatFenetreRepos;
  PrepasseFaite = false;
  CurseurSauve = Application.CurseurEcran();
  JaugeResolutionVisible = false;
  const bool debug = Options().Debug;
  GroupBoxDebugVisible = debug && Application.AffichageListeCours();
  CheckBoxPasAPasActif = debug;
  OngletCriteresActif = false;  // the first tab is active
  FocusLancer = BoutonLancerActif;
}

// Counterpart of the withdrawal made in Montrer. The list is emptied after use, so hiding twice
// does not hand the same courses back again.
void TModeleCalculPlacement::Cacher() {
  Lanceur.RestaurerExtraction(CoursMisDeCote);
  CoursMisDeCote.clear();
}

// The zoom grid is prepared for closing even when the answer is no. EnCalcul is tested as well
// because the end of phase 3 puts EtatCalcul back to rest while the launcher may still be running.
bool TModeleCalculPlacement::PeutFermer() {
  Application.PreparerFermetureGrilleZoom();
  return EtatCalcul == EtatFenetreRepos && !EnCalcul;
}

void TModeleCalculPlacement::EntrerEnCalcul() {
  EtatCalcul = EtatFenetrePlacement;
  EnCalcul = true;
  BoutonLancerActif = ReglagesActifs = CheckBoxPasAPasActif = false;
}

void TModeleCalculPlacement::SortirDuCalcul() {
  EtatCalcul = EtatFenetreRepos;
  EnCalcul = false;
  ReglagesActifs = true;
  CheckBoxPasAPasActif = Options().Debug;
}

// Has two roles: outside a run it starts one, and inside a run it releases the wait of
// MontrerCoursPlace. The start is synchronous, so the lines after the inner block execute once the
// launcher has returned.
void TModeleCalculPlacement::CliquerLancer() {
  const TOptionsDebugCalcul options = Options();
  if (EnCalcul) {
    // Inside a run only the step-by-step wait offers the button: this is the next step.
    if (options.Debug) PasSuivant = true;
    return;
  }
  if (!LancementAutorise(Contexte, Application)) return;
  // The user's consent is just noted here and applied once exclusive access is granted; if that is
  // refused, the substitutes are left as they were.
  bool supprimer = false;
  if (!AccepterSuppressionSubstituts(Contexte, Application, "FicCalcuConfirmSuppressionAmenagements", supprimer))
    return;
  if (!Application.DemandeExclusivite("FicCalculNecessiteModeExclusif")) return;
  TGardeTachesCalcul garde(Application, true);
  if (supprimer) Application.SupprimerSubstituts();
  BoutonLancerActif = false;
  const bool pasAPas = options.Debug && CheckBoxPasAPas;
  if (pasAPas) {
    TexteBoutonLancer = TexteRessource(RS_CalculPlacementPasSuivant);
    // A tracked pair that matches no resource of the three kinds (0, 2 and 4), so the first
    // CliquerSuivi takes the first resource of its kind.
    GenreSuivi = 1;
    RessourceSuivie = 0xFFFFFFFF;
  }
  TexteBoutonAnnuler = TexteModele("FicCalcuInterrompre");
  Application.MasquerFicheCours();
  DemandeInterruption = ArretComplet = false;
  // The reset of the moved-course flags applies to one launch: the box is unticked straight after,
  // and has to be ticked again for the next.
  if (CheckBoxFamilleCoursDeplaces) Application.EffacerDrapeauxDeplacement();
  CheckBoxFamilleCoursDeplaces = false;
  Application.DefinirPassesResoluteurIntegre(
      CheckBoxResoluteurIntegre ? static_cast<std::int32_t>(options.PassesResoluteur) : 0);
  EntrerEnCalcul();
  {
    // The window leaves the running state on every way out, so that it can be closed.
    TALaSortie sortie([this] { SortirDuCalcul(); });
    // Failed courses are put back to unplaced once, not at each launch. Relaunching keeps the
    // failures of the previous run until the box is clicked or the window is shown again, both of
    // which clear PrepasseFaite.
    if (CheckBoxArretSur1Echec && !PrepasseFaite) {
      Lanceur.RemettreEchecsANonPlaces();
      PrepasseFaite = true;
    }
    std::uint8_t bits = 0;
    if (CheckBoxArretSur1Echec) bits |= calculPlacementOptionArret;
    if (pasAPas) bits |= calculPlacementOptionPasAPas;
    if (CheckBoxResoluteurIntegre) bits |= calculPlacementOptionResoluteur;
    // The whole calculation happens inside this call, with the phase, progress and interruption
    // callbacks arriving on this object before it returns.
    Lanceur.LancerPlacementAutomatique(this, bits);
  }
  ArretComplet = false;
  Application.ActualiserAffichages();
  Application.MasquerFicheCours();
  TexteBoutonAnnuler = TexteModele("FicCalcuBtnFermer");
  BoutonLancerActif = true;
  if (pasAPas) TexteBoutonLancer = TexteModele("FicCalcuLancerCalcul");
}

// What a click means depends on the phase: ask to stop the run, ask to stop the phase, or close
// the window when idle. During a run, a request already recorded makes further clicks do nothing,
// so the question is not asked twice.
void TModeleCalculPlacement::CliquerAnnuler() {
  if (EnCalcul && (DemandeInterruption || ArretComplet)) return;
  switch (EtatCalcul) {
    case EtatFenetrePlacement:
      if (QuestionModele(Contexte, "WinCalcuVVInterromprePlacementAutomatique", BoutonsModeleOuiNon) ==
          ReponseModeleOui)
        DemandeInterruption = ArretComplet = true;
      break;
    case EtatFenetreReclassement:
      DemandeInterruption = ArretComplet = QuestionModele(Contexte, "WinCousinInterromprePlacementAutomatique",
                                                          BoutonsModeleOuiNon) == ReponseModeleOui;
      break;
    case EtatFenetreOptimisation:
      if (QuestionModele(Contexte, "WinCalcuInterromprePhaseOptim", BoutonsModeleOuiNon) == ReponseModeleOui) {
        // Stops the optimisation alone: with ArretComplet false, ChangerPhase clears the request
        // when the phase ends.
        DemandeInterruption = true;
        ArretComplet = false;
      }
      break;
    case EtatFenetreResoluteur: {
      // The flag is raised before the question; the answer settles whether the rest of the run
      // stops too. Yes sets ArretComplet and No clears it. Cancel leaves it as it was, which
      // during a run is false because of the test on entry, so it then acts like No.
      DemandeInterruption = true;  // the resolver stops whatever the answer
      const std::int32_t r = QuestionModele(Contexte, "FicCalcuConfirmArretResoluteur", BoutonsModeleOuiNonAnnuler);
      if (r == ReponseModeleOui)
        ArretComplet = true;
      else if (r == ReponseModeleNon)
        ArretComplet = false;
      break;
    }
    default:
      // The window the driver still reports to is never closed under it.
      if (EnCalcul) break;
      Application.PreparerFermetureGrilleZoom();
      Fermee = true;
      break;
  }
}

void TModeleCalculPlacement::CliquerArretSur1Echec(bool coche) {
  CheckBoxArretSur1Echec = coche;
  Application.DefinirArretPremierEchec(coche);
  // Makes the next launch with the box ticked put the failed courses back to unplaced again.
  PrepasseFaite = false;
  FocusLancer = BoutonLancerActif;
}

void TModeleCalculPlacement::CliquerResoluteurIntegre(bool coche) {
  CheckBoxResoluteurIntegre = coche;
  FocusLancer = BoutonLancerActif;
}

void TModeleCalculPlacement::CliquerFamilleCoursDeplaces(bool coche) {
  CheckBoxFamilleCoursDeplaces = coche;
  FocusLancer = BoutonLancerActif;
}

// Step by step is only offered with the debug option, outside a run.
void TModeleCalculPlacement::CocherPasAPas(bool coche) { CheckBoxPasAPas = coche && CheckBoxPasAPasActif; }

void TModeleCalculPlacement::CliquerPersonnaliserCriteres() { OngletCriteresVisible = OngletCriteresActif = true; }

// Besides answering, each call moves the time gauge, so the gauge advances at the pace of the
// checks. During placement the expiry is ignored. In the resolver it raises DemandeInterruption
// but leaves ArretComplet alone, so running out of time ends the resolver phase and not the run.
bool TModeleCalculPlacement::EstInterrompu() {
  if (EtatCalcul == EtatFenetrePlacement && !DemandeInterruption) {
    JaugeResolution.Avancer(Contexte.MillisecondesStables());  // only shown
  } else if (EtatCalcul == EtatFenetreResoluteur && !DemandeInterruption) {
    JaugeResolution.Avancer(Contexte.MillisecondesStables());
    DemandeInterruption = JaugeResolution.Expiree();
  }
  return DemandeInterruption;
}

// Ignored outside the resolver. Attempt 3 of 10 shows "3/10", while number 0 is no attempt and
// fills the time gauge instead.
void TModeleCalculPlacement::SignalerTentative(std::uint32_t numero, std::uint32_t maximum) {
  if (EtatCalcul != EtatFenetreResoluteur) return;
  if (numero > 0)
    LabelAReclasser = std::to_string(numero) + "/" + std::to_string(maximum);
  else
    JaugeResolution.Remplir();
}

void TModeleCalculPlacement::SignalerCoursTraite() { Application.SignalerModification(); }

// Entering a phase sets the state that the click and progress methods test, and leaving it
// restores the texts and colours. Phases 2 and 4 return to placement, phase 3 to rest, and phase 1
// starts the gauge without touching EtatCalcul.
void TModeleCalculPlacement::ChangerPhase(std::uint8_t phase, bool active) {
  switch (phase) {
    case 1:
      if (active) {
        JaugeResolution.Demarrer(Contexte.MillisecondesStables(), static_cast<std::uint64_t>(Options().DelaiPlacement));
        LabelResolution = TexteRessource(RS_CalculPlacementRechercheDePlaces);
        JaugeResolutionVisible = true;
      }
      break;
    case 2:
      if (active) {
        EtatCalcul = EtatFenetreReclassement;
        LabelReclassement = TexteModele("FicCalcuReclassementCours");
        LabelAReclasser.clear();
        CouleurAReclasser = CouleurModeleVert;
        JaugeResolutionVisible = false;
      } else {
        EtatCalcul = EtatFenetrePlacement;
        CouleurAReclasser = clBtnFace;
      }
      break;
    case 3:
      if (active) {
        EtatCalcul = EtatFenetreOptimisation;
        LabelPlacement = TexteModele("FicCalcuOptimisation");
        CouleurGauge = CouleurModeleBleu;
        GaugeCalculateur.Minimum = 0;
        JaugeResolutionVisible = false;
      } else {
        // The state is at rest from here although the run may not be over; PeutFermer and
        // CliquerAnnuler therefore also look at EnCalcul before closing.
        EtatCalcul = EtatFenetreRepos;
        LabelPlacement = TexteModele("FicCalcuPlacementCours");
        CouleurGauge = CouleurModeleVertJauge;
      }
      break;
    case 4:
      if (active) {
        EtatCalcul = EtatFenetreResoluteur;
        LabelResolution = TexteModele("FicCalcuResolution");
        CouleurReclassement = CouleurAReclasser = CouleurModeleRouge;
        LabelReclassement = TexteModele("FicCalcuPasseResoluteur");
        LabelAReclasser = "0";
        // Saved on entry and put back on exit, so the two calls must come in pairs: a second entry
        // without an exit would save the start cursor as the one to restore.
        CurseurSauve = Application.CurseurEcran();
        Application.DefinirCurseurEcran(Application.CurseurDemarrage());
        JaugeResolution.Demarrer(Contexte.MillisecondesStables(),
                                 static_cast<std::uint64_t>(Options().DelaiResoluteur));
      } else {
        EtatCalcul = EtatFenetrePlacement;
        CouleurReclassement = CouleurAReclasser = CouleurModeleNoir;
        LabelReclassement = TexteModele("FicCalcuReclassementCours");
        LabelAReclasser.clear();
        Application.DefinirCurseurEcran(CurseurSauve);
      }
      break;
    default:
      break;
  }
  // An interruption confined to a phase ends with it.
  if (!active && !ArretComplet) DemandeInterruption = false;
}

void TModeleCalculPlacement::ActualiserAvancement() {
  const TComptesEtats comptes = Lanceur.CompterEtatsCours();
  Compteurs = CompteursDesEtats(comptes);
  GaugeCalculateur.Regler(comptes.TotalExtraits, comptes.Extraits[4]);
}

void TModeleCalculPlacement::AfficherReste(std::uint32_t nombre) {
  if (EtatCalcul == EtatFenetreReclassement) {
    // Multiples of ten are displayed: after 40 the label stays until 30. Once an interruption is
    // requested every number is shown, so the label gives the exact remainder.
    if (nombre % 10 == 0 || DemandeInterruption) LabelAReclasser = std::to_string(nombre);
  } else if (EtatCalcul == EtatFenetreOptimisation) {
    GaugeCalculateur.Valeur = nombre;
  }
}

void TModeleCalculPlacement::AvancerJauge(std::int32_t pas) {
  // Moves the gauge by a relative step, where AfficherReste sets an absolute value; both act on it
  // during the optimisation alone.
  if (EtatCalcul == EtatFenetreOptimisation) GaugeCalculateur.Valeur += pas;
}

bool TModeleCalculPlacement::SuiviActif(TBoutonSuivi bouton) const {
  switch (bouton) {
    case TBoutonSuivi::Classe:
      return SuiviClasseActif;
    case TBoutonSuivi::Professeur:
      return SuiviProfActif;
    case TBoutonSuivi::Salle:
      return SuiviSalleActif;
    case TBoutonSuivi::Aucun:
      break;
  }
  return false;
}

// Moves the tracking to the next resource of the button's kind in the current course, going round
// in a circle. With classes 5, 8 and 9, tracking 5 leads to 8, and tracking 9 leads back to 5.
void TModeleCalculPlacement::CliquerSuivi(TBoutonSuivi bouton) {
  if (bouton == TBoutonSuivi::Aucun) {
    // Without a given button, the last one used is kept if the course still has that kind;
    // otherwise class, then teacher, then room is tried.
    bouton = SuiviActif(BoutonSuiviCourant) ? BoutonSuiviCourant
             : SuiviClasseActif            ? TBoutonSuivi::Classe
             : SuiviProfActif              ? TBoutonSuivi::Professeur
             : SuiviSalleActif             ? TBoutonSuivi::Salle
                                           : TBoutonSuivi::Aucun;
    if (bouton == TBoutonSuivi::Aucun) return;
  }
  BoutonSuiviCourant = bouton;
  const std::uint8_t genre = calculPlacementGenreDuBouton(bouton);
  const TRessourceSuivie suivie{GenreSuivi, RessourceSuivie};
  bool premiere = true, apresSuivie = false, trouvee = false;
  TRessourceSuivie choisie;
  for (const TRessourceSuivie& r : Application.RessourcesDuCours(CoursCourant)) {
    if (r.Genre != genre) continue;
    // The first match is the fallback, used when the tracked resource is absent or is the last of
    // its kind.
    if (premiere) {
      choisie = r;
      premiere = false;
      trouvee = true;
    }
    if (apresSuivie) {
      choisie = r;
      break;
    }
    apresSuivie = r == suivie;
  }
  // A course whose single resource of this kind is already tracked gives the same pair again, so
  // nothing is changed or redrawn.
  if (!trouvee || choisie == suivie) return;
  GenreSuivi = choisie.Genre;
  RessourceSuivie = choisie.Numero;
  Application.SuivreRessource(choisie);
  Application.MasquerFicheCours();
}

// Shows the course just placed and holds the calculation until the next step or an interruption is
// requested. The launcher's call stays suspended meanwhile, since the wait runs inside this
// callback.
void TModeleCalculPlacement::MontrerCoursPlace(std::uint32_t cours, std::int32_t valeur) {
  CoursCourant = cours;
  Application.MontrerCoursDansFiche(cours);
  BoutonsSuiviVisibles = true;
  // Computed from the course's resources before CliquerSuivi, which relies on these three flags to
  // choose a button.
  SuiviClasseActif = SuiviProfActif = SuiviSalleActif = false;
  for (const TRessourceSuivie& r : Application.RessourcesDuCours(cours)) {
    if (r.Genre == calculPlacementGenreClasse) SuiviClasseActif = true;
    if (r.Genre == calculPlacementGenreProf) SuiviProfActif = true;
    if (r.Genre == calculPlacementGenreSalle) SuiviSalleActif = true;
  }
  CliquerSuivi(TBoutonSuivi::Aucun);
  EditPasAPas = std::to_string(cours) + " NU " + std::to_string(valeur) + " PP " +
                std::to_string(Application.NombrePlacesCours(cours));
  EditPasAPasVisible = true;
  // The launch button is enabled during the run because it serves as the next-step button here:
  // CliquerLancer sees EnCalcul and sets PasSuivant.
  BoutonLancerActif = true;
  // Cleared before waiting, so that a click made for an earlier course does not skip this one.
  PasSuivant = false;
  // Without a hook for the pending messages nothing could ever ask the next step: no wait.
  if (DialoguesDonnees(Contexte).TraiterMessagesEnAttente)
    while (!PasSuivant && !DemandeInterruption) TraiterMessagesEnAttenteDonnees(&Contexte);
  // Inside a run the button is disabled again until the next placed course; outside a run it stays
  // available.
  BoutonLancerActif = !EnCalcul;
  BoutonsSuiviVisibles = EditPasAPasVisible = false;
}

BV_DEFINIR_CLASSE(TModeleCalculPlacement, TObjetInterfacable, ISuiviCalculPlacement, IProgressionPlacement,
                  IInterruptible)

}  // namespace brevanor
