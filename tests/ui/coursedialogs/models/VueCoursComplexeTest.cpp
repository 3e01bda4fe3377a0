// The complex course view's rules without a window: visible teachers, session buttons, the lock
// with its arrangements rule, the print options, the alternation items, the day-and-time label,
// the emptying of sessions, the session's alternation and weighting carried to the father, and
// the resources chosen for a session, on a small school built through the orders.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/courses/Cours.h"
#include "model/reference/year/Alternances.h"
#include "model/establishment/OccupationRessources.h"
#include "ui/coursedialogs/models/ChoixCoursComplexe.h"
#include "ui/coursedialogs/models/EcoleCoursComplexe.h"
#include "ui/coursedialogs/models/VueCoursComplexe.h"

namespace brevanor {
namespace {

TEST(VueCoursComplexeRegles, VisibleTeachersOfferOneToSixKeepingAStillOfferedChoice) {
  struct Cas {
    std::size_t profs;
    int precedent, items, choix;
  };
  for (const Cas& c : {Cas{0, 0, 0, 0}, Cas{3, 0, 3, 3}, Cas{7, 0, 6, 6}, Cas{8, 2, 6, 2}, Cas{3, 5, 3, 3}}) {
    const TChoixProfesseursVisibles r = ChoixProfesseursVisibles(c.profs, c.precedent);
    EXPECT_EQ(r.Items, c.items) << c.profs << " " << c.precedent;
    EXPECT_EQ(r.Choix, c.choix) << c.profs << " " << c.precedent;
  }
}

TEST(VueCoursComplexeRegles, SessionButtonsFollowThePlacementProposal) {
  EXPECT_FALSE(BoutonsSeance(nullptr).Dupliquer || BoutonsSeance(nullptr).Vider || BoutonsSeance(nullptr).Supprimer);
  TPropositionPlaceFils p;
  p.Debut = 0;
  p.ReglagesPropres = true;
  TBoutonsSeance b = BoutonsSeance(&p);
  EXPECT_TRUE(b.Dupliquer && b.Vider && !b.Supprimer);
  p.Debut.reset();
  p.ReglagesPropres = false;
  p.PlusieursProfesseurs = true;
  b = BoutonsSeance(&p);
  EXPECT_TRUE(!b.Dupliquer && !b.Vider && b.Supprimer);
}

TEST(VueCoursComplexeRegles, LockRuleTicksAgainWhenTheArrangementsRequireIt) {
  struct Cas {
    bool coche, automatique, depasse, demande, clic;
    bool cocheApres, automatiqueApres, message;
  };
  const Cas cas[] = {
      // the user unticks over 120 arrangements: ticked again with the message
      {true, false, true, false, true, true, false, true},
      // a refresh over 120 on an unticked box: ticked without message, remembered as automatic
      {false, false, true, false, false, true, true, false},
      // a refresh on a box the user ticked: ticked, not automatic
      {true, false, true, true, false, true, false, false},
      // the count falls back: the automatic tick goes
      {true, true, false, true, false, false, false, false},
      // under 120 the user's choice holds
      {true, false, false, false, true, false, false, false},
      {false, false, false, true, true, true, false, false},
  };
  for (const Cas& c : cas) {
    const TIssueVerrouSeances r = RegleVerrouSeances({c.coche, c.automatique}, c.depasse, c.demande, c.clic);
    EXPECT_EQ(r.Etat.Coche, c.cocheApres) << c.coche << c.automatique << c.depasse << c.demande << c.clic;
    EXPECT_EQ(r.Etat.Automatique, c.automatiqueApres) << c.coche << c.automatique << c.depasse << c.demande;
    EXPECT_EQ(r.Message, c.message) << c.coche << c.automatique << c.depasse << c.demande << c.clic;
  }
}

TEST(VueCoursComplexeRegles, ClassPrintOptionsShowAndStoreTheBits) {
  struct Cas {
    std::uint8_t valeur;
    bool possible;
    bool panneau, radios, coche;
    TNomImpressionClasses nom;
    std::uint8_t montree;
  };
  using N = TNomImpressionClasses;
  for (const Cas& c : {Cas{1, true, true, true, true, N::Aucun, 1}, Cas{3, true, true, true, true, N::Groupes, 3},
                       Cas{5, true, true, true, true, N::Parties, 5}, Cas{4, true, true, false, false, N::Parties, 4},
                       Cas{3, false, false, false, false, N::Groupes, 2}}) {
    const TAffichageImpressionClasses a = AffichageImpressionClasses(c.valeur, c.possible);
    EXPECT_EQ(a.PanneauActif, c.panneau) << int(c.valeur) << c.possible;
    EXPECT_EQ(a.RadiosActifs, c.radios) << int(c.valeur) << c.possible;
    EXPECT_EQ(a.Coche, c.coche) << int(c.valeur) << c.possible;
    EXPECT_EQ(a.Nom, c.nom) << int(c.valeur) << c.possible;
    EXPECT_EQ(a.Valeur, c.montree) << int(c.valeur) << c.possible;
  }
  EXPECT_EQ(ImpressionClassesApresCase(4, true), 5);
  EXPECT_EQ(ImpressionClassesApresCase(5, false), 4);
  EXPECT_EQ(ImpressionClassesApresNom(3, N::Parties), 5);
  EXPECT_EQ(ImpressionClassesApresNom(5, N::Groupes), 3);
  EXPECT_EQ(ImpressionClassesApresNom(6, N::Aucun), 0);
}

TEST(VueCoursComplexeRegles, EmptyAlternationGetsAnItemWithItsComputedWeekCount) {
  const std::vector<TAlternanceOfferte> a = {{"S", 36, 1}, {"", 0, 2}, {"Q1", 18, 3}};
  TItemsAlternance r = ItemsAlternance(a, 36, 3, 2, 35, PS_SemaineAB);
  EXPECT_EQ(r.Items, (std::vector<std::string>{"S (36/36)", "Q1 (18/36)"}));
  EXPECT_EQ(r.Choix, 1);
  // On the empty alternation: a last item, selected; halved and rounded up off week kind 2.
  r = ItemsAlternance(a, 36, 2, 2, 35, PS_SemaineAB);
  ASSERT_EQ(r.Items.size(), 3u);
  EXPECT_EQ(r.Items.back(), "35");
  EXPECT_EQ(r.Choix, 2);
  EXPECT_EQ(r.Numeros.back(), 2u);
  r = ItemsAlternance(a, 36, 2, 2, 35, PS_SemaineA);
  EXPECT_EQ(r.Items.back(), "18");
}

class VueCoursComplexeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(E.Construire(::testing::UnitTest::GetInstance()->current_test_info()->name())) << E.Erreur;
  }
  void TearDown() override { E.Liberer(); }
  EcoleCoursComplexe E;
};

// The precision rows' alternation chooser: the empty alternation first as an empty item, then
// the named ones as in the session's combo; the current one chosen, the empty one otherwise.
TEST_F(VueCoursComplexeTest, TheAlternationChooserStartsWithTheEmptyAlternation) {
  const std::uint32_t vide = TAlternance::NumeroVide(E.base);
  ASSERT_NE(vide, 0u);
  const TItemsAlternance tout = ItemsChoixAlternance(E.base, 0);
  ASSERT_GT(tout.Items.size(), 2u);
  EXPECT_EQ(tout.Items[0], "");
  EXPECT_EQ(tout.Numeros[0], vide);
  EXPECT_EQ(tout.Choix, 0);
  EXPECT_EQ(std::count(tout.Numeros.begin(), tout.Numeros.end(), vide), 1);
  for (std::size_t i = 1; i < tout.Items.size(); ++i) {
    const std::string code = TAlternance::Code(E.base, tout.Numeros[i]);
    EXPECT_EQ(tout.Items[i].rfind(code + " (", 0), 0u) << tout.Items[i];
  }
  EXPECT_EQ(ItemsChoixAlternance(E.base, tout.Numeros[2]).Choix, 2);
  EXPECT_EQ(ItemsChoixAlternance(E.base, vide).Choix, 0);
}

TEST_F(VueCoursComplexeTest, EmptyingWithOnlyRoomsLeavesPartsSubjectAndTeachers) {
  const std::uint32_t s = E.Seances[0];
  ASSERT_TRUE(E.A(s, GenreSalle, E.ecole.Salles[0]));
  ASSERT_TRUE(E.A(s, GenrePartieDeClasse, E.G[0]));
  ASSERT_TRUE(ModifierMatiereUnCours(*E.edt, s, E.ecole.Matieres.at(1), 0) == 0);
  EXPECT_TRUE(ViderSeances(E.contexte, 0, *E.edt, E.Pere, s, ViderSalles));
  EXPECT_FALSE(E.A(s, GenreSalle, E.ecole.Salles[0]));
  EXPECT_TRUE(E.A(s, GenrePartieDeClasse, E.G[0]));
  EXPECT_TRUE(E.A(s, GenreProfesseur, E.ecole.Professeurs.at(1)));
  EXPECT_EQ(TCours::GetMatiere(E.base, s), E.ecole.Matieres.at(1));
  // The other session is untouched.
  EXPECT_TRUE(E.A(E.Seances[1], GenreSalle, E.ecole.Salles[2]));
}

TEST_F(VueCoursComplexeTest, EmptyingAllSessionsOfClassesAndSubjects) {
  ASSERT_TRUE(ModifierMatiereUnCours(*E.edt, E.Seances[1], E.ecole.Matieres.at(1), 0) == 0);
  EXPECT_TRUE(ViderSeances(E.contexte, 0, *E.edt, E.Pere, 0, ViderClassesParties | ViderMatieres));
  EXPECT_FALSE(E.A(E.Seances[0], GenrePartieDeClasse, E.G[0]));
  EXPECT_FALSE(E.A(E.Seances[1], GenrePartieDeClasse, E.L[1]));
  EXPECT_TRUE(E.A(E.Seances[0], GenreSalle, E.ecole.Salles[0]));
  EXPECT_TRUE(E.A(E.Seances[1], GenreProfesseur, E.ecole.Professeurs.at(2)));
  EXPECT_EQ(TCours::GetMatiere(E.base, E.Seances[1]), TCours::GetMatiere(E.base, E.Pere));
}

TEST_F(VueCoursComplexeTest, UntickingTheLockOverManyArrangementsTicksItAgainWithTheMessage) {
  // A father of eight steps with three one-step sessions: 8 x 8 x 8 arrangements.
  const std::uint32_t prof[] = {E.ecole.Professeurs.at(0)};
  const std::uint32_t pere = CreerUnCoursSimple(*E.edt, 1, FC_Hebdomadaire, TypeDomaineHebdomadaire::AnneeEntiere(),
                                                8, E.ecole.Matieres.at(0), 0, GenreProfesseur, prof);
  ASSERT_NE(pere, 0u);
  for (int i = 0; i < 3; ++i) ASSERT_NE(CreerCoursFils(*E.edt, pere, PS_SemaineAB, 1, 0), 0u);
  ASSERT_FALSE(AncrageCoursPere(*E.edt, pere, true).size() > 0);
  std::vector<std::string> messages;
  const auto message = [&](const std::string& cle) { messages.push_back(cle); };
  TEtatVerrouSeances etat{true, false};
  AppliquerVerrouSeances(E.contexte, 0, *E.edt, pere, etat, false, true, message);
  EXPECT_TRUE(etat.Coche);
  EXPECT_EQ(messages, (std::vector<std::string>{"FicCrsCoLeNombreDAgencements"}));
  EXPECT_EQ(TCours::GetCoursFilsVolatiles(E.base, pere), 0);
  // The small father's two sessions release freely.
  messages.clear();
  TEtatVerrouSeances petit{false, false};
  ASSERT_FALSE(AncrageCoursPere(*E.edt, E.Pere, true).size() > 0);
  AppliquerVerrouSeances(E.contexte, 0, *E.edt, E.Pere, petit, false, true, message);
  EXPECT_FALSE(petit.Coche);
  EXPECT_TRUE(messages.empty());
  EXPECT_NE(TCours::GetCoursFilsVolatiles(E.base, E.Pere), 0);
}

TEST_F(VueCoursComplexeTest, LinesCarryTitlesWithSummedCountsAndTheGroupThroughWhichAClassTakesPart) {
  const auto via = [&](std::uint8_t genre, std::uint32_t r) {
    std::uint32_t g = 0;
    return RessourceViaGroupe(E.base, genre, r, E.Pere, TypeDomaineHebdomadaire::AnneeEntiere(), &g) ? g : 0u;
  };
  const std::vector<TLigneVueCoursComplexe> l = LignesVueCoursComplexe(E.Fiche, TListeVueCoursComplexe::Pere, 0, via);
  std::uint32_t titres = 0, salles = 0, somme = 0, titreSalles = 0;
  bool classeDirecte = false;
  for (const TLigneVueCoursComplexe& x : l) {
    if (x.Genre == TGenreLigneVue::Titre) {
      EXPECT_EQ(x.Liste, titres++);
      if (x.Liste == ListeFicheSalles) titreSalles = x.Nombre;
      continue;
    }
    if (x.Liste == ListeFicheSalles) ++salles, somme += x.Nombre;
    if (x.Liste == ListeFicheClasses && x.Ressource == E.Classe) classeDirecte = x.GroupeVia == 0;
    if (x.Liste == ListeFicheClasses && x.Ressource == E.ClasseGroupe) EXPECT_EQ(x.GroupeVia, E.Groupe);
  }
  EXPECT_EQ(titres, NombreListesFicheCours);
  EXPECT_EQ(salles, 3u);
  EXPECT_EQ(titreSalles, somme);
  EXPECT_TRUE(classeDirecte);
}

// Texts of a grid of 8 steps a day, "h<step>" as start times and "f<step>" as end times.
struct TTextesEssai : ITextesJourEtHeure {
  std::string TexteDuree(std::uint32_t pas) override { return std::to_string(pas) + "p"; }
  std::string TexteHeure(std::uint32_t bord, std::uint32_t pas) override {
    return (bord == 0 ? "h" : "f") + std::to_string(pas);
  }
  std::string NomJourOuvert(std::uint32_t jour) override { return "J" + std::to_string(jour); }
  std::string Traduire(std::string_view cle) override { return "<" + std::string(cle) + ">"; }
};

TEST(VueCoursComplexeRegles, DayAndTimeLabelOfTheFather) {
  TTextesEssai t;
  struct Cas {
    bool place;
    std::uint32_t placePere, duree;
    const char* texte;
  };
  for (const Cas& c : {Cas{false, 0, 3, "<FicCrsCoCoursNonPlaceDe> 3p"},
                       Cas{true, 2, 2, "<FicCrsCoLe> J0 <FicCrsCode> h2 <FicCrsCoa> h4"},
                       // ending the day: the last step's end
                       Cas{true, 8 + 5, 3, "<FicCrsCoLe> J1 <FicCrsCode> h5 <FicCrsCoa> f7"},
                       // past the sixth open day: the sixth
                       Cas{true, 8 * 7 + 1, 1, "<FicCrsCoLe> J5 <FicCrsCode> h1 <FicCrsCoa> h2"}})
    EXPECT_EQ(TexteJourEtHeure(c.place, c.placePere, c.duree, 8, t), c.texte) << c.placePere;
  EXPECT_EQ(ImageVerrouPere(EC_Impose), "VerrouRouge");
  EXPECT_EQ(ImageVerrouPere(EC_ToujoursPose), "VerrouVert");
  EXPECT_EQ(ImageVerrouPere(EC_Pose), "");
}

class VueCoursComplexeSeanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(E.Construire(::testing::UnitTest::GetInstance()->current_test_info()->name())) << E.Erreur;
  }
  void TearDown() override { E.Liberer(); }
  std::uint32_t RelationPere(std::uint32_t seance) { return RelationProfesseurPere(E.base, E.Pere, seance); }
  EcoleCoursComplexe E;
};

TEST_F(VueCoursComplexeSeanceTest, AlternationAndWeightingOfASessionGoToItsTeachersRelationInTheFather) {
  const std::uint32_t s = E.Seances[0];
  const std::uint32_t relation = RelationPere(s);
  ASSERT_NE(relation, 0u);
  EXPECT_EQ(TRelationCoursRessource::GetNumeroRessource(E.base, relation), E.ecole.Professeurs.at(1));
  // Another alternation than the session's (and the relation's).
  const TItemsAlternance alternances = ItemsAlternanceSeance(E.contexte, 0, s);
  std::uint32_t autre = 0;
  for (const std::uint32_t a : alternances.Numeros)
    if (a != TCours::GetAlternance(E.base, s) && a != TRelationCoursRessource::GetNumeroAlternance(E.base, relation))
      autre = a;
  ASSERT_NE(autre, 0u);
  EXPECT_TRUE(ModifierAlternanceSeance(E.contexte, 0, *E.edt, E.Pere, s, autre));
  EXPECT_EQ(TCours::GetAlternance(E.base, s), autre);
  EXPECT_EQ(TRelationCoursRessource::GetNumeroAlternance(E.base, relation), autre);
  // The other teacher's relation keeps its own.
  EXPECT_NE(TRelationCoursRessource::GetNumeroAlternance(E.base, RelationPere(E.Seances[1])), autre);

  const TItemsPonderation ponderations = ItemsPonderationSeance(E.base, s);
  ASSERT_FALSE(ponderations.Items.empty());
  std::uint32_t ponderation = 0;
  for (const std::uint32_t p : ponderations.Numeros)
    if (p != TCours::GetPonderation(E.base, s)) ponderation = p;
  ASSERT_NE(ponderation, 0u);
  EXPECT_TRUE(ModifierPonderationSeance(E.contexte, 0, *E.edt, E.Pere, s, ponderation));
  EXPECT_EQ(TCours::GetPonderation(E.base, s), ponderation);
  EXPECT_EQ(TRelationCoursRessource::GetNumeroPonderation(E.base, relation), ponderation);
  EXPECT_EQ(ItemsPonderationSeance(E.base, s).Numeros.at(static_cast<std::size_t>(ItemsPonderationSeance(E.base, s).Choix)),
            ponderation);
}

TEST_F(VueCoursComplexeSeanceTest, ChosenResourcesAreRefusedThroughAGroupOrAddedAndReplaced) {
  // The group's class takes part only through the group; the direct class and the rooms may join.
  EXPECT_EQ(RefusAjoutRessourceSeance(E.base, E.Pere, GenreClasse, E.ClasseGroupe), "FicCrsCoManipulerViaGroupe");
  EXPECT_EQ(RefusAjoutRessourceSeance(E.base, E.Pere, GenreClasse, E.Classe), "");
  EXPECT_EQ(RefusAjoutRessourceSeance(E.base, E.Pere, GenreSalle, E.ecole.Salles[1]), "");
  EXPECT_EQ(QuestionAjoutRessourceSeance(false).second, "FicCrsCoAjouterRessourceSelectionnee");
  EXPECT_EQ(QuestionAjoutRessourceSeance(true).second, "FicCrsCoremplacerRessourceSelection");
  const std::uint32_t s = E.Seances[0];
  // Replacing the session's room by another of the father.
  EXPECT_TRUE(AjouterRessourceChoisie(E.contexte, 0, *E.edt, s, GenreSalle, E.ecole.Salles[0], E.ecole.Salles[1]));
  EXPECT_FALSE(E.A(s, GenreSalle, E.ecole.Salles[0]));
  EXPECT_TRUE(E.A(s, GenreSalle, E.ecole.Salles[1]));
  // Adding (nothing replaced) keeps what the session had.
  EXPECT_TRUE(AjouterRessourceChoisie(E.contexte, 0, *E.edt, s, GenreSalle, 0, E.ecole.Salles[0]));
  EXPECT_TRUE(E.A(s, GenreSalle, E.ecole.Salles[0]));
  EXPECT_TRUE(E.A(s, GenreSalle, E.ecole.Salles[1]));
}

}  // namespace
}  // namespace brevanor
