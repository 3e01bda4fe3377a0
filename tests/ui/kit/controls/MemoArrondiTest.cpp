/*
 * Drives a multi-line text field inside a bordered panel with real key clicks, pastes and menu
 * actions, then checks text, caret, selection and geometry. Limits are set on the panel and take
 * effect in the memo it holds, so most tests configure one object and type into the other.
 * Refusals are read back from a message recorder, whose list shows both the wording and how often
 * something was said. A recorder has to exist before the key or paste under test, and is cleared
 * when a later step expects a fresh list.
 */
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/MemoArrondi.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/models/Couleurs.h"
#include "ui/kit/windows/MenusSurgissants.h"

namespace brevanor {
namespace {

using MemoArrondiKit = KitTest;

// Compared in full with the recorded text, so a change of wording in the memo has to be repeated
// here.
const std::string CollageImpossible =
    "Collage impossible : le nombre de caractères du presse-papier excède celui autorisé sur une ligne.";

// Fenetre is declared first because the panel is built with its address. The panel is a child
// widget, so the window's destructor deletes it and nothing here frees it. The memo comes from the
// panel rather than being created separately.
struct FenetreMemoArrondi {
  QWidget Fenetre;
  TBVSkinMemoScrollBars* Panneau = new TBVSkinMemoScrollBars(&Fenetre);
  TMemoArrondi* Memo = Panneau->Memo();
  FenetreMemoArrondi() {
    Fenetre.resize(260, 160);
    Panneau->setGeometry(10, 10, 200, 100);
    Fenetre.show();
  }
  // The text, and the caret at (line, column).
  void Texte(const QString& t, int ligne, int colonne) {
    // The text goes in first: setPlainText resets the caret, so placing it earlier would be lost.
    Memo->setPlainText(t);
    Curseur(ligne, colonne);
  }
  // Both arguments count from 0, and ligne is a text block, not a wrapped row. The column is
  // reached by moving right one character at a time, so a column beyond the end of the line would
  // run on into the next one.
  void Curseur(int ligne, int colonne) {
    QTextCursor c(Memo->document()->findBlockByNumber(ligne));
    c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, colonne);
    Memo->setTextCursor(c);
  }
  int Ligne() const { return Memo->textCursor().blockNumber(); }
  int Colonne() const { return Memo->textCursor().positionInBlock(); }
};

// Keeps the order and the duplicates, so comparing the result with a list also checks how many
// messages were shown.
std::vector<std::string> textes(const TEnregistreurMessages& r) {
  std::vector<std::string> t;
  for (const TMessageEnregistre& m : r.Messages) t.push_back(m.Texte);
  return t;
}

TEST_F(MemoArrondiKit, TheCharacterLimitRefusesTypingAndJoiningLines) {
  FenetreMemoArrondi f;
  TEnregistreurMessages messages;
  f.Panneau->SetNombreMaxCaracteresParLigne(10);
  // The first line holds exactly 10 characters, the limit, with the caret at its end.
  f.Texte("0123456789\nabc", 0, 10);
  QTest::keyClick(f.Memo, Qt::Key_A);  // an eleventh: refused, silently
  EXPECT_EQ(f.Memo->toPlainText(), "0123456789\nabc");
  f.Curseur(1, 3);
  QTest::keyClick(f.Memo, Qt::Key_D);  // the other line has room
  EXPECT_EQ(f.Memo->toPlainText(), "0123456789\nabcd");
  // Backspace joining 6 and 5 characters is refused; joining 5 and 5 is not.
  f.Texte("abcdef\nghijk", 1, 0);
  // The join would give 6 + 5 = 11 characters, one over the limit.
  QTest::keyClick(f.Memo, Qt::Key_Backspace);
  EXPECT_EQ(f.Memo->toPlainText(), "abcdef\nghijk");
  // Typing and Backspace have both been refused by now, so the empty list proves that the panel's
  // memo stays silent for each.
  EXPECT_TRUE(messages.Messages.empty());
  // Delete at the end of the first line: refused, and said.
  f.Curseur(0, 6);
  // The same 11-character join asked for from the other side of the line break, but this time with
  // a message.
  QTest::keyClick(f.Memo, Qt::Key_Delete);
  EXPECT_EQ(f.Memo->toPlainText(), "abcdef\nghijk");
  EXPECT_EQ(textes(messages), std::vector<std::string>{"10 caractères maximum par ligne."});
  EXPECT_EQ(messages.Messages[0].Genre, 3);
  EXPECT_EQ(messages.Messages[0].Titre, "");
  // 5 + 5 = 10 reaches the limit without passing it, so the join goes through.
  f.Texte("abcde\nghijk", 1, 0);
  QTest::keyClick(f.Memo, Qt::Key_Backspace);
  EXPECT_EQ(f.Memo->toPlainText(), "abcdeghijk");

  // The plain memo says why it refuses a character or a Backspace.
  QWidget fenetre;
  TBVMemo simple(&fenetre);
  fenetre.show();
  simple.SetNombreMaxCaracteresParLigne(10);
  simple.setPlainText("0123456789");
  simple.moveCursor(QTextCursor::End);
  // The list still holds the message from the Delete above.
  messages.Messages.clear();
  QTest::keyClick(&simple, Qt::Key_A);
  EXPECT_EQ(simple.toPlainText(), "0123456789");
  simple.setPlainText("abcdef\nghijk");
  // End then StartOfBlock puts the caret before the "g", where Backspace would join the two lines.
  simple.moveCursor(QTextCursor::End);
  simple.moveCursor(QTextCursor::StartOfBlock);
  QTest::keyClick(&simple, Qt::Key_Backspace);
  EXPECT_EQ(simple.toPlainText(), "abcdef\nghijk");
  EXPECT_EQ(textes(messages),
            (std::vector<std::string>{"10 caractères maximum par ligne.", "10 caractères maximum par ligne."}));
}

// The same steps run on the panel's memo and on a plain TBVMemo, which must agree on the text, the
// caret and the messages.
TEST_F(MemoArrondiKit, EnterWithinTheLineLimitMovesTheCaretInstead) {
  for (bool arrondi : {true, false}) {
    FenetreMemoArrondi f;
    // Declared after f, so it is destroyed first and leaves its parent's child list; the window
    // would otherwise try to delete an object on the stack.
    TBVMemo simple(&f.Fenetre);
    QPlainTextEdit* memo = arrondi ? static_cast<QPlainTextEdit*>(f.Memo) : &simple;
    if (arrondi) f.Panneau->SetNombreMaxLignes(3);
    else simple.SetNombreMaxLignes(3);
    TEnregistreurMessages messages;
    memo->setPlainText("un\ndeux\ntrois");
    QTextCursor c(memo->document()->findBlockByNumber(2));
    c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 2);
    memo->setTextCursor(c);
    // All 3 lines are in use and there is no next line, so the caret goes from column 2 to the end
    // of "trois", column 5, and the limit is announced.
    QTest::keyClick(memo, Qt::Key_Return);
    EXPECT_EQ(memo->toPlainText(), "un\ndeux\ntrois");
    EXPECT_EQ(memo->textCursor().blockNumber(), 2);
    EXPECT_EQ(memo->textCursor().positionInBlock(), 5);
    EXPECT_EQ(textes(messages), std::vector<std::string>{"3 lignes maximum."});
    memo->setTextCursor(QTextCursor(memo->document()->findBlockByNumber(0)));
    memo->moveCursor(QTextCursor::Right);
    // From column 1 of "un" there is a next line to go to: the caret lands at its start and no
    // message is added, so the count stays at 1.
    QTest::keyClick(memo, Qt::Key_Enter);
    EXPECT_EQ(memo->toPlainText(), "un\ndeux\ntrois");
    EXPECT_EQ(memo->textCursor().blockNumber(), 1);
    EXPECT_EQ(memo->textCursor().positionInBlock(), 0);
    EXPECT_EQ(messages.Messages.size(), 1u);
    // Lines beyond the limit, however they came, go after the change.
    memo->setPlainText("1\n2\n3\n4\n5");
    EXPECT_EQ(memo->toPlainText(), "1\n2\n3");
  }
}

// With wrapping, the line limit applies to displayed rows, not to line breaks. The test types
// until a row wraps, then tries Enter on a single long line.
TEST_F(MemoArrondiKit, TheRoundedMemoCountsTheLinesItShows) {
  FenetreMemoArrondi f;
  // Narrow enough for the short texts below to wrap.
  f.Panneau->setGeometry(10, 10, 80, 100);
  f.Panneau->SetNombreMaxLignes(2);
  TEnregistreurMessages messages;
  f.Texte("Salle\nB", 1, 1);
  ASSERT_EQ(f.Memo->LignesAffichees(), 2);
  // Typing that wraps the last allowed line takes the two characters before the caret off.
  const QString mots = "B 12 et B 13 et B 14";
  bool raccourci = false;
  // Starts at 1 because the "B" is already in the text, and stops at the first key that shortens
  // it.
  for (int i = 1; i < mots.size() && !raccourci; ++i) {
    const QString avant = f.Memo->toPlainText();
    QTest::keyClicks(f.Memo, mots.mid(i, 1));
    raccourci = f.Memo->toPlainText().size() < avant.size();
    if (raccourci) {
      // The new character and the one before it both go, a net loss of one. If "Salle\nB 12" (10
      // characters) were the text before the key, 9 would remain.
      EXPECT_EQ(f.Memo->toPlainText(), avant.left(avant.size() - 1));
    }
  }
  // Without this, a text that never wrapped would pass with nothing checked.
  EXPECT_TRUE(raccourci);
  EXPECT_EQ(f.Memo->LignesAffichees(), 2);
  // A wrapped first line fills the limit: Enter on it is refused.
  f.Texte("Cours de sciences physiques", 0, 5);
  ASSERT_GT(f.Memo->LignesAffichees(), 1);
  QTest::keyClick(f.Memo, Qt::Key_Return);
  EXPECT_EQ(f.Memo->toPlainText(), "Cours de sciences physiques");
  // The recorder was already listening during the typing loop, so a single entry also shows that
  // the shortening there was silent.
  EXPECT_EQ(textes(messages), std::vector<std::string>{"2 lignes maximum."});
}

TEST_F(MemoArrondiKit, ARefusedPasteChangesNothing) {
  FenetreMemoArrondi f;
  TEnregistreurMessages messages;
  f.Panneau->SetNombreMaxCaracteresParLigne(10);
  // Replacing 2 of the 5 characters with these 8 would make a line of 11, over the limit of 10.
  QApplication::clipboard()->setText("12345678");
  auto selectionner = [&] {
    f.Texte("abcde", 0, 1);
    QTextCursor c = f.Memo->textCursor();
    c.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 2);
    f.Memo->setTextCursor(c);
  };
  // Ctrl+V, the menu's "Coller" and the code's paste alike.
  const std::vector<std::function<void()>> coller = {
      [&] { QTest::keyClick(f.Memo, Qt::Key_V, Qt::ControlModifier); },
      [&] { f.Memo->ConstruireMenu()->actions()[4]->trigger(); },
      [&] { f.Memo->paste(); }};
  // Text and selection are set again for each route, so that one paste cannot influence the next.
  for (const auto& c : coller) {
    selectionner();
    c();
    EXPECT_EQ(f.Memo->toPlainText(), "abcde");
    EXPECT_EQ(f.Memo->textCursor().selectionStart(), 1);
    EXPECT_EQ(f.Memo->textCursor().selectionEnd(), 3);
  }
  EXPECT_EQ(textes(messages), (std::vector<std::string>(3, CollageImpossible)));
  // What fits replaces the selection, the caret after it; line breaks of any system are kept.
  QApplication::clipboard()->setText("XY\r\nZ");
  selectionner();
  f.Memo->paste();
  // The \r\n counts as one break: "XY", the break and "Z" add 4 positions to the start at 1, which
  // puts the caret at 5. The lines are 3 characters each, within the limit.
  EXPECT_EQ(f.Memo->toPlainText(), "aXY\nZde");
  EXPECT_EQ(f.Memo->textCursor().position(), 5);
  // Forbidden: nothing at all.
  f.Panneau->SetInterdireEvenementColler(true);
  messages.Messages.clear();
  // This text would break the line limit and be announced; the empty list below shows that the ban
  // is applied without that message.
  QApplication::clipboard()->setText("12345678");
  selectionner();
  QTest::keyClick(f.Memo, Qt::Key_V, Qt::ControlModifier);
  f.Memo->ConstruireMenu()->actions()[4]->trigger();
  EXPECT_EQ(f.Memo->toPlainText(), "abcde");
  EXPECT_TRUE(messages.Messages.empty());
  // The total limit keeps what fits.
  f.Panneau->SetInterdireEvenementColler(false);
  // 0 lifts the line limit; at 10, the 13-character result would be refused whole instead of cut.
  f.Panneau->SetNombreMaxCaracteresParLigne(0);
  f.Panneau->SetMaxLength(7);
  f.Texte("abcde", 0, 5);
  // Five characters are present and 7 allowed, so the first two of the clipboard go in.
  f.Memo->paste();
  EXPECT_EQ(f.Memo->toPlainText(), "abcde12");
  QTest::keyClick(f.Memo, Qt::Key_Z);
  EXPECT_EQ(f.Memo->toPlainText(), "abcde12");
}

TEST_F(MemoArrondiKit, ThePanelPlacesItsBarsAndRelaysTheMemo) {
  FenetreMemoArrondi f;
  TBVSkinMemoScrollBars* p = f.Panneau;
  // At creation: no bar, the memo inside the 1-pixel border.
  EXPECT_TRUE(p->FVScroll()->isHidden());
  EXPECT_TRUE(p->FHScroll()->isHidden());
  EXPECT_EQ(p->FVScroll()->objectName(), "FVScroll");
  EXPECT_EQ(p->FHScroll()->objectName(), "FHScroll");
  EXPECT_EQ(f.Memo->geometry(), QRect(1, 1, 198, 98));
  EXPECT_EQ(p->GetRayonCourbure(), 2);
  EXPECT_TRUE(p->GetBordure());
  EXPECT_EQ(p->GetCouleurBordure().CouleurActive, 0xB3B3B3u);
  EXPECT_FALSE(f.Memo->GetBordure());
  EXPECT_EQ(p->ScrollBars(), ssNone);
  EXPECT_TRUE(p->WantReturns());
  EXPECT_FALSE(p->WantTabs());
  EXPECT_TRUE(p->WordWrap());
  // Always visible: both shown, disabled while the text fits, and the memo takes the rest.
  p->SetScrollBars(ssBoth);
  p->SetScrollBarsTjsVisible(true);
  // Thicknesses are read from the bars, so the expected rectangles hold whatever size they take.
  const int lv = p->FVScroll()->width(), hh = p->FHScroll()->height();
  EXPECT_FALSE(p->FVScroll()->isHidden());
  EXPECT_FALSE(p->FHScroll()->isHidden());
  EXPECT_FALSE(p->FVScroll()->isEnabled());
  EXPECT_FALSE(p->FHScroll()->isEnabled());
  // Each bar stops short of the other, leaving the lv by hh corner free.
  EXPECT_EQ(p->FVScroll()->geometry(), QRect(200 - 1 - lv, 1, lv, 100 - 2 - hh));
  EXPECT_EQ(p->FHScroll()->geometry(), QRect(1, 100 - 1 - hh, 200 - 2 - lv, hh));
  EXPECT_EQ(f.Memo->geometry(), QRect(1, 1, 200 - 2 - lv, 100 - 2 - hh));
  QStringList lignes;
  for (int i = 0; i < 30; ++i) lignes << QString("Ligne %1").arg(i);
  p->SetLines(lignes);
  EXPECT_EQ(p->Lines(), lignes);
  EXPECT_TRUE(p->FVScroll()->isEnabled());
  EXPECT_EQ(p->FVScroll()->Max(), 30);
  EXPECT_EQ(p->FVScroll()->PageSize(), f.Memo->LignesVisibles() + 1);
  p->FVScroll()->SetPosition(4);
  EXPECT_EQ(f.Memo->PremiereLigneVisible(), 4);
  // Not always visible: hidden until needed.
  p->SetScrollBarsTjsVisible(false);
  // Thirty lines still need the vertical bar, while the memo takes back the height of the hidden
  // horizontal one.
  EXPECT_FALSE(p->FVScroll()->isHidden());
  EXPECT_TRUE(p->FHScroll()->isHidden());
  EXPECT_EQ(f.Memo->geometry(), QRect(1, 1, 200 - 2 - lv, 98));
  p->Clear();
  EXPECT_TRUE(p->FVScroll()->isHidden());
  // Without wrapping, a long line shows the horizontal bar, which scrolls the memo.
  p->SetWordWrap(false);
  p->SetText(QString(200, QLatin1Char('m')));
  EXPECT_FALSE(p->FHScroll()->isHidden());
  EXPECT_EQ(p->FHScroll()->PageSize(), f.Memo->horizontalScrollBar()->pageStep());
  EXPECT_EQ(p->FHScroll()->geometry(), QRect(1, 100 - 1 - hh, 198, hh));
  EXPECT_EQ(f.Memo->geometry(), QRect(1, 1, 198, 100 - 2 - hh));
  p->FHScroll()->SetPosition(30);
  EXPECT_EQ(f.Memo->horizontalScrollBar()->value(), 30);
  // The long line is still there, but the allowed bars take precedence over the need.
  p->SetScrollBars(ssVertical);
  EXPECT_TRUE(p->FHScroll()->isHidden());
  // Done before the handlers are set, so this change is not counted and the text starts empty.
  p->Clear();
  // The memo's events come from the panel.
  std::vector<QWidget*> emetteurs;
  p->OnChange = [&](QWidget* s) { emetteurs.push_back(s); };
  p->OnKeyDown = [&](QWidget* s, int& touche, Qt::KeyboardModifiers) {
    emetteurs.push_back(s);
    if (touche == Qt::Key_X) touche = 0;  // taken by the handler
  };
  QTest::keyClick(f.Memo, Qt::Key_X);
  QTest::keyClick(f.Memo, Qt::Key_Y);
  EXPECT_EQ(p->Text(), "y");
  // X gives one key event and no change, since its handler zeroed the key; Y gives a key event and
  // then a change.
  EXPECT_EQ(emetteurs, (std::vector<QWidget*>{p, p, p}));
  QWidget* menu = nullptr;
  p->OnPopup = [&](QWidget* m) { menu = m; };
  f.Memo->ConstruireMenu();
  EXPECT_EQ(menu, f.Memo->Menu());
  p->SetName("Commentaire");
  EXPECT_EQ(f.Memo->objectName(), "Commentaire");
}

TEST_F(MemoArrondiKit, ThePanelIsDrawnWithItsBorderAroundTheMemo) {
  FenetreMemoArrondi f;
  f.Panneau->SetText("Cours de mathématiques\nSalle 12");
  const QImage i = KitTest::Rendu(*f.Panneau, "memo-arrondi");
  // In a 200 by 100 panel, these two points lie on the left edge and on the bottom row, 99. The
  // third, at (190, 80), is inside the memo and clear of the text.
  EXPECT_EQ(DepuisQColor(i.pixelColor(0, 50)), 0xB3B3B3u);
  EXPECT_EQ(DepuisQColor(i.pixelColor(100, 99)), 0xB3B3B3u);
  EXPECT_EQ(DepuisQColor(i.pixelColor(190, 80)), DepuisQColor(VersQColor(clWindow)));
}

}  // namespace
}  // namespace brevanor
