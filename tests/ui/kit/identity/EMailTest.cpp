/*
 * Drives an e-mail panel and checks when its button shows, where its label sits, what it paints
 * and which mailto address it asks to open. The fixture loads the cursors, builds the panel in a
 * window and replaces its opener with a lambda that stores the URL in Ouvertes. Tests then count
 * and inspect those URLs instead of watching for a mail program.
 */
#include <QApplication>
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/Ressources.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/identity/EMail.h"

namespace brevanor {
namespace {

class EMailKit : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ChargerCurseurs();
    Fenetre.resize(300, 100);
    Panneau = new TBVSkinPanelEMail(&Fenetre);
    Panneau->move(5, 5);
    Panneau->OuvrirAdresse = [this](const QUrl& u) { Ouvertes.push_back(u); };
    Fenetre.show();
  }
  // Members are destroyed after TearDown returns, so the window and its panel still exist when the
  // cursors are released.
  void TearDown() override {
    LibererCurseurs();
    KitTest::TearDown();
  }
  QWidget Fenetre;
  TBVSkinPanelEMail* Panneau = nullptr;
  std::vector<QUrl> Ouvertes;
};

TEST_F(EMailKit, ButtonShownOnlyWithAnAddressAndWhenOffered) {
  EXPECT_FALSE(Panneau->Mail().isEmpty());
  EXPECT_FALSE(Panneau->Bouton()->isHidden());
  EXPECT_EQ(Panneau->Bouton()->toolTip(), "Envoyer un e-mail");
  Panneau->SetMail("");
  EXPECT_TRUE(Panneau->Bouton()->isHidden());
  Panneau->SetMail("a@x.fr");
  Panneau->SetAvecBtnEMail(false);
  EXPECT_TRUE(Panneau->Bouton()->isHidden());
  // Called directly with a valid address, it must still refuse: hiding the button is not the sole
  // barrier.
  Panneau->OuvrirMessagerie();
  EXPECT_TRUE(Ouvertes.empty());
}

TEST_F(EMailKit, LaidOutAndDrawnWithTheEnvelope) {
  Panneau->SetMail("jean.dupont@ecole.fr");
  TBVLabel* l = Panneau->Etiquette();
  EXPECT_EQ(l->x(), 24);
  EXPECT_EQ(Panneau->height(), std::max(18, l->height()));
  // The label is bottom-aligned: 13 pixels high, it gives a panel of 18 and y = 5; 22 high, a
  // panel of 22 and y = 0.
  EXPECT_EQ(l->y() + l->height(), Panneau->height());
  EXPECT_EQ(Panneau->width(), 24 + l->width());
  const QImage image = Rendu(*Panneau, "email");
  // The envelope's dark border at (1, 8) and its paper at (5, 10); the address's text.
  EXPECT_LT(qGray(image.pixel(1, 8)), 100);
  EXPECT_GT(qGray(image.pixel(5, 10)), 220);
  bool texte = false;
  for (int x = l->x(); x < l->x() + l->width() && !texte; ++x)
    for (int y = l->y(); y < l->y() + l->height() && !texte; ++y) texte = qGray(image.pixel(x, y)) < 100;
  EXPECT_TRUE(texte);
}

TEST_F(EMailKit, TheButtonOpensAMailtoAddressSafely) {
  Panneau->SetMail("jean.dupont@ecole.fr");
  Panneau->Bouton()->Click();
  ASSERT_EQ(Ouvertes.size(), 1u);
  EXPECT_EQ(Ouvertes[0].scheme(), "mailto");
  EXPECT_EQ(Ouvertes[0].toString(), "mailto:jean.dupont@ecole.fr?subject= &body=");
  // Characters that would add headers stay inside the address.
  Panneau->SetMail("a@x.fr?bcc=b@y.fr");
  Panneau->Bouton()->Click();
  ASSERT_EQ(Ouvertes.size(), 2u);
  EXPECT_EQ(Ouvertes[1].path(), "a@x.fr?bcc=b@y.fr");
  EXPECT_EQ(Ouvertes[1].query(), "subject= &body=");
  // A control character opens nothing.
  Panneau->SetMail("a@x.fr\nbcc:b@y.fr");
  Panneau->Bouton()->Click();
  EXPECT_EQ(Ouvertes.size(), 2u);
}

TEST_F(EMailKit, DisabledPanelKeepsItsCursorAndIgnoresDoubleClicks) {
  int editions = 0;
  Panneau->SurEditition = [&](QWidget*) { ++editions; };
  TBVLabel* l = Panneau->Etiquette();
  EXPECT_EQ(l->cursor().shape(), CurseurNomme(1).shape());
  QTest::mouseDClick(l, Qt::LeftButton);
  // This first count proves the handler is wired, so the unchanged 1 after disabling means the
  // double-click was ignored.
  EXPECT_EQ(editions, 1);
  Panneau->SetEnabled(false);
  EXPECT_EQ(l->cursor().shape(), Qt::ArrowCursor);
  EXPECT_FALSE(Panneau->Bouton()->isEnabled());
  QTest::mouseDClick(l, Qt::LeftButton);
  EXPECT_EQ(editions, 1);
  Panneau->Bouton()->Click();
  EXPECT_TRUE(Ouvertes.empty());
  Panneau->SetHintEdition("Double-cliquer pour modifier");
  EXPECT_EQ(l->toolTip(), "Double-cliquer pour modifier");
}

}  // namespace
}  // namespace brevanor
