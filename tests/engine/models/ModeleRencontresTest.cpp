// The meeting windows without their forms: the solver window's counts, pass label, result
// labels and the save every 30 minutes of search on a modified base; the calculation
// window's counts of wanted meetings, the count to reclassify and the optimisation steps.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "OutilsModelesCalculEssai.h"
#include "engine/models/ModeleRencontres.h"
#include "netbase/ContexteApplication.h"

using namespace brevanor;

namespace {

template <class Base>
class TApplicationRencontresEssai : public essai::TApplicationModeleEssai<Base> {
 public:
  void MasquerFicheRencontre() override { this->Journal += "f"; }
  bool BaseModifiee() override { return Modifiee; }
  void EnregistrerBase() override { ++Enregistrements; }
  void TraiterMessagesEnAttente() override { ++Messages; }
  bool Modifiee = true;
  int Enregistrements = 0, Messages = 0;
};

class TApplicationCalculRencontresEssai : public TApplicationRencontresEssai<IApplicationCalculRencontres> {
 public:
  std::uint8_t PreferencePlacementRencontres() override { return Preference; }
  void ModifierPreferencePlacementRencontres(std::uint8_t p) override { Preference = p; }
  std::string LibelleSession() override { return "Trimestre 1"; }
  std::string DateSession() override { return "05/12/2026"; }
  void DesactiverAutresFenetres(bool d) override { Journal += d ? "d" : "e"; }
  void AfficherAttente(const std::string& texte) override { Attentes.push_back(texte); }
  void MasquerAttente() override { Journal += "h"; }
  std::uint8_t Preference = 2;
  std::vector<std::string> Attentes;
};

// A solver scripted by a function of the window's interface.
class TResoluteurRencontresEssai : public ILanceurResoluteurRencontres {
 public:
  void Initialiser(IProgressionResoluteur* p) override { p->Commencer(AResoudre, Irreparables); }
  void Resoudre(std::int32_t largeur, IProgressionResoluteur* p) override {
    Largeur = largeur;
    if (Script) Script(*p);
  }
  std::uint32_t AResoudre = 0, Irreparables = 0;
  std::int32_t Largeur = 0;
  std::function<void(IProgressionResoluteur&)> Script;
};

class TCalculateurRencontresEssai : public ICalculateurRencontres {
 public:
  bool ArretAuPremierEchec() override { return Arret; }
  void DefinirArretAuPremierEchec(bool a) override { Arret = a; }
  std::int32_t NombreAReclasser() override { return AReclasser; }
  void PourChaqueRencontreDeSession(const std::function<void(const TRencontreComptee&)>& v) override {
    for (const TRencontreComptee& r : Rencontres) v(r);
  }
  void CalculerRencontres(IProgressionCalculRencontres& p) override {
    Progression = &p;
    if (Calcul) Calcul();
  }
  IProgressionCalculRencontres* Progression = nullptr;
  bool Arret = true;
  std::int32_t AReclasser = 0;
  std::vector<TRencontreComptee> Rencontres;
  std::function<void()> Calcul;
};

struct RencontresEssai : ::testing::Test {
  RencontresEssai() {
    contexte.DefinirHorlogeStable([this] { return Maintenant; });
  }
  std::string Texte(std::string_view cle) { return TexteModele(cle); }
  TContexteApplication contexte;
  std::uint64_t Maintenant = 1000;
  essai::TReponsesModeleEssai reponses{contexte};
};

}  // namespace

TEST_F(RencontresEssai, SolverWithoutFailuresAndResultLabels) {
  TApplicationRencontresEssai<IApplicationRencontres> app;
  TResoluteurRencontresEssai resoluteur;
  TModeleResoluteurRencontres m(contexte, app, resoluteur);
  m.Creer();
  EXPECT_EQ(m.PeriodeMinuterie, 6000u);
  EXPECT_EQ(m.Libelles["Fenetre"], "Résolution des rencontres en échec");
  EXPECT_EQ(m.Libelles["LabelSansSolution"], "Rencontres sans solution");
  EXPECT_EQ(m.Libelles["BtnLancer"], "Lancer");
  m.Montrer();
  EXPECT_EQ(m.Label1, "Aucune rencontre en échec");
  EXPECT_TRUE(m.Label1Visible);
  EXPECT_FALSE(m.BtnLancerActif);
  EXPECT_TRUE(m.BtnInterrompreActif);

  // Three to resolve: one resolved, one irreparable, one postponed in pass 1, then a pass 2.
  resoluteur.AResoudre = 3;
  m.Montrer();
  EXPECT_TRUE(m.BtnLancerActif);
  EXPECT_EQ(m.LabelPasse, "(1ère passe)");
  int repeints = 0;
  m.Repeindre = [&] {
    ++repeints;
    EXPECT_EQ(m.MinuterieActive, m.EnCours) << "the timer runs with the search";
  };
  resoluteur.Script = [&](IProgressionResoluteur& p) {
    EXPECT_EQ(repeints, 1) << "the running state shown before the search";
    p.ElementTraite(IProgressionResoluteur::ElementResolu);
    EXPECT_EQ(repeints, 2) << "each handled meeting shown at once";
    p.ElementTraite(IProgressionResoluteur::ElementIrreparable);
    p.ElementTraite(IProgressionResoluteur::ElementReporte);
    EXPECT_EQ(m.PanelNbAResoudre, 1);
    EXPECT_EQ(m.PanelNbResolus, 1);
    EXPECT_EQ(m.PanelNbIrremediables, 1);
    EXPECT_EQ(m.Jauge.Valeur, 3);
    EXPECT_TRUE(m.EnCours);
    EXPECT_FALSE(m.PeutFermer());
    p.PasseSuivante();
    EXPECT_EQ(m.LabelPasse, "(2ème passe)");
    EXPECT_EQ(m.Jauge.Valeur, 0);
  };
  m.CliquerLancer();
  EXPECT_EQ(resoluteur.Largeur, 3);
  EXPECT_FALSE(m.EnCours);
  EXPECT_EQ(m.Label1, "Recherche terminée");
  EXPECT_EQ(m.Label2, "Il reste 2 échecs non résolus");
  EXPECT_EQ(app.Journal, "ffESfMAfR");

  struct Cas {
    std::uint32_t AResoudre;
    std::string Label2;
  } const cas[] = {{1, "Tous les échecs ont été résolus"}, {2, "Il reste 1 échec non résolu"}};
  for (const Cas& c : cas) {
    resoluteur.AResoudre = c.AResoudre;
    resoluteur.Script = [](IProgressionResoluteur& p) { p.ElementTraite(IProgressionResoluteur::ElementResolu); };
    m.Montrer();
    m.CliquerLancer();
    EXPECT_EQ(m.Label2, c.Label2);
  }

  // The tasks are resumed and the running state ended when the search raises.
  resoluteur.Script = [](IProgressionResoluteur&) { throw std::runtime_error("panne"); };
  app.Journal.clear();
  EXPECT_THROW(m.CliquerLancer(), std::runtime_error);
  EXPECT_FALSE(m.EnCours || m.MinuterieActive);
  EXPECT_EQ(app.Journal, "ESfR");
}

TEST_F(RencontresEssai, SolverSavesAModifiedBaseEveryThirtyMinutes) {
  TApplicationRencontresEssai<IApplicationRencontres> app;
  TResoluteurRencontresEssai resoluteur;
  resoluteur.AResoudre = 100;
  TModeleResoluteurRencontres m(contexte, app, resoluteur);
  m.Creer();
  m.Montrer();
  const std::uint64_t debut = Maintenant;
  const auto a = [&](std::uint64_t ms) {
    Maintenant = debut + ms;
    m.SurMinuterie();
  };
  resoluteur.Script = [&](IProgressionResoluteur& p) {
    a(6000);
    EXPECT_EQ(m.LabelTemps, "0mn");
    a(60005);
    EXPECT_EQ(m.LabelTemps, "1mn");
    // The tick of the 30th minute is not beyond the save time; the next ticks are not the first
    // of a minute.
    a(1800000);
    a(1806005);
    p.ElementTraite(IProgressionResoluteur::ElementReporte);
    EXPECT_EQ(app.Enregistrements, 0);
    // The tick that opens the 31st minute makes the save due: done at the next meeting, once.
    a(1800005);
    EXPECT_TRUE(m.SauvegardeDue);
    EXPECT_EQ(m.LabelTemps, "30mn");
    p.ElementTraite(IProgressionResoluteur::ElementReporte);
    p.ElementTraite(IProgressionResoluteur::ElementReporte);
    EXPECT_EQ(app.Enregistrements, 1);
    EXPECT_EQ(m.ProchaineSauvegarde, 3600000u);
    // A base not modified keeps the save due.
    a(3600005);
    EXPECT_EQ(m.LabelTemps, "1h00mn");
    app.Modifiee = false;
    p.ElementTraite(IProgressionResoluteur::ElementReporte);
    EXPECT_EQ(app.Enregistrements, 1);
    EXPECT_TRUE(m.SauvegardeDue);
    app.Modifiee = true;
    p.ElementTraite(IProgressionResoluteur::ElementReporte);
    EXPECT_EQ(app.Enregistrements, 2);
    a(4260000);
    EXPECT_EQ(m.LabelTemps, "1h11mn");
    // Pending messages are served once every 101 polls.
    for (int i = 0; i < 101; ++i) (void)p.EstInterrompu();
    EXPECT_EQ(app.Messages, 1);
  };
  m.CliquerLancer();
  // The interruption question: Yes stops the search.
  reponses.Script = {ReponseModeleOui};
  m.CliquerInterrompre();
  EXPECT_TRUE(m.DemandeInterruption);
  EXPECT_FALSE(m.BtnInterrompreActif);
}

TEST_F(RencontresEssai, CalculationCountsWantedMeetingsAndShowsItsSteps) {
  TApplicationCalculRencontresEssai app;
  TCalculateurRencontresEssai calcul;
  calcul.Rencontres = {
      {0, 1, 1, true},  {1, 2, 0, true}, {2, 0, 1, false}, {3, 1, 2, true}, {4, 1, 1, true},
      {4, 1, 1, false}, {3, 3, 1, true},  // a teacher's wish 3: not wanted
      {0, 0, 0, true},                    // no wish: not wanted
  };
  TModeleCalculRencontres m(contexte, app, calcul);
  int repeints = 0;
  m.Repeindre = [&] { ++repeints; };
  m.Creer();
  m.Montrer();
  EXPECT_EQ(repeints, 1) << "the counts shown at once";
  EXPECT_EQ(m.LabelTitre, "Rencontres de la session Trimestre 1 du 05/12/2026");
  EXPECT_TRUE(m.CheckArretSur1erEchec);
  EXPECT_FALSE(m.CheckCompacterPourProfs);
  EXPECT_TRUE(m.CheckCompacterPourParents);
  EXPECT_EQ(m.NombreExtraites, 4);
  const TCompteursModele attendus{1, 1, 1, 2, 1, 1, 1, 2};
  EXPECT_EQ(m.Compteurs, attendus);
  EXPECT_EQ(m.Jauge.Maximum, 4);
  EXPECT_EQ(m.Jauge.Valeur, 3);

  // The count to reclassify: a first number shows, then only multiples of 20.
  calcul.Calcul = [&] {
    // The calculation reports to the window's model, which asks for no per-meeting report.
    ASSERT_EQ(calcul.Progression, &m);
    EXPECT_FALSE(calcul.Progression->SignalerRencontrePlacee(1, 0));
    EXPECT_TRUE(m.EnCours);
    EXPECT_FALSE(m.BoutonLancerActif || m.CheckArretActif || m.GroupBoxCompacterActif);
    for (std::int32_t n : {7, 12, 20, 33, 40}) {
      calcul.AReclasser = n;
      m.SignalerProgression(TModeleCalculRencontres::PCR_AReclasser);
    }
    EXPECT_EQ(m.LabelAReclasser, "40");
    EXPECT_TRUE(m.LabelAReclasserVert);
    EXPECT_EQ(repeints, 7) << "the running state shown, then the label at each change of the set";
    calcul.AReclasser = 0;
    m.SignalerProgression(TModeleCalculRencontres::PCR_AReclasser);
    EXPECT_EQ(m.LabelAReclasser, "");
    EXPECT_FALSE(m.LabelAReclasserVert);
    // Optimisation steps: the waiting window, a dot more every 50 steps; closed by the next meeting.
    for (int i = 0; i <= 100; ++i) m.SignalerProgression(TModeleCalculRencontres::PCR_Optimisation);
    EXPECT_EQ(app.Attentes, (std::vector<std::string>{"Optimisation......", "Optimisation.     ", "Optimisation..    "}));
    calcul.Rencontres.push_back({3, 1, 1, true});
    m.SignalerProgression(TModeleCalculRencontres::PCR_RencontreTraitee);
    EXPECT_FALSE(m.FenetreAttente);
    EXPECT_EQ(m.NombreExtraites, 5);
    // Within 100 ms of the last refresh a handled meeting refreshes nothing.
    calcul.Rencontres.push_back({3, 1, 1, true});
    m.SignalerProgression(TModeleCalculRencontres::PCR_RencontreTraitee);
    EXPECT_EQ(m.NombreExtraites, 5);
    Maintenant += 100;
    m.SignalerProgression(TModeleCalculRencontres::PCR_RencontreTraitee);
    EXPECT_EQ(m.NombreExtraites, 6);
    // Cancel while running asks; No keeps going.
    m.CliquerAnnuler();
    EXPECT_FALSE(m.DemandeInterruption);
    EXPECT_TRUE(m.Visible);
  };
  app.Journal.clear();
  m.CliquerLancer();
  EXPECT_FALSE(m.EnCours);
  EXPECT_TRUE(m.BoutonLancerActif);
  EXPECT_EQ(app.Journal, "EfShRAf");

  m.CliquerCompacterPourProfs(true);
  m.CliquerCompacterPourParents(false);
  EXPECT_EQ(app.Preference, 1);
  m.CliquerArretSurPremierEchec(false);
  EXPECT_FALSE(calcul.Arret);
  m.CliquerAnnuler();
  EXPECT_FALSE(m.Visible);
  EXPECT_EQ(app.Journal.substr(app.Journal.size() - 3), "MMe");
}
