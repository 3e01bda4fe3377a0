// The single-resource optimisation window without its form: its texts and the resource's name,
// the working copy of the losses, the extraction around the run and the optimiser's call, the
// stop, the advanced parameters written back whatever their answer, and the run's failures.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/models/ModeleOptimisationRessource.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"

namespace brevanor::test {

namespace {

// Expected captions go through the same translation as the window's, so the checks hold whatever
// text a key gives.
std::string morTraduit(const char* cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

// Courses 1 and 2 extracted before; the resource's courses are 5 and 6.
class TFauxDonneesMor : public IDonneesOptimisationRessource, public IGrilleOptimisationRessource {
 public:
  bool Debug = false;
  // Debug and Onglet are set before a window is shown; the first test changes both and then builds
  // a second window to see their effect.
  std::uint8_t Onglet = 0;
  TParametresOptimisation Criteres{};
  std::string Nom = "Dupont";
  TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
  bool Substituts = false, Exclusivite = true;
  // The extraction marks themselves, not a log of them: MarquerExtrait changes this set and writes
  // nothing in Journal, so the tests compare the set's content during and after a run.
  std::set<std::uint32_t> Extraits{1, 2};
  // Shared by the data and grid roles, so it gives one order across both. Readings, criteria
  // writes, extraction marks and the request for exclusive use leave no entry.
  std::vector<std::string> Journal;

  bool ModeDebug() override { return Debug; }
  std::uint8_t GenreOngletActif() override { return Onglet; }
  // Clears the tolerated loss in entries 0, 2 and 3 only; the weights and the other entries keep
  // their values.
  void RemettreCriteresAZero() override {
    for (std::size_t g : {0, 2, 3}) Criteres[g].PerteQualiteToleree = 0;
  }
  TParametresOptimisation LireCriteres() override { return Criteres; }
  void EcrireCriteres(const TParametresOptimisation& c) override { Criteres = c; }
  std::string NomRessource(std::uint8_t genre, std::uint32_t numero) override {
    return Nom + " " + std::to_string(genre) + "/" + std::to_string(numero);
  }
  TypeDomaineHebdomadaire SemainesActives() override { return Semaines; }
  bool ExisteSubstitutsSurDomaine() override { return Substituts; }
  void SupprimerSubstitutsSurDomaine() override { Journal.push_back("supprimer substituts"); }
  // Leaves no journal entry, so a refused run can be recognised by a journal that stays empty.
  bool DemandeExclusivite() override { return Exclusivite; }
  void SuspendreTachesAutomatiques(bool s) override { Journal.push_back(s ? "suspendre" : "reprendre taches"); }
  void EffacerDrapeauxDeplacement() override { Journal.push_back("effacer drapeaux"); }
  std::vector<std::uint32_t> CoursExtraits() override { return {Extraits.begin(), Extraits.end()}; }
  void MarquerExtrait(std::uint32_t cours, bool extrait) override {
    if (extrait)
      Extraits.insert(cours);
    else
      Extraits.erase(cours);
  }
  void MasquerFicheCours() override { Journal.push_back("masquer fiche"); }
  std::vector<std::uint32_t> CoursDeRessource(std::uint8_t, std::uint32_t) override { return {5, 6}; }
  // Counted at the moment of the call: 2 while only courses 5 and 6 are extracted, 4 once 1 and 2
  // are marked again.
  std::uint32_t NombreCoursExtraitsPlaces() override { return static_cast<std::uint32_t>(Extraits.size()); }
  // Weeks 3 to 40 differ on purpose from the full year of SemainesActives, so the run test can
  // tell which of the two reached the optimiser.
  TypeDomaineHebdomadaire SemainesSansCalendrier() override { return TypeDomaineHebdomadaire::Intervalle(3, 40); }
  void OuvrirSessionTravail() override { Journal.push_back("session"); }
  void RafraichirAffichageCourant() override { Journal.push_back("rafraichir"); }
  void ActualiserAffichagesCours() override { Journal.push_back("affichages cours"); }
  void CreerAnnulationsManquantes() override { Journal.push_back("annulations"); }
  void ReinitialiserStatistiques() override { Journal.push_back("statistiques"); }
  void ModifierParametre(const std::string& g, const std::string& p) override { Journal.push_back(g + "/" + p); }
  void MasquerBlocFlottant() override { Journal.push_back("masquer bloc"); }
  void ActualiserJournees() override { Journal.push_back("journees"); }
};

// What the optimiser's stand-in was given (it is freed at the end of each run).
struct TObservationsMor {
  TParametresOptimisation Parametres{};
  TypeDomaineHebdomadaire Semaines{};
  std::uint8_t Strategie = 0;
  std::uint32_t Ressource = 0;
  // Deplacer starts at true because the run must pass false: a value that was never written would
  // then fail the check.
  bool Deplacer = true, Prepare = false, ADefiniCriteres = false;
  std::int32_t Runs = 0;
};

// Writes what it receives into an observation object it does not own, since the test reads the
// values after the run, when this optimiser no longer exists.
class TFauxOptimiseurMor : public IOptimiseurCalcul {
 public:
  TFauxOptimiseurMor(IProgressionOptimiseur& p, TObservationsMor& o) : Progression(p), Obs(o) {}
  void DefinirParametres(const TParametresOptimisation& p) override { Obs.Parametres = p; }
  void DefinirCriteres(const TOrdreCriteres&) override { Obs.ADefiniCriteres = true; }
  bool PreparerOptimisation() override {
    Obs.Prepare = true;
    return true;
  }
  // The arguments and the count are stored before Pendant is called, so they remain even when the
  // callback throws.
  bool Optimiser(const TypeDomaineHebdomadaire& semaines, std::uint8_t strategie, std::uint32_t ressource,
                 bool deplacer) override {
    Obs.Semaines = semaines;
    Obs.Strategie = strategie;
    Obs.Ressource = ressource;
    Obs.Deplacer = deplacer;
    ++Obs.Runs;
    // The test's way into the middle of a run: the callback sees the window in its running state
    // and acts through the progress interface the window supplied. An empty one is skipped.
    if (Pendant) Pendant(Progression);
    return true;
  }
  // No test here depends on a criterion's value, so an empty fraction is enough.
  TFractionCritere ValeurCritere(std::uint8_t, std::uint8_t) override { return {}; }
  IProgressionOptimiseur& Progression;
  TObservationsMor& Obs;
  std::function<void(IProgressionOptimiseur&)> Pendant;
};

class ModeleOptimisationRessource : public ::testing::Test {
 protected:
  void SetUp() override {
    // Replaces the message box: the text is kept and Reponse is returned at once, so a test sets
    // its answer before the action that asks.
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t, std::uint8_t,
                                                         const std::string&) {
      Messages.push_back(texte);
      return Reponse;
    };
  }
  // Replaces the window held by the fixture, so a reference returned by an earlier call is dead
  // once this one returns.
  TModeleOptimisationRessource& Fenetre(std::uint8_t genre, std::uint32_t numero) {
    // The same object is given as data and as grid. Pendant is copied only when the window asks
    // for an optimiser, so a test may set it after this call, provided it precedes Optimiser.
    modele = std::make_unique<TModeleOptimisationRessource>(
        contexte, donnees, &donnees,
        [this](IProgressionOptimiseur& p) {
          auto o = std::make_unique<TFauxOptimiseurMor>(p, obs);
          o->Pendant = Pendant;
          return o;
        },
        genre, numero);
    modele->Montrer();
    return *modele;
  }
  // Members are destroyed in reverse order: the window goes before the data and the context it was
  // built on.
  TContexteApplication contexte;
  TFauxDonneesMor donnees;
  std::unique_ptr<TModeleOptimisationRessource> modele;
  TObservationsMor obs;
  std::function<void(IProgressionOptimiseur&)> Pendant;
  std::vector<std::string> Messages;
  // 6 is Yes and 7 is No, as in the Windows message box.
  std::int32_t Reponse = 6;
};

}  // namespace

TEST_F(ModeleOptimisationRessource, TextesEtNom) {
  donnees.Nom = std::string(26, 'C');  // with " 2/4": 30 characters
  // A loss other than 0, so that the reset made at showing can be seen.
  donnees.Criteres[2].PerteQualiteToleree = 8;
  TModeleOptimisationRessource& f = Fenetre(2, 4);
  // 26 letters and " 2/4" make 30 characters; the title keeps the first 23 and adds the ellipsis.
  EXPECT_EQ(f.PanelTitre2, std::string(23, 'C') + "…");
  EXPECT_EQ(donnees.Criteres[2].PerteQualiteToleree, 0);  // the losses back to 0 at showing
  EXPECT_EQ(f.EditQualiteMeme.Texte, "0");
  EXPECT_FALSE(f.PanelQualiteOtherVisible);
  EXPECT_EQ(f.LabelPourRessource, morTraduit("FicMinOpClasses"));
  EXPECT_EQ(f.LabelAutreRessource, morTraduit("FicMinOpAutresProfesseurs"));
  EXPECT_EQ(f.BtnFermer, morTraduit("FicMinOpFermer"));
  EXPECT_EQ(f.TexteParametres, "Parametres avancés");
  donnees.Nom = "Martin";
  donnees.Debug = true;
  donnees.Onglet = 2;
  // From here f no longer refers to a living window; the checks use g.
  TModeleOptimisationRessource& g = Fenetre(0, 7);
  EXPECT_EQ(g.PanelTitre2, "Martin 0/7");  // short names stay whole
  EXPECT_TRUE(g.PanelQualiteOtherVisible && g.ButtonParametresVisible);
  EXPECT_EQ(g.LabelPourRessource, morTraduit("FicMinOpProfesseurs"));
  EXPECT_EQ(g.LabelAutreRessource, morTraduit("FicMinOpAutresClasses"));
}

TEST_F(ModeleOptimisationRessource, RunSurLesCoursDeLaRessource) {
  TModeleOptimisationRessource& f = Fenetre(2, 4);
  f.EditerQualiteMeme(12);
  // A negative loss is brought to 0, in the field's text as well.
  f.EditerQualiteAutre(-3);
  EXPECT_EQ(f.EditQualiteAutre.Texte, "0");
  EXPECT_EQ(donnees.Criteres[2].PerteQualiteToleree, 0);  // the working copy only
  f.CheckInit = true;
  std::set<std::uint32_t> pendantExtraits;
  std::vector<std::string> repeints;
  // Each repaint is kept as button, step and gauge together, so the test sees what was on screen
  // at that moment and not only the final state.
  f.Repeindre = [&] { repeints.push_back(f.BtnFermer + "|" + f.LabelPasse + "|" + std::to_string(f.Jauge.Valeur)); };
  Pendant = [&](IProgressionOptimiseur& p) {
    pendantExtraits = donnees.Extraits;
    EXPECT_EQ(f.BtnFermer, morTraduit("FicMinOpInterrompre"));
    EXPECT_FALSE(f.BtnOptimiserActif || f.EditQualiteMeme.Active || f.CheckInitActif);
    // The step and the gauge each cause one repaint and the improvement none; with the repaint at
    // the start of the run, that makes the three entries expected below.
    p.AfficherEtape("passe 2");
    p.AvancerJauge(1);
    p.SignalerAmelioration();
    EXPECT_FALSE(p.EstInterrompu());
  };
  // Drops whatever the showing may have written, so that the list compared below belongs to
  // Optimiser alone.
  donnees.Journal.clear();
  f.Optimiser();
  ASSERT_EQ(obs.Runs, 1);
  // During the run only the resource's courses are extracted; afterwards both sets are.
  EXPECT_EQ(pendantExtraits, (std::set<std::uint32_t>{5, 6}));
  // Courses 5 and 6 remain extracted after the run, and 1 and 2, unmarked for its duration, are
  // marked again.
  EXPECT_EQ(donnees.Extraits, (std::set<std::uint32_t>{1, 2, 5, 6}));
  // The maximum is the number of courses extracted during the run, 5 and 6; counted after the
  // marks are given back it would be 4.
  EXPECT_EQ(f.Jauge.Maximum, 2);
  EXPECT_EQ(f.Jauge.Valeur, 1);
  EXPECT_EQ(f.LabelPasse, "passe 2");
  // The running state, the step and the gauge shown at once (the gauge's maximum first).
  const std::string interrompre = morTraduit("FicMinOpInterrompre");
  EXPECT_EQ(repeints, (std::vector<std::string>{interrompre + "|" + morTraduit("FicMinOpLabelPasse") + "|0",
                                                interrompre + "|passe 2|0", interrompre + "|passe 2|1"}));
  // Mode 5 for a class, on the weeks of the resources without calendar, no fixed course moved.
  EXPECT_TRUE(obs.Prepare);
  EXPECT_FALSE(obs.ADefiniCriteres);
  EXPECT_EQ(obs.Strategie, 5);
  EXPECT_EQ(obs.Ressource, 4u);
  EXPECT_FALSE(obs.Deplacer);
  EXPECT_TRUE(obs.Semaines == TypeDomaineHebdomadaire::Intervalle(3, 40));
  // For a class the first loss field feeds both entries 2 and 3, and the run receives the edited
  // copy although the stored criteria still hold 0.
  EXPECT_EQ(obs.Parametres[2].PerteQualiteToleree, 12);
  EXPECT_EQ(obs.Parametres[3].PerteQualiteToleree, 12);
  // The whole order counts: the automatic tasks are suspended before anything else and resumed
  // last. Without substitution courses there is no deletion entry.
  const std::vector<std::string> attendu{"suspendre", "effacer drapeaux", "masquer bloc", "masquer fiche",
                                         "journees", "session", "rafraichir", "affichages cours", "annulations",
                                         "reprendre taches"};
  EXPECT_EQ(donnees.Journal, attendu);
  // A complete run leaves Optimiser disabled; Fermer closes again.
  EXPECT_FALSE(f.BtnOptimiserActif);
  EXPECT_TRUE(f.EditQualiteMeme.Active);
  EXPECT_TRUE(f.BtnFermerModal);
  EXPECT_TRUE(f.FermerClick());
  f.Fermeture();
  EXPECT_EQ(donnees.Journal.back(), "statistiques");
}

TEST_F(ModeleOptimisationRessource, InterruptionEtGardes) {
  TModeleOptimisationRessource& f = Fenetre(0, 3);
  // Fermer and the optimiser meet in the progress object: the click returns false, since the
  // window must stay, and the very next question to the progress already answers true.
  Pendant = [&](IProgressionOptimiseur& p) {
    EXPECT_FALSE(f.FermerClick());  // Fermer interrupts during the run, the window stays
    EXPECT_TRUE(p.EstInterrompu());
  };
  f.Optimiser();
  // Strategy 4 for a resource of kind 0, where the class of the previous test gives 5.
  EXPECT_EQ(obs.Strategie, 4);
  EXPECT_TRUE(f.BtnOptimiserActif);  // interrupted: Optimiser may be clicked again
  // Substitution courses: No abandons; over all 52 weeks the text names no period.
  donnees.Substituts = true;
  Reponse = 7;
  donnees.Journal.clear();
  f.Optimiser();
  // Still the count of the first run: the refusal comes before the optimiser is called and before
  // anything is journalled.
  EXPECT_EQ(obs.Runs, 1);
  EXPECT_TRUE(donnees.Journal.empty());
  std::string texte;
  TraduireFormat("WinConstSuppressionAmenagements", {std::string()}, texte);
  EXPECT_EQ(Messages.back(), texte);
  // A refused calculation changes nothing either.
  Reponse = 6;
  donnees.Exclusivite = false;
  // The answer is now Yes, yet no deletion is journalled: exclusive use must be obtained before
  // the substitution courses are touched.
  f.Optimiser();
  EXPECT_EQ(obs.Runs, 1);
  EXPECT_TRUE(donnees.Journal.empty());
  // An exception in the run: the tasks resumed, the marks and the window given back.
  donnees.Exclusivite = true;
  Pendant = [](IProgressionOptimiseur&) { throw std::runtime_error("panne"); };
  // A fresh window, made after Pendant was replaced: the former callback refers to the window this
  // call destroys.
  TModeleOptimisationRessource& g = Fenetre(0, 3);
  EXPECT_THROW(g.Optimiser(), std::runtime_error);
  // The exception reaches the caller, but only after the tasks are resumed; without that they
  // would stay suspended after a failed run.
  EXPECT_EQ(donnees.Journal.back(), "reprendre taches");
  // The substitution courses are deleted before the optimiser starts, so a failure in the run does
  // not bring them back.
  EXPECT_EQ(donnees.Journal[1], "supprimer substituts");
  EXPECT_EQ(donnees.Extraits, (std::set<std::uint32_t>{1, 2, 5, 6}));
  EXPECT_TRUE(g.BtnFermerModal);
  EXPECT_TRUE(g.EditQualiteMeme.Active);
}

TEST_F(ModeleOptimisationRessource, ParametresAvancesEtPreferences) {
  donnees.Criteres[0].PoidsTrous = 3;
  TModeleOptimisationRessource& f = Fenetre(0, 3);
  f.EditerQualiteMeme(20);
  // Cancel still writes the dialog's copy back; the working copy is not read again.
  f.ParametresAvances([](TModelePreferencesOptim& d) {
    // Moving the slider changes only the dialog; the weight is taken over by Valider, which is why
    // 3 is still stored after Annuler and 8 after the second opening.
    d.CurseurTrous[0] = 8;
    d.Annuler();
  });
  EXPECT_EQ(donnees.Criteres[0].PoidsTrous, 3);
  f.ParametresAvances([](TModelePreferencesOptim& d) {
    d.CurseurTrous[0] = 8;
    d.Valider();
  });
  EXPECT_EQ(donnees.Criteres[0].PoidsTrous, 8);
  // The window's copy keeps the weight 3 read at showing and the loss 20 typed since: the advanced
  // dialog writes to the stored criteria without discarding edits under way.
  EXPECT_EQ(f.CopieCriteres()[0].PoidsTrous, 3);
  EXPECT_EQ(f.CopieCriteres()[0].PerteQualiteToleree, 20);
  EXPECT_EQ(donnees.Journal.back(), "rafraichir");
  f.VoirPreferences();
  EXPECT_EQ(donnees.Journal.back(), "PLAC/OPTIMZOK");
}

}  // namespace brevanor::test
