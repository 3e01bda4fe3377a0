/*
 * Runs the logic behind two meeting windows, leaving drawing to a form that reads the public
 * fields and sets Repeindre. The first model hands itself to a displacement solver as its progress
 * listener: the solver calls back with counts and passes and polls EstInterrompu, which also lets
 * pending messages through, while the timer handler decides when a save falls due. The second does
 * the same with the meetings scheduler, turning numeric progress codes into refreshed counters and
 * a waiting window. In both, EnCours spans the run and is reset by a local destructor, so it also
 * drops if the calculation throws.
 */
#include "engine/models/ModeleRencontres.h"

#include "netbase/ContexteApplication.h"

namespace brevanor {

namespace {

constexpr std::int32_t rencontresLargeurResolution = 3;
constexpr std::uint32_t rencontresMinute = 60000, rencontresHeure = 3600000;
// The solver polls far more often than messages need handling, so they are let through on one poll
// in 101: the counter is raised first and must exceed 100.
constexpr std::uint32_t rencontresPollsParMessages = 100;
constexpr std::uint64_t rencontresDelaiAffichage = 100;
// Reporting steps: a shown reclassify count changes only on multiples of 20, and the waiting text
// on multiples of 50 optimisation reports.
constexpr std::int32_t rencontresPasReclasser = 20, rencontresPasOptimisation = 50;

// Each row pairs the name under which a caption is stored in Libelles with the key of its
// translated text.
constexpr TLibelleModele resoluteurRencontresLibelles[] = {
    {"Fenetre", "FicResoluteurRencontresTitre"},
    {"LabelEchecs", "FicSolutLabelEchecs"},
    {"LabelSolution", "FicSolutLabelSolution"},
    {"LabelSansSolution", "FicResoluteurRencontresLabelSans"},
    {"LabelCoursTraites", "FicResoluteurRencontresLabelTraites"},
    {"LibelleTemps", "FicSolutTempsEcoule"},
    {"LabelHelpSauvegarde", "FicResoluteurRencontresHelpSauvegarde"},
    {"BtnLancer", "FicSolutLabelBtnLancer"},
    {"BtnInterrompre", "FicSolutLabelBtnInterrompre"},
    {"BtnFermer", "FicSolutLabelBtnFermer"},
};

constexpr TLibelleModele calculRencontresLibelles[] = {
    {"CheckBoxArretSur1erEchec", "FicCalcuArretEchec"},
    {"PanelResultats", "FicCalcuResultats"},
    {"BoutonAnnuler", "FicCalculRencontresFermer"},
    {"BoutonLancerCalcul", "FicCalcuLancerCalcul"},
    {"Fenetre", "FicCalculRencontresTitre"},
    {"LabelTotal", "FicCalculRencontresSession"},
    {"LabelExtraites", "FicCalculRencontresExtraites"},
    {"LabelEchecs", "FicCalculRencontresEchecs"},
    {"LabelVerrous", "FicCalculRencontresVerrous"},
    {"LabelPoses", "FicCalculRencontresPoses"},
    {"LabelReste", "FicCalculRencontresReste"},
    {"LabelCoursAReclasser", "FicCalculRencontresAReclasser"},
    {"CheckBoxCompacterPourParents", "FicCalculRencontresPourParents"},
    {"CheckBoxCompacterPourProfs", "FicCalculRencontresPourProfs"},
    {"GroupBoxCompacter", "FicCalculRencontresCompacter"},
    {"GroupBoxOptions", "FicCalculRencontresOptions"},
};

}  // namespace

// --- The meeting solver window ----------------------------------------------------------

TModeleResoluteurRencontres::TModeleResoluteurRencontres(TContexteApplication& contexte,
                                                         IApplicationRencontres& application,
                                                         ILanceurResoluteurRencontres& resoluteur)
    : Contexte(contexte), Application(application), Resoluteur(resoluteur) {}

void TModeleResoluteurRencontres::Creer() {
  Libelles = TraduireLibelles(resoluteurRencontresLibelles);
  MinuterieActive = false;
  // Replaces only the default of 1000 ms, so a period set beforehand is kept. SurMinuterie uses
  // this same value as the width of its window within each minute.
  if (PeriodeMinuterie == 1000) PeriodeMinuterie = 6000;
}

void TModeleResoluteurRencontres::Montrer() {
  Application.MasquerFicheRencontre();
  EnCours = false;
  Label2Visible = false;
  LabelTemps.clear();
  LabelPasse = " :";
  NombreAResoudre = NombreIrremediables = NombreResolus = NombreTraites = 0;
  Passe = 1;
  // The counts were zeroed just above and only Commencer sets a new number to resolve, so the test
  // below is true only if the solver reported failures during this call. Zeroing afterwards would
  // wipe its report.
  Resoluteur.Initialiser(this);
  const bool avecEchecs = NombreAResoudre > 0;
  LibellesJaugeVisibles = avecEchecs;
  BtnLancerActif = avecEchecs;
  LabelHelpSauvegardeVisible = avecEchecs;
  Label1Visible = !avecEchecs;
  if (!avecEchecs) {
    Label1 = TexteModele("FicResoluteurRencontresAucuneRencontreEnEchec");
    // With nothing to resolve the start button stays off and this one is on, although no run
    // exists to interrupt.
    BtnInterrompreActif = true;
  }
}

void TModeleResoluteurRencontres::AfficherEtatResolution() {
  PanelNbAResoudre = NombreAResoudre;
  PanelNbIrremediables = NombreIrremediables;
  PanelNbResolus = NombreResolus;
  Jauge.Minimum = 0;
  Jauge.Maximum = NombreAResoudre;
  Jauge.Valeur = NombreTraites;
  LabelPasse = "(" + std::to_string(Passe) +
               TexteModele(Passe == 1 ? "FicResoluteurRencontresErePasse" : "FicResoluteurRencontresEmePasse") + ")";
  if (Repeindre) Repeindre();
}

// Called by the solver to open a run: its two totals replace the old ones, and the progress
// restarts at pass 1 with nothing handled.
void TModeleResoluteurRencontres::Commencer(std::uint32_t aResoudre, std::uint32_t irreparables) {
  NombreAResoudre = static_cast<std::int32_t>(aResoudre);
  NombreIrremediables = static_cast<std::int32_t>(irreparables);
  NombreResolus = NombreTraites = 0;
  Passe = 1;
  AfficherEtatResolution();
}

void TModeleResoluteurRencontres::ElementTraite(std::uint8_t issue) {
  // Both final outcomes take the meeting out of the number to resolve; another outcome only counts
  // as handled and leaves it there. From 10 to resolve, one resolved and one neither give 9 to
  // resolve, 1 resolved and 2 handled.
  if (issue == ElementResolu || issue == ElementIrreparable) {
    ++(issue == ElementResolu ? NombreResolus : NombreIrremediables);
    --NombreAResoudre;
  }
  ++NombreTraites;
  AfficherEtatResolution();
  // The timer only raises SauvegardeDue; the save happens here, between two meetings, on the
  // solver's own call. If the base is not modified the flag stays up, so the first later meeting
  // that finds it modified triggers the save.
  if (SauvegardeDue && Application.BaseModifiee()) {
    Application.EnregistrerBase();
    SauvegardeDue = false;
    // Advances from the previous due time rather than from now, so a late save does not push back
    // the following ones: 1800000, 3600000, 5400000 ms.
    ProchaineSauvegarde += DelaiSauvegarde;
  }
}

void TModeleResoluteurRencontres::PasseSuivante() {
  // Only the handled count restarts with a pass; resolved, irreparable and remaining counts run on
  // through the whole search.
  ++Passe;
  NombreTraites = 0;
  AfficherEtatResolution();
}

bool TModeleResoluteurRencontres::EstInterrompu() {
  // Messages are handled before the flag is read, so an interruption confirmed during this very
  // call is returned at once.
  if (++CompteurMessages > rencontresPollsParMessages) {
    Application.TraiterMessagesEnAttente();
    CompteurMessages = 0;
  }
  return DemandeInterruption;
}

void TModeleResoluteurRencontres::CliquerLancer() {
  // Refusal leaves the window exactly as it was, since nothing has been changed yet.
  if (!Application.DemandeExclusivite({})) return;
  const TGardeTachesCalcul taches(Application, false);
  BtnInterrompreActif = true;
  BtnLancerActif = BtnFermerActif = false;
  Label1Visible = Label2Visible = false;
  LabelHelpSauvegardeVisible = true;
  LabelTemps = TexteModele("FicSolut0mn");
  // Start time and first due time must be set before the timer is enabled, because SurMinuterie
  // measures both against this start.
  DebutCalcul = Contexte.MillisecondesStables();
  ProchaineSauvegarde = DelaiSauvegarde;
  DemandeInterruption = false;
  EnCours = true;
  Application.MasquerFicheRencontre();
  MinuterieActive = true;
  CompteurMessages = 0;
  if (Repeindre) Repeindre();
  {
    // The destructor runs when the block ends, normally or by exception, so PeutFermer is true
    // again and the timer handler goes quiet before the closing labels are written.
    struct TFin {
      TModeleResoluteurRencontres& M;
      ~TFin() {
        M.EnCours = false;
        M.MinuterieActive = false;
      }
    } const fin{*this};
    Resoluteur.Resoudre(rencontresLargeurResolution, this);
  }
  Label1 = TexteModele("FicSolutRechercheTerminee");
  Label1Visible = true;
  Application.SignalerModification();
  LabelHelpSauvegardeVisible = false;
  // Meetings not reached or not solved count with the irreparable ones: 3 to resolve and 2
  // irreparable are announced as 5.
  const std::int32_t reste = NombreAResoudre + NombreIrremediables;
  if (reste == 0) {
    Label2 = TexteModele("FicSolutTousEchecsResolus");
  } else if (reste == 1) {
    Label2 = TexteModele("FicSolutReste1EchecNonResolu");
  } else {
    Label2 = TexteModele("FicSolutIlReste") + " " + std::to_string(reste) + " " + TexteModele("FicSolutEchecsNonResolus");
  }
  Label2Visible = true;
  BtnInterrompreActif = false;
  BtnLancerActif = BtnFermerActif = true;
  Application.ActualiserAffichages();
  Application.MasquerFicheRencontre();
}

void TModeleResoluteurRencontres::SurMinuterie() {
  if (!EnCours) return;
  // Counted on 32 bits as the tick counter is, across its wrap.
  const auto e = static_cast<std::uint32_t>(Contexte.MillisecondesStables() - DebutCalcul);
  // Lets through only a tick in the first PeriodeMinuterie ms of a minute. At 6000, ticks at 58000
  // and 64000 ms give 58000, dropped, and 4000, accepted, so the label changes about once a
  // minute.
  if (e % rencontresMinute >= PeriodeMinuterie) return;
  const std::uint32_t heures = e / rencontresHeure, minutes = (e / rencontresMinute) % 60;
  std::string t;
  if (heures >= 1) {
    t = std::to_string(heures) + TexteModele("WinConstAbreviationHeure");
    // Minutes are padded only behind an hour: 3900000 ms gives 1 hour and "05", while 300000 ms
    // gives a plain "5".
    if (minutes <= 9) t += "0";
  }
  LabelTemps = t + std::to_string(minutes) + TexteModele("WinConstAbreviationMinute");
  // The flag waits for ElementTraite to consume it; until then the due time does not move.
  if (!SauvegardeDue && e > ProchaineSauvegarde) SauvegardeDue = true;
}

void TModeleResoluteurRencontres::CliquerInterrompre() {
  if (QuestionModele(Contexte, "FicSolutInterrompreRecherche", BoutonsModeleOuiNon) != ReponseModeleOui) return;
  // Only a request: the solver sees it at its next EstInterrompu, and the button goes off so that
  // it is not asked twice.
  DemandeInterruption = true;
  BtnInterrompreActif = false;
}

// --- The meetings calculation window ----------------------------------------------------

bool RencontreSouhaitee(const TRencontreComptee& r) {
  return r.VoeuProfesseur != 3 && r.VoeuFamille != 3 && (r.VoeuProfesseur != 0 || r.VoeuFamille != 0);
}

TModeleCalculRencontres::TModeleCalculRencontres(TContexteApplication& contexte,
                                                 IApplicationCalculRencontres& application,
                                                 ICalculateurRencontres& calculateur)
    : Contexte(contexte), Application(application), Calculateur(calculateur) {}

void TModeleCalculRencontres::Creer() {
  Libelles = TraduireLibelles(calculRencontresLibelles);
  TexteBoutonAnnuler = Libelles["BoutonAnnuler"];
}

void TModeleCalculRencontres::Montrer() {
  Visible = true;
  Application.MasquerFicheRencontre();
  Application.DesactiverAutresFenetres(true);
  CheckArretSur1erEchec = Calculateur.ArretAuPremierEchec();
  // Bit 1 of the byte is the teachers' box and bit 2 the parents' box, so 3 ticks both.
  const std::uint8_t preference = Application.PreferencePlacementRencontres();
  CheckCompacterPourProfs = (preference & 1) != 0;
  CheckCompacterPourParents = (preference & 2) != 0;
  LabelTitre = TexteModele("FicCalculRencontresRencDeLaSession") + " " + Application.LibelleSession() + " " +
               TexteModele("FicCalculRencontresDu") + " " + Application.DateSession();
  // Reporting the end forces a refresh whatever the time since the last one, and closes a waiting
  // window left open.
  SignalerProgression(PCR_Fin);
}

void TModeleCalculRencontres::Masquer() {
  Visible = false;
  Application.DesactiverAutresFenetres(false);
}

void TModeleCalculRencontres::ActualiserCompteurs() {
  for (auto& c : CompteursParEtat) c = {0, 0};
  NombreExtraites = 0;
  Calculateur.PourChaqueRencontreDeSession([&](const TRencontreComptee& r) {
    // The state indexes an array of five, so a value above 4 must be dropped before it is used.
    if (!RencontreSouhaitee(r) || r.Etat > 4) return;
    // Index 1 counts the whole session and index 0 the extraction, so an extracted meeting raises
    // both.
    ++CompteursParEtat[r.Etat][1];
    if (r.Extraite) {
      ++CompteursParEtat[r.Etat][0];
      ++NombreExtraites;
    }
  });
  Jauge.Regler(static_cast<std::uint32_t>(NombreExtraites), static_cast<std::uint32_t>(CompteursParEtat[4][0]));
  const auto u = [](std::int32_t v) { return static_cast<std::uint32_t>(v); };
  Compteurs.EchecsExt = u(CompteursParEtat[0][0]);
  Compteurs.EchecsTot = u(CompteursParEtat[0][1]);
  // States 1 and 2 are shown as a single locked figure; the three other states each have their
  // own.
  Compteurs.VerrousExt = u(CompteursParEtat[1][0] + CompteursParEtat[2][0]);
  Compteurs.VerrousTot = u(CompteursParEtat[1][1] + CompteursParEtat[2][1]);
  Compteurs.PosesExt = u(CompteursParEtat[3][0]);
  Compteurs.PosesTot = u(CompteursParEtat[3][1]);
  Compteurs.ResteExt = u(CompteursParEtat[4][0]);
  Compteurs.ResteTot = u(CompteursParEtat[4][1]);
  // Restarts the 100 ms delay that SignalerProgression applies to the next handled meeting.
  DernierAffichage = Contexte.MillisecondesStables();
  RepeindreFenetre();
}

void TModeleCalculRencontres::FermerAttente() {
  Application.MasquerAttente();
  FenetreAttente = false;
  TexteAttente.clear();
}

void TModeleCalculRencontres::SignalerProgression(std::uint8_t code) {
  switch (code) {
    case PCR_RencontreTraitee:
    case PCR_Fin:
      // A handled meeting or the end means optimisation has paused or finished, so the waiting
      // window goes and the counters refresh without regard to the delay.
      if (FenetreAttente) {
        FermerAttente();
        ActualiserCompteurs();
      } else if (code == PCR_Fin || Contexte.MillisecondesStables() - DernierAffichage >= rencontresDelaiAffichage) {
        ActualiserCompteurs();
      }
      break;
    case PCR_AReclasser: {
      const std::int32_t n = Calculateur.NombreAReclasser();
      if (n > 0) {
        // The first count is shown as it is, then only multiples of 20. Counting down from 37 the
        // label reads 37, keeps it to 21, turns to 20, and is cleared at 0.
        if (LabelAReclasser.empty()) {
          LabelAReclasserVert = true;
          LabelAReclasser = std::to_string(n);
        } else if (n % rencontresPasReclasser == 0) {
          LabelAReclasser = std::to_string(n);
        }
      } else {
        LabelAReclasser.clear();
        LabelAReclasserVert = false;
      }
      RepeindreFenetre();
      break;
    }
    case PCR_Optimisation: {
      const std::string texte = TexteModele("FicCalculRencontresOptimisation");
      if (!FenetreAttente) {
        TexteAttente = texte + "......";
        Application.AfficherAttente(TexteAttente);
        FenetreAttente = true;
        CompteurOptimisation = 0;
      } else if (++CompteurOptimisation % rencontresPasOptimisation == 0) {
        ActualiserCompteurs();
        // The dots cycle from 0 to 5 and spaces fill up to six characters, keeping the text length
        // constant: report 50 gives one dot, 250 five, and 300 none.
        const std::size_t points = static_cast<std::size_t>((CompteurOptimisation / rencontresPasOptimisation) % 6);
        TexteAttente = texte + std::string(points, '.') + std::string(6 - points, ' ');
        Application.AfficherAttente(TexteAttente);
      }
      break;
    }
    default:
      break;
  }
}

void TModeleCalculRencontres::ModifierEnCours(bool enCours) {
  // A repeated state returns early, so it cannot erase an interruption request already made during
  // the run.
  if (enCours == EnCours) return;
  DemandeInterruption = false;
  EnCours = enCours;
  // Zero makes the last refresh look long past, so the first handled meeting normally refreshes
  // the counters at once.
  DernierAffichage = 0;
  BoutonLancerActif = CheckArretActif = GroupBoxCompacterActif = !enCours;
  TexteBoutonAnnuler = TexteModele(enCours ? "FicCalcuInterrompre" : "FicCalculRencontresFermer");
  RepeindreFenetre();
}

void TModeleCalculRencontres::CliquerLancer() {
  if (!Application.DemandeExclusivite({})) return;
  Application.MasquerFicheRencontre();
  ModifierEnCours(true);
  {
    const TGardeTachesCalcul taches(Application, false);
    // Declared after the task guard, so it is destroyed first: the window leaves its running state
    // while the guard still holds, and both end before the displays are refreshed.
    struct TFin {
      TModeleCalculRencontres& M;
      ~TFin() { M.ModifierEnCours(false); }
    } const fin{*this};
    Calculateur.CalculerRencontres(*this);
  }
  Application.ActualiserAffichages();
  Application.MasquerFicheRencontre();
}

void TModeleCalculRencontres::CliquerAnnuler() {
  if (EnCours) {
    // The answer is stored directly, so a No also withdraws an earlier request that the
    // calculation has not yet seen.
    DemandeInterruption =
        QuestionModele(Contexte, "WinCalcuVVInterromprePlacementAutomatique", BoutonsModeleOuiNon) == ReponseModeleOui;
    return;
  }
  Masquer();
}

void TModeleCalculRencontres::CliquerArretSurPremierEchec(bool coche) {
  CheckArretSur1erEchec = coche;
  Calculateur.DefinirArretAuPremierEchec(coche);
}

void TModeleCalculRencontres::Compacter(std::uint8_t bit, bool coche) {
  std::uint8_t p = Application.PreferencePlacementRencontres();
  // Changes one bit and keeps the rest: from 3, unticking bit 1 gives 2. The cast is needed
  // because the operators work on int.
  p = static_cast<std::uint8_t>(coche ? p | bit : p & ~bit);
  Application.ModifierPreferencePlacementRencontres(p);
  Application.SignalerModification();
  (bit == 1 ? CheckCompacterPourProfs : CheckCompacterPourParents) = coche;
}

}  // namespace brevanor
