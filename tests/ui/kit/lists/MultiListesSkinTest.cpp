/*
 * Checks how a three-list panel takes its colour from a skin, hands hint and ghost handlers and
 * options to its lists, and reacts to the Delete key. The fixture builds and shows a filled panel;
 * the tests then change it or send keys and read the outcome from the lists, a rendered image or
 * handlers that record their sender.
 */
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/Skin.h"
#include "ui/kit/lists/MultiListes.h"

namespace brevanor {
namespace {

class MultiListesSkinTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Multi = std::make_unique<TBVMultiListes>();
    Multi->SetDefaultRowHeight(15);
    Multi->SetListCount(3);
    // Nine rows at 16 pixels (15 plus a line) take about 144 of these 192, which leaves bare panel
    // below the lists for the colour test.
    Multi->resize(200, 12 * 16);
    for (int i = 1; i <= 3; ++i) Multi->SetNombreLignes(i, 3);
    Multi->show();
  }
  std::unique_ptr<TBVMultiListes> Multi;
};

TEST_F(MultiListesSkinTest, CouleurDuPanneauSelonLaFiche) {
  TBVbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  const TJeuxCouleurs& jeu = skin.SkinJeuxCouleurs();
  // With equal colours the checks below could not tell which one the panel picked.
  ASSERT_NE(jeu.Light, jeu.Legere);
  Multi->SetBVSkinData(&skin);
  EXPECT_EQ(Multi->Color, jeu.Light);
  Multi->SetPourFicheT(true);
  EXPECT_EQ(Multi->Color, jeu.Legere);
  // Below the lists the panel shows its own colour.
  const int bas = Multi->Liste(3)->y() + Multi->Liste(3)->height();
  // Makes sure the pixel read at height - 2 lies below the third list.
  ASSERT_LT(bas + 2, Multi->height());
  const QImage image = Rendu(*Multi, "multiliste-fiche");
  EXPECT_EQ(image.pixelColor(5, Multi->height() - 2), VersQColor(jeu.Legere));
  Multi->SetPourFicheT(false);
  EXPECT_EQ(Multi->Color, jeu.Light);
  // The skin is local and dies before the fixture's panel, so it is detached first.
  Multi->SetBVSkinData(nullptr);
}

TEST_F(MultiListesSkinTest, HintsOptionsEtCouleursFantomePourChaqueListe) {
  Multi->SetShowHint(true);
  int recu = -1;
  Multi->SurListeAccederHint = [&](QWidget* s, int noListe, int colonne, int ligne, std::string&, int&) {
    recu = noListe;
    EXPECT_EQ(s, Multi->Liste(2));
    return QString("liste %1 %2 %3").arg(noListe).arg(colonne).arg(ligne);
  };
  Multi->SetSurAccederCouleursFantome([](QWidget*, TColor& fond, TColor& forme) {
    fond = 0x123456;
    forme = 0x654321;
  });
  Multi->SetZoKOptions(AvecCreation);
  Multi->SetOptions(goVertLine);
  Multi->SetListCount(4);  // lists made later take the hints and the ghost's colours too
  std::string nom;
  int supplement = 0;
  // The call passes only column 1 and row 2; the panel puts the list's number in front, 1 for
  // Liste(2).
  EXPECT_EQ(Multi->Liste(2)->SurAccederHint(Multi->Liste(2), 1, 2, nom, supplement), "liste 1 1 2");
  EXPECT_EQ(recu, 1);  // 0-based in creation order
  for (int i = 1; i <= 4; ++i) {
    EXPECT_TRUE(Multi->Liste(i)->ListeInterne()->ShowHint) << i;
    TColor fond = 0, forme = 0;
    Multi->Liste(i)->SurAccederCouleursFantome(Multi->Liste(i), fond, forme);
    EXPECT_EQ(fond, 0x123456u) << i;
    EXPECT_EQ(forme, 0x654321u) << i;
  }
  Multi->SetZoKOptions(AvecModification);
  Multi->SetOptions(goHorzLine);
  EXPECT_EQ(Multi->ZoKOptions(), AvecModification);
  EXPECT_EQ(Multi->Options(), goHorzLine);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(Multi->Liste(i)->ListeInterne()->Options(), goHorzLine) << i;
  Multi->SetListCount(0);
  // With no list left both getters answer 0, whatever was set before.
  EXPECT_EQ(Multi->ZoKOptions(), 0);
  EXPECT_EQ(Multi->Options(), 0);
}

TEST_F(MultiListesSkinTest, ToucheSupprVideLaSelectionApresLaSuppression) {
  int suppressions = 0;
  QWidget* emetteur = nullptr;
  Multi->SurSuppression = [&](QWidget* s) {
    ++suppressions;
    emetteur = s;
  };
  Multi->Liste(2)->SelectionnerLigne(1);
  QTest::keyClick(Multi->Liste(2)->ListeInterne(), Qt::Key_Delete);
  EXPECT_EQ(suppressions, 1);  // the list's own handling first
  // The key went to the inner list, yet the sender is the list around it.
  EXPECT_EQ(emetteur, Multi->Liste(2));
  EXPECT_EQ(Multi->Liste(2)->NombreLignesSelectionnees(), 0);
  // With Ctrl the key is not the deletion.
  Multi->Liste(2)->SelectionnerLigne(1);
  QTest::keyClick(Multi->Liste(2)->ListeInterne(), Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Multi->Liste(2)->NombreLignesSelectionnees(), 1);
  // On the list's panel itself: the selection emptied, nothing deleted.
  const int avant = suppressions;
  QTest::keyClick(Multi->Liste(2), Qt::Key_Delete);
  EXPECT_EQ(Multi->Liste(2)->NombreLignesSelectionnees(), 0);
  EXPECT_EQ(suppressions, avant);
}

}  // namespace
}  // namespace brevanor
