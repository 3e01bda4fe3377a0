// The dialog base: content size, button row, closing codes, moving.
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Dialogues.h"

namespace brevanor {
namespace {

// Replaces the start of a window move by a counter, so a test sees when a press would move the
// dialog without anything moving.
class TDialogueEssai : public TBVBoiteDeDialogueGenerale {
 public:
  using TBVBoiteDeDialogueGenerale::TBVBoiteDeDialogueGenerale;
  int Deplacements = 0;

 protected:
  void DemarrerDeplacement() override { ++Deplacements; }
};

// NomClasse must return the very string under which the frame's constructor is registered, since
// that is how the frame gets its size and its child.
class TCadreEssai : public TBVFrame {
 public:
  using TBVFrame::TBVFrame;
  std::string NomClasse() const override { return "TCadreEssaiDialogue"; }
};

class DialoguesTest : public KitTest {
 protected:
  // b is a mask made by or-ing BoutonBD of the button codes; 0 gives a dialog without buttons.
  static std::unique_ptr<TDialogueEssai> Creer(TBVBDBoutons b, TClasseCadre cadre = nullptr) {
    return std::unique_ptr<TDialogueEssai>(CreerBoiteDeDialogue<TDialogueEssai>(nullptr, b, "Dialogue", cadre));
  }
};

TEST_F(DialoguesTest, WithoutFrameNorButtonsTheContentIs300By100) {
  auto d = Creer(0);
  EXPECT_EQ(d->ClientWidth(), 300);
  EXPECT_EQ(d->ClientHeight(), 100);
  EXPECT_EQ(d->PanneauContenu()->size(), QSize(300, 100));
  EXPECT_EQ(d->PanneauContenu()->y(), 8 + d->PanneauTitre()->height() + 4);
  EXPECT_EQ(d->BoutonPresse, BVBAucun);
  EXPECT_EQ(d->Color(), "Inutilisé");
  // Setting the colour has no effect on the text read back: the background and the outline come
  // from predefined colour set 8.
  d->SetColor("Rouge");
  EXPECT_EQ(d->Color(), "Inutilisé");
  EXPECT_EQ(d->CouleurFond(), JeuCouleursPredefini(8).Claire);
  EXPECT_EQ(d->Arrondi->CouleurBordure.CouleurActive, JeuCouleursPredefini(8).Foncee);
}

TEST_F(DialoguesTest, ButtonsReadInCodeOrderFlushRightAndBoundTheWidth) {
  // The mask carries no order: although Cancel is written first here, the row reads Yes, No,
  // Cancel.
  auto d = Creer(BoutonBD(BVBCancel) | BoutonBD(BVBNo) | BoutonBD(BVBYes));
  EXPECT_EQ(d->ClientWidth(), 300);
  EXPECT_EQ(d->ClientHeight(), 100);
  TBVbsSkinButton *oui = d->Bouton(BVBYes), *non = d->Bouton(BVBNo), *annuler = d->Bouton(BVBCancel);
  ASSERT_TRUE(oui && non && annuler);
  EXPECT_EQ(oui->Caption(), "&Oui");
  EXPECT_EQ(non->Caption(), "&Non");
  EXPECT_EQ(annuler->Caption(), "&Annuler");
  EXPECT_EQ(d->Bouton(BVBOK), nullptr);
  EXPECT_LT(oui->x(), non->x());
  EXPECT_LT(non->x(), annuler->x());
  EXPECT_EQ(annuler->x() + annuler->width(), d->PanneauBoutons()->width());
  EXPECT_EQ(non->x() + non->width(), annuler->x() - 2);
  const int somme = oui->LargeurNaturelle() + non->LargeurNaturelle() + annuler->LargeurNaturelle();
  // The row sets a floor for the dialog's width: the natural widths plus 23 fixed pixels, so
  // buttons totalling 200 would give 223.
  EXPECT_EQ(d->minimumWidth(), 1 + somme + 6 + 16);
  EXPECT_EQ(d->PanneauBoutons()->height(), 30);
  // From the bottom up: a margin of 4, the row of 30, a gap of 4, then the content.
  EXPECT_EQ(d->PanneauBoutons()->y(), d->height() - 30 - 4);
  EXPECT_EQ(d->PanneauContenu()->y() + d->PanneauContenu()->height() + 4, d->PanneauBoutons()->y());
  d->ActiverBouton(BVBNo, false);
  EXPECT_FALSE(non->isEnabled());
}

TEST_F(DialoguesTest, EscapeAndTheTitleCrossRecordTheClosingCode) {
  struct Cas {
    TBVBDBoutons boutons;
    int code, resultat;
  };
  // The code depends on the buttons present: No for Yes and No, Cancel for OK and Cancel, NoToAll
  // for Yes and NoToAll. With OK alone it is BVBFermer, whose result for this dialog is 1.
  const Cas cas[] = {{static_cast<TBVBDBoutons>(BoutonBD(BVBYes) | BoutonBD(BVBNo)), BVBNo, 7},
                     {static_cast<TBVBDBoutons>(BoutonBD(BVBOK) | BoutonBD(BVBCancel)), BVBCancel, 2},
                     {BoutonBD(BVBOK), BVBFermer, 1},
                     {static_cast<TBVBDBoutons>(BoutonBD(BVBYes) | BoutonBD(BVBNoToAll)), BVBNoToAll, 9}};
  for (const Cas& c : cas) {
    auto d = Creer(c.boutons);
    AgirSurProchaineFenetreModale([&](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(d->Executer(), c.code);
    EXPECT_EQ(ResultatDuBouton(d.get(), d->BoutonPresse), c.resultat);
    // A fresh dialog for the title's cross, so that the code left by Escape cannot satisfy the
    // second check.
    auto e = Creer(c.boutons);
    int fermetures = 0;
    e->OnBoutonFermerTitreClick = [&] { ++fermetures; };
    AgirSurProchaineFenetreModale([&](QWidget*) { e->PanneauTitre()->BoutonFermerControle()->Click(); });
    EXPECT_EQ(e->Executer(), c.code);
    // The handler runs in addition to the closing and does not replace it.
    EXPECT_EQ(fermetures, 1);
  }
}

TEST_F(DialoguesTest, AButtonClosesTheDialogWithItsCode) {
  auto d = Creer(BoutonBD(BVBOK) | BoutonBD(BVBCancel));
  EXPECT_EQ(d->Bouton(BVBOK)->Caption(), "&Valider");
  AgirSurProchaineFenetreModale([&](QWidget*) { d->Bouton(BVBOK)->Cliquer(); });
  EXPECT_EQ(d->Executer(), BVBOK);
  EXPECT_FALSE(d->isVisible());
}

TEST_F(DialoguesTest, ADialogFreedWhileItShowsAnswersNoButton) {
  // Held as a raw pointer because the action deletes the dialog while Executer is still running; a
  // unique_ptr would free it a second time. Executer therefore cannot read BoutonPresse once its
  // loop has ended this way.
  TDialogueEssai* d = CreerBoiteDeDialogue<TDialogueEssai>(nullptr, BoutonBD(BVBOK));
  AgirSurProchaineFenetreModale([](QWidget* w) { delete w; });
  EXPECT_EQ(d->Executer(), BVBAucun);
}

TEST_F(DialoguesTest, ResultsOfTheButtonCodes) {
  // Modal results indexed by button code. The loop runs up to NombreBoutonsBD, so a new code needs
  // its entry here. The dialog passed is null: these results rest on the code alone.
  const int attendus[] = {0, 6, 10, 7, 9, 2, 1, 4, 1, 0, 0};
  for (int code = 0; code < NombreBoutonsBD; ++code) EXPECT_EQ(ResultatDuBouton(nullptr, code), attendus[code]) << code;
}

TEST_F(DialoguesTest, ClientHeightRoundTripsWhateverTheTitle) {
  auto d = Creer(BoutonBD(BVBOK));
  d->SetClientHeight(150);
  EXPECT_EQ(d->ClientHeight(), 150);
  d->SetCaption("Un titre de dialogue bien plus long que la largeur de la barre, qui passe donc à la ligne suivante");
  EXPECT_GT(d->PanneauTitre()->height(), 22);
  EXPECT_EQ(d->ClientHeight(), 150);
  // The title is still several lines high here, so the window's height has to be worked out from
  // the bar's current height for the content to get its 80 pixels.
  d->SetClientHeight(80);
  EXPECT_EQ(d->ClientHeight(), 80);
  EXPECT_EQ(d->PanneauContenu()->height(), 80);
  d->SetAvecTitre(false);
  EXPECT_EQ(d->ClientHeight(), 80);
  // Without a title only the bar's own height drops out of the position; the gap of 4 remains.
  EXPECT_EQ(d->PanneauContenu()->y(), 8 + 4);
  d->SetClientWidth(250);
  EXPECT_EQ(d->ClientWidth(), 250);
}

TEST_F(DialoguesTest, TheFrameGivesItsDesignedSizeAndControlsFindTheirDialog) {
  // Registered before the dialog is created, as the frame is built during that creation. Its 360
  // by 140 then replaces the default content size of 300 by 100.
  EnregistrerConstructeurCadre("TCadreEssaiDialogue", [](TBVCustomFrame* c) {
    c->resize(360, 140);
    auto* enfant = new QWidget(c);
    enfant->setObjectName("Enfant");
  });
  auto d = Creer(BoutonBD(BVBYes) | BoutonBD(BVBNo), &ClasseCadre<TCadreEssai>);
  ASSERT_NE(d->Cadre(), nullptr);
  EXPECT_EQ(d->ClientWidth(), 360);
  EXPECT_EQ(d->ClientHeight(), 140);
  EXPECT_EQ(d->Cadre()->size(), QSize(360, 140));
  EXPECT_EQ(BoiteDeDialogueParente(d->Cadre()->findChild<QWidget*>("Enfant")), d.get());
  // The search starts above the control given, so a dialog is not its own parent dialog.
  EXPECT_EQ(BoiteDeDialogueParente(d.get()), nullptr);
  d->SetCadre(nullptr);
  EXPECT_EQ(d->Cadre(), nullptr);
  EXPECT_EQ(d->ClientWidth(), 300);
}

TEST_F(DialoguesTest, APressOnTheBackgroundOrTheTitleMovesTheDialog) {
  auto d = Creer(BoutonBD(BVBOK));
  d->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(d.get()));
  // A left press on the background and a right press on the title each count as one move.
  QTest::mousePress(d.get(), Qt::LeftButton, {}, QPoint(3, 3));
  QTest::mousePress(d->PanneauTitre(), Qt::RightButton, {}, QPoint(20, 5));
  EXPECT_EQ(d->Deplacements, 2);
  // No button is left down for the clicks that follow, here and in later tests.
  QTest::mouseRelease(d->PanneauTitre(), Qt::RightButton, {}, QPoint(20, 5));
  QTest::mouseRelease(d.get(), Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_EQ(d->Deplacements, 2);
  // The button keeps its click, so no move starts. The code is recorded even though the dialog was
  // opened with show and not with Executer.
  QTest::mouseClick(d->Bouton(BVBOK), Qt::LeftButton);
  EXPECT_EQ(d->Deplacements, 2);
  EXPECT_EQ(d->BoutonPresse, BVBOK);
}

}  // namespace
}  // namespace brevanor
