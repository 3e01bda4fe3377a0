/*
 * Drives the solver window's model, TModeleSolveur, against in-memory doubles of the application,
 * the search launcher and the clock, so no real search runs. A test sets values on the doubles,
 * calls the fixture's Ouvrir, then clicks on the model. A launch reaches the launcher double,
 * which calls the test's Pilote from inside the search; there the test can inspect the model half
 * way and report progress as an engine would. Several application calls append a letter to
 * Journal, and comparing that string checks the order of the model's steps. Values read at
 * opening, such as the failure count or the tolerated causes, have to be set before Ouvrir.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/models/ModeleSolveur.h"
#include "engine/models/OutilsModelesCalculEssai.h"
#include "engine/search/NiveauxResolution.h"

using namespace brevanor;

namespace {

// Keeps in plain fields what the model writes, so a test can preset a value and read it back after
// a click. Journal and the other letters come from the base class; this class adds V, N, O and P.
class TApplicationSolveurEssai : public essai::TApplicationModeleEssai<IApplicationSolveur> {
 public:
  TypeDiagnostics OptionsPlacement() override { return Options; }
  void ModifierOptionsPlacement(const TypeDiagnostics& o) override { Options = o; }
  bool PlusieursPeriodes() override { return true; }
  bool AutoriserDeplacementCoursFixes() override { return Autoriser; }
  void DefinirAutoriserDeplacementCoursFixes(bool a) override { Autoriser = a; }
  bool FicheCoursVisible() override { return false; }
  TSauvegardeAuto SauvegardeAuto() override { return Sauvegarde; }
  // Stands for the user's visit to the settings: the second flag falls to false and the text
  // empties, which the model then has to show as a disabled automatic save.
  void ModifierParametreSauvegardeAuto() override { Sauvegarde = {true, false, {}}; }
  void AppliquerAssouplissements() override { Journal += "V"; }
  void ActualiserAssouplissements() override {}
  void CreerAnnulationsAbsences() override { Journal += "N"; }
  void TrierListeCours() override { Journal += "O"; }
  void RafraichirPlanningConseils() override { Journal += "P"; }

  TypeDiagnostics Options;
  bool Autoriser = true;
  TSauvegardeAuto Sauvegarde{true, true, "30 minutes"};
};

// Records the options of the course searches and counts the council searches. Pilote receives a
// progress pointer for courses or a follow-up pointer for councils, and the other argument is
// null.
class TLanceurSolveurEssai : public ILanceurSolveur {
 public:
  std::uint32_t ListerEchecs(bool) override { return Echecs; }
  std::uint32_t NombreEchecs() override { return Reste; }
  std::uint8_t ContexteCalcul() override { return Contexte; }
  void DefinirContexteCalcul(std::uint8_t c) override { Contexte = c; }
  void PlacerEchecsSelonStrategie(IProgressionPlacement* p, std::uint8_t options,
                                  const TypeDiagnostics& tolerees) override {
    // Stored before Pilote runs, so inside a first search Options already holds one entry; a
    // nested launch would make it two.
    Options.push_back(options);
    Tolerees = tolerees;
    if (Pilote) Pilote(p, nullptr);
  }
  void ResoudreEchecsConseils(ISuiviConseils* suivi) override {
    ++Conseils;
    if (Pilote) Pilote(nullptr, suivi);
  }

  // Echecs answers the listing of failures and Reste the count asked for separately, so a test can
  // open with 5 failures and finish with 0, 1 or 4.
  std::uint32_t Echecs = 5, Reste = 0, Conseils = 0;
  std::uint8_t Contexte = 0;
  std::vector<std::uint8_t> Options;
  TypeDiagnostics Tolerees;
  std::function<void(IProgressionPlacement*, ISuiviConseils*)> Pilote;
};

struct THorlogeSolveurEssai : IHorlogeCalcul {
  // A constant time keeps anything computed from the clock the same from run to run.
  double Maintenant() const override { return 46000; }
};

// Member order matters: Reponses is built from Contexte and Niveaux from Horloge, and C++
// initialises members in declaration order. Modele comes last, so its handle is destroyed before
// the doubles handed to the model.
struct ModeleSolveurFixture {
  explicit ModeleSolveurFixture(bool conseils = false) : Reponses(Contexte), Niveaux(Horloge) {
    Modele = CreerPossede<TModeleSolveur>(Contexte, Application, Lanceur, Niveaux, conseils);
  }
  void Ouvrir() {
    Modele->Creer();
    Modele->Montrer();
    // Forgets the letters logged while opening, so the strings the tests expect start at the first
    // click.
    Application.Journal.clear();
  }
  TContexteApplication Contexte;
  TApplicationSolveurEssai Application;
  TLanceurSolveurEssai Lanceur;
  essai::TReponsesModeleEssai Reponses;
  THorlogeSolveurEssai Horloge;
  TNiveauDeResolutionOptimisation Niveaux;
  TPossede<TModeleSolveur> Modele;
};

}  // namespace

TEST(ModeleSolveur, MethodesDonnentLesOptionsDeRecherche) {
  // Indexed by method number: method 0 gives 3, method 1 gives 15, method 2 gives 19 and method 3
  // gives 13.
  const std::uint8_t attendues[] = {3, 15, 19, 13};
  for (std::uint8_t m = 0; m < 4; ++m) EXPECT_EQ(OptionsSolveurDeMethode(m), attendues[m]);
  ModeleSolveurFixture f;
  f.Ouvrir();
  TModeleSolveur& s = *f.Modele;
  EXPECT_EQ(s.Methode, 0);
  EXPECT_FALSE(s.NiveauActif);
  s.CliquerMethode(true);
  EXPECT_EQ(s.Methode, 1);
  EXPECT_TRUE(s.NiveauActif);
  // In the advanced mode level n selects method n + 1: level 1 launches with 19 and level 2 with
  // 13. Going back to the simple method launches with 3, hence the sequence 19, 13, 3 below.
  s.ChoisirNiveau(1);
  s.CliquerLancer(false);
  s.ChoisirNiveau(2);
  s.CliquerLancer(false);
  s.CliquerMethode(false);
  s.CliquerLancer(false);
  EXPECT_EQ(f.Lanceur.Options, (std::vector<std::uint8_t>{19, 13, 3}));
  EXPECT_FALSE(s.NiveauActif);
}

TEST(ModeleSolveur, CasesDOptionsRemplacentLesCausesToleree) {
  ModeleSolveurFixture f;
  // Set before opening because the boxes are derived from these causes: 20 ticks the break box and
  // 31 the rooms' box, while 5 has no box.
  f.Application.Options = TypeDiagnostics::De({5, 20, 31});
  f.Ouvrir();
  TModeleSolveur& s = *f.Modele;
  EXPECT_TRUE(s.CheckIgnorerRecreation);
  EXPECT_TRUE(s.CheckIndispSalle);
  EXPECT_FALSE(s.CheckIndispProf || s.CheckIndispClasse || s.CheckIndispCours);
  // A click sets exactly the ticked boxes' causes: 5, which no box shows, goes.
  s.CliquerOption(TOptionSolveur::IndispProf, true);
  EXPECT_EQ(f.Application.Options, TypeDiagnostics::De({20, 30, 31}));
  s.CliquerLancer(false);
  EXPECT_EQ(f.Lanceur.Tolerees, TypeDiagnostics::De({20, 30, 31}));

  // Ticking only the teachers' box leaves {30}.
  ModeleSolveurFixture g;
  g.Ouvrir();
  g.Modele->CliquerOption(TOptionSolveur::IndispProf, true);
  EXPECT_EQ(g.Application.Options, TypeDiagnostics::De({30}));
  // From {30}, ticking courses and classes adds 29 and 32, and unticking the teachers takes 30
  // away, which leaves {29, 32}.
  g.Modele->CliquerOption(TOptionSolveur::IndispCours, true);
  g.Modele->CliquerOption(TOptionSolveur::IndispClasse, true);
  g.Modele->CliquerOption(TOptionSolveur::IndispProf, false);
  EXPECT_EQ(g.Application.Options, TypeDiagnostics::De({29, 32}));

  // Councils mode shows every box unticked.
  ModeleSolveurFixture c(true);
  c.Application.Options = TypeDiagnostics::De({20, 30});
  c.Ouvrir();
  EXPECT_FALSE(c.Modele->CheckIgnorerRecreation || c.Modele->CheckIndispProf);
}

TEST(ModeleSolveur, LancementDansSesGardesPuisTextesDeFin) {
  struct Cas {
    std::uint32_t Reste;
    const char* Texte;
  };
  // Zero, one and several remaining failures, because the closing text has a separate wording for
  // none, a singular and a plural.
  const Cas cas[] = {
      {0, "Tous les échecs ont été résolus"},
      {1, "Il reste 1 échec non résolu"},
      {4, "Il reste 4 échecs non résolus"},
  };
  for (const Cas& c : cas) {
    ModeleSolveurFixture f;
    f.Application.Substituts = true;
    f.Ouvrir();
    f.Modele->CheckInit = true;
    f.Lanceur.Reste = c.Reste;
    // One yes answers the question raised by the substitutes; it is what lets the X, their
    // deletion, appear in the journal.
    f.Reponses.Script = {ReponseModeleOui};
    // These checks have to sit in Pilote, since the buttons, the labels and the timer change back
    // once the search returns. The ASSERT leaves just this lambda, not the test.
    f.Lanceur.Pilote = [&](IProgressionPlacement* p, ISuiviConseils*) {
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(f.Lanceur.Contexte, 1);
      EXPECT_TRUE(f.Modele->EnCours);
      EXPECT_FALSE(f.Modele->PeutFermer());
      EXPECT_TRUE(f.Modele->BtnInterrompreActif);
      EXPECT_FALSE(f.Modele->BtnFermerActif || f.Modele->BtnLancerActif || f.Modele->GroupBoxOptionsActif);
      EXPECT_EQ(f.Modele->LabelPasse, "(1ère passe) :");
      EXPECT_EQ(f.Modele->LabelTemps, "0mn");
      EXPECT_TRUE(f.Modele->MinuterieActive);
    };
    f.Modele->CliquerLancer(false);
    // Marks cleared, exclusive use, tasks suspended, substitutes deleted, softenings applied,
    // batch around the search, base modified, cancellations, list sorted, displays, tasks resumed.
    EXPECT_EQ(f.Application.Journal, "DESXVLTMNOAR");
    EXPECT_EQ(f.Modele->Label1, "Recherche terminée");
    EXPECT_EQ(f.Modele->Label2, c.Texte);
    EXPECT_TRUE(f.Modele->Label2Visible);
    EXPECT_FALSE(f.Modele->EnCours || f.Modele->MinuterieActive || f.Modele->CheckInit);
    EXPECT_TRUE(f.Modele->BtnLancerActif && f.Modele->BtnFermerActif && f.Modele->GroupBoxOptionsActif);
    // The state byte stays at 1 after the search and returns to 0 when the window closes.
    f.Modele->Fermer();
    EXPECT_EQ(f.Lanceur.Contexte, 0);
  }
}

TEST(ModeleSolveur, AmenagementsGardesOuBaseEnLectureSeuleNeLancentRien) {
  for (const bool lectureSeule : {false, true}) {
    ModeleSolveurFixture f;
    f.Application.Substituts = true;
    f.Application.LectureSeule = lectureSeule;
    f.Ouvrir();
    // With the box ticked and substitutes present, a launch would log at least D and X. The empty
    // journal shows that the refusal comes before the first of those steps, whether or not the
    // base is read-only.
    f.Modele->CheckInit = true;
    f.Reponses.Script = {ReponseModeleNon};
    f.Modele->CliquerLancer(false);
    EXPECT_EQ(f.Application.Journal, "");
    EXPECT_TRUE(f.Lanceur.Options.empty());
    EXPECT_EQ(f.Reponses.Questions.size(), 1u);
  }
}

TEST(ModeleSolveur, RechercheQuiLeveRendLaFenetreFermable) {
  ModeleSolveurFixture f;
  f.Ouvrir();
  // Zeroed after opening, so the 1 expected below can have been written during the click alone.
  f.Lanceur.Contexte = 0;
  f.Lanceur.Pilote = [](IProgressionPlacement*, ISuiviConseils*) { throw std::runtime_error("panne"); };
  EXPECT_THROW(f.Modele->CliquerLancer(false), std::runtime_error);
  // Compared with a full run, the batch is still closed (T) and the tasks are resumed (R), but the
  // steps that follow a successful search, M, N, O and A, are missing.
  EXPECT_EQ(f.Application.Journal, "ESVLTR");
  EXPECT_EQ(f.Lanceur.Contexte, 1);  // the state byte as it was when the search began
  EXPECT_TRUE(f.Modele->PeutFermer());
  EXPECT_FALSE(f.Modele->MinuterieActive);
}

TEST(ModeleSolveur, ReprendreAuNiveauConserve) {
  ModeleSolveurFixture f;
  (void)f.Niveaux.ChoisirStrategie(3, false);
  // Two raises above the base level make the button offer level 3, as the displayed level is the
  // number of raises plus one.
  f.Niveaux.MonterNiveau();
  f.Niveaux.MonterNiveau();
  f.Ouvrir();
  EXPECT_TRUE(f.Modele->BtnReprendreVisible);
  EXPECT_TRUE(f.Modele->BtnReprendreActif);
  EXPECT_EQ(f.Modele->TexteBtnReprendre, "Reprendre au niveau 3");
  std::uint32_t niveauAuDepart = 0;
  f.Lanceur.Pilote = [&](IProgressionPlacement*, ISuiviConseils*) {
    // Read before this search raises anything, so it shows the level the model handed over: base +
    // 2 when resuming, the base itself for a new search.
    niveauAuDepart = f.Niveaux.Niveau(3);
    (void)f.Niveaux.ChoisirStrategie(3, false);
    f.Niveaux.MonterNiveau();
  };
  f.Modele->CliquerLancer(true);  // resuming keeps the raised level
  EXPECT_EQ(niveauAuDepart, NiveauxDeBase[3] + 2);
  EXPECT_EQ(f.Modele->TexteBtnReprendre, "Reprendre au niveau 4");
  f.Modele->CliquerLancer(false);  // a new search starts from the base level
  EXPECT_EQ(niveauAuDepart, NiveauxDeBase[3]);
  EXPECT_EQ(f.Modele->TexteBtnReprendre, "Reprendre au niveau 2");
  // Without a Pilote nothing raises the level during the search, so there is no level to resume at
  // and the button goes inactive.
  f.Lanceur.Pilote = nullptr;
  f.Modele->CliquerLancer(false);
  EXPECT_FALSE(f.Modele->BtnReprendreActif);
}

TEST(ModeleSolveur, OuvertureSansEchec) {
  for (const bool conseils : {false, true}) {
    ModeleSolveurFixture f(conseils);
    // Has to precede Ouvrir, where the failures are listed. The resume button then remains visible
    // for courses, though inactive, and stays hidden for councils.
    f.Lanceur.Echecs = 0;
    f.Ouvrir();
    EXPECT_EQ(f.Modele->Label1, conseils ? "Aucun conseil en échec" : "Aucun cours en échec");
    EXPECT_TRUE(f.Modele->Label1Visible);
    EXPECT_FALSE(f.Modele->BtnLancerActif || f.Modele->BtnReprendreActif || f.Modele->LabelHelp5Visible);
    EXPECT_EQ(f.Modele->BtnReprendreVisible, !conseils);
    EXPECT_FALSE(f.Modele->GroupBoxMethodeActif);
  }
}

TEST(ModeleSolveur, PassesCompteursEtInterruption) {
  ModeleSolveurFixture f;
  f.Ouvrir();
  TModeleSolveur& s = *f.Modele;
  EXPECT_EQ(s.PanelEchecs, 5u);
  EXPECT_EQ(s.Jauge.Maximum, 5);
  EXPECT_EQ(s.LabelHelp5, "Une sauvegarde automatique de la base sera faite toutes les 30 minutes");
  s.CliquerModifierSauvegardeAuto();
  EXPECT_EQ(s.LabelHelp5, "Sauvegarde automatique désactivée");
  f.Lanceur.Pilote = [&](IProgressionPlacement* p, ISuiviConseils*) {
    // Ends a nested search at once, so an unwanted second launch shows up in the Options count
    // below instead of recursing.
    if (f.Lanceur.Options.size() > 1) return;  // a search started inside this one
    p->SignalerTentative(3, 9);
    EXPECT_EQ(s.LabelPasse, "(3ème passe) :");
    // The solved panel is the first count minus the second: 10 - 4 = 6.
    p->SignalerCompteurs(10, 4, 8, 3, 1);
    EXPECT_EQ(s.PanelEchecs, 3u);
    EXPECT_EQ(s.PanelSansSolution, 1u);
    EXPECT_EQ(s.PanelSolution, 6u);
    EXPECT_EQ(s.Jauge.Maximum, 8);
    EXPECT_EQ(s.Jauge.Valeur, 3);
    EXPECT_FALSE(s.GroupBoxMethodeActif);  // not while searching
    // Here the subtraction would be 2 - 5; the panel is unsigned, so the model has to hold it at 0
    // rather than let it wrap.
    p->SignalerCompteurs(2, 5, 5, 0, 0);
    EXPECT_EQ(s.PanelSolution, 0u);
    // The first click on interrupt is answered no and leaves the search running, the second is
    // answered yes and raises the flag.
    f.Reponses.Script = {ReponseModeleNon, ReponseModeleOui};
    s.CliquerInterrompre();
    EXPECT_FALSE(p->EstInterrompu());
    s.CliquerInterrompre();
    EXPECT_TRUE(p->EstInterrompu());
    EXPECT_FALSE(s.EnCours);
    EXPECT_FALSE(s.PeutFermer());  // not under the engine, which still reports to the window
    s.CliquerLancer(false);  // the click that comes during the engine's polls starts nothing
    EXPECT_EQ(f.Lanceur.Options.size(), 1u);
  };
  s.CliquerLancer(false);
  EXPECT_EQ(f.Reponses.Questions.at(0), "Voulez-vous interrompre la recherche ?");
  EXPECT_TRUE(s.PeutFermer());
  // A new search is never interrupted from the start.
  f.Lanceur.Pilote = [&](IProgressionPlacement* p, ISuiviConseils*) { EXPECT_FALSE(p->EstInterrompu()); };
  s.CliquerLancer(false);
}

TEST(ModeleSolveur, TempsEcouleAfficheChaqueMinute) {
  struct Cas {
    std::uint32_t Secondes;
    const char* Texte;
  };
  // Ordered by time, because the counter carries on from case to case. 62 s still reads 1mn, 4140
  // s is 69 minutes, hence 1h09mn, and 7200 s pads the minutes to 2h00mn.
  const Cas cas[] = {{58, "0mn"}, {60, "1mn"}, {62, "1mn"}, {4140, "1h09mn"}, {4200, "1h10mn"}, {7200, "2h00mn"}};
  ModeleSolveurFixture f;
  f.Ouvrir();
  f.Lanceur.Pilote = [&](IProgressionPlacement*, ISuiviConseils*) {
    std::uint32_t secondes = 0;
    for (const Cas& c : cas) {
      while (secondes < c.Secondes) {
        // One timer tick counts for two seconds, so 58 s takes 29 ticks.
        f.Modele->SurMinuterie();
        secondes += 2;
      }
      EXPECT_EQ(f.Modele->LabelTemps, c.Texte) << c.Secondes;
    }
  };
  f.Modele->CliquerLancer(false);
  // A late tick must not count: the total stays at 7200 instead of reaching 7202.
  f.Modele->SurMinuterie();  // stopped after the search
  EXPECT_EQ(f.Modele->CompteurSecondes, 7200u);
}

TEST(ModeleSolveur, ModeConseilsParLeSolveurDesConseils) {
  ModeleSolveurFixture f(true);
  f.Application.Substituts = true;
  f.Ouvrir();
  EXPECT_FALSE(f.Modele->BtnReprendreVisible);
  EXPECT_EQ(f.Modele->Titre, TexteModele("FicSolutTitreFicheConseil"));
  f.Lanceur.Pilote = [&](IProgressionPlacement*, ISuiviConseils* suivi) {
    ASSERT_NE(suivi, nullptr);
    suivi->DebutPasse(1, 0);
    // As for courses, solved is 6 - 2 = 4.
    suivi->Comptes(6, 2, 4, 1, 1);
    suivi->ConseilPlace();
    ASSERT_NE(suivi->Interruptible(), nullptr);
    EXPECT_FALSE(suivi->Interruptible()->Interrompu());
  };
  f.Modele->CliquerLancer(false);
  EXPECT_EQ(f.Lanceur.Conseils, 1u);
  EXPECT_TRUE(f.Lanceur.Options.empty());
  EXPECT_TRUE(f.Reponses.Questions.empty());  // no arrangements question for councils
  EXPECT_EQ(f.Modele->PanelSolution, 4u);
  EXPECT_EQ(f.Modele->PanelEchecs, 1u);
  EXPECT_EQ(f.Lanceur.Contexte, 0);
  // No softenings, cancellations nor sorting of courses for councils.
  EXPECT_EQ(f.Application.Journal, "ESLMTMR");
  f.Modele->Fermer();
  // Closing refreshes the councils' planning (P) before the displays (A).
  EXPECT_EQ(f.Application.Journal.substr(f.Application.Journal.size() - 2), "PA");
}

TEST(ModeleSolveur, LibellesDeCreationTousTraduits) {
  for (const bool conseils : {false, true}) {
    ModeleSolveurFixture f(conseils);
    // Creer alone has to fill the captions; Montrer is not needed for them.
    f.Modele->Creer();
    for (const auto& [controle, texte] : f.Modele->Libelles) EXPECT_FALSE(texte.empty()) << controle;
    EXPECT_EQ(f.Modele->Libelles["LabelSansSolution"], conseils ? "Conseils sans solution" : "Cours sans solution");
    EXPECT_EQ(f.Modele->Libelles["ComboBoxNiveauMethodeAvancee1"], " 2ème niveau");
    EXPECT_EQ(f.Modele->Libelles["BtnModifierSauvegardeAuto"], "Modifier...");
  }
}
