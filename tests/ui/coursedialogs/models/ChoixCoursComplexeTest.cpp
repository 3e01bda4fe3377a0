// The partition and resource choosers of the complex course view on a small school built
// through the orders: the parts offered in the father list, the partition window's lines,
// their sort keys and choices, the removal of a partition from every session with its
// question, and the rooms a session can still take.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "model/courses/Classes.h"
#include "model/courses/Ressources.h"
#include "model/reference/classparts/RelationGroupeComposante.h"
#include "model/timetable/OrdresRessourcesCours.h"
#include "ui/coursedialogs/models/ChoixCoursComplexe.h"
#include "ui/coursedialogs/models/EcoleCoursComplexe.h"

namespace brevanor {
namespace {

// The window's side of a removal, scripted.
struct TActionsChoixEssai : IActionsPartitionsCoursComplexe {
  std::vector<bool> Reponses;
  std::vector<std::string> Questions;
  std::vector<std::pair<std::uint32_t, bool>> Suspensions;
  int Notifications = 0;
  bool Confirmer(std::string_view texte, std::string_view titre) override {
    Questions.emplace_back(std::string(texte) + "|" + std::string(titre));
    const bool r = Reponses.empty() || Reponses.front();
    if (!Reponses.empty()) Reponses.erase(Reponses.begin());
    return r;
  }
  void SuspendreCoursDansGrilles(std::uint32_t cours, bool reprendre) override {
    Suspensions.emplace_back(cours, reprendre);
  }
  void NotifierModification() override { ++Notifications; }
};

class ChoixCoursComplexeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(E.Construire(::testing::UnitTest::GetInstance()->current_test_info()->name())) << E.Erreur;
    P.Classes = ClassesAPartitions(E.base, E.Fiche, E.Pere);
    RemplirPartiesPere(E.base, E.Fiche, E.Pere, P);
  }
  void TearDown() override { E.Liberer(); }
  TRemplacementPartition Remplacement() { return {E.base, E.edt, &E.Fiche, E.Pere, &P, &Actions}; }
  std::set<std::uint32_t> Parties(std::initializer_list<std::vector<std::uint32_t>> l) {
    std::set<std::uint32_t> r;
    for (const auto& v : l) r.insert(v.begin(), v.end());
    return r;
  }
  std::set<std::uint32_t> PartiesFiche() {
    const auto v = E.PartiesFiche();
    return {v.begin(), v.end()};
  }

  EcoleCoursComplexe E;
  TPartitionsCoursComplexe P;
  TActionsChoixEssai Actions;
};

TEST_F(ChoixCoursComplexeTest, TheFatherOffersTheGeneratedPartitionsNotUsedElsewhereAfterItsOwnParts) {
  // "Groupes" is offered (G2 after the father's own G1 and L2); "Langues" (L1 in another
  // course), the hand-made halves and the group class's "Options" are not.
  EXPECT_EQ(P.Affichees, (std::vector<std::uint32_t>{E.Groupes}));
  EXPECT_EQ(E.PartiesFiche(), (std::vector<std::uint32_t>{E.G[0], E.L[1], E.G[1]}));
  EXPECT_TRUE(P.Choisies.empty());
  EXPECT_EQ(P.Automatiques(), (std::vector<std::uint32_t>{E.Groupes}));
  EXPECT_TRUE(PartitionUtiliseeAilleurs(E.base, E.Langues, E.Pere));
  EXPECT_FALSE(PartitionUtiliseeAilleurs(E.base, E.Groupes, E.Pere));
  // Filled again: the same entries, none repeated.
  RemplirPartiesPere(E.base, E.Fiche, E.Pere, P);
  EXPECT_EQ(E.PartiesFiche(), (std::vector<std::uint32_t>{E.G[0], E.L[1], E.G[1]}));

  // Once the other course leaves L1, "Langues" is offered too.
  const std::uint32_t autre[] = {E.Autre};
  ASSERT_FALSE(essai::detail::ecoleOrdresRefus(ModifierRessourcesCours(
      *E.edt, autre, GenrePartieDeClasse, {E.L[0]}, {}, TypeDomaineHebdomadaire::AnneeEntiere())));
  RemplirPartiesPere(E.base, E.Fiche, E.Pere, P);
  EXPECT_EQ(P.Affichees, (std::vector<std::uint32_t>{E.Groupes, E.Langues}));
  EXPECT_EQ(E.PartiesFiche(), (std::vector<std::uint32_t>{E.G[0], E.L[1], E.G[1], E.L[0]}));
}

TEST_F(ChoixCoursComplexeTest, OnlyClassesTakingPartDirectlyGivePartitionClasses) {
  EXPECT_EQ(P.Classes, (std::vector<std::uint32_t>{E.Classe}));
  EXPECT_TRUE(P.ChoixPossible());
  EXPECT_TRUE(RessourceViaGroupe(E.base, GenreClasse, E.ClasseGroupe, E.Pere, TypeDomaineHebdomadaire::AnneeEntiere()));
  EXPECT_FALSE(RessourceViaGroupe(E.base, GenreClasse, E.Classe, E.Pere, TypeDomaineHebdomadaire::AnneeEntiere()));
  // A course whose classes come only through its group: "Choisir partition" disabled, and the
  // group's class partitions are not offered.
  const std::uint32_t prof[] = {E.ecole.Professeurs.at(3)};
  const std::uint32_t pere = CreerUnCoursSimple(*E.edt, 1, FC_Hebdomadaire, TypeDomaineHebdomadaire::AnneeEntiere(), 1,
                                                E.ecole.Matieres.at(0), 0, GenreProfesseur, prof);
  ASSERT_NE(pere, 0u);
  ASSERT_TRUE(E.Ajouter(pere, GenreGroupe, {E.Groupe}));
  TypeFicheCours fiche;
  InitialiserTypeFicheCours(E.Dialogues, fiche);
  AjouterCoursFicheCours(E.Dialogues, pere, false, fiche, TypeDomaineHebdomadaire::AnneeEntiere());
  std::uint32_t groupe = 0;
  EXPECT_TRUE(RessourceViaGroupe(E.base, GenreClasse, E.ClasseGroupe, pere, TypeDomaineHebdomadaire::AnneeEntiere(),
                                 &groupe));
  EXPECT_EQ(groupe, E.Groupe);
  TPartitionsCoursComplexe p;
  p.Classes = ClassesAPartitions(E.base, fiche, pere);
  RemplirPartiesPere(E.base, fiche, pere, p);
  EXPECT_FALSE(p.ChoixPossible());
  EXPECT_TRUE(p.Affichees.empty());
}

TEST_F(ChoixCoursComplexeTest, ThePartitionWindowListsTheOtherPartitionsUnderTheirClassAndChoosesThem) {
  TSelecPartition s(E.base, P.Classes, P.Choisies, P.Automatiques());
  std::vector<std::pair<int, int>> etats;
  ASSERT_EQ(s.Remplir(etats), 7u);
  const auto& l = s.Lignes();
  const std::string demi = TPartition::GetNom(E.base, E.Demi);
  const struct {
    std::uint8_t Genre;
    std::string Texte;
    bool Selectionnable;
  } attendues[] = {
      {TSelecPartition::LigneClasse, TAccesClasses::GetNom(E.base, E.Classe), false},
      {TSelecPartition::LignePartition, "   " + demi, true},
      {TSelecPartition::LignePartie, "      <" + TAccesPartiesDeClasse::GetNomFormate(E.base, TPartition::PartiesDePartition(E.base, E.Demi)[0], 0) + ">", false},
      {TSelecPartition::LignePartie, "      <" + TAccesPartiesDeClasse::GetNomFormate(E.base, TPartition::PartiesDePartition(E.base, E.Demi)[1], 0) + ">", false},
      {TSelecPartition::LignePartition, "   Langues", true},
      {TSelecPartition::LignePartie, "      <L1>", false},
      {TSelecPartition::LignePartie, "      <L2>", false},
  };
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(l[i].Genre, attendues[i].Genre);
    EXPECT_EQ(s.Texte(i), attendues[i].Texte);
    EXPECT_EQ(s.EstSelectionnable(i), attendues[i].Selectionnable);
    EXPECT_FALSE(s.EstChoisi(i));
  }
  EXPECT_EQ(s.Texte(-1), "Nom");
  // A tick follows its partition through a rebuild; a heading or a part changes nothing.
  etats = {{4, 1}, {0, 1}};
  EXPECT_EQ(s.Remplir(etats), 7u);
  EXPECT_EQ(etats, (std::vector<std::pair<int, int>>{{4, 1}}));
  EXPECT_FALSE(s.AppliquerChoix({{0, 1}, {5, 1}}));
  EXPECT_TRUE(s.AppliquerChoix({{4, 1}}));
  EXPECT_EQ(P.Choisies, (std::vector<std::uint32_t>{E.Langues}));
  EXPECT_TRUE(s.EstChoisi(4));

  // The chosen partition, used elsewhere, is now shown with its parts.
  RemplirPartiesPere(E.base, E.Fiche, E.Pere, P);
  std::vector<std::uint32_t> attendu{E.Groupes, E.Langues};
  std::sort(attendu.begin(), attendu.end());
  EXPECT_EQ(P.Affichees, attendu);
  EXPECT_EQ(PartiesFiche(), Parties({E.G, E.L}));
  EXPECT_TRUE(s.AppliquerChoix({{4, 0}}));
  RemplirPartiesPere(E.base, E.Fiche, E.Pere, P);
  EXPECT_EQ(P.Affichees, (std::vector<std::uint32_t>{E.Groupes}));
  EXPECT_EQ(E.PartiesFiche(), (std::vector<std::uint32_t>{E.G[0], E.L[1], E.G[1]}));
}

// The lines' sort keys rank each article by its position in its table's name index, not
// among the lines shown: class x 100000000 + partition x 100000 + part.
TEST_F(ChoixCoursComplexeTest, ThePartitionWindowKeysAreThePositionsInTheNameIndexes) {
  TSelecPartition s(E.base, P.Classes, P.Choisies, P.Automatiques());
  std::vector<std::pair<int, int>> etats;
  ASSERT_EQ(s.Remplir(etats), 7u);
  std::map<std::uint32_t, std::uint64_t> rangsPartitions;
  std::uint64_t rang = 0;
  (void)TPartition::PourChaque(E.base, 3, [&](std::uint32_t p) {
    rangsPartitions[p] = ++rang;
    return false;
  });
  const std::uint64_t classe = RangRessource(E.base, GenreClasse, E.Classe) * 100000000u;
  const auto partition = [&](std::uint32_t p) { return classe + rangsPartitions.at(p) * 100000u; };
  const auto partie = [&](std::uint32_t partitionDe, std::uint32_t p) {
    return partition(partitionDe) + RangRessource(E.base, GenrePartieDeClasse, p);
  };
  const auto& l = s.Lignes();
  const std::uint64_t attendues[] = {classe,
                                     partition(E.Demi),
                                     partie(E.Demi, TPartition::PartiesDePartition(E.base, E.Demi)[0]),
                                     partie(E.Demi, TPartition::PartiesDePartition(E.base, E.Demi)[1]),
                                     partition(E.Langues),
                                     partie(E.Langues, E.L[0]),
                                     partie(E.Langues, E.L[1])};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(l[static_cast<std::size_t>(i)].Cle, attendues[i]) << i;
  // The other partitions and parts of the base come before them in their indexes.
  EXPECT_GT(RangRessource(E.base, GenrePartieDeClasse, E.L[0]), 2u);
}

TEST_F(ChoixCoursComplexeTest, EachRemovalAsksItsQuestion) {
  const struct {
    std::uint32_t Partition;
    bool Classe;
    const char* Cle;
  } cas[] = {
      {E.Groupes, false, "FicVisuCoursComplexeSupprimerPartitionNouvelle"},
      {E.Langues, false, "FicVisuCoursComplexeSupprimerPartitionUtiliseesAilleurs"},
      {E.AutreDuGroupe, false, "FicVisuCoursComplexeSupprimerPartitionUtiliseesAilleurs"},  // class not in the father
      {E.Groupes, true, "FicVisuCoursComplexeSupprimerClasse"},
  };
  for (const auto& c : cas) {
    const auto [texte, titre] = QuestionRetraitPartition(E.base, c.Partition, E.Pere, c.Classe);
    EXPECT_EQ(std::string(texte), c.Cle);
    EXPECT_EQ(titre, std::string(c.Cle) + "Titre");
  }
}

TEST_F(ChoixCoursComplexeTest, RemovingAPartitionTakesItsPartsOffItsSessions) {
  // No: nothing changes.
  Actions.Reponses = {false};
  EXPECT_FALSE(RetirerLigneDeLaListePere(Remplacement(), GenrePartieDeClasse, E.G[1]));
  EXPECT_TRUE(E.A(E.Seances[0], GenrePartieDeClasse, E.G[0]));
  EXPECT_EQ(P.Affichees, (std::vector<std::uint32_t>{E.Groupes}));
  EXPECT_EQ(Actions.Notifications, 0);

  EXPECT_TRUE(RetirerLigneDeLaListePere(Remplacement(), GenrePartieDeClasse, E.G[1]));
  ASSERT_EQ(Actions.Questions.size(), 2u);
  EXPECT_EQ(Actions.Questions[1],
            "FicVisuCoursComplexeSupprimerPartitionNouvelle|FicVisuCoursComplexeSupprimerPartitionNouvelleTitre");
  EXPECT_FALSE(E.A(E.Seances[0], GenrePartieDeClasse, E.G[0]));
  EXPECT_TRUE(P.Affichees.empty());
  EXPECT_EQ(E.PartiesFiche(), (std::vector<std::uint32_t>{E.L[1]}));
  EXPECT_EQ(Actions.Notifications, 1);
  // The session holding a part was suspended, then put back; the other was not touched.
  EXPECT_EQ(Actions.Suspensions,
            (std::vector<std::pair<std::uint32_t, bool>>{{E.Seances[0], false}, {E.Seances[0], true}}));
  EXPECT_TRUE(E.A(E.Seances[1], GenrePartieDeClasse, E.L[1]));
  EXPECT_TRUE(E.A(E.Seances[0], GenreProfesseur, E.ecole.Professeurs[1]));
  EXPECT_TRUE(E.A(E.Pere, GenreClasse, E.Classe));
  // Filled again, the partition stays away: the father no longer holds G1.
  RemplirPartiesPere(E.base, E.Fiche, E.Pere, P);
  EXPECT_FALSE(E.A(E.Pere, GenrePartieDeClasse, E.G[0]));
}

TEST_F(ChoixCoursComplexeTest, RemovingAPartitionTakesTheSessionGroupsHoldingItsPartsOff) {
  // A group of the part G1, held by the first session (and so by the father).
  TypeGroupe g;
  essai::detail::ecoleOrdresZero(g);
  TAccesGroupes::InitialiserArticle(E.base, g);
  EcrireTexteCourt(&g.Nom, 16, "GG1");
  const std::uint32_t groupe = essai::detail::ecoleOrdresCreer(E.base, "GROUPE", "TOrdreCreerGroupeSurModele", g, E.ecole);
  ASSERT_NE(groupe, 0u);
  TypeRelationGroupeComposante c;
  essai::detail::ecoleOrdresZero(c);
  c.Groupe = groupe;
  c.Composante = E.G[0];
  c.GenreComposante = GenrePartieDeClasse;
  ASSERT_NE(essai::detail::ecoleOrdresCreer(E.base, "RELATIONGROUPECOMPOSANTE",
                                            "TOrdreCreerRelationGroupeComposanteSurModele", c, E.ecole),
            0u);
  const std::uint32_t seance[] = {E.Seances[0]};
  ASSERT_FALSE(essai::detail::ecoleOrdresRefus(ModifierRessourcesCours(
      *E.edt, seance, GenreGroupe, {}, {groupe}, TypeDomaineHebdomadaire::AnneeEntiere(), ORC_SansComposantes)));
  ASSERT_TRUE(E.A(E.Seances[0], GenreGroupe, groupe));
  RemplirPartiesPere(E.base, E.Fiche, E.Pere, P);

  EXPECT_TRUE(RemplacerPartition(Remplacement(), E.Groupes, false, true, 0));
  EXPECT_FALSE(E.A(E.Seances[0], GenreGroupe, groupe));
  EXPECT_FALSE(E.A(E.Seances[0], GenrePartieDeClasse, E.G[0]));
  // The session keeps the rest: its teacher and its room; the other session its part.
  EXPECT_TRUE(E.A(E.Seances[0], GenreProfesseur, E.ecole.Professeurs[1]));
  EXPECT_TRUE(E.A(E.Seances[0], GenreSalle, E.ecole.Salles[0]));
  EXPECT_TRUE(E.A(E.Seances[1], GenrePartieDeClasse, E.L[1]));
}

TEST_F(ChoixCoursComplexeTest, ARefusedSessionChangeRollsTheWholeRemovalBack) {
  // G2 in the second session: "Groupes" is in both.
  ASSERT_TRUE(E.Ajouter(E.Seances[1], GenrePartieDeClasse, {E.G[1]}));
  RemplirPartiesPere(E.base, E.Fiche, E.Pere, P);
  const std::vector<std::uint32_t> avant = E.PartiesFiche();
  // The second session disappears while the first has already lost G1: its change is refused.
  struct TActionsSuppression : TActionsChoixEssai {
    TEmploiDuTemps* Edt = nullptr;
    std::uint32_t Victime = 0;
    void SuspendreCoursDansGrilles(std::uint32_t cours, bool reprendre) override {
      TActionsChoixEssai::SuspendreCoursDansGrilles(cours, reprendre);
      if (!reprendre && cours == Victime) EXPECT_EQ(SupprimerUnCours(*Edt, cours, 0), 0u);
    }
  } actions;
  actions.Edt = E.edt;
  actions.Victime = E.Seances[1];
  const TRemplacementPartition r{E.base, E.edt, &E.Fiche, E.Pere, &P, &actions};
  EXPECT_FALSE(RemplacerPartition(r, E.Groupes, false, true, 0));
  EXPECT_TRUE(E.A(E.Seances[0], GenrePartieDeClasse, E.G[0]));
  EXPECT_TRUE(TCours::Existe(E.base, E.Seances[1]));
  EXPECT_TRUE(E.A(E.Seances[1], GenrePartieDeClasse, E.G[1]));
  EXPECT_EQ(E.PartiesFiche(), avant);
  EXPECT_EQ(actions.Notifications, 0);
  // Every suspended session is put back.
  EXPECT_EQ(actions.Suspensions.back(), (std::pair<std::uint32_t, bool>{E.Seances[1], true}));
}

TEST_F(ChoixCoursComplexeTest, DraggingTheClassOutRemovesAllItsShownPartitionsAfterOneQuestion) {
  P.Choisies = {E.Langues};
  RemplirPartiesPere(E.base, E.Fiche, E.Pere, P);
  ASSERT_EQ(P.Affichees.size(), 2u);
  EXPECT_TRUE(RetirerLigneDeLaListePere(Remplacement(), GenreClasse, E.Classe));
  ASSERT_EQ(Actions.Questions.size(), 1u);
  EXPECT_EQ(Actions.Questions[0], "FicVisuCoursComplexeSupprimerClasse|FicVisuCoursComplexeSupprimerClasseTitre");
  EXPECT_TRUE(P.Affichees.empty());
  EXPECT_TRUE(P.Choisies.empty());
  EXPECT_TRUE(E.PartiesFiche().empty());
  // Every session loses its parts of both partitions.
  EXPECT_FALSE(E.A(E.Seances[0], GenrePartieDeClasse, E.G[0]));
  EXPECT_FALSE(E.A(E.Seances[1], GenrePartieDeClasse, E.L[1]));
  EXPECT_EQ(Actions.Suspensions.size(), 4u);
  // The other course keeps its part of "Langues".
  EXPECT_TRUE(E.A(E.Autre, GenrePartieDeClasse, E.L[0]));
  // A partition to add becomes shown with its parts as entries.
  EXPECT_TRUE(RemplacerPartition(Remplacement(), 0, false, true, E.Langues));
  EXPECT_EQ(P.Affichees, (std::vector<std::uint32_t>{E.Langues}));
  EXPECT_EQ(PartiesFiche(), Parties({E.L}));
}

TEST_F(ChoixCoursComplexeTest, TheRoomChooserListsOnlyTheRoomsThatCanStillJoinTheSession) {
  // Room 0 is in the sibling session, room 2 already in this one.
  TSelecRessourcesDepuisFiche salles(E.base, E.Fiche, 0, ListeFicheSalles, E.Seances[1]);
  EXPECT_EQ(salles.Offertes, (std::vector<std::uint32_t>{E.ecole.Salles[1]}));
  EXPECT_EQ(salles.CleTitre(), "FicCrsCoSalles");
  EXPECT_EQ(salles.Colonnes(), (std::vector<int>{165, 40}));
  EXPECT_EQ(salles.ItemInitial(), -1);
  EXPECT_EQ(salles.Resultat(0), E.ecole.Salles[1]);
  EXPECT_EQ(salles.Resultat(-1), 0u);
  EXPECT_FALSE(salles.Texte(0, 0, 0).empty());
  EXPECT_EQ(salles.Texte(1, 0, 0), " - ");
  // The clicked line's resource is the first item when offered.
  TSelecRessourcesDepuisFiche clic(E.base, E.Fiche, E.ecole.Salles[1], ListeFicheSalles, E.Seances[1]);
  EXPECT_EQ(clic.ItemInitial(), 0);

  const struct {
    std::uint8_t Liste;
    const char* Titre;
    std::vector<int> Colonnes;
  } listes[] = {{ListeFicheGroupes, "FicCrsCoGroupes", {200}},
                {ListeFicheClasses, "FicCrsCoClasses", {200}},
                {ListeFichePartiesDeClasse, "FicCrsCoPartieDivisions", {250}},
                {ListeFicheProfesseurs, "", {200}}};
  for (const auto& l : listes) {
    TSelecRessourcesDepuisFiche c(E.base, E.Fiche, 0, l.Liste, E.Seances[0]);
    EXPECT_EQ(c.CleTitre(), l.Titre);
    EXPECT_EQ(c.Colonnes(), l.Colonnes);
  }
  // The parts: the session's own G1 is not offered again, L2 taken by the sibling neither.
  TSelecRessourcesDepuisFiche parties(E.base, E.Fiche, 0, ListeFichePartiesDeClasse, E.Seances[0]);
  for (const std::uint32_t pris : {E.G[0], E.L[1]})
    EXPECT_EQ(std::find(parties.Offertes.begin(), parties.Offertes.end(), pris), parties.Offertes.end());
}

}  // namespace
}  // namespace brevanor
