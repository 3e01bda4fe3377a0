// The complex-course grid without a window: its columns and labels over a course of seven
// teachers, its row titles, the checks and colours of its cards and cells as tables, what a
// dropped resource does by its target, and the session resource routines over a small school
// built through the product's orders (the group a session completes, refusals, the move of a
// resource between sessions all or nothing).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <unistd.h>

#include "engine/constraints/MoteurBase.h"
#include "kernel/Traduire.h"
#include "model/courses/Cours.h"
#include "model/courses/Ressources.h"
#include "model/reference/classparts/Groupes.h"
#include "model/timetable/EmploiDuTemps.h"
#include "model/timetable/OrdresRessourcesCours.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "model/timetable/relations/RelationCoursRessource.h"
#include "ui/coursedialogs/models/GrilleCoursComplexe.h"
#include "ui/grid/models/OutilsContenu.h"

using namespace brevanor;

namespace {

using TDH = TypeDomaineHebdomadaire;

// A school of seven teachers, three classes and one group of two classes.
class GrilleCoursComplexeTest : public ::testing::Test {
 protected:
  // Sets up in dependency order: the base is opened, the school is written into it, then the
  // timetable, the relation services and the engine are attached to the same Contexte under number
  // 0. A failed ASSERT leaves this method at once; GoogleTest then skips the test body but still
  // runs TearDown.
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process number and the test name together keep runs in parallel processes from sharing a
    // folder, and so a base file.
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-grillecomplexe-" + std::to_string(::getpid()) + "-" + test->name());
    std::filesystem::create_directories(Dossier);
    Base = essai::OuvrirBaseProduitEssai(Contexte, Dossier / "complexe.ZOK");
    essai::TDescriptionEcole d = essai::DescriptionEcoleSimple(0, 2, 7, 3, 2);
    d.Groupes = 1;
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(Base, d, Ecole)) << Ecole.Erreur;
    Edt = TEmploiDuTemps::Instance(Contexte, 0);
    ASSERT_NE(Edt, nullptr);
    Parentes.Base = Base;
    // The services receive the address of a fixture member, not a copy made here, so Parentes has
    // its Base set first and has to stay alive as long as Contexte can use it.
    ServicesRelations(Contexte, 0).Ressources = &Parentes;
    std::string erreur;
    ASSERT_NE(InstallerMoteurBase(Contexte, 0, &erreur), nullptr) << erreur;
    ASSERT_EQ(Ecole.Groupes.size(), 1u);
    // Only the class components are kept, in the order the group lists them. The session tests
    // rely on exactly two: the first is given to a session, the second is the one that completes
    // the group.
    for (const auto& [genre, numero] : TAccesGroupes::ComposantesDeGroupe(Base, Ecole.Groupes[0]))
      if (genre == GenreClasse) ClassesDuGroupe.push_back(numero);
    ASSERT_EQ(ClassesDuGroupe.size(), 2u);
  }
  // Releases the engine under the number it was installed with, while Contexte still exists, since
  // members are destroyed only after TearDown. The error_code overload keeps a failed folder
  // removal from throwing out of the teardown.
  void TearDown() override {
    LibererMoteurBase(Contexte, 0);
    std::error_code e;
    std::filesystem::remove_all(Dossier, e);
  }

  // Creates a weekly course with its teachers, then adds the other kinds one order at a time, so a
  // refusal shows up on the kind that caused it. The checks are EXPECT because ASSERT cannot be
  // used in a function that returns a value; after a failure the number is still returned, 0
  // meaning no course.
  std::uint32_t Cours(const std::vector<std::uint32_t>& professeurs,
                      const std::vector<std::pair<std::uint8_t, std::vector<std::uint32_t>>>& autres,
                      std::uint32_t duree = 2) {
    const std::uint32_t c = CreerUnCoursSimple(*Edt, 1, FC_Hebdomadaire, TDH::AnneeEntiere(), duree, Ecole.Matieres[0],
                                               0, GenreProfesseur, professeurs);
    EXPECT_NE(c, 0u);
    // The first list of the order holds what is withdrawn (nothing here), the second what is
    // added. The result is a set of refusal bits, so 0 means everything was accepted.
    for (const auto& [genre, ressources] : autres)
      EXPECT_EQ(ModifierRessourcesUnCours(*Edt, c, genre, {}, ressources, TDH::AnneeEntiere()), 0u);
    return c;
  }
  // Reads the resources back from the relations rather than from the course dialogs' model, and
  // sorts them so that whole vectors can be compared whatever order the relation returns.
  std::vector<std::uint32_t> Ressources(std::uint32_t cours, std::uint8_t genre) const {
    auto r = TRelationCoursRessource::RessourcesDuCoursDeGenreSurDomaine(Base, cours, genre, TDH::AnneeEntiere());
    std::sort(r.begin(), r.end());
    return r;
  }
  static bool Contient(const std::vector<std::uint32_t>& v, std::uint32_t x) {
    return std::find(v.begin(), v.end(), x) != v.end();
  }

  std::filesystem::path Dossier;
  // Declared before Contexte on purpose of lifetime: members are destroyed in reverse order, so
  // the services held through Contexte never outlive the object they point to.
  test::TParentesContenuEssai Parentes;
  TContexteApplication Contexte{&essai::CreerBaseProduitEssai};
  // Base and Edt are plain pointers obtained through Contexte; the fixture never deletes them.
  TNetBase* Base = nullptr;
  essai::TEcoleConstruite Ecole;
  TEmploiDuTemps* Edt = nullptr;
  std::vector<std::uint32_t> ClassesDuGroupe;
};

// The father has no sessions here, so the seven columns come from its teachers alone. The model
// returns all seven, while ColonnesVisibles caps what is shown at once: 7 gives 6.
TEST_F(GrilleCoursComplexeTest, SeptProfesseursDonnentSeptColonnesDontSixVisiblesEnOrdreDeNom) {
  const std::uint32_t pere = Cours(Ecole.Professeurs, {{GenreClasse, {Ecole.Classes[0]}}});
  TPrecisionsCoursComplexe precisions(Contexte, 0, pere, nullptr, TDH::AnneeEntiere());
  precisions.Initialiser();
  // The place 12 is an input that each column has to carry back unchanged, as the loop below
  // checks.
  const auto colonnes = ColonnesGrilleComplexe(Base, precisions, 12);
  ASSERT_EQ(colonnes.size(), 7u);
  EXPECT_EQ(ColonnesVisibles(colonnes.size()), 6);
  std::vector<std::uint32_t> vus;
  for (std::size_t i = 0; i < colonnes.size(); ++i) {
    EXPECT_EQ(colonnes[i].Place, 12u);
    EXPECT_FALSE(colonnes[i].Titre.empty());
    vus.push_back(colonnes[i].Professeur);
    if (i > 0) {
      // The comparison is strict, so two neighbouring columns of equal rank fail as well as two in
      // the wrong order.
      EXPECT_LT(RangRessource(Base, GenreProfesseur, colonnes[i - 1].Professeur),
                RangRessource(Base, GenreProfesseur, colonnes[i].Professeur));
    }
  }
  // Order was checked in the loop, so both lists are sorted here to compare content only: each
  // teacher has exactly one column, with none missing or repeated.
  std::sort(vus.begin(), vus.end());
  std::vector<std::uint32_t> attendus = Ecole.Professeurs;
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(vus, attendus);
}

// Labels are laid out in pairs, label i belonging to column i / 2 and fortnight i % 2. Affichage 0
// or 1 shows that fortnight alone, 2 shows both.
TEST(GrilleCoursComplexeEtiquettes, SixColonnesOuMoinsSelonLesQuinzainesAffichees) {
  struct TCas {
    int Colonnes;
    std::uint8_t Affichage;
    int Visibles, Largeur;
    bool Accentuees;
  };
  // With columns 60 wide, both fortnights share a column at 30 each, so six columns show 12
  // labels; a single fortnight takes the full 60, is accented, and leaves 6. With no column the
  // width of the last case is never compared.
  for (const TCas& c : {TCas{6, 2, 12, 30, false}, TCas{6, 0, 6, 60, true}, TCas{6, 1, 6, 60, true},
                        TCas{3, 2, 6, 30, false}, TCas{0, 2, 0, 30, false}}) {
    const TEtiquettesQuinzaines e = DisposerEtiquettesQuinzaines(c.Colonnes, 60, c.Affichage);
    int visibles = 0, x = 0;
    for (std::size_t i = 0; i < e.size(); ++i) {
      const TEtiquetteQuinzaine& l = e[i];
      const int colonne = static_cast<int>(i / 2), quinzaine = static_cast<int>(i % 2);
      // Checked before the visibility test, so hidden labels must carry the same accent as the
      // visible ones.
      EXPECT_EQ(l.Accentuee, c.Accentuees);
      // A label is hidden when its column is beyond the count or its fortnight is not displayed.
      // With 3 columns and both fortnights, labels 0 to 5 show and those from 6 on are hidden.
      if (colonne >= c.Colonnes || (c.Affichage != 2 && quinzaine != c.Affichage)) {
        EXPECT_FALSE(l.Visible) << c.Colonnes << "/" << int(c.Affichage) << " label " << i;
        continue;
      }
      ASSERT_TRUE(l.Visible) << c.Colonnes << "/" << int(c.Affichage) << " label " << i;
      // Visible labels must touch without gap or overlap, and hidden ones take no room. For six
      // columns and fortnight 1, labels 1, 3 and 5 start at 0, 60 and 120.
      EXPECT_EQ(l.Gauche, x);
      EXPECT_EQ(l.Largeur, c.Largeur);
      x += l.Largeur;
      ++visibles;
    }
    EXPECT_EQ(visibles, c.Visibles);
  }
}

// Replaces the real wording with a letter and the step received, so an expected title shows which
// method was called, for which edge and with which step.
struct TTextesEssai : ITextesLignesGrilleComplexe {
  std::string TexteDuree(std::uint32_t pas) override { return "d" + std::to_string(pas); }
  std::string TexteHeure(std::uint32_t bord, std::uint32_t pas) override {
    return (bord == 0 ? "h" : "f") + std::to_string(pas);
  }
};

TEST(GrilleCoursComplexeTitres, DureesHorsPlaceHeuresDuJourUnaFoisPlace) {
  TTextesEssai t;
  // Titles name the boundaries of the steps, not the steps themselves, so a length of 3 gives four
  // titles, from 0 to 3 inclusive.
  EXPECT_EQ(TitresLignesGrilleComplexe(false, 0, 3, 10, t), (std::vector<std::string>{"d0", "d1", "d2", "d3"}));
  // Placed on the second day's third step (steps of the day from 0): start times, then the end
  // of the last step.
  EXPECT_EQ(TitresLignesGrilleComplexe(true, 12, 3, 10, t), (std::vector<std::string>{"h2", "h3", "h4", "f4"}));
}

TEST(GrilleCoursComplexeCartes, OccupationEtFinDeSemaine) {
  struct TCas {
    std::initializer_list<std::uint32_t> Causes;
    bool Refuse;
  };
  // One occupation cause is enough to refuse, even mixed with a wish. Occupation by a priority
  // course does not refuse, nor do room problems or hard unavailability, which this check leaves
  // aside.
  for (const TCas& c : {TCas{{}, false}, TCas{{DiagOccupe}, true}, TCas{{DiagOccupeVerrouilleSouple}, true},
                        TCas{{DiagOccupeVerrouilleDure, DiagVoeuCours}, true}, TCas{{DiagOccupeCoursPrioritaire}, false},
                        TCas{{DiagProblemeSurSalle, DiagIndisponibiliteDureRessource}, false}})
    EXPECT_EQ(PlaceOccupeeCarte(TypeDiagnostics::De(c.Causes)), c.Refuse) << TypeDiagnostics::De(c.Causes).Bits;
  // A card may end exactly on the limit: 48 + 2 = 50 still fits, 49 + 2 = 51 does not. In 32 bits
  // 0xFFFFFFFF + 2 would come to 1 and seem to fit.
  EXPECT_FALSE(CarteHorsSemaine(48, 2, 50));
  EXPECT_TRUE(CarteHorsSemaine(49, 2, 50));
  EXPECT_TRUE(CarteHorsSemaine(0xFFFFFFFFu, 2, 50));  // no wrap-around
}

TEST(GrilleCoursComplexeCouleurs, DemiCasesSelonLesDiagnostics) {
  struct TCas {
    std::initializer_list<std::uint32_t> Causes, Complementaires;
    TEtatDemiCase Etat;
  };
  using E = TEtatDemiCase;
  // Blocking causes give Grille, milder ones Cyan, and a cause in neither set leaves Pale. The
  // complementary set is read differently: soft teacher unavailability there gives CyanAvecCarre,
  // but DiagOccupe, blocking as a cause, changes nothing.
  for (const TCas& c : {
           TCas{{}, {}, E::Pale},
           TCas{{DiagOccupe}, {}, E::Grille},
           TCas{{DiagJourFerie, DiagVoeuRessource}, {}, E::Grille},        // a blocking cause wins
           TCas{{DiagIndisponibiliteDureRessource}, {}, E::Grille},
           TCas{{DiagSitesIncompatiblesHeureTransition}, {}, E::Grille},  // 37
           TCas{{DiagRepartitionQuinzaine}, {}, E::Cyan},                  // 3
           TCas{{DiagRecreation}, {}, E::Pale},                            // 20: in neither set
           TCas{{DiagPoidsPedagogiquesMatinOuSoir}, {}, E::Cyan},          // 36
           TCas{{DiagAbsenceRessource}, {}, E::Grille},                    // 55
           TCas{{DiagJoursEcourtesGarantis}, {}, E::Cyan},                 // 54
           TCas{{}, {DiagIndisponibiliteSoupleProf}, E::CyanAvecCarre},
           TCas{{}, {DiagOccupe}, E::Pale},
       })
    EXPECT_EQ(EtatDemiCase(TypeDiagnostics::De(c.Causes), TypeDiagnostics::De(c.Complementaires)), c.Etat)
        << TypeDiagnostics::De(c.Causes).Bits << " " << TypeDiagnostics::De(c.Complementaires).Bits;
}

TEST(GrilleCoursComplexeDepots, IssueSelonLaCible) {
  using S = TSourceGlisser;
  using C = TCibleDepot;
  using I = TIssueDepotRessource;
  struct TCas {
    S Source;
    C Cible;
    bool Seance, Meme, Classe;
    I Issue;
  };
  // The same target means different things by source: a card receives an addition from the
  // father's list but a move from a session's list. Seance has to be true for an addition, Meme
  // turns a move into nothing, and Classe decides whether a drop elsewhere removes partitions.
  for (const TCas& c : {
           TCas{S::ListePere, C::ListeOrigine, false, false, true, I::Rien},
           TCas{S::ListePere, C::ListeSeances, true, false, false, I::AjouterASeance},
           TCas{S::ListePere, C::ListeSeances, false, false, false, I::Rien},
           TCas{S::ListePere, C::Carte, true, false, false, I::AjouterAColonneCarte},
           TCas{S::ListePere, C::Ailleurs, false, false, true, I::RetirerPartitions},
           TCas{S::ListePere, C::Ailleurs, false, false, false, I::Rien},
           TCas{S::ListeSeance, C::Carte, true, false, false, I::DeplacerVersSeance},
           TCas{S::ListeSeance, C::Carte, true, true, false, I::Rien},
           TCas{S::ListeSeance, C::Ailleurs, false, false, false, I::DemanderRetrait},
           TCas{S::ListeSeance, C::ListeSeances, true, false, false, I::DemanderRetrait},
           TCas{S::ListeSeance, C::ListeOrigine, false, false, false, I::Rien},
       })
    EXPECT_EQ(IssueDepotRessource(c.Source, c.Cible, c.Seance, c.Meme, c.Classe), c.Issue)
        << int(c.Source) << "/" << int(c.Cible) << "/" << c.Seance << c.Meme << c.Classe;
}

TEST_F(GrilleCoursComplexeTest, UneSeanceRendUneClasseQueSonPereDetientAussi) {
  // The father holds a class and a room; its session holds its teacher and the class (as a
  // distribution puts them). Taking the class off the session is not refused by the component
  // check, and the father keeps it; the component check still refuses the plain order.
  const std::uint32_t classe = Ecole.Classes[0];
  const std::uint32_t pere =
      Cours({Ecole.Professeurs[0], Ecole.Professeurs[1]}, {{GenreClasse, {classe}}, {GenreSalle, {Ecole.Salles[0]}}});
  const std::uint32_t seance = CreerCoursFils(*Edt, pere, PS_SemaineAB, 0, 0);
  ASSERT_NE(seance, 0u);
  ASSERT_EQ(ModifierRessourcesUnCours(*Edt, seance, GenreProfesseur, {}, {Ecole.Professeurs[0]}, TDH::AnneeEntiere()), 0u);
  // ORC_SansComposantes lets the session take a class its father already holds.
  ASSERT_EQ(ModifierRessourcesUnCours(*Edt, seance, GenreClasse, {}, {classe}, TDH::AnneeEntiere(), ORC_SansComposantes),
            0u);
  ASSERT_TRUE(Contient(Ressources(seance, GenreClasse), classe));
  // The result equals this single bit, so no other rule refuses the order, and the next assertion
  // confirms that the refused order changed nothing.
  EXPECT_EQ(ModifierRessourcesUnCours(*Edt, seance, GenreClasse, {classe}, {}, TDH::AnneeEntiere()),
            BitRefus(RRC_ComposanteDuPere));
  ASSERT_TRUE(Contient(Ressources(seance, GenreClasse), classe));
  // Unlike the plain order just refused, this routine succeeds on the same session and class.
  EXPECT_TRUE(RetirerRessourceCours(*Edt, seance, GenreClasse, classe));
  EXPECT_TRUE(Ressources(seance, GenreClasse).empty());
  EXPECT_EQ(Ressources(pere, GenreClasse), (std::vector<std::uint32_t>{classe}));
}

// A father of two teachers holding the group of two classes and a room, with two sessions;
// the first holds the first class of the group.
class SeancesCoursComplexeTest : public GrilleCoursComplexeTest {
 protected:
  void SetUp() override {
    GrilleCoursComplexeTest::SetUp();
    // A fatal failure in the parent SetUp only returns from that call, so it has to be tested
    // here; going on could dereference a null Edt or index an empty class list.
    if (HasFatalFailure()) return;
    // The father receives the group but not its classes directly, which is what makes a lone class
    // refusable in the tests below.
    pere = Cours({Ecole.Professeurs[0], Ecole.Professeurs[1]},
                 {{GenreGroupe, {Ecole.Groupes[0]}}, {GenreSalle, {Ecole.Salles[0]}}});
    seance1 = CreerCoursFils(*Edt, pere, PS_SemaineAB, 0, 0);
    seance2 = CreerCoursFils(*Edt, pere, PS_SemaineAB, 0, 0);
    ASSERT_NE(seance1, 0u);
    ASSERT_NE(seance2, 0u);
    // The session's share of the group, written as a distribution writes it (the component
    // checks of the father's classes left out).
    ASSERT_EQ(ModifierRessourcesUnCours(*Edt, seance1, GenreClasse, {}, {ClassesDuGroupe[0]}, TDH::AnneeEntiere(),
                                        ORC_SansComposantes),
              0u);
    ASSERT_TRUE(Contient(Ressources(seance1, GenreClasse), ClassesDuGroupe[0]));
  }
  // The returned function writes into this fixture, so it must not be kept beyond the test.
  // Messages pile up until a test clears them.
  TMessageGrilleComplexe Noter() {
    return [this](const std::string& t) { Messages.push_back(t); };
  }
  std::uint32_t pere = 0, seance1 = 0, seance2 = 0;
  std::vector<std::string> Messages;
};

TEST_F(SeancesCoursComplexeTest, LaDerniereClasseManquanteDUnGroupeDonneLeGroupe) {
  // Asked before anything is added: the first session already holds the other class, so this one
  // completes the group. The second session holds none, so the answer is 0.
  EXPECT_EQ(GroupeCompleteParRessource(Base, seance1, GenreClasse, ClassesDuGroupe[1], TDH::AnneeEntiere()),
            Ecole.Groupes[0]);
  EXPECT_EQ(GroupeCompleteParRessource(Base, seance2, GenreClasse, ClassesDuGroupe[1], TDH::AnneeEntiere()), 0u);
  EXPECT_TRUE(AjouterRessourceSeance(*Edt, seance1, GenreClasse, ClassesDuGroupe[1], Noter()));
  EXPECT_TRUE(Messages.empty());
  EXPECT_TRUE(Contient(Ressources(seance1, GenreGroupe), Ecole.Groupes[0]));
  // A class that completes no group of the father, which holds it only through the group, is
  // refused with its message.
  EXPECT_FALSE(AjouterRessourceSeance(*Edt, seance2, GenreClasse, ClassesDuGroupe[1], Noter()));
  // Exactly one message is expected, which also shows that the successful addition above stayed
  // silent.
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], TraduireOuCle("FicCrsCoManipulerViaGroupe"));
  EXPECT_TRUE(Ressources(seance2, GenreClasse).empty());
  EXPECT_TRUE(Ressources(seance2, GenreGroupe).empty());
}

TEST_F(SeancesCoursComplexeTest, UneRessourceDejaDansLaSeanceEstRefuseeAvecSonMessage) {
  struct TCas {
    std::uint8_t Genre;
    std::uint32_t Ressource;
    const char* Cle;
  };
  // The room is put into the session beforehand so that the second case meets a real duplicate;
  // the class of the first case is there from SetUp.
  ASSERT_EQ(ModifierRessourcesUnCours(*Edt, seance1, GenreSalle, {}, {Ecole.Salles[0]}, TDH::AnneeEntiere()), 0u);
  // Both kinds are refused, but a class has its own message key while a room gets the general one.
  for (const TCas& c : {TCas{GenreClasse, ClassesDuGroupe[0], "FicCrsCoClasseEstdejaDansCours"},
                        TCas{GenreSalle, Ecole.Salles[0], "FicCrsCoEstdejaDansCours"}}) {
    Messages.clear();
    // Comparing with this copy shows that the refusal neither adds a second entry nor drops the
    // one in place.
    const auto avant = Ressources(seance1, c.Genre);
    EXPECT_FALSE(AjouterRessourceSeance(*Edt, seance1, c.Genre, c.Ressource, Noter()));
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0], TraduireOuCle(c.Cle));
    EXPECT_EQ(Ressources(seance1, c.Genre), avant);
  }
}

TEST_F(SeancesCoursComplexeTest, UnDeplacementRefuseLaisseLaRessourceASaSeance) {
  // The class alone cannot join the second session without its group: the move is refused
  // and the first session keeps it.
  EXPECT_FALSE(DeplacerRessourceSeance(*Edt, seance1, seance2, GenreClasse, ClassesDuGroupe[0], Noter()));
  EXPECT_TRUE(Contient(Ressources(seance1, GenreClasse), ClassesDuGroupe[0]));
  EXPECT_TRUE(Ressources(seance2, GenreClasse).empty());
  // The room moves.
  ASSERT_TRUE(AjouterRessourceSeance(*Edt, seance1, GenreSalle, Ecole.Salles[0], Noter()));
  // Drops whatever the refused move reported, so that the empty list checked below speaks for the
  // room's move only.
  Messages.clear();
  // A successful move has two halves, checked separately: the room has left the first session and
  // is the only one in the second.
  EXPECT_TRUE(DeplacerRessourceSeance(*Edt, seance1, seance2, GenreSalle, Ecole.Salles[0], Noter()));
  EXPECT_TRUE(Messages.empty());
  EXPECT_TRUE(Ressources(seance1, GenreSalle).empty());
  EXPECT_EQ(Ressources(seance2, GenreSalle), (std::vector<std::uint32_t>{Ecole.Salles[0]}));
}

}  // namespace
