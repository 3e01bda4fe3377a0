// The class picker pop-up's rules: the row remembered at a mouse press (header rows and a
// missing notification remember none), the double click, the expand button, the close button
// and the focus loss that notifies once.
#include "ui/displays/models/VoirClasses.h"

#include <gtest/gtest.h>

#include <vector>

namespace brevanor {
namespace {

struct VoirClassesTest : ::testing::Test {
  void SetUp() override {
    Modele.Lignes = {{"6A", "24"}, {"6B", "<=12"}, {"5A", "28"}};
    Modele.SetNotification([this](int ligne) { Recues.push_back(ligne); });
  }
  TModeleVoirClasses Modele;
  std::vector<int> Recues;
};

TEST_F(VoirClassesTest, APressRemembersTheClassRowUnderThePointer) {
  struct Cas {
    int Ligne, Fixes, Retenue;
  };
  for (const Cas& c : {Cas{1, 1, 0}, Cas{3, 1, 2}, Cas{0, 1, -1}, Cas{1, 2, -1}, Cas{-1, 1, -1}, Cas{4, 1, -1},
                       Cas{2, 0, 2}}) {
    Modele.AppuiSouris(c.Ligne, c.Fixes);
    EXPECT_EQ(Modele.LigneRetenue(), c.Retenue) << c.Ligne << " " << c.Fixes;
  }
}

TEST_F(VoirClassesTest, ADoubleClickNotifiesTheRememberedRowOnly) {
  Modele.AppuiSouris(2, 1);
  Modele.DoubleClic();
  // On the header row: nothing.
  Modele.AppuiSouris(0, 1);
  Modele.DoubleClic();
  EXPECT_EQ(Recues, (std::vector<int>{1}));
  // Without notification no row is remembered, and a notification set afterwards hears nothing.
  Modele.SetNotification({});
  Modele.AppuiSouris(1, 1);
  EXPECT_EQ(Modele.LigneRetenue(), -1);
  Modele.SetNotification([this](int ligne) { Recues.push_back(ligne); });
  Modele.DoubleClic();
  EXPECT_EQ(Recues, (std::vector<int>{1}));
}

TEST_F(VoirClassesTest, ExpandCloseAndFocusLossNotifyTheirCodes) {
  Modele.Deploiement();
  Modele.Fermeture();
  EXPECT_EQ(Recues, (std::vector<int>{-1, -2}));
  Recues.clear();
  // Losing the focus while shown: the cancel result, hidden, -2; once hidden, nothing more.
  int resultat = 0;
  EXPECT_TRUE(Modele.PerteFocus(resultat, true));
  EXPECT_EQ(resultat, VoirClassesResultatAnnuler);
  EXPECT_FALSE(Modele.PerteFocus(resultat, false));
  EXPECT_EQ(Recues, (std::vector<int>{-2}));
  // A result already given is kept.
  resultat = 1;
  Modele.PerteFocus(resultat, false);
  EXPECT_EQ(resultat, 1);
}

TEST_F(VoirClassesTest, TheDisplayMayRemoveItsNotificationWhileNotified) {
  Modele.SetNotification([this](int ligne) {
    Recues.push_back(ligne);
    Modele.SetNotification({});
  });
  Modele.Fermeture();
  Modele.Fermeture();
  EXPECT_EQ(Recues, (std::vector<int>{-2}));
}

TEST(VoirClassesTailles, LaListeSuitSesLignesEntreDeuxCentsEtLaFenetrePrincipale) {
  struct Cas {
    std::size_t lignes;
    int trait, principale, attendue;
  };
  for (const Cas& c : {Cas{3, 1, 900, 200},      // (19 + 1) x 4 + 5 = 85: raised to 200
                       Cas{12, 1, 900, 265},     // 20 x 13 + 5
                       Cas{12, 0, 900, 252},     // 19 x 13 + 5
                       Cas{40, 1, 900, 650},     // 825, held to 900 - 250
                       Cas{40, 1, 300, 200}}) {  // a small main window never makes it shorter than 200
    EXPECT_EQ(HauteurListeVoirClasses(c.lignes, c.trait, c.principale), c.attendue) << c.lignes << " " << c.principale;
  }
  EXPECT_EQ(LargeurNomsVoirClasses(80), 100);
  EXPECT_EQ(LargeurEffectifsVoirClasses(80), 26);
  EXPECT_EQ(LargeurNomsVoirClasses(-5), 0);
}

}  // namespace
}  // namespace brevanor
