/*
 * Drives a two-list transfer control through Qt's offscreen-style widget calls: elements are
 * loaded into an origin and a destination, rows are clicked, and the tests read back the contents,
 * selections, button states and events. A small fixture builds the control in a shown window and
 * paints each row with its element's number. Handlers set on the control record what it reports,
 * so a test can compare the order, arguments and sender of the calls as well as the final lists.
 * Element arrays and selected rows are both counted from 1, and the tests depend on that when they
 * map a row to an element. The last two tests check pixel geometry and rendered colours.
 */
#include <QPainter>
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/Transfert.h"

namespace brevanor {
namespace {

using TransfertKit = KitTest;

// A transfer control of the default size in a shown window, the origin holding the elements
// given; the rows show their element's number.
struct TransfertMontre {
  // Must stay declared before t, whose initializer takes the address of this window.
  QWidget fenetre;
  TBVSkinTransfert* t = new TBVSkinTransfert(&fenetre);
  std::vector<QWidget*> emetteurs;
  explicit TransfertMontre(std::initializer_list<std::uint32_t> origine, std::initializer_list<std::uint32_t> destination = {}) {
    fenetre.resize(340, 200);
    for (std::uint32_t e : origine) t->Ajouter(e, false);
    for (std::uint32_t e : destination) t->Ajouter(e, true);
    Ecrire(t->ListeOrigine(), false);
    Ecrire(t->ListeDestination(), true);
    fenetre.show();
  }
  // Installs the row painter of one list. The closure keeps this, so the fixture has to stay where
  // it was built for as long as its lists can paint.
  void Ecrire(TBVSkinListe* l, bool destination) {
    l->OnDrawCell = [this, destination](QWidget*, int, int r, TRect& rect, TListZoKDrawState) {
      // The array is fetched again at each drawing, so the text follows elements that have moved
      // since the handler was set.
      const TypeTableauIndices& e = destination ? t->ElementsDestination() : t->ElementsOrigine();
      QPainter* p = (destination ? t->ListeDestination() : t->ListeOrigine())->Canevas();
      // Row 0 holds no element, and a list with one element has a RowCount of 2, so both ends are
      // checked before Element is asked for row r.
      if (p && r >= 1 && static_cast<std::uint32_t>(r) <= e.Nombre())
        p->drawText(VersQRect(rect).adjusted(3, 0, 0, 0), Qt::AlignVCenter, QString::number(e.Element(static_cast<std::uint32_t>(r))));
    };
  }
  // Copies the control's selection, itself read by an index starting at 1, into a vector that one
  // EXPECT_EQ can compare, in the order the list gives it.
  static std::vector<std::uint32_t> Lignes(const TBVSkinListe* l) {
    std::vector<std::uint32_t> r;
    for (int i = 1; i <= l->NombreLignesSelectionnees(); ++i) r.push_back(l->LigneSelectionnee(i));
    return r;
  }
  // The centre of a data row of a list, in the inner list's coordinates.
  static QPoint Centre(TBVSkinListe* l, int ligne) {
    const TRect r = l->RectangleDeCellule(0, ligne);
    return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
  }
};

// Rows 2 and 3 hold elements 5 and 7, and the passage handler refuses 7. The transfer is then
// requested with (2, 1), matching two rows selected and one accepted. Element 5 moves; 7 stays and
// shifts from row 3 to row 2 without losing its selection.
TEST_F(TransfertKit, RefusedElementStaysSelectedAndTheTransferIsAskedForTwoAndOne) {
  TransfertMontre m({3, 5, 7});
  std::vector<std::pair<std::uint32_t, std::uint32_t>> demandes;
  std::vector<std::uint32_t> passes;
  int changements = 0;
  m.t->SurRequetePassage = [&](QWidget* s, std::uint32_t e) {
    m.emetteurs.push_back(s);
    return e != 7;
  };
  // Returning true lets the transfer go ahead; the next test returns false here.
  m.t->SurRequeteTransfert = [&](QWidget* s, std::uint32_t d, std::uint32_t a) {
    m.emetteurs.push_back(s);
    demandes.emplace_back(d, a);
    return true;
  };
  m.t->SurPassageVersDestination = [&](QWidget* s, const TypeTableauIndices& e) {
    m.emetteurs.push_back(s);
    passes = e.VersTableauDynamique();
  };
  m.t->OnListeChange = [&](QWidget*) { ++changements; };
  m.t->ListeOrigine()->CliquerLignes({2, 3});
  // One element that may pass is enough to enable the button: 5 can move although 7, also
  // selected, cannot.
  EXPECT_TRUE(m.t->BoutonAjouter()->isEnabled());
  m.t->BoutonAjouter()->Cliquer();
  EXPECT_EQ(demandes, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{2, 1}}));
  EXPECT_EQ(passes, (std::vector<std::uint32_t>{5}));
  EXPECT_EQ(m.t->ElementsOrigine().VersTableauDynamique(), (std::vector<std::uint32_t>{3, 7}));
  EXPECT_EQ(m.t->ElementsDestination().VersTableauDynamique(), (std::vector<std::uint32_t>{5}));
  EXPECT_EQ(TransfertMontre::Lignes(m.t->ListeOrigine()), (std::vector<std::uint32_t>{2}));  // 7, still selected
  // The element that arrives is selected in the receiving list.
  EXPECT_EQ(TransfertMontre::Lignes(m.t->ListeDestination()), (std::vector<std::uint32_t>{1}));
  EXPECT_EQ(m.t->ListeDestination()->RowCount(), 2);
  EXPECT_EQ(changements, 1);
  // Every handler that noted a sender must have received the transfer control itself, not the
  // inner list or button where the action began.
  for (QWidget* s : m.emetteurs) EXPECT_EQ(s, m.t);
  // Only 7 is selected now, and it may not move: add is disabled, "Tous" enabled by 3.
  EXPECT_FALSE(m.t->BoutonAjouter()->isEnabled());
  EXPECT_TRUE(m.t->BoutonTous()->isEnabled());
}

// A refused transfer leaves the contents and the selected row as they were, yet OnListeChange
// still fires once. Code listening to that event cannot take it as proof that something moved.
TEST_F(TransfertKit, RefusedTransferMovesNothingButTheListChanges) {
  TransfertMontre m({3, 5});
  int changements = 0;
  m.t->SurRequeteTransfert = [](QWidget*, std::uint32_t, std::uint32_t) { return false; };
  m.t->OnListeChange = [&](QWidget*) { ++changements; };
  m.t->ListeOrigine()->CliquerLigne(1);
  m.t->PasserTous();
  EXPECT_EQ(m.t->ElementsOrigine().Nombre(), 2u);
  EXPECT_EQ(m.t->ElementsDestination().Nombre(), 0u);
  EXPECT_EQ(TransfertMontre::Lignes(m.t->ListeOrigine()), (std::vector<std::uint32_t>{1}));
  EXPECT_EQ(changements, 1);
}

TEST_F(TransfertKit, RemovingForbiddenAndDoubleClicks) {
  // The destination keeps the order of insertion, 9 before 4, whereas the origin is expected in
  // ascending order.
  TransfertMontre m({2}, {9, 4});
  m.t->SetBtnEnleverAutorise(false);
  m.t->ListeDestination()->CliquerLigne(1);
  // Both buttons are off although a row is selected and the list holds two elements: the
  // prohibition outweighs the selection and the contents.
  EXPECT_FALSE(m.t->BoutonEnlever()->isEnabled());
  EXPECT_FALSE(m.t->BoutonAucun()->isEnabled());
  TZoKStringList* dest = m.t->ListeDestination()->ListeInterne();
  // The event is sent to the inner list because Centre answers in that widget's coordinates. The
  // prohibition has to cover this path too, not just the buttons.
  QTest::mouseDClick(dest, Qt::LeftButton, Qt::NoModifier, TransfertMontre::Centre(m.t->ListeDestination(), 1));
  EXPECT_EQ(m.t->ElementsDestination().VersTableauDynamique(), (std::vector<std::uint32_t>{9, 4}));
  // Allowed again, a double-click moves 9 back to its sorted place.
  m.t->SetBtnEnleverAutorise(true);
  QTest::mouseDClick(dest, Qt::LeftButton, Qt::NoModifier, TransfertMontre::Centre(m.t->ListeDestination(), 1));
  EXPECT_EQ(m.t->ElementsOrigine().VersTableauDynamique(), (std::vector<std::uint32_t>{2, 9}));
  EXPECT_EQ(m.t->ElementsDestination().VersTableauDynamique(), (std::vector<std::uint32_t>{4}));
  // Element 9 lands on row 2, after 2, and is selected there.
  EXPECT_EQ(TransfertMontre::Lignes(m.t->ListeOrigine()), (std::vector<std::uint32_t>{2}));
  // Without moving on double-clicks, a double-click only selects.
  m.t->ValiderPassageSurDblClick = false;
  QTest::mouseDClick(m.t->ListeOrigine()->ListeInterne(), Qt::LeftButton, Qt::NoModifier,
                     TransfertMontre::Centre(m.t->ListeOrigine(), 1));
  // Row 1 replaces row 2 as the selection while the count stays at 2, which separates selecting
  // from moving.
  EXPECT_EQ(m.t->ElementsOrigine().Nombre(), 2u);
  EXPECT_EQ(TransfertMontre::Lignes(m.t->ListeOrigine()), (std::vector<std::uint32_t>{1}));
}

TEST_F(TransfertKit, SelectingInOneListEmptiesTheOther) {
  TransfertMontre m({1, 2}, {5});
  std::vector<std::string> notes;
  m.t->SurSelectionOrigine = [&](QWidget* s) { notes.push_back(s == m.t ? "origine" : "?"); };
  m.t->SurSelectionDestination = [&](QWidget* s) { notes.push_back(s == m.t ? "destination" : "?"); };
  m.t->ListeDestination()->CliquerLigne(1);
  m.t->ListeOrigine()->CliquerLigne(2);
  EXPECT_EQ(m.t->ListeDestination()->NombreLignesSelectionnees(), 0);
  // Two notes for two clicks: emptying the destination's selection on the second click does not
  // raise SurSelectionDestination again.
  EXPECT_EQ(notes, (std::vector<std::string>{"destination", "origine"}));
  EXPECT_TRUE(m.t->BoutonAjouter()->isEnabled());
  EXPECT_FALSE(m.t->BoutonEnlever()->isEnabled());
}

TEST_F(TransfertKit, AllAndNoneMoveEveryRowAndKeepTheReceivingSelection) {
  TransfertMontre m({3, 5}, {1});
  int changements = 0;
  m.t->OnListeChange = [&](QWidget*) { ++changements; };
  m.t->ListeDestination()->CliquerLigne(1);
  m.t->BoutonTous()->Cliquer();
  EXPECT_EQ(m.t->ElementsDestination().VersTableauDynamique(), (std::vector<std::uint32_t>{1, 3, 5}));
  // Row 1 was selected before the move and stays so; 3 and 5 arrive on rows 2 and 3 and join it.
  EXPECT_EQ(TransfertMontre::Lignes(m.t->ListeDestination()), (std::vector<std::uint32_t>{1, 2, 3}));
  EXPECT_FALSE(m.t->BoutonTous()->isEnabled());
  // One event covers the whole move, not one for each of the two elements.
  EXPECT_EQ(changements, 1);
  m.t->PasserTous();  // an empty origin: nothing happens
  EXPECT_EQ(changements, 1);
  // "Aucun" moves everything back, to the sorted places.
  m.t->PasserAucun();
  EXPECT_EQ(m.t->ElementsOrigine().VersTableauDynamique(), (std::vector<std::uint32_t>{1, 3, 5}));
  EXPECT_EQ(m.t->ElementsDestination().Nombre(), 0u);
  EXPECT_EQ(changements, 2);
}

TEST_F(TransfertKit, ListEventsAreRaisedAgainWithTheControlAsSender) {
  TransfertMontre m({3, 5}, {8});
  std::vector<std::string> notes;
  auto noter = [&](const char* nom) {
    // nom is captured by value because the returned closure outlives the call that received it;
    // notes and m are locals of the test and can be held by reference. A wrong sender adds "?" to
    // the name, so the comparison below fails.
    return [&, nom](QWidget* s) { notes.push_back(std::string(nom) + (s == m.t ? "" : "?")); };
  };
  auto requete = [&](const char* nom) {
    return [&, nom](QWidget* s, TListCoord) {
      notes.push_back(std::string(nom) + (s == m.t ? "" : "?"));
      return true;
    };
  };
  m.t->SurSauverOrigine = noter("sauver");
  m.t->SurAccederAuPremierOrigine = requete("premier");
  m.t->SurAvancerOrigine = requete("avancer");
  m.t->SurAccederAuPremierDestination = requete("premier-destination");
  // Answers the row number only to the right sender, so the "1" expected below checks the row and
  // the sender together.
  m.t->SurAccederInfoFantomeDestination = [&](QWidget* s, int, int r) { return s == m.t ? QString::number(r) : QString(); };
  QImage image(m.t->size(), QImage::Format_ARGB32);
  // Rendering makes the lists ask for their rows. The origin's two rows give one first and one
  // advance; the destination's single row gives a first with no advance noted.
  m.t->render(&image);
  EXPECT_EQ(notes, (std::vector<std::string>{"sauver", "premier", "avancer", "premier-destination"}));
  TZoKStringList* d = m.t->ListeDestination()->ListeInterne();
  // Called as the inner list would, with d as sender; the control's handler must still see m.t.
  EXPECT_EQ(d->SurAccederInfoFantome(d, 0, 1), "1");
  // Unset, the row requests answer false.
  m.t->SurAvancerOrigine = nullptr;
  TZoKStringList* o = m.t->ListeOrigine()->ListeInterne();
  // The inner list's own handler stays callable after the control's is cleared, and it answers
  // false instead of calling an empty function.
  EXPECT_FALSE(o->SurAvancer(o, {0, 2}));
}

TEST_F(TransfertKit, UpAndDownReorderTheDestination) {
  TransfertMontre m({}, {4, 7, 2});
  // ASSERT stops the test here, since the lines below dereference the button, which can be null.
  ASSERT_NE(m.t->BoutonHaut(), nullptr);
  std::vector<std::pair<std::uint32_t, std::uint32_t>> haut, bas;
  m.t->OnClicUp = [&](QWidget*, std::uint32_t a, std::uint32_t b) { haut.emplace_back(a, b); };
  m.t->OnClicDown = [&](QWidget*, std::uint32_t a, std::uint32_t b) { bas.emplace_back(a, b); };
  m.t->ListeDestination()->CliquerLigne(1);
  EXPECT_FALSE(m.t->BoutonHaut()->isEnabled());  // the first row
  EXPECT_TRUE(m.t->BoutonBas()->isEnabled());
  m.t->BoutonBas()->Click();
  EXPECT_EQ(m.t->ElementsDestination().VersTableauDynamique(), (std::vector<std::uint32_t>{7, 4, 2}));
  // The arguments are elements, not rows, given in their new order: after moving 4 down, 7 stands
  // above 4, hence (7, 4). Moving it back up gives (4, 7).
  EXPECT_EQ(bas, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{7, 4}}));
  // The selection follows the moved element to row 2, so the up button becomes available.
  EXPECT_EQ(TransfertMontre::Lignes(m.t->ListeDestination()), (std::vector<std::uint32_t>{2}));
  EXPECT_TRUE(m.t->BoutonHaut()->isEnabled());
  m.t->BoutonHaut()->Click();
  EXPECT_EQ(haut, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{4, 7}}));
  EXPECT_EQ(m.t->ElementsDestination().VersTableauDynamique(), (std::vector<std::uint32_t>{4, 7, 2}));
  // Two rows selected, or the owner refusing: disabled.
  m.t->ListeDestination()->CliquerLignes({2, 3});
  EXPECT_FALSE(m.t->BoutonHaut()->isEnabled());
  m.t->SurAutoriserBoutonHaut = [](QWidget*) { return false; };
  // Row 3 has rows above it, so its position alone would allow moving up; the handler's refusal is
  // what disables the button.
  m.t->ListeDestination()->CliquerLigne(3);
  EXPECT_FALSE(m.t->BoutonHaut()->isEnabled());
  EXPECT_FALSE(m.t->BoutonBas()->isEnabled());  // the last row
  m.t->SetPanelUpDownVisible(false);
  // With the panel hidden the accessor returns null, so callers have to test it.
  EXPECT_EQ(m.t->BoutonHaut(), nullptr);
}

TEST_F(TransfertKit, LayoutOfTheSidesAndTheButtons) {
  TransfertMontre m({1});
  EXPECT_EQ(m.t->size(), QSize(314, 174));
  EXPECT_EQ(m.t->FenetreOrigineWidth(), 127);
  // The three panels fill the width: 127 + 60 + 127 = 314.
  EXPECT_EQ(m.t->PanneauOrigine()->geometry(), QRect(0, 0, 127, 174));
  EXPECT_EQ(m.t->PanneauBoutons()->geometry(), QRect(127, 0, 60, 174));
  EXPECT_EQ(m.t->PanneauDestination()->geometry(), QRect(187, 0, 127, 174));
  EXPECT_EQ(m.t->BoutonAjouter()->geometry(), QRect(2, 34, 58, 25));
  // Each button starts 27 below the previous one, its height of 25 plus a gap of 2: 34, 61, 88,
  // 115.
  EXPECT_EQ(m.t->BoutonEnlever()->geometry().top(), 61);
  EXPECT_EQ(m.t->BoutonTous()->geometry().top(), 88);
  EXPECT_EQ(m.t->BoutonAucun()->geometry().top(), 115);
  EXPECT_EQ(m.t->BoutonTous()->Caption(), "Tous");
  EXPECT_EQ(m.t->BoutonAucun()->Caption(), "Aucun");
  // The list sits between its spacers and its column fills it.
  TBVSkinListe* o = m.t->ListeOrigine();
  EXPECT_EQ(o->mapTo(m.t, QPoint(0, 0)), QPoint(0, 10));
  // 174 less a spacer of 10 above and another below.
  EXPECT_EQ(o->height(), 154);
  EXPECT_EQ(o->LargeurColonneGrille(0), 127 - 18);
  // Only a different width below 314 - 60 - 15 is taken.
  m.t->SetFenetreOrigineWidth(239);
  // The limit is strict: 314 - 60 - 15 = 239, so 239 itself is refused and the old width stays.
  EXPECT_EQ(m.t->FenetreOrigineWidth(), 127);
  m.t->SetFenetreOrigineWidth(100);
  EXPECT_EQ(m.t->FenetreOrigineWidth(), 100);
  EXPECT_EQ(m.t->PanneauOrigine()->width(), 100);
  EXPECT_EQ(m.t->PanneauBoutons()->x(), 100);
  EXPECT_EQ(o->LargeurColonneGrille(0), 100 - 18);
}

TEST_F(TransfertKit, PaintedInTheSkinsColours) {
  // Declared before the fixture, so it is destroyed after the control that was given its address.
  TBVbsSkinData skin;
  skin.ChargerSkin();
  skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(5));
  TransfertMontre m({3, 5, 7}, {12});
  m.fenetre.resize(480, 220);
  m.t->resize(460, 200);
  m.t->SetBVSkinData(&skin);
  m.t->ListeOrigine()->CliquerLigne(2);
  QApplication::processEvents();
  const QImage i = KitTest::Rendu(*m.t, "transfert");
  // The mask drops the top byte, leaving the 24 colour bits to compare.
  auto couleur = [&](QPoint p) { return DepuisQColor(i.pixelColor(p)) & 0xFFFFFF; };
  const TJeuxCouleurs& jeu = skin.SkinJeuxCouleurs();
  // The panels in the set's light colour, between the buttons and in the spacers.
  const QPoint colonne = m.t->PanneauBoutons()->geometry().topLeft();
  EXPECT_EQ(couleur(colonne + QPoint(30, 5)), jeu.Light);
  EXPECT_EQ(couleur(QPoint(20, 5)), jeu.Light);
  // The add button draws the skin's button picture over its face.
  const QRect ajouter = m.t->BoutonAjouter()->geometry().translated(colonne);
  EXPECT_NE(couleur(ajouter.topLeft() + QPoint(5, 3)), jeu.Light);
  // The selected origin row (element 5) in the list's selection colour, the others not.
  TBVSkinListe* o = m.t->ListeOrigine();
  const QPoint origineListe = o->ListeInterne()->mapTo(m.t, QPoint(0, 0));
  const TRect r2 = o->RectangleDeCellule(0, 2), r1 = o->RectangleDeCellule(0, 1);
  const TColor selection = CouleurRVB(o->ListeInterne()->CouleurSelection()) & 0xFFFFFF;
  // Sampled near the right edge, clear of the row number, which is drawn from 3 pixels inside the
  // left edge.
  EXPECT_EQ(couleur(origineListe + QPoint(r2.Right - 4, r2.Top + 2)), selection);
  EXPECT_NE(couleur(origineListe + QPoint(r1.Right - 4, r1.Top + 2)), selection);
  // The owner's text of row 1 is dark ink in its cell.
  int encre = 0;
  // Counts pixels with a grey level under 96 in the first 20 columns, where the number is drawn.
  // Row 1 is not selected, so the selection colour plays no part.
  for (int y = r1.Top; y < r1.Bottom; ++y)
    for (int x = r1.Left; x < r1.Left + 20; ++x) encre += qGray(i.pixel(origineListe + QPoint(x, y))) < 96;
  EXPECT_GT(encre, 5);
  // The up and down buttons on the destination list's bar, with the recoloured arrow.
  ASSERT_NE(m.t->BoutonHaut(), nullptr);
  // Mapped to the control's coordinates, which are also those of the rendered image.
  const QRect haut(m.t->BoutonHaut()->mapTo(m.t, QPoint(0, 0)), m.t->BoutonHaut()->size());
  EXPECT_TRUE(m.t->PanneauDestination()->geometry().contains(haut));
  EXPECT_EQ(couleur(haut.topLeft() + QPoint(7, 5)) , jeu.Sombre);
}

}  // namespace
}  // namespace brevanor
