/*
 * Checks a text memo tied to a separate scroll bar: its outline, when the bar shows, how the two
 * keep each other's position, and its context menu. The bar is a sibling widget handed to the
 * memo, which then sets its range and visibility from the number of lines. Input goes through Qt
 * events, and results are read from public state or a rendered image.
 */
#include <QApplication>
#include <QClipboard>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/Memo.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/MenusSurgissants.h"

namespace brevanor {
namespace {

using MemoKit = KitTest;

// Memo and bar are both children of the window, which deletes them. The bar sits just right of the
// memo, from x = 200, and has no effect until SetVScrollBar links them.
struct FenetreMemo {
  QWidget Fenetre;
  TBVSkinMemo* Memo = new TBVSkinMemo(&Fenetre);
  TBVbsSkinScrollBar* Barre = new TBVbsSkinScrollBar(&Fenetre, Qt::Vertical);
  FenetreMemo() {
    Fenetre.resize(300, 200);
    Memo->setGeometry(0, 0, 200, 100);
    Barre->setGeometry(200, 0, 17, 100);
    Fenetre.show();
    Memo->SetVScrollBar(Barre);
  }
  // Sets n short lines separated by breaks, with none after the last, so the line count is exactly
  // n.
  void Lignes(int n) {
    QStringList l;
    for (int i = 0; i < n; ++i) l << QString("Ligne %1").arg(i);
    Memo->setPlainText(l.join('\n'));
  }
};

TEST_F(MemoKit, OutlineAndWindowAtConstruction) {
  TBVSkinMemo m;
  EXPECT_EQ(m.GetRayonCourbure(), 2);
  EXPECT_EQ(m.GetCoinsArrondis(), 0x0F);
  EXPECT_FALSE(m.GetParentRayonCourbure());
  EXPECT_FALSE(m.GetParentCoinsArrondis());
  EXPECT_TRUE(m.GetBordure());
  EXPECT_EQ(m.GetLargeurBordure(), 1u);
  EXPECT_EQ(m.GetCouleurBordure().CouleurActive, 0xB3B3B3u);
  EXPECT_EQ(m.GetCouleurBordure().CouleurInactive, 0xB3B3B3u);
  EXPECT_EQ(m.frameStyle(), QFrame::NoFrame);
  EXPECT_EQ(m.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(m.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(m.VScrollBar(), nullptr);
  m.MettreAJourBarre();  // without a bar: nothing
  // The outline is drawn over the memo's own painting.
  m.resize(120, 50);
  m.show();
  m.setPlainText("Texte");
  const QImage i = KitTest::Rendu(m, "memo");
  // In a 120 by 50 memo, these are the middle of the left edge and of the top edge; the centre
  // must not have the border colour.
  EXPECT_EQ(DepuisQColor(i.pixelColor(0, 25)), 0xB3B3B3u);
  EXPECT_EQ(DepuisQColor(i.pixelColor(60, 0)), 0xB3B3B3u);
  EXPECT_NE(DepuisQColor(i.pixelColor(60, 25)), 0xB3B3B3u);
}

TEST_F(MemoKit, TheBarShowsOnlyWhenTheLinesDoNotFit) {
  FenetreMemo f;
  TBVSkinMemo* m = f.Memo;
  const int visibles = m->LignesVisibles();
  ASSERT_GT(visibles, 2);
  EXPECT_EQ(visibles, m->viewport()->height() / TBVRetaillageObjet::HauteurTexte(m->font(), "Wq"));
  EXPECT_TRUE(f.Barre->isHidden());
  // Exactly as many lines as fit is still no reason for a bar.
  f.Lignes(visibles);
  EXPECT_TRUE(f.Barre->isHidden());
  EXPECT_EQ(f.Barre->Max(), 0);
  f.Lignes(visibles + 5);
  EXPECT_FALSE(f.Barre->isHidden());
  EXPECT_EQ(f.Barre->Min(), 0);
  // The maximum is the total number of lines, not the last line that can be scrolled to the top.
  EXPECT_EQ(f.Barre->Max(), visibles + 5);
  EXPECT_EQ(f.Barre->PageSize(), visibles + 1);
  // The bar scrolls the memo; the wheel moves one line whatever the amount.
  f.Barre->SetPosition(3);
  EXPECT_EQ(m->PremiereLigneVisible(), 3);
  QWheelEvent molette(QPointF(10, 10), m->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -360), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(m->viewport(), &molette);
  EXPECT_EQ(m->PremiereLigneVisible(), 4);
  // The link works both ways: a scroll made in the memo moves the bar too.
  EXPECT_EQ(f.Barre->Position(), 4);
  QWheelEvent arriere(QPointF(10, 10), m->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(m->viewport(), &arriere);
  EXPECT_EQ(m->PremiereLigneVisible(), 3);
  // A hidden memo hides its bar; clearing the text hides it too.
  m->hide();
  EXPECT_TRUE(f.Barre->isHidden());
  m->show();
  EXPECT_FALSE(f.Barre->isHidden());
  m->clear();
  EXPECT_TRUE(f.Barre->isHidden());
  EXPECT_EQ(f.Barre->Position(), 0);
}

TEST_F(MemoKit, ContextMenuFollowsTheSelectionAndTheReadOnlyState) {
  FenetreMemo f;
  TBVSkinMemo* m = f.Memo;
  QApplication::clipboard()->setText("presse-papiers");
  QWidget* recu = nullptr;
  m->OnPopup = [&](QWidget* menu) { recu = menu; };
  // Builds the menu again on each call, so the states reflect the selection and text of that
  // moment. Separators are listed as "-" and count as enabled.
  auto etats = [&] {
    std::vector<std::pair<QString, bool>> r;
    for (QAction* a : m->ConstruireMenu()->actions()) r.emplace_back(a->isSeparator() ? "-" : a->text(), a->isEnabled());
    return r;
  };
  using Etats = std::vector<std::pair<QString, bool>>;
  EXPECT_EQ(etats(), (Etats{{"Annuler", false}, {"-", true}, {"Couper", false}, {"Copier", false}, {"Coller", true},
                             {"Supprimer", false}, {"-", true}, {"Sélectionner tout", false}}));
  EXPECT_EQ(recu, m->Menu());
  // Typed rather than set with setPlainText, which would clear the undo history and leave
  // "Annuler" disabled.
  QTest::keyClicks(m, "Salle 12");
  EXPECT_EQ(etats()[0].second, true);
  EXPECT_EQ(etats()[7].second, true);
  m->selectAll();
  const Etats tout = etats();
  EXPECT_TRUE(tout[2].second && tout[3].second && tout[5].second);
  EXPECT_FALSE(tout[7].second);  // the whole text is already selected
  // The text is still selected, so copying remains possible while cutting, pasting and deleting do
  // not.
  m->setReadOnly(true);
  const Etats lecture = etats();
  EXPECT_FALSE(lecture[2].second);
  EXPECT_TRUE(lecture[3].second);
  EXPECT_FALSE(lecture[4].second);
  EXPECT_FALSE(lecture[5].second);
  // "Supprimer" removes the selection.
  m->setReadOnly(false);
  m->ConstruireMenu()->actions()[5]->trigger();
  EXPECT_TRUE(m->toPlainText().isEmpty());
}

}  // namespace
}  // namespace brevanor
