// The optimisation window without its form: the priority boxes and the weights they give, the
// curves' rows and points, the tolerated loss, the launch with its guards and the optimiser's
// calls, the timer's texts and time limit, the interruption, the resume button and the
// advanced parameters.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/models/ModeleOptimisation.h"
#include "engine/search/NiveauxResolution.h"
#include "kernel/Traduire.h"
#include "model/timetable/relations/ServicesRemplacement.h"
#include "netbase/ContexteApplication.h"

namespace brevanor::test {

namespace {

std::string moptTraduit(const char* cle) {
  std::string t;
  TraduireCle(cle, t);
  return t;
}

struct THorlogeMopt : IHorlogeCalcul {
  double Jour = 46000.25;
  double Maintenant() const override { return Jour; }
};

// The base's side: parameters stored as given (the class-part record following the class
// record), every call of consequence noted in order.
class TFauxDonneesOptim : public IDonneesOptimisation {
 public:
  TPrioritesCriteres Ordres = PrioritesCriteresInitiales;
  TParametresOptimisation Parametres{};
  TOptionsFenetreOptimisation Opts;
  TypeDomaineHebdomadaire Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
  std::uint32_t Periodes = 1;
  bool Etaler = false, Deplacer = false, Substituts = false, Exclusivite = true;
  std::vector<std::string> Journal;

  TPrioritesCriteres& Priorites() override { return Ordres; }
  TParametresOptimisation LireParametres() override { return Parametres; }
  void EcrireParametres(const TParametresOptimisation& p) override {
    Parametres = p;
    Parametres[3] = Parametres[2];
  }
  void RafraichirAffichageCourant() override { Journal.push_back("rafraichir"); }
  TOptionsFenetreOptimisation Options() override { return Opts; }
  std::string DescriptionSauvegardeAuto() override { return "sauvegarde"; }
  bool EtalerCours() override { return Etaler; }
  void DefinirEtalerCours(bool v) override { Etaler = v; }
  bool AutoriserDeplacementCoursFixes() override { return Deplacer; }
  void DefinirAutoriserDeplacementCoursFixes(bool v) override { Deplacer = v; }
  std::uint32_t NombrePeriodes() override { return Periodes; }
  TypeDomaineHebdomadaire SemainesPeriodeActive() override { return Semaines; }
  std::uint32_t NombreCours() override { return 40; }
  bool ExisteSubstitutsSurDomaine() override { return Substituts; }
  void SupprimerSubstitutsSurDomaine() override { Journal.push_back("supprimer substituts"); }
  bool DemandeExclusivite() override {
    Journal.push_back("exclusivite");
    return Exclusivite;
  }
  void SuspendreTachesAutomatiques(bool s) override { Journal.push_back(s ? "suspendre" : "reprendre taches"); }
  void EffacerDrapeauxDeplacement() override { Journal.push_back("effacer drapeaux"); }
  void DebuterLotPublication() override { Journal.push_back("debut lot"); }
  void TerminerLotPublication() override { Journal.push_back("fin lot"); }
  void CreerAnnulationsManquantes() override { Journal.push_back("annulations"); }
  void OuvrirSessionTravail() override { Journal.push_back("session"); }
  void TrierListeCoursSurColonne7() override { Journal.push_back("trier"); }
};

// The optimiser's stand-in: notes what it is given; its run is the test's.
class TFauxOptimiseurMopt : public IOptimiseurCalcul {
 public:
  explicit TFauxOptimiseurMopt(IProgressionOptimiseur& p) : Progression(p) {}
  void DefinirParametres(const TParametresOptimisation& p) override { Parametres = p; }
  void DefinirCriteres(const TOrdreCriteres& c) override { Criteres = c; }
  bool PreparerOptimisation() override {
    ++Preparations;
    return true;
  }
  bool Optimiser(const TypeDomaineHebdomadaire& semaines, std::uint8_t strategie, std::uint32_t ressource,
                 bool deplacer) override {
    Appel = {semaines, strategie, ressource, deplacer};
    ++Runs;
    if (Pendant) Pendant(Progression);
    return true;
  }
  TFractionCritere ValeurCritere(std::uint8_t critere, std::uint8_t principal) override {
    return {static_cast<std::int64_t>(10 * principal + critere + Preparations), 2};
  }
  struct TAppel {
    TypeDomaineHebdomadaire Semaines{};
    std::uint8_t Strategie = 0;
    std::uint32_t Ressource = 0;
    bool Deplacer = false;
  };
  IProgressionOptimiseur& Progression;
  TParametresOptimisation Parametres{};
  TOrdreCriteres Criteres{9, 9, 9};
  TAppel Appel;
  std::int32_t Preparations = 0, Runs = 0;
  std::function<void(IProgressionOptimiseur&)> Pendant;
};

class ModeleOptimisation : public ::testing::Test {
 protected:
  void SetUp() override {
    DialoguesDonnees(contexte).AfficherMessage = [this](const std::string& texte, std::uint8_t genre, std::uint8_t,
                                                         const std::string& titre) {
      Messages.push_back(titre.empty() ? texte : titre + " | " + texte);
      return genre == 1 ? Reponse : 1;
    };
  }
  TModeleOptimisation& Fenetre(std::uint8_t genre = GenreOptimiseProfesseurs) {
    modele = std::make_unique<TModeleOptimisation>(contexte, donnees, niveaux, [this](IProgressionOptimiseur& p) {
      auto o = std::make_unique<TFauxOptimiseurMopt>(p);
      optimiseur = o.get();
      return o;
    }, genre);
    modele->Montrer();
    return *modele;
  }
  TContexteApplication contexte;
  TFauxDonneesOptim donnees;
  THorlogeMopt horloge;
  TNiveauDeResolutionOptimisation niveaux{horloge};
  std::unique_ptr<TModeleOptimisation> modele;
  TFauxOptimiseurMopt* optimiseur = nullptr;
  std::vector<std::string> Messages;
  std::int32_t Reponse = 6;
};

}  // namespace

TEST(PrioritesOptimisation, ChoixDUnCritereEtPoids) {
  struct Cas {
    TOrdreCriteres Avant;
    std::uint32_t Rang;
    std::uint8_t Critere;
    bool Change;
    TOrdreCriteres Apres;
    std::array<std::int32_t, 3> Poids;  // free half-days, gaps, isolated courses
  };
  const Cas cas[] = {
      {{0, 1, 2}, 1, 2, true, {2, 1, 0}, {2, 4, 6}},  // a swap with the rank that held it
      {{0, 1, 2}, 1, 3, true, {1, 2, 3}, {0, 6, 4}},  // none at rank 1: the ranks move up
      {{0, 1, 2}, 2, 3, true, {0, 2, 3}, {6, 0, 4}},
      {{0, 3, 3}, 2, 1, true, {0, 1, 3}, {6, 4, 0}},  // a criterion without rank joins
      {{0, 1, 2}, 1, 0, false, {0, 1, 2}, {6, 4, 2}},  // unchanged
      {{0, 3, 3}, 3, 1, false, {0, 3, 3}, {6, 0, 0}},  // after a rank holding none only none is offered
      {{0, 3, 3}, 1, 3, false, {0, 3, 3}, {6, 0, 0}},  // rank 1 cannot be emptied with nothing below
      {{0, 1, 2}, 4, 1, false, {0, 1, 2}, {6, 4, 2}},  // no such rank
  };
  for (const Cas& c : cas) {
    TOrdreCriteres ordre = c.Avant;
    const std::string ligne = "rank " + std::to_string(c.Rang) + " criterion " + std::to_string(c.Critere);
    EXPECT_EQ(ChangerPriorite(ordre, c.Rang, c.Critere), c.Change) << ligne;
    EXPECT_EQ(ordre, c.Apres) << ligne;
    TCriteresOptimisation criteres;
    PoidsSelonPriorites(criteres, ordre);
    EXPECT_EQ(criteres.PoidsDemiJourneesLibres, c.Poids[0]) << ligne;
    EXPECT_EQ(criteres.PoidsTrous, c.Poids[1]) << ligne;
    EXPECT_EQ(criteres.PoidsCoursIsoles, c.Poids[2]) << ligne;
  }
}

TEST(PrioritesOptimisation, PoidsDesDeuxGenres) {
  // The program's start: both orders 0, 1, 2; the class parts follow the classes.
  TParametresOptimisation p{};
  p[3].PoidsTrous = 9;
  AppliquerPrioritesAuxParametres(p, {{{2, 3, 3}, PrioritesCriteresInitiales[1]}});
  EXPECT_EQ(p[0].PoidsCoursIsoles, 6);
  EXPECT_EQ(p[0].PoidsTrous, 0);
  EXPECT_EQ(p[2].PoidsDemiJourneesLibres, 6);
  EXPECT_EQ(p[3], p[2]);
  EXPECT_EQ(p[1].PoidsTrous, 0);  // groups and rooms untouched
}

TEST(PrioritesOptimisation, CriteresOffertsParRang) {
  auto criteres = [](const TBoitePriorite& b) {
    std::string s;
    for (const TChoixCritere& c : b.Choix) s += std::to_string(c.Critere);
    return s + "@" + std::to_string(b.Selection);
  };
  const auto pleines = RemplirCombosPriorites({0, 1, 2});
  EXPECT_EQ(criteres(pleines[0]), "0123@0");
  EXPECT_EQ(criteres(pleines[1]), "0123@1");
  EXPECT_EQ(criteres(pleines[2]), "0123@2");
  EXPECT_EQ(pleines[0].Choix[0].Texte, " 1/2 journées libres");
  EXPECT_EQ(pleines[0].Choix[3].Texte, " <supprimer>");
  const auto courtes = RemplirCombosPriorites({1, 3, 3});
  EXPECT_EQ(criteres(courtes[0]), "012@1");   // nothing below to move up: no deletion
  EXPECT_EQ(criteres(courtes[1]), "023@2");   // the criteria of the earlier ranks are taken out
  EXPECT_EQ(criteres(courtes[2]), "3@0");     // after a rank holding none, only none
  EXPECT_EQ(courtes[1].Choix[2].Texte, " Aucun");  // none as the rank's own choice
  EXPECT_EQ(courtes[2].Choix[0].Texte, " Aucun");
}

TEST(PrioritesOptimisation, RangeesDesCourbes) {
  const TPlacementCourbes p = PlacerGraphes({1, 2, 3});
  EXPECT_EQ(p.Rangee, (std::array<std::uint32_t, 3>{3, 1, 2}));
  EXPECT_EQ(p.Utilisee, (std::array<bool, 3>{false, true, true}));
  // The criteria without rank fill the rows from the last one upwards.
  const TPlacementCourbes q = PlacerGraphes({2, 3, 3});
  EXPECT_EQ(q.Rangee, (std::array<std::uint32_t, 3>{3, 2, 1}));
  EXPECT_EQ(q.Utilisee, (std::array<bool, 3>{false, false, true}));
}

TEST(PrioritesOptimisation, LibellesDesPoints) {
  struct Cas {
    TFractionCritere Fraction;
    double Valeur;
    const char* Libelle;
  };
  const Cas cas[] = {
      {{2469, 2}, 1234.5, "1234.5"},      // precision 5
      {{1, 2}, 0.5, "0.5"},               // precision 3
      {{2, 3}, 2.0 / 3, "0.667"},
      {{7, 7}, 1, "1"},
      {{-2469, 2}, -1234.5, "-1234.5"},   // the magnitude counts
      {{1234567, 10}, 123456.7, "123456.7"},
      {{15, 0}, 0, "Inf."},
  };
  for (const Cas& c : cas) {
    const TPointCourbe p = FormaterPoint(c.Fraction);
    EXPECT_DOUBLE_EQ(p.Valeur, c.Valeur) << c.Libelle;
    EXPECT_EQ(p.Libelle, c.Libelle);
  }
}

TEST_F(ModeleOptimisation, PrioritesDansLaFenetreEtLeCadre) {
  TModeleOptimisation& f = Fenetre();
  // Criterion 2 at the teachers' rank 1: the order, the teachers' weights, the rows.
  f.ComboChangePrio(0, 1, 2);
  EXPECT_EQ(donnees.Ordres[0], (TOrdreCriteres{2, 1, 0}));
  EXPECT_EQ(donnees.Parametres[0].PoidsCoursIsoles, 6);
  EXPECT_EQ(donnees.Parametres[0].PoidsDemiJourneesLibres, 2);
  EXPECT_EQ(donnees.Parametres[2].PoidsCoursIsoles, 0);  // the classes untouched
  EXPECT_EQ(f.LignesPriorites[0][0].Boite.Selection, 2);
  EXPECT_EQ(f.Courbes[0][2].Rangee, 1u);
  EXPECT_EQ(f.Courbes[0][0].Rangee, 3u);
  EXPECT_EQ(f.LignesPriorites[0][0].Libelle, "Critère 1 :");
  // The classes' none at rank 2: their weights, and the class parts follow the classes.
  f.ComboChangePrio(1, 2, 3);
  EXPECT_EQ(donnees.Ordres[1], (TOrdreCriteres{0, 2, 3}));
  EXPECT_EQ(donnees.Parametres[3].PoidsTrous, 0);
  EXPECT_EQ(donnees.Parametres[3].PoidsCoursIsoles, 4);
  EXPECT_FALSE(f.Courbes[1][1].Utilisee);
  // The preference frame edits the same orders; in consultation it changes nothing.
  TModeleParametreOptimZOK cadre(donnees, false);
  EXPECT_EQ(cadre.LignesPriorites[1][2].Boite.Choix.size(), 2u);  // the criterion without rank, or none
  cadre.ComboChangePrio(1, 2, 1);
  EXPECT_EQ(donnees.Ordres[1], (TOrdreCriteres{0, 1, 3}));
  EXPECT_EQ(cadre.LignesPriorites[1][0].Libelle, "1 ");
  TModeleParametreOptimZOK consultation(donnees, true);
  EXPECT_FALSE(consultation.GroupesActifs);
  consultation.ComboChangePrio(1, 1, 3);
  EXPECT_EQ(donnees.Ordres[1], (TOrdreCriteres{0, 1, 3}));
}

TEST_F(ModeleOptimisation, PerteToleree) {
  donnees.Parametres[0].PerteQualiteToleree = 7;
  donnees.Parametres[2].PerteQualiteToleree = 9;
  TModeleOptimisation& f = Fenetre();
  EXPECT_EQ(f.Titre, "Optimisation de l'emploi du temps");
  // Shown: every loss back to 0; only the classes' box is open while the teachers are optimised.
  EXPECT_EQ(donnees.Parametres[0].PerteQualiteToleree, 0);
  EXPECT_EQ(donnees.Parametres[3].PerteQualiteToleree, 0);
  EXPECT_TRUE(f.PerteQualite[0].Active);
  EXPECT_FALSE(f.PerteQualite[1].Active);
  EXPECT_EQ(f.LabelPerteQualite[0].Texte, "Perte de qualité tolérée pour les classes :");
  EXPECT_TRUE(f.EditerPerteQualite("-5"));
  EXPECT_EQ(donnees.Parametres[2].PerteQualiteToleree, 0);
  EXPECT_TRUE(f.EditerPerteQualite("12"));
  EXPECT_EQ(donnees.Parametres[2].PerteQualiteToleree, 12);
  EXPECT_EQ(donnees.Parametres[3].PerteQualiteToleree, 12);
  EXPECT_EQ(f.PerteQualite[0].Texte, "12");
  EXPECT_FALSE(f.EditerPerteQualite("1 2"));
  EXPECT_EQ(Messages.back(), moptTraduit("FicOptimErreurSaisieNumerique"));
  EXPECT_EQ(donnees.Parametres[2].PerteQualiteToleree, 12);
  // For the classes the teachers' loss is edited and shown, the classes' box shows 0.
  f.ChoisirGenre(GenreOptimiseClasses);
  EXPECT_EQ(f.PerteQualite[0].Texte, "0");
  EXPECT_TRUE(f.PerteQualite[1].Active);
  EXPECT_TRUE(f.EditerPerteQualite(" 30 "));
  EXPECT_EQ(donnees.Parametres[0].PerteQualiteToleree, 30);
  EXPECT_EQ(f.PerteQualite[1].Texte, "30");
}

TEST_F(ModeleOptimisation, LancementEtAppelsDeLOptimiseur) {
  donnees.Semaines = TypeDomaineHebdomadaire::Intervalle(1, 20);
  donnees.Periodes = 2;
  donnees.Deplacer = true;
  donnees.Ordres[1] = {2, 0, 3};
  TModeleOptimisation& f = Fenetre();
  ASSERT_NE(optimiseur, nullptr);
  EXPECT_TRUE(f.CheckBoxDeplacerCoursFixe.Visible);
  EXPECT_EQ(f.Courbes[0][0].Points.size(), 1u);  // the first point at showing
  EXPECT_TRUE(f.Courbes[0][0].Active);
  EXPECT_FALSE(f.Courbes[1][0].Active);
  f.EditerPerteQualite("15");
  f.CocherReinitialiser(true);
  bool pendantEnCours = false;
  optimiseur->Pendant = [&](IProgressionOptimiseur& p) {
    pendantEnCours = f.RunEnCours() && !f.BtnLancer.Active && f.BtnInterrompre.Active && f.MinuterieActive;
    p.AfficherEtape("2ème passe");
    p.FixerMaximumJauge(12);
    p.PositionnerJauge(3);
    p.AvancerJauge(2);
    p.SignalerAmelioration();
    for (int i = 0; i < 30; ++i) f.ActualiserSurTimer();  // one minute
    EXPECT_FALSE(p.EstInterrompu());
  };
  donnees.Journal.clear();
  f.Lancer(false);
  EXPECT_TRUE(pendantEnCours);
  EXPECT_EQ(optimiseur->Runs, 1);
  // The classes' order is the global criteria of a teachers' run, with a fresh copy of the
  // parameters; the fixed courses may move since the box shows.
  EXPECT_EQ(optimiseur->Criteres, (TOrdreCriteres{2, 0, 3}));
  EXPECT_EQ(optimiseur->Parametres[2].PerteQualiteToleree, 15);
  EXPECT_EQ(optimiseur->Appel.Strategie, 1);
  EXPECT_EQ(optimiseur->Appel.Ressource, 0u);
  EXPECT_TRUE(optimiseur->Appel.Semaines == donnees.Semaines);
  EXPECT_TRUE(optimiseur->Appel.Deplacer);
  EXPECT_EQ(f.LabelPasse, "2ème passe");
  EXPECT_EQ(f.Jauge.Maximum, 12);
  EXPECT_EQ(f.Jauge.Valeur, 5);
  EXPECT_EQ(f.LabelTemps, "1" + moptTraduit("FicOptimMinuteMin"));
  EXPECT_EQ(f.Courbes[1][2].Points.size(), 2u);  // the first point, then one a minute
  EXPECT_EQ(f.Courbes[1][2].Points.back().Libelle, "7");  // (10 + 2 + 2 preparations) / 2
  const std::vector<std::string> attendu{"exclusivite", "suspendre", "effacer drapeaux", "debut lot", "session",
                                         "rafraichir", "fin lot", "annulations", "reprendre taches"};
  EXPECT_EQ(donnees.Journal, attendu);
  EXPECT_FALSE(f.RunEnCours());
  EXPECT_FALSE(f.MinuterieActive);
  EXPECT_TRUE(f.BtnLancer.Active && f.BtnFermer.Active && f.PanelProfs.Active && f.CheckInit.Active);
  EXPECT_FALSE(f.BtnInterrompre.Active);
  EXPECT_FALSE(f.CocheInit);
  // For the classes: strategy 2 and the teachers' order; without the box, no fixed course moves.
  donnees.Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
  TModeleOptimisation& g = Fenetre(GenreOptimiseClasses);
  g.Lancer(false);
  EXPECT_EQ(optimiseur->Appel.Strategie, 2);
  EXPECT_EQ(optimiseur->Criteres, donnees.Ordres[0]);
  EXPECT_FALSE(optimiseur->Appel.Deplacer);
  g.Fermer();
  EXPECT_EQ(donnees.Journal.back(), "trier");
}

TEST_F(ModeleOptimisation, AmenagementsEtExclusivite) {
  donnees.Substituts = true;
  donnees.Semaines = TypeDomaineHebdomadaire::Intervalle(1, 20);
  TModeleOptimisation& f = Fenetre();
  Reponse = 7;  // No: nothing starts
  donnees.Journal.clear();
  f.Lancer(false);
  EXPECT_TRUE(donnees.Journal.empty());
  EXPECT_EQ(optimiseur->Runs, 0);
  std::string texte;
  TraduireFormat("WinConstSuppressionAmenagements", {" " + moptTraduit("FicCalcuPeriodeActive")}, texte);
  EXPECT_EQ(Messages.back(), moptTraduit("FicMinOpConfirmSuppressionAmenagements") + " | " + texte);
  // Over the whole year the text names no period; Yes deletes them.
  donnees.Semaines = TypeDomaineHebdomadaire::AnneeEntiere();
  Reponse = 6;
  f.Lancer(false);
  TraduireFormat("WinConstSuppressionAmenagements", {std::string()}, texte);
  EXPECT_EQ(Messages.back(), moptTraduit("FicMinOpConfirmSuppressionAmenagements") + " | " + texte);
  EXPECT_EQ(donnees.Journal[2], "supprimer substituts");
  EXPECT_EQ(optimiseur->Runs, 1);
  // A refused exclusive use starts nothing.
  donnees.Substituts = false;
  donnees.Exclusivite = false;
  donnees.Journal.clear();
  f.Lancer(false);
  EXPECT_EQ(donnees.Journal, std::vector<std::string>{"exclusivite"});
  EXPECT_EQ(optimiseur->Runs, 1);
}

TEST_F(ModeleOptimisation, ExceptionPendantLaRun) {
  TModeleOptimisation& f = Fenetre();
  optimiseur->Pendant = [](IProgressionOptimiseur&) { throw std::runtime_error("panne"); };
  donnees.Journal.clear();
  EXPECT_THROW(f.Lancer(false), std::runtime_error);
  // The batch closed, the tasks resumed, and the window can be closed again.
  const std::vector<std::string> attendu{"exclusivite", "suspendre", "debut lot", "fin lot", "annulations",
                                         "reprendre taches"};
  EXPECT_EQ(donnees.Journal, attendu);
  EXPECT_TRUE(f.PeutFermer());
  EXPECT_TRUE(f.BtnLancer.Active);
}

TEST_F(ModeleOptimisation, MinuterieDureeMaximaleEtTextes) {
  struct Cas {
    std::uint32_t DureeMax;
    std::uint32_t Ticks;
    bool Interrompu;
  };
  // Ticks of 2 seconds: a limit of 600 stops the run at the 300th tick, never before.
  const Cas cas[] = {{0, 2000, false}, {600, 299, false}, {600, 300, true}, {601, 300, false}, {601, 301, true}};
  for (const Cas& c : cas) {
    donnees.Opts.DureeMaxOptimisation = c.DureeMax;
    TModeleOptimisation& f = Fenetre();
    optimiseur->Pendant = [&](IProgressionOptimiseur& p) {
      for (std::uint32_t i = 0; i < c.Ticks; ++i) f.ActualiserSurTimer();
      EXPECT_EQ(p.EstInterrompu(), c.Interrompu) << c.DureeMax << " " << c.Ticks;
    };
    f.Lancer(false);
  }
  // The elapsed time, shown once a minute; points every evaluation period.
  donnees.Opts = {false, 0, 10};
  TModeleOptimisation& f = Fenetre();
  std::vector<std::string> temps;
  optimiseur->Pendant = [&](IProgressionOptimiseur&) {
    for (std::uint32_t i = 0; i < 1950; ++i) {  // 3900 seconds
      f.ActualiserSurTimer();
      if (f.SecondesEcoulees() == 60 || f.SecondesEcoulees() == 600 || f.SecondesEcoulees() == 3900)
        temps.push_back(f.LabelTemps);
      if (f.SecondesEcoulees() == 58) temps.push_back(f.LabelTemps);
    }
  };
  f.Lancer(false);
  const std::string h = moptTraduit("FicoptimHeureMin"), mn = moptTraduit("FicOptimMinuteMin");
  EXPECT_EQ(temps, (std::vector<std::string>{moptTraduit("FicOptim0mn"), "1" + mn, "10" + mn, "1" + h + "05" + mn}));
  EXPECT_EQ(f.Courbes[0][0].Points.size(), 1u + 3900 / 10);
}

TEST_F(ModeleOptimisation, InterruptionEtReprise) {
  TModeleOptimisation& f = Fenetre();
  EXPECT_FALSE(f.BtnReprendre.Active);
  // A raised level of strategy 1 is offered for resuming, one above its base plus one.
  (void)niveaux.ChoisirStrategie(1, false);
  niveaux.MonterNiveau();
  niveaux.MonterNiveau();
  niveaux.Terminer();
  std::string reprendre;
  TraduireFormat("FicOptimReprendreOptimisation", {3}, reprendre);
  optimiseur->Pendant = [&](IProgressionOptimiseur& p) {
    Reponse = 7;
    f.Interrompre();
    EXPECT_FALSE(p.EstInterrompu());
    Reponse = 6;
    f.Interrompre();
    EXPECT_TRUE(p.EstInterrompu());
    EXPECT_TRUE(f.PourcentNoirs);
    EXPECT_TRUE(f.RBtClasse.Active);
    EXPECT_EQ(f.Courbes[0][1].Points.size(), 2u);  // a last point
  };
  f.Lancer(true);  // resuming keeps the level
  EXPECT_EQ(niveaux.Niveau(1), 4u);
  EXPECT_TRUE(f.BtnReprendre.Active);
  EXPECT_EQ(f.BtnReprendre.Texte, reprendre);
  optimiseur->Pendant = nullptr;
  f.Lancer(false);  // a fresh launch starts at the base again
  EXPECT_EQ(niveaux.Niveau(1), NiveauxDeBase[1]);
  EXPECT_FALSE(f.BtnReprendre.Active);
  // Eight days later a kept level is no longer offered.
  (void)niveaux.ChoisirStrategie(1, false);
  niveaux.MonterNiveau();
  horloge.Jour += 8;
  f.InitialiserAffichage();
  EXPECT_FALSE(f.BtnReprendre.Active);
}

TEST_F(ModeleOptimisation, ParametresAvances) {
  donnees.Opts.ModeAvance = true;
  donnees.Parametres[0].PoidsTrous = 4;
  donnees.Parametres[2].UnJourLibreMax = true;
  TModeleOptimisation& f = Fenetre();
  EXPECT_TRUE(f.ButtonParams.Visible);
  f.OuvrirParametresAvances([](TModelePreferencesOptim& d) {
    EXPECT_TRUE(d.OKPermis);
    EXPECT_EQ(d.CurseurTrous[0], 4);
    d.CurseurTrous[0] = 9;
    d.CurseurIsoles[1] = 14;  // beyond the slider
    d.UnJourMax = true;
    d.Valider();
  });
  EXPECT_EQ(donnees.Parametres[0].PoidsTrous, 9);
  EXPECT_EQ(donnees.Parametres[2].PoidsCoursIsoles, 10);
  EXPECT_TRUE(donnees.Parametres[0].UnJourLibreMax);
  EXPECT_FALSE(donnees.Parametres[2].UnJourLibreMax);  // the classes never keep it
  // Cancel leaves the parameters; during a run nothing is written back.
  f.OuvrirParametresAvances([](TModelePreferencesOptim& d) {
    d.CurseurTrous[0] = 1;
    d.Annuler();
  });
  EXPECT_EQ(donnees.Parametres[0].PoidsTrous, 9);
  optimiseur->Pendant = [&](IProgressionOptimiseur&) {
    f.OuvrirParametresAvances([](TModelePreferencesOptim& d) {
      EXPECT_FALSE(d.OKPermis);
      d.CurseurTrous[0] = 2;
      d.Valider();
    });
  };
  f.Lancer(false);
  EXPECT_EQ(donnees.Parametres[0].PoidsTrous, 9);
}

}  // namespace brevanor::test

namespace brevanor::test {

// A base whose criteria never took weights takes those of the program's orders; weights set
// before (by the priorities or the advanced parameters) stay.
TEST(PrioritesOptimisation, PoidsInitiauxDUneBase) {
  TParametresOptimisation p{};
  p[2].PerteQualiteToleree = 5;
  EXPECT_TRUE(InstallerPoidsInitiaux(p, {{{1, 3, 3}, PrioritesCriteresInitiales[1]}}));
  EXPECT_EQ(p[0].PoidsTrous, 6);
  EXPECT_EQ(p[0].PoidsDemiJourneesLibres, 0);
  EXPECT_EQ(p[2].PoidsDemiJourneesLibres, 6);
  EXPECT_EQ(p[3], p[2]);
  EXPECT_EQ(p[2].PerteQualiteToleree, 5);
  TParametresOptimisation q{};
  q[2].PoidsCoursIsoles = 1;
  EXPECT_FALSE(InstallerPoidsInitiaux(q, PrioritesCriteresInitiales));
  EXPECT_EQ(q[0].PoidsDemiJourneesLibres, 0);
  EXPECT_EQ(q[2].PoidsCoursIsoles, 1);
}

// The program's orders and the permission to move the fixed courses live in its context: one
// state a context, 0, 1, 2 and off at first.
TEST(PrioritesOptimisation, EtatDuProgrammeDansSonContexte) {
  TContexteApplication contexte, autre;
  TEtatOptimisationProgramme& etat = EtatOptimisationProgramme(contexte);
  EXPECT_EQ(etat.Priorites, PrioritesCriteresInitiales);
  EXPECT_FALSE(etat.AutoriserDeplacementCoursFixes);
  etat.Priorites[1] = {2, 3, 3};
  etat.AutoriserDeplacementCoursFixes = true;
  EXPECT_EQ(&EtatOptimisationProgramme(contexte), &etat);
  EXPECT_EQ(EtatOptimisationProgramme(contexte).Priorites[1], (TOrdreCriteres{2, 3, 3}));
  EXPECT_EQ(EtatOptimisationProgramme(autre).Priorites, PrioritesCriteresInitiales);
  EXPECT_FALSE(EtatOptimisationProgramme(autre).AutoriserDeplacementCoursFixes);
}

}  // namespace brevanor::test
