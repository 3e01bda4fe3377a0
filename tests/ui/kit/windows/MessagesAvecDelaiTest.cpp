// Message boxes that close by themselves: the delay on the kit clock, the four box classes and
// the entry that shows them.
#include <QApplication>
#include <QTest>
#include <typeinfo>

#include "ui/kit/Commun.h"
#include "ui/kit/OutilsBaseNouvelle.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/windows/MessagesAvecDelai.h"

namespace brevanor {
namespace {

// Checks that message boxes answer OK by themselves once their delay has passed, and wait for a
// button when they have none. The tests that show a box register their action on it before calling
// AfficherMessageAvecDelai, which returns only when the box is closed; the action reads the open
// box, then closes it by advancing the clock or clicking. Other tests build a box directly and
// follow its delay object without showing it. Time is moved by hand, so limits are checked to the
// millisecond.
class MessagesAvecDelaiTest : public KitTest {
 protected:
  // The base fixture is set up first, then its kit is switched to the manual clock.
  void SetUp() override {
    KitTest::SetUp();
    Kit->SetHorlogeManuelle(true);
  }
};

TEST_F(MessagesAvecDelaiTest, ABoxOfThreeSecondsClosesWithOkWhenTheClockPassesThreeSeconds) {
  bool ouverteAvant = false, fermeeApres = false;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    Kit->AvancerHorloge(2999);
    ouverteAvant = w->isVisible();
    Kit->AvancerHorloge(1);
    fermeeApres = !w->isVisible();
  });
  // Only Yes and No are offered, yet the expiry returns mrOk, so a caller can receive a result
  // that matches no button shown.
  EXPECT_EQ(AfficherMessageAvecDelai("Base enregistrée", "Enregistrement", 3000, 1, MDBYes | MDBNo), mrOk);
  EXPECT_TRUE(ouverteAvant);
  EXPECT_TRUE(fermeeApres);
}

TEST_F(MessagesAvecDelaiTest, ABoxWithoutDelayWaitsForTheUser) {
  bool ouverte = false;
  // Starts at -1 so that the 0 expected below can only come from the box.
  int delai = -1;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    delai = dynamic_cast<IDelai&>(*w).Delai();
    // One hour, 3,600,000 ms, passes without closing the box; the click on No is what lets the
    // call return.
    Kit->AvancerHorloge(3600 * 1000);
    ouverte = w->isVisible();
    dynamic_cast<TBVCustomBoiteDeDialogue*>(w)->Bouton(BVBNo)->Cliquer();
  });
  EXPECT_EQ(AfficherMessageAvecDelai("Enregistrer la base ?", "", 0, 1, MDBYes | MDBNo), mrNo);
  EXPECT_EQ(delai, 0);
  EXPECT_TRUE(ouverte);
}

TEST_F(MessagesAvecDelaiTest, EachKindShowsItsBoxWithItsTitleAndText) {
  struct Cas {
    std::uint8_t genre;
    const std::type_info& classe;
    bool titreDansLeContenu;
  };
  // Kinds 0 and 3 share one class, as do 5 and 2. The flag tells whether the title is also part of
  // the box's content; otherwise GetTitreMessage is empty.
  const Cas cas[] = {
      {0, typeid(TBVInformationNCheckBoxAvecDelai), true},
      {3, typeid(TBVInformationNCheckBoxAvecDelai), true},
      {1, typeid(TBVConfirmationNCheckBoxAvecDelai), true},
      {4, typeid(TBVMrFicheNCheckBoxAvecDelai), false},
      {5, typeid(TBVSkinBoiteDeDialogueNCheckBoxAvecDelai), false},  // no delayed internal box
      {2, typeid(TBVSkinBoiteDeDialogueNCheckBoxAvecDelai), false},
  };
  for (const Cas& c : cas) {
    const std::type_info* vue = nullptr;
    QString titre, texte;
    AgirSurProchaineFenetreModale([&](QWidget* w) {
      // typeid on the dereferenced widget gives its real class, and type_info objects live until
      // the program ends, so the pointer can be read after the box has closed.
      vue = &typeid(*w);
      titre = CommeNCheckBox(w).GetTitreMessage();
      texte = CommeNCheckBox(w).GetMessage();
      Kit->AvancerHorloge(50);
    });
    EXPECT_EQ(AfficherMessageAvecDelai("Ligne 1\\crlf\\Ligne 2", "Titre", 50, c.genre, MDBOk), mrOk) << int(c.genre);
    ASSERT_NE(vue, nullptr) << int(c.genre);
    EXPECT_EQ(*vue, c.classe) << int(c.genre);
    EXPECT_EQ(titre, c.titreDansLeContenu ? "Titre" : "") << int(c.genre);
    EXPECT_EQ(texte, "Ligne 1\nLigne 2") << int(c.genre);
  }
}

TEST_F(MessagesAvecDelaiTest, TheDelaySetsFreesAndExpiresOnlyWithItsDialog) {
  std::unique_ptr<TBVConfirmationNCheckBoxAvecDelai> boite(TBVConfirmationNCheckBoxAvecDelai::Creer(nullptr));
  ASSERT_NE(boite->CustomDelai(), nullptr);
  EXPECT_EQ(boite->CustomDelai()->Dialogue(), boite.get());
  EXPECT_EQ(boite->Delai(), 0);
  boite->SetDelai(500);
  EXPECT_EQ(boite->Delai(), 500);
  // At 200 ms only the new interval can have expired; the former 500 must no longer count.
  boite->SetDelai(200);  // stopped and started again with the new interval
  Kit->AvancerHorloge(199);
  EXPECT_EQ(boite->BoutonPresse, BVBAucun);
  Kit->AvancerHorloge(1);
  // Not shown: the result is OK and the box stays as it was.
  EXPECT_EQ(ResultatDuBouton(boite.get(), boite->BoutonPresse), mrOk);
  EXPECT_TRUE(boite->isHidden());
  boite->SetDelai(0);
  EXPECT_EQ(boite->Delai(), 0);
  // Cleared again, since the expiry above set it; otherwise the last check could not tell that a
  // zero delay stays stopped.
  boite->BoutonPresse = BVBAucun;
  Kit->AvancerHorloge(10000);
  EXPECT_EQ(boite->BoutonPresse, BVBAucun);

  // A delay whose dialog is gone, or never was, does nothing.
  TBVCustomDelai seul(nullptr);
  // Without a dialog the interval is not kept: Delai() stays 0.
  seul.SetDelai(100);
  EXPECT_EQ(seul.Delai(), 0);
  seul.Expirer();
  boite->SetDelai(100);
  // Destroyed with 100 ms still pending; the clock then passes that point, where a surviving timer
  // would reach a destroyed box.
  boite.reset();  // the delay and its timer go with the box
  Kit->AvancerHorloge(1000);
}

TEST_F(MessagesAvecDelaiTest, TheDelayExistsBeforeTheBoxesOwnCreationStep) {
  // A box whose own step already sets a delay: the delay object must be there.
  class AvecDelaiDesLaCreation : public TBVInformationNCheckBoxAvecDelai {
   public:
    using TBVInformationNCheckBoxAvecDelai::TBVInformationNCheckBoxAvecDelai;
    // Runs as part of InitialiserNCheckBox, so the 700 is kept only if the delay object was
    // created earlier in that call.
    void ChargerImage() override {
      TBVInformationNCheckBoxAvecDelai::ChargerImage();
      SetDelai(700);
    }
  };
  auto boite = std::make_unique<AvecDelaiDesLaCreation>();
  boite->InitialiserNCheckBox(nullptr);
  EXPECT_EQ(boite->Delai(), 700);
}

class ConfirmationAvecDelaiSurBase : public BaseNouvelleKitTest {};

TEST_F(ConfirmationAvecDelaiSurBase, TheDelayedConfirmationPaintsItsTextsAndButtonsOverANewBase) {
  // This fixture does not derive from MessagesAvecDelaiTest, so it switches the clock itself.
  Kit->SetHorlogeManuelle(true);
  const std::string texte = "Enregistrer la base « " + Fichier + " » avant de la fermer ?";
  const std::string titre = "Fermeture de la base";
  // Becomes true only inside the action, after the cast succeeded; checked at the end so that
  // checks which never ran cannot pass unnoticed.
  bool vue = false;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* boite = dynamic_cast<TBVConfirmationNCheckBoxAvecDelai*>(w);
    ASSERT_NE(boite, nullptr);
    vue = true;
    const QImage image = Rendu(*w, "confirmation-avec-delai");
    TFrameNCheckBox* cadre = boite->NCheckBox->Cadre();
    ASSERT_NE(cadre, nullptr);
    const QRect boiteEntiere = w->rect();
    // The title and the text: whole inside the box, and painted where their labels lie.
    for (QWidget* l : {static_cast<QWidget*>(cadre->FLabelTitreMessage), static_cast<QWidget*>(cadre->FLabelMessage)}) {
      // Label positions are relative to their parents; mapTo brings them into the box's
      // coordinates, which are those of the image.
      const QRect r(l->mapTo(w, QPoint(0, 0)), l->size());
      EXPECT_TRUE(boiteEntiere.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
      EXPECT_GT(PixelsSombres(image, r), 30);
    }
    EXPECT_EQ(cadre->FLabelTitreMessage->font().bold(), true);
    // The buttons Yes and No, their captions whole inside them.
    for (int code : {BVBYes, BVBNo}) {
      TBVbsSkinButton* b = boite->Bouton(code);
      ASSERT_NE(b, nullptr);
      const QRect r(b->mapTo(w, QPoint(0, 0)), b->size());
      EXPECT_TRUE(boiteEntiere.contains(r));
      // The ampersand marks the shortcut key and is not drawn as a character, so it is left out of
      // the width.
      const QString legende = b->Caption().remove('&');
      EXPECT_LT(QFontMetrics(b->font()).horizontalAdvance(legende), b->width()) << legende.toStdString();
      // Three pixels are cut from each side so that the button's border is not counted as caption.
      EXPECT_GT(PixelsSombres(image, r.adjusted(3, 3, -3, -3)), 10) << legende.toStdString();
    }
    EXPECT_LT(boite->Bouton(BVBYes)->x(), boite->Bouton(BVBNo)->x());
    // Comes last: the whole delay passes at once and closes the box that the checks above need
    // open.
    Kit->AvancerHorloge(3000);
  });
  EXPECT_EQ(AfficherMessageAvecDelai(texte, titre, 3000, 1, MDBYes | MDBNo), mrOk);
  EXPECT_TRUE(vue);
}

}  // namespace
}  // namespace brevanor
