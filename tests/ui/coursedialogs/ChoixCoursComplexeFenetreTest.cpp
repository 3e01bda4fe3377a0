// The complex course choosers' windows offscreen, on the small school of the model tests: the
// partition window's heading, partition and part lines painted with their colours, a partition
// ticked and validated into the father list; the room chooser's single offered room.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include "kernel/Traduire.h"
#include "ui/coursedialogs/ChoixCoursComplexe.h"
#include "ui/coursedialogs/FicheCoursComplexes.h"
#include "ui/coursedialogs/models/EcoleCoursComplexe.h"
#include "ui/kit/Commun.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Messages.h"

namespace brevanor {
namespace {

class ChoixCoursComplexeFenetreTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ASSERT_TRUE(E.Construire(::testing::UnitTest::GetInstance()->current_test_info()->name())) << E.Erreur;
    P.Classes = ClassesAPartitions(E.base, E.Fiche, E.Pere);
    RemplirPartiesPere(E.base, E.Fiche, E.Pere, P);
  }
  void TearDown() override {
    E.Liberer();
    KitTest::TearDown();
  }
  EcoleCoursComplexe E;
  TPartitionsCoursComplexe P;
};

TEST_F(ChoixCoursComplexeFenetreTest, ThePartitionWindowPaintsItsLinesAndAddsTheTickedPartition) {
  int nombre = 0;
  QColor enTete, partie, partition, attenduEnTete, attenduPartie;
  std::vector<std::uint32_t> classesOuvertes;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* s = dynamic_cast<TBVSelec*>(w);
    ASSERT_NE(s, nullptr);
    nombre = s->Nombre();
    auto* n = dynamic_cast<TBVSelecPartition*>(s->Notifiable());
    ASSERT_NE(n, nullptr);
    attenduEnTete = n->CouleurEnTete;
    attenduPartie = n->CouleurPartie;
    // "Nouveau" opens the class parts window for the partition classes.
    n->AfficherPartiesDeClasses = [&](const std::vector<std::uint32_t>& c) { classesOuvertes = c; };
    ASSERT_TRUE(n->Creer(s));
    EXPECT_EQ(s->Nombre(), nombre);
    const QImage image = KitTest::Rendu(*s, "ChoixPartitionCoursComplexe");
    // Column 0 holds the ticks. A point of the text cell, right of its text.
    TZoKCustomList* l = s->ListeChoix->ListeInterne();
    const auto point = [&](int item) {
      const TRect r = l->RectangleDeCellule(1, item);
      return l->mapTo(s, QPoint(r.Right - 4, (r.Top + r.Bottom) / 2));
    };
    enTete = image.pixelColor(point(0));
    partition = image.pixelColor(point(1));
    partie = image.pixelColor(point(2));
    s->CliquerItem(4);  // "Langues"
    s->Valider();
  });
  EXPECT_TRUE(ChoisirPartitionsCoursComplexe(nullptr, TRect{}, E.base, E.Fiche, E.Pere, P));
  EXPECT_EQ(nombre, 7);
  EXPECT_EQ(classesOuvertes, (std::vector<std::uint32_t>{E.Classe}));
  EXPECT_EQ(enTete, attenduEnTete);
  EXPECT_EQ(partie, attenduPartie);
  EXPECT_NE(partition, attenduEnTete);
  EXPECT_NE(partition, attenduPartie);
  EXPECT_EQ(P.Choisies, (std::vector<std::uint32_t>{E.Langues}));
  const std::vector<std::uint32_t> parties = E.PartiesFiche();
  for (const std::uint32_t l : E.L) EXPECT_NE(std::find(parties.begin(), parties.end(), l), parties.end());

  // Cancelled: nothing rebuilt.
  AgirSurProchaineFenetreModale([](QWidget* w) { w->close(); });
  EXPECT_FALSE(ChoisirPartitionsCoursComplexe(nullptr, TRect{}, E.base, E.Fiche, E.Pere, P));
}

TEST_F(ChoixCoursComplexeFenetreTest, TheRoomChooserOffersTheRoomTheSessionCanStillTake) {
  TSelecRessourcesDepuisFiche choix(E.base, E.Fiche, 0, ListeFicheSalles, E.Seances[1]);
  int nombre = 0;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* s = dynamic_cast<TBVSelec*>(w);
    ASSERT_NE(s, nullptr);
    nombre = s->Nombre();
    EXPECT_EQ(s->GetColonnes(), (std::vector<int>{165, 40}));
    s->Valider();
  });
  EXPECT_EQ(ChoisirRessourceDepuisFiche(nullptr, TRect{}, choix, 0), E.ecole.Salles[1]);
  EXPECT_EQ(nombre, 1);
  AgirSurProchaineFenetreModale([](QWidget* w) { w->close(); });
  EXPECT_EQ(ChoisirRessourceDepuisFiche(nullptr, TRect{}, choix, 0), 0u);
}

TEST_F(ChoixCoursComplexeFenetreTest, TheRemovalOfAPartitionUsedElsewhereAsksItsQuestionAndNoKeepsIt) {
  P.Choisies = {E.Langues};
  RemplirPartiesPere(E.base, E.Fiche, E.Pere, P);
  TEnregistreurMessages messages;
  messages.Reponses = {mrNo, mrYes};
  TActionsPartitionsFenetre actions;
  int modifications = 0;
  actions.SurModification = [&] { ++modifications; };
  const TRemplacementPartition r{E.base, E.edt, &E.Fiche, E.Pere, &P, &actions};
  EXPECT_FALSE(RetirerLigneDeLaListePere(r, GenrePartieDeClasse, E.L[1]));
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].Texte, TraduireOuCle("FicVisuCoursComplexeSupprimerPartitionUtiliseesAilleurs"));
  EXPECT_EQ(messages.Messages[0].Titre, TraduireOuCle("FicVisuCoursComplexeSupprimerPartitionUtiliseesAilleursTitre"));
  EXPECT_EQ(messages.Messages[0].Boutons, MDBYes | MDBNo);
  EXPECT_EQ(P.Choisies, (std::vector<std::uint32_t>{E.Langues}));
  EXPECT_TRUE(RetirerLigneDeLaListePere(r, GenrePartieDeClasse, E.L[1]));
  EXPECT_TRUE(P.Choisies.empty());
  EXPECT_EQ(modifications, 1);
}


// The complex courses dialog's alternation chooser: a selection window of the empty
// alternation, then every named alternation of the base; the item clicked and validated is the
// alternation answered, the window closed answers nothing.
TEST_F(ChoixCoursComplexeFenetreTest, TheAlternationChooserOffersTheEmptyAlternationThenTheBasesOnes) {
  const TItemsAlternance items = ItemsChoixAlternance(E.base, 0);
  ASSERT_GT(items.Items.size(), 2u);
  TApplicationCoursComplexesFenetres application(E.contexte, 0);
  int nombre = 0;
  const int clique = 2;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* s = dynamic_cast<TBVSelec*>(w);
    ASSERT_NE(s, nullptr);
    nombre = s->Nombre();
    s->SetSelection({clique});
    s->Valider();
  });
  std::uint32_t alternance = 0;
  ASSERT_TRUE(application.ChoisirAlternance(alternance));
  EXPECT_EQ(nombre, static_cast<int>(items.Items.size()));
  EXPECT_EQ(alternance, items.Numeros[clique]);
  AgirSurProchaineFenetreModale([](QWidget* w) { w->close(); });
  std::uint32_t inchangee = items.Numeros[1];
  EXPECT_FALSE(application.ChoisirAlternance(inchangee));
  EXPECT_EQ(inchangee, items.Numeros[1]);
}

}  // namespace
}  // namespace brevanor
