// Skinned frames, message boxes and their queue, the skinned dialog and message procedure.
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/MessagesSkin.h"

namespace brevanor {
namespace {

class MessagesSkinTest : public KitTest {};

// Escape as the user types it: to the window's focused control.
void EchapMessage(QWidget* fenetre) {
  // Key events are sent straight to one widget, so the key goes to the control holding the focus,
  // as typing would. A window without a focused control gets it itself.
  QTest::keyClick(fenetre->focusWidget() ? fenetre->focusWidget() : fenetre, Qt::Key_Escape);
}

TEST_F(MessagesSkinTest, AConfirmationHasYesAndNoAndTheFocusOnYes) {
  std::unique_ptr<TBVConfirmation> c(TBVConfirmation::Creer(nullptr));
  EXPECT_EQ(c->Boutons(), BoutonBD(BVBYes) | BoutonBD(BVBNo));
  EXPECT_EQ(c->Bouton(BVBYes)->Caption(), "&Oui");
  EXPECT_EQ(c->Bouton(BVBNo)->Caption(), "&Non");
  EXPECT_EQ(c->PanneauTitre()->Color, 0x9999CCu);
  EXPECT_FALSE(c->EnAttente);
  EXPECT_EQ(c->Caption().toStdString(), "Confirmation - " + Kit->TitreApplicationMessage);
  QWidget* focus = nullptr;
  // The action must be registered before Executer, which does not return until the box closes. The
  // focus is read before Escape because the box is gone from the screen once the key is handled.
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    focus = w->focusWidget();
    EchapMessage(w);
  });
  // Escape answers No although the focus is on Yes, so the focused button does not decide what
  // Escape means.
  EXPECT_EQ(c->Executer(), BVBNo);
  EXPECT_EQ(focus, c->Bouton(BVBYes));
}

TEST_F(MessagesSkinTest, AnInformationHasOnlyCloseACrossAndAGreenTitle) {
  std::unique_ptr<TBVInformation> i(TBVInformation::Creer(nullptr));
  EXPECT_EQ(i->Boutons(), BoutonBD(BVBFermer));
  EXPECT_EQ(i->Bouton(BVBFermer)->Caption(), "&Fermer");
  EXPECT_TRUE(i->PanneauTitre()->BoutonFermer());
  EXPECT_EQ(i->PanneauTitre()->Color, 0x99CC99u);
  EXPECT_NE(i->PanneauTitre()->ControleImage(), nullptr);
  EXPECT_TRUE(i->EnAttente);
  QWidget* focus = nullptr;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    focus = w->focusWidget();
    EchapMessage(w);
  });
  // With a single button, Escape gives that button's result rather than a separate cancel value.
  EXPECT_EQ(i->Executer(), BVBFermer);
  EXPECT_EQ(focus, i->Bouton(BVBFermer));
}

TEST_F(MessagesSkinTest, InternalAndRecordCardTitlesAndTheColoursWithAndWithoutSkin) {
  std::unique_ptr<TBVInterne> interne(TBVInterne::Creer(nullptr));
  EXPECT_EQ(interne->PanneauTitre()->Color, 0x0000FFu);
  EXPECT_FALSE(interne->PanneauTitre()->BoutonFermer());
  // No skin was passed here, so this background and the border values below are the ones used
  // without skin data.
  EXPECT_EQ(interne->CouleurFond(), 0xF2F2F2u);
  EXPECT_EQ(interne->Arrondi->CouleurBordure.CouleurActive, 0x737373u);
  EXPECT_EQ(interne->Arrondi->LargeurBordure, 3u);
  std::unique_ptr<TBVMrFiche> fiche(TBVMrFiche::Creer(nullptr, "Fiche"));
  EXPECT_EQ(fiche->PanneauTitre()->Color, 0x77E4FCu);
  EXPECT_EQ(fiche->Caption(), "Fiche");
  EXPECT_NE(fiche->PanneauTitre()->ControleImage(), nullptr);
  // The box created below receives this object's address. Declared first, the skin is destroyed
  // after the box.
  TBVbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  std::unique_ptr<TBVInformation> i(TBVInformation::Creer(nullptr, &skin));
  EXPECT_EQ(i->CouleurFond(), JeuCouleursPredefini(3).Light);
  EXPECT_EQ(i->Arrondi->CouleurBordure.CouleurActive, JeuCouleursPredefini(3).Foncee);
  // The skin changes the background and the border, but the title keeps the colour of its kind,
  // the same 0x99CC99 as without a skin.
  EXPECT_EQ(i->PanneauTitre()->Color, 0x99CC99u);
  // The rounded content panel's border counts in the content size.
  EXPECT_EQ(i->ClientWidth(), 300);
  EXPECT_EQ(i->PanneauContenu()->width(), 312);
}

TEST_F(MessagesSkinTest, WithoutAskingTheProcedureAnswersByKind) {
  // When nothing is to be asked, the kind alone gives the answer: kind 3 returns 1 even though the
  // buttons passed are Yes and No, and kind 1 returns 6.
  for (std::uint8_t genre = 0; genre < 8; ++genre)
    EXPECT_EQ(AfficherMessageSkin(false, "t", "", genre, MDBYes | MDBNo, nullptr, 0, 0, 0, true),
              genre == 3 || genre == 4 ? 1 : 6)
        << int(genre);
}

TEST_F(MessagesSkinTest, AnInformationAskedWhileAConfirmationIsOpenShowsAfterItCloses) {
  // AfficherMessage goes through this hook, so the calls below reach the skinned procedure.
  CrochetAfficherMessage = &AfficherMessageSkin;
  std::vector<std::string> ordre;
  int reponseInformation = -1;
  AgirSurProchaineFenetreModale([&](QWidget* confirmation) {
    ordre.push_back("confirmation");
    // This call is made from inside the confirmation's modal loop. It returns at once because a
    // box is already showing, and the information only joins the queue.
    reponseInformation = AfficherMessage(true, "Travail terminé", "", 0, MDBOk);
    ordre.push_back("information en attente");
    // The second action must be armed before Escape closes the confirmation. The queued
    // information opens right after that, before the outer AfficherMessage returns, and this
    // action is what closes it.
    AgirSurProchaineFenetreModale([&](QWidget* information) {
      EXPECT_NE(dynamic_cast<TBVInformation*>(information), nullptr);
      ordre.push_back("information");
      EchapMessage(information);
    });
    EchapMessage(confirmation);
  });
  EXPECT_EQ(AfficherMessage(true, "Continuer ?", "Question", 1, MDBYes | MDBNo), mrNo);
  // The queued call got 0, meaning no answer yet. The starting value of -1 would remain if the
  // action had never run.
  EXPECT_EQ(reponseInformation, 0);
  EXPECT_EQ(ordre, (std::vector<std::string>{"confirmation", "information en attente", "information"}));
  // Both the queue and the count of showing boxes are back to zero, so the next message would show
  // directly instead of waiting.
  EXPECT_TRUE(FileBoitesMessages().Boites.empty());
  EXPECT_EQ(FileBoitesMessages().Affichees, 0);
}

TEST_F(MessagesSkinTest, AWaitingBoxLeftInTheQueueIsFreedWithTheKit) {
  std::unique_ptr<TBVInformation> i(TBVInformation::Creer(nullptr));
  FileBoitesMessages().Affichees = 1;  // another box shows
  // Ownership moves into the call. As the count says that a box is showing, the information is
  // stored in the queue and BVBAucun comes back without any modal loop.
  EXPECT_EQ(ExecuterMessage(std::move(i)), BVBAucun);
  EXPECT_EQ(FileBoitesMessages().Boites.size(), 1u);
  // Only the count is put back. The box stays in the queue, so nothing in this test's body frees
  // it.
  FileBoitesMessages().Affichees = 0;
}

TEST_F(MessagesSkinTest, TheCallersControlShowsInTheBoxAndComesBack) {
  CrochetAfficherMessage = &AfficherMessageSkin;
  QWidget parent;
  // The label belongs to the parent widget, and the message box only borrows it.
  auto* controle = new QLabel("Contenu", &parent);
  controle->setGeometry(5, 6, 250, 90);
  bool dansLeCadre = false;
  QString titre;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* d = dynamic_cast<TBVCustomBoiteDeDialogue*>(w);
    ASSERT_NE(d, nullptr);
    // The content area takes the size of the lent control, 250 by 90.
    EXPECT_EQ(d->ClientWidth(), 250);
    EXPECT_EQ(d->ClientHeight(), 90);
    titre = d->Caption();
    // The parent has to be compared while the box is open, since the control is back under its own
    // parent when AfficherMessage returns.
    dansLeCadre = controle->parentWidget() == d->Cadre();
    d->Bouton(BVBOK)->Cliquer();
  });
  EXPECT_EQ(AfficherMessage(true, "", "Choix", 2, MDBOk | MDBCancel, controle), mrOk);
  EXPECT_TRUE(dansLeCadre);
  EXPECT_EQ(titre, "Choix");
  EXPECT_EQ(controle->parentWidget(), &parent);
  // The position 5, 6 matters as much as the size, because changing a widget's parent can move it.
  EXPECT_EQ(controle->geometry(), QRect(5, 6, 250, 90));
}

TEST_F(MessagesSkinTest, TheOkButtonIsValidateOnlyBesideCancel) {
  EXPECT_EQ(BoutonsDialogueDuMessage(MDBOk | MDBCancel), BoutonBD(BVBOK) | BoutonBD(BVBCancel));
  // OK alone is translated to the close button. OK beside Cancel stays BVBOK, as the line above
  // checks.
  EXPECT_EQ(BoutonsDialogueDuMessage(MDBOk), BoutonBD(BVBFermer));
  EXPECT_EQ(BoutonsDialogueDuMessage(MDBYes | MDBNo | MDBYesToAll | MDBNoToAll),
            BoutonBD(BVBYes) | BoutonBD(BVBNo) | BoutonBD(BVBYesToAll) | BoutonBD(BVBNoToAll));
}

TEST_F(MessagesSkinTest, TheSkinnedDialogFollowsTheSkinAndShowsItselfInactive) {
  TBVbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  std::unique_ptr<TBVCustomSkinBoiteDeDialogue> d(
      TBVSkinBoiteDeDialogue::Creer(nullptr, &skin, nullptr, "Dialogue", BoutonBD(BVBOK)));
  EXPECT_EQ(d->CouleurFond(), JeuCouleursPredefini(3).Light);
  EXPECT_EQ(d->Arrondi->CouleurBordure.CouleurActive, JeuCouleursPredefini(3).Foncee);
  auto* titre = dynamic_cast<TBVSkinPanelTitreDlg*>(d->PanneauTitre());
  ASSERT_NE(titre, nullptr);
  EXPECT_TRUE(titre->Active());
  QEvent e(QEvent::ActivationChange);
  // The dialog was never shown, so it is not the active window when it handles this event, and the
  // title switches from active to inactive. sendEvent delivers at once, so the next check already
  // sees the change.
  QCoreApplication::sendEvent(d.get(), &e);
  EXPECT_FALSE(titre->Active());
}

TEST_F(MessagesSkinTest, ASkinnedFrameTakesTheSkinsLightColourAndTellsItsLife) {
  TBVbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  std::vector<std::string> evenements;
  TBVbsSkinData* recue = nullptr;
  {
    auto* cadre = new TBVSkinFrame;
    // The handlers are set before Initialiser so that they are in place when loading and creation
    // are announced.
    cadre->OnLoaded = [&] { evenements.push_back("chargé"); };
    cadre->OnCreate = [&] { evenements.push_back("créé"); };
    cadre->OnDestroy = [&] { evenements.push_back("détruit"); };
    cadre->OnPostInitSkinData = [&](TBVbsSkinData* d) { recue = d; };
    cadre->Initialiser(&skin);
    EXPECT_EQ(cadre->Color, JeuCouleursPredefini(3).Light);
    EXPECT_EQ(recue, &skin);
    // The explicit delete makes the destruction event arrive before the list is compared. The list
    // lives outside the block and outlasts the frame.
    delete cadre;
  }
  EXPECT_EQ(evenements, (std::vector<std::string>{"chargé", "créé", "détruit"}));
}

}  // namespace
}  // namespace brevanor
