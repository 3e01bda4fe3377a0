/*
 * Calls AfficherMessage as a program would and checks its answer and the window it opens. An
 * observer armed before each call copies what the window shows, then presses a key or closes it,
 * because the call blocks until the window is gone. The tests share the kit's message queue and
 * the procedure hook, so they also check that the queue ends empty. The last two replace the
 * window with the system's message box, used without the kit, and with a recorder that answers
 * from a list.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/Controles.h"

namespace brevanor {
namespace {

using MessagesKit = KitTest;

// A copy of what the window showed. Plain values are kept instead of widget pointers, because the
// checks run after the window has closed.
struct TVue {
  QSize Taille;
  QString Titre;
  std::map<QString, QRect> Boutons;
  std::map<QString, QString> Legendes;
  bool Defilement = false;
  int LargeurLabel = 0;
};

// Notes what the next message window shows, then acts on it.
TVue* Observer(std::function<void(QWidget*)> action) {
  // The record is on the heap because the action fills it after this function has returned. The
  // caller owns it and puts it in a unique_ptr.
  auto* vue = new TVue;
  AgirSurProchaineFenetreModale([vue, action](QWidget* w) {
    vue->Taille = w->size();
    vue->Titre = w->windowTitle();
    for (auto* b : EnfantsDe<TZokSpeedButton>(w, false)) {
      vue->Boutons[b->objectName()] = b->geometry();
      vue->Legendes[b->objectName()] = b->Caption();
    }
    // isVisibleTo tells whether the bar would show along with its window, whatever the state of
    // the window itself.
    if (auto* s = w->findChild<QScrollBar*>("ScrollBarTitreEtTexte")) vue->Defilement = s->isVisibleTo(w);
    if (auto* l = w->findChild<QLabel*>("LabelTexte")) vue->LargeurLabel = l->width();
    // The number is static and goes on across calls, so that no image takes the name of an earlier
    // one in the same run.
    static int numero = 0;
    KitTest::Enregistrer(w->grab().toImage(), ("message-" + std::to_string(++numero)).c_str());
    // The action comes last since it usually closes the window, and everything above must be read
    // before that.
    action(w);
  });
  return vue;
}

void Touche(QWidget* w, Qt::Key k) { QTest::keyClick(w, k); }

TEST_F(MessagesKit, AskFalseShowsNothing) {
  EXPECT_EQ(AfficherMessage(false, "x", "", 0, MDBOk), mrOk);
  EXPECT_EQ(AfficherMessage(false, "x", "", 1, MDBYes | MDBNo), mrYes);
  EXPECT_EQ(CrochetAfficherMessage, &ProcedureMessageParDefaut);
}

TEST_F(MessagesKit, SizesOfShortAndTallTexts) {
  std::unique_ptr<TVue> court(Observer([](QWidget* w) { w->close(); }));
  EXPECT_EQ(AfficherMessage(true, "Une ligne.", "", 0, MDBOk), mrCancel);  // closed by its frame
  EXPECT_EQ(court->Taille, QSize(500, 155));
  EXPECT_FALSE(court->Defilement);
  EXPECT_EQ(court->LargeurLabel, 408);
  std::string long_;
  for (int i = 0; i < 40; ++i) long_ += "Ligne\\crlf\\";
  std::unique_ptr<TVue> haut(Observer([](QWidget* w) { Touche(w, Qt::Key_Escape); }));
  EXPECT_EQ(AfficherMessage(true, long_, "Titre", 3, MDBOk), mrOk);
  EXPECT_EQ(haut->Taille, QSize(500, 455));
  EXPECT_TRUE(haut->Defilement);
  // The visible scroll bar takes 15 pixels from the label: 408 becomes 393.
  EXPECT_EQ(haut->LargeurLabel, 408 - 15);
}

TEST_F(MessagesKit, ButtonsCaptionsAndKeys) {
  Kit->TitreApplicationMessage = "ZOK";
  std::unique_ptr<TVue> valider(Observer([](QWidget* w) { Touche(w, Qt::Key_Return); }));
  EXPECT_EQ(AfficherMessage(true, "?", "", 0, MDBOk | MDBCancel), mrOk);
  EXPECT_EQ(valider->Legendes["BoutonMDBOk"], " Valider ");
  EXPECT_EQ(valider->Legendes["BoutonMDBCancel"], " Annuler ");
  // Buttons are placed from the right edge: 500 - 4 - 75 puts OK at x = 421, and Cancel comes to
  // its left at 500 - 158 = 342.
  EXPECT_EQ(valider->Boutons["BoutonMDBOk"], QRect(500 - 4 - 75, 4, 75, 25));
  EXPECT_EQ(valider->Boutons["BoutonMDBCancel"].x(), 500 - 2 * (75 + 4));
  EXPECT_EQ(valider->Titre, "ZOK - Confirmation");

  std::unique_ptr<TVue> fermer(Observer([](QWidget* w) { Touche(w, Qt::Key_Escape); }));
  EXPECT_EQ(AfficherMessage(true, "!", "", 0, MDBOk), mrOk);  // Escape clicks the only button
  EXPECT_EQ(fermer->Legendes["BoutonMDBOk"], " Fermer ");
  EXPECT_EQ(fermer->Titre, "ZOK - Information");

  std::unique_ptr<TVue> question(Observer([](QWidget* w) { QTest::keyClick(w, Qt::Key_N, Qt::AltModifier); }));
  EXPECT_EQ(DemanderConfirmation("?"), mrNo);  // the accelerator of "&Non"
  EXPECT_LT(question->Boutons["BoutonMDBYes"].x(), question->Boutons["BoutonMDBNo"].x());

  std::unique_ptr<TVue> tous(Observer([](QWidget* w) { Touche(w, Qt::Key_Escape); }));
  EXPECT_EQ(AfficherMessage(true, "?", "", 1, 195), mrNo);
  // A wider button keeps the same right margin of 4: 500 - 4 - 97 = 399.
  EXPECT_EQ(tous->Boutons["BoutonMDBNoToAll"], QRect(500 - 4 - 97, 4, 97, 25));
  EXPECT_LT(tous->Boutons["BoutonMDBYesToAll"].x(), tous->Boutons["BoutonMDBNo"].x());
}

TEST_F(MessagesKit, EachCallerGetsItsOwnWindowsResult) {
  int second = -1;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    // The action for the second window is armed first, ready for when the queued message opens
    // after Return has closed the first one.
    AgirSurProchaineFenetreModale([](QWidget* w2) { QTest::keyClick(w2, Qt::Key_N, Qt::AltModifier); });
    // Asked while the first window is open: queued, answered 2 at once.
    second = AfficherMessage(true, "deuxième", "", 1, MDBYes | MDBNo);
    QTest::keyClick(w, Qt::Key_Return);  // Yes
  });
  EXPECT_EQ(AfficherMessage(true, "premier", "", 1, MDBYes | MDBNo), mrYes);
  // The N typed in the second window does not change this result: its caller had already received
  // mrCancel when the message was queued.
  EXPECT_EQ(second, mrCancel);
  EXPECT_TRUE(Kit->FileMessages.empty());
  EXPECT_FALSE(Kit->MessagesEnCours);
}

TEST_F(MessagesKit, LongTitleIsCutWhenQueued) {
  // With false as the last argument the message is only queued, so no window opens and no action
  // is needed to close one.
  EXPECT_EQ(AfficherMessage(true, "t", std::string(300, 'a'), 0, MDBOk, nullptr, 0, 0, 0, false), mrCancel);
  ASSERT_EQ(Kit->FileMessages.size(), 1u);
  EXPECT_EQ(Kit->FileMessages[0]->Titre.size(), 255u);
  Kit->FileMessages.clear();
}

TEST_F(MessagesKit, AControlIsLentAndGivenBack) {
  QWidget proprietaire;
  auto* c = new QWidget(&proprietaire);
  c->resize(200, 100);
  std::unique_ptr<TVue> vue(Observer([](QWidget* w) { Touche(w, Qt::Key_Return); }));
  EXPECT_EQ(AfficherMessage(true, "", "", 1, MDBYes | MDBNo, c), mrYes);
  // The window is sized around the control: 200 + 62 wide and 100 + 37 high.
  EXPECT_EQ(vue->Taille, QSize(262, 137));
  EXPECT_EQ(c->parentWidget(), &proprietaire);
}

TEST_F(MessagesKit, WithoutTheKitTheSystemBoxAnswers) {
  Kit.reset();
  QString titre;
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    titre = w->windowTitle();
    auto* boite = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(boite, nullptr);
    boite->button(QMessageBox::No)->click();
  });
  EXPECT_EQ(AfficherMessage(true, "texte", "Le titre", 1, MDBYes | MDBNo), mrNo);
  EXPECT_EQ(titre, "Le titre");
}

TEST_F(MessagesKit, RecorderKeepsAndAnswers) {
  TEnregistreurMessages e;
  // Prepared answers are used first. The list has one entry, so the second call finds none left
  // and gets mrOk.
  e.Reponses = {mrNo};
  EXPECT_EQ(AfficherMessage(true, "a", "t", 1, MDBYes | MDBNo), mrNo);
  EXPECT_EQ(AfficherMessage(true, "b", "", 0, MDBOk), mrOk);
  ASSERT_EQ(e.Messages.size(), 2u);
  EXPECT_EQ(e.Messages[0].Titre, "t");
  EXPECT_EQ(e.Messages[1].Boutons, MDBOk);
}

}  // namespace
}  // namespace brevanor
