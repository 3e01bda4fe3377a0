#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/OutilsBaseNouvelle.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/lists/ArbreOptions.h"

namespace brevanor {
namespace {

// A mouse event on the tree's rows (its viewport), the left button held for presses and moves.
void arbreSouris(TBVSkinTreeControl& arbre, QEvent::Type type, QPoint p) {
  QWidget* v = arbre.TreeControl()->viewport();
  const Qt::MouseButtons tenus = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButton bouton = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(type, p, v->mapToGlobal(p), bouton, tenus, Qt::NoModifier);
  QApplication::sendEvent(v, &e);
}

void arbreCliquer(TBVSkinTreeControl& arbre, QPoint p) {
  arbreSouris(arbre, QEvent::MouseButtonPress, p);
  arbreSouris(arbre, QEvent::MouseButtonRelease, p);
}

// The middle of an item's picture (centred in its row), and a point of its text.
QPoint arbreSurImage(TBVSkinTreeControl& arbre, const TNoeudOptions* n) {
  const TRect r = arbre.TreeControl()->RectangleNoeud(n);
  const TDispositionLigneNoeud d = DisposerLigneNoeud(n->Niveau(), arbre.Indent(), arbre.AvecChoixReduction());
  return {d.XImage + LargeurImageNoeud / 2, r.Top + (r.Bottom - r.Top - HauteurImageNoeud) / 2 + HauteurImageNoeud / 2};
}
QPoint arbreSurTexte(TBVSkinTreeControl& arbre, const TNoeudOptions* n) {
  const TRect r = arbre.TreeControl()->RectangleNoeud(n);
  const TDispositionLigneNoeud d = DisposerLigneNoeud(n->Niveau(), arbre.Indent(), arbre.AvecChoixReduction());
  return {d.XTexte + 12, (r.Top + r.Bottom) / 2};
}

class ArbreOptionsKit : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Arbre = new TBVSkinTreeControl(&Fenetre);
    Arbre->setGeometry(0, 0, 220, 150);
    Fenetre.resize(240, 170);
    Fenetre.show();
  }
  QWidget Fenetre;
  TBVSkinTreeControl* Arbre = nullptr;
};

TEST_F(ArbreOptionsKit, ClicksOnTheCheckZoneToggleUnderTheRules) {
  TNoeudOptions* parent = Arbre->AjouterNoeud(nullptr, gnCase, true, -1, nullptr, 1, "Afficher les cours", true);
  TNoeudOptions* un[3];
  for (int i = 0; i < 3; ++i)
    un[i] = Arbre->AjouterNoeud(parent, gnAuMoinsUne, true, -1, nullptr, 10 + i, "Mode " + std::to_string(i), i == 1);
  TNoeudOptions* inactif = Arbre->AjouterNoeud(nullptr, gnCase, true, -1, nullptr, 2, "Salles", false);
  TNoeudOptions* fils = Arbre->AjouterNoeud(inactif, gnCase, true, -1, nullptr, 20, "Bâtiments", false);
  QWidget* emetteur = nullptr;
  int relachements = 0;
  Arbre->OnMouseUp = [&](QWidget* s, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {
    emetteur = s;
    ++relachements;
  };
  // Unchecking the only checked at-least-one box checks the first; pressed, it shows pressed.
  arbreSouris(*Arbre, QEvent::MouseButtonPress, arbreSurImage(*Arbre, un[1]));
  EXPECT_EQ(Arbre->TreeControl()->NoeudPresse, un[1]);
  EXPECT_TRUE(Arbre->EstCoche(11));
  arbreSouris(*Arbre, QEvent::MouseButtonRelease, arbreSurImage(*Arbre, un[1]));
  EXPECT_EQ(Arbre->TreeControl()->NoeudPresse, nullptr);
  EXPECT_FALSE(Arbre->EstCoche(11));
  EXPECT_TRUE(Arbre->EstCoche(10));
  EXPECT_EQ(emetteur, Arbre->TreeControl());
  EXPECT_EQ(Arbre->Selection(), un[1]);
  // The text toggles too while reordering is off; the indentation does nothing.
  arbreCliquer(*Arbre, arbreSurTexte(*Arbre, un[2]));
  EXPECT_TRUE(Arbre->EstCoche(12));
  arbreCliquer(*Arbre, QPoint(3, arbreSurImage(*Arbre, un[2]).y()));
  EXPECT_TRUE(Arbre->EstCoche(12));
  EXPECT_EQ(relachements, 3);
  // A disabled child neither toggles nor stays selected; checking its parent enables it.
  EXPECT_FALSE(Arbre->EstActif(20));
  arbreCliquer(*Arbre, arbreSurImage(*Arbre, fils));
  EXPECT_FALSE(Arbre->EstCoche(20));
  EXPECT_EQ(Arbre->Selection(), nullptr);
  arbreCliquer(*Arbre, arbreSurImage(*Arbre, inactif));
  EXPECT_TRUE(Arbre->EstActif(20));
  // Space released on the selected item toggles it.
  Arbre->Selectionner(fils);
  QTest::keyPress(Arbre->TreeControl(), Qt::Key_Space);
  EXPECT_EQ(Arbre->TreeControl()->NoeudPresse, fils);
  QTest::keyRelease(Arbre->TreeControl(), Qt::Key_Space);
  EXPECT_TRUE(Arbre->EstCoche(20));
  EXPECT_EQ(Arbre->TreeControl()->NoeudPresse, nullptr);
  std::vector<int> ids;
  Arbre->GetIdentifiants(ids);
  EXPECT_EQ(ids, (std::vector<int>{1, 10, 11, 12, 2, 20}));
}

TEST_F(ArbreOptionsKit, ReordersByDraggingAndByTheArrows) {
  TOrdresNodeTreeControl ordres(3);
  for (int i = 0; i < 3; ++i) ordres.SetOrdre(i, i + 1);
  Arbre->SetAvecGlisserDeplacer(true);
  TNoeudOptions* n[3];
  for (int i = 0; i < 3; ++i) n[i] = Arbre->AjouterNoeud(nullptr, gnCase, true, i + 1, &ordres, i + 1, "Élément", false);
  TNoeudOptions* fils = Arbre->AjouterNoeud(n[0], gnCase, true, -1, nullptr, 9, "Détail", false);
  // The arrows and the vertical bar show, the bar disabled while every row fits.
  EXPECT_FALSE(Arbre->BoutonMonter()->isHidden());
  EXPECT_FALSE(Arbre->FVScroll()->isHidden());
  EXPECT_FALSE(Arbre->FVScroll()->isEnabled());
  Arbre->Selectionner(n[0]);
  EXPECT_FALSE(Arbre->BoutonMonter()->isEnabled());
  EXPECT_TRUE(Arbre->BoutonDescendre()->isEnabled());
  Arbre->BoutonDescendre()->Click();
  std::vector<int> v;
  ordres.GetOrdres(v);
  EXPECT_EQ(v, (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(Arbre->Selection(), n[0]);
  EXPECT_TRUE(Arbre->BoutonMonter()->isEnabled());
  // A click on the text grabs: it selects without toggling.
  arbreCliquer(*Arbre, arbreSurTexte(*Arbre, n[2]));
  EXPECT_FALSE(Arbre->EstCoche(3));
  EXPECT_EQ(Arbre->Selection(), n[2]);

  // Dragging the third onto the upper half of the first row: the line at its top, then moved.
  const QPoint depart = arbreSurTexte(*Arbre, n[2]);
  const TRect premier = Arbre->TreeControl()->RectangleNoeud(n[1]);
  ASSERT_EQ(Arbre->Noeuds().Racines().front(), n[1]);
  arbreSouris(*Arbre, QEvent::MouseButtonPress, depart);
  const QPoint haut(depart.x(), premier.Top + 3);
  arbreSouris(*Arbre, QEvent::MouseMove, haut);
  EXPECT_EQ(Arbre->TreeControl()->NoeudInsertion, n[1]);
  const TRect ligne = Arbre->TreeControl()->LigneInsertion();
  EXPECT_EQ(ligne.Top, premier.Top);
  EXPECT_EQ(ligne.Bottom - ligne.Top, 2);
  QImage image(Arbre->TreeControl()->viewport()->size(), QImage::Format_ARGB32);
  Arbre->TreeControl()->viewport()->render(&image);
  EXPECT_EQ(DepuisQColor(image.pixelColor(40, premier.Top)), CouleurRVB(Arbre->CouleurTraitInsertion()));
  arbreSouris(*Arbre, QEvent::MouseButtonRelease, haut);
  ordres.GetOrdres(v);
  EXPECT_EQ(v, (std::vector<int>{3, 2, 1}));
  EXPECT_EQ(Arbre->Selection(), n[2]);
  EXPECT_FALSE(Arbre->EstCoche(3));

  // Dragging an item onto its own child is refused: no line, nothing moved.
  const QPoint surParent = arbreSurTexte(*Arbre, n[0]);
  arbreSouris(*Arbre, QEvent::MouseButtonPress, surParent);
  const QPoint surFils = arbreSurTexte(*Arbre, fils);
  arbreSouris(*Arbre, QEvent::MouseMove, surFils);
  EXPECT_TRUE(Arbre->TreeControl()->Glissement);
  EXPECT_EQ(Arbre->TreeControl()->NoeudInsertion, nullptr);
  EXPECT_EQ(Arbre->TreeControl()->LigneInsertion(), TRect{});
  arbreSouris(*Arbre, QEvent::MouseButtonRelease, surFils);
  ordres.GetOrdres(v);
  EXPECT_EQ(v, (std::vector<int>{3, 2, 1}));

  // The lower half of an expanded item: the line under its last child, the item put after it.
  const QPoint deuxieme = arbreSurTexte(*Arbre, n[1]);
  arbreSouris(*Arbre, QEvent::MouseButtonPress, deuxieme);
  const TRect rangee = Arbre->TreeControl()->RectangleNoeud(n[0]);
  const QPoint bas(deuxieme.x(), rangee.Bottom - 3);
  arbreSouris(*Arbre, QEvent::MouseMove, bas);
  EXPECT_EQ(Arbre->TreeControl()->NoeudInsertion, n[0]);
  EXPECT_EQ(Arbre->TreeControl()->LigneInsertion().Bottom, Arbre->TreeControl()->RectangleNoeud(fils).Bottom);
  arbreSouris(*Arbre, QEvent::MouseButtonRelease, bas);
  ordres.GetOrdres(v);
  EXPECT_EQ(v, (std::vector<int>{3, 1, 2}));
}

TEST_F(ArbreOptionsKit, BarsCollapsingAndClearing) {
  Arbre->resize(160, 60);  // three rows fit
  Arbre->SetAvecChoixReduction(true);
  Arbre->ToutDeploye = false;
  TNoeudOptions* titre = Arbre->AjouterTitre(nullptr, "Informations");
  for (int i = 0; i < 6; ++i) Arbre->AjouterNoeud(titre, gnCase, true, -1, nullptr, i, "Option", false);
  // Each addition collapsed the tree: only the heading shows, no bar.
  EXPECT_FALSE(titre->Deploye);
  EXPECT_EQ(Arbre->Noeuds().Visibles().size(), 1u);
  EXPECT_TRUE(Arbre->FVScroll()->isHidden());
  // A press on the heading's expand zone expands it; the bar then shows over the rows.
  const int y = Arbre->TreeControl()->RectangleNoeud(titre).Top + 8;
  arbreCliquer(*Arbre, QPoint(4, y));
  EXPECT_TRUE(titre->Deploye);
  EXPECT_FALSE(Arbre->FVScroll()->isHidden());
  // The mouse over the expand zone swells its picture.
  arbreSouris(*Arbre, QEvent::MouseMove, QPoint(4, y));
  EXPECT_EQ(Arbre->TreeControl()->NoeudSurvole, titre);
  {
    QImage rangees(Arbre->TreeControl()->viewport()->size(), QImage::Format_ARGB32);
    Arbre->TreeControl()->viewport()->render(&rangees);
    const QImage& gonfle = Arbre->ImageDeploiement("DeploiementArbreOuvertGonfle");
    ASSERT_EQ(gonfle.size(), QSize(LargeurImageEtat, HauteurImageEtat));
    const int haut = Arbre->TreeControl()->RectangleNoeud(titre).Top;
    EXPECT_EQ(rangees.pixelColor(4, haut + 6).rgb(), gonfle.pixelColor(4, 6).rgb());
    EXPECT_NE(gonfle.pixelColor(4, 6).rgb(), Arbre->ImageDeploiement("DeploiementArbreOuvert").pixelColor(4, 6).rgb());
  }
  arbreSouris(*Arbre, QEvent::MouseMove, QPoint(60, y));
  EXPECT_EQ(Arbre->TreeControl()->NoeudSurvole, nullptr);
  EXPECT_EQ(Arbre->FVScroll()->Max(), 6);
  EXPECT_EQ(Arbre->FVScroll()->PageSize(), Arbre->TreeControl()->NombreVisibles());
  EXPECT_LT(Arbre->PanelTreeControl()->geometry().right(), Arbre->FVScroll()->x());
  // Moving the bar scrolls the tree.
  Arbre->FVScroll()->SetPosition(2);
  EXPECT_EQ(Arbre->TreeControl()->verticalScrollBar()->value(), 2);
  EXPECT_EQ(Arbre->NoeudEnXY(40, 1), Arbre->Noeuds().Visibles()[2]);
  // Clearing with a selection leaves nothing behind.
  Arbre->Selectionner(Arbre->Noeuds().Visibles()[3]);
  Arbre->Vider();
  EXPECT_EQ(Arbre->Selection(), nullptr);
  EXPECT_EQ(Arbre->PremierNoeud(), nullptr);
  EXPECT_TRUE(Arbre->FVScroll()->isHidden());
}

TEST_F(ArbreOptionsKit, TheHorizontalBarShowsOnlyWhenAllowedAndNeeded) {
  Arbre->resize(120, 80);
  Arbre->AjouterNoeud(nullptr, gnCase, true, -1, nullptr, 1, "Afficher le nom complet de chaque professeur", false);
  EXPECT_TRUE(Arbre->FHScroll()->isHidden());
  Arbre->SetAvecScrollBarHorizontal(true);
  ASSERT_FALSE(Arbre->FHScroll()->isHidden());
  const int large = Arbre->TreeControl()->LargeurContenu();
  EXPECT_GT(large, Arbre->TreeControl()->viewport()->width());
  EXPECT_EQ(Arbre->FHScroll()->Max(), large - 1);
  EXPECT_EQ(Arbre->FHScroll()->geometry().top(), Arbre->PanelTreeControl()->geometry().bottom() + 1);
  Arbre->FHScroll()->SetPosition(30);
  EXPECT_EQ(Arbre->TreeControl()->horizontalScrollBar()->value(), 30);
  // Wide enough again: the bar hides and the tree goes back to its left edge.
  Arbre->resize(400, 80);
  EXPECT_TRUE(Arbre->FHScroll()->isHidden());
  EXPECT_EQ(Arbre->TreeControl()->horizontalScrollBar()->value(), 0);
}

TEST_F(ArbreOptionsKit, ADragNearAnEdgeScrollsByALine) {
  Arbre->resize(160, 60);  // three rows fit
  Arbre->SetAvecGlisserDeplacer(true);
  TOrdresNodeTreeControl ordres(6);
  for (int i = 0; i < 6; ++i) ordres.SetOrdre(i, i);
  TNoeudOptions* premier = nullptr;
  for (int i = 0; i < 6; ++i) {
    TNoeudOptions* n = Arbre->AjouterNoeud(nullptr, gnCase, true, i, &ordres, i, "Ligne", false);
    if (i == 0) premier = n;
  }
  EXPECT_TRUE(Arbre->FVScroll()->isEnabled());
  QScrollBar* v = Arbre->TreeControl()->verticalScrollBar();
  const QPoint depart = arbreSurTexte(*Arbre, premier);
  arbreSouris(*Arbre, QEvent::MouseButtonPress, depart);
  const int bas = Arbre->TreeControl()->viewport()->height() - 3;
  arbreSouris(*Arbre, QEvent::MouseMove, QPoint(depart.x(), bas));
  EXPECT_EQ(v->value(), 1);
  EXPECT_EQ(Arbre->FVScroll()->Position(), 1);
  arbreSouris(*Arbre, QEvent::MouseMove, QPoint(depart.x(), bas));
  EXPECT_EQ(v->value(), 2);
  arbreSouris(*Arbre, QEvent::MouseMove, QPoint(depart.x(), 3));
  EXPECT_EQ(v->value(), 1);
  arbreSouris(*Arbre, QEvent::MouseMove, QPoint(depart.x(), 3));
  arbreSouris(*Arbre, QEvent::MouseMove, QPoint(depart.x(), 3));  // at the top: it stays
  EXPECT_EQ(v->value(), 0);
  arbreSouris(*Arbre, QEvent::MouseButtonRelease, QPoint(depart.x(), 3));  // onto itself: nothing moves
  std::vector<int> o;
  ordres.GetOrdres(o);
  EXPECT_EQ(o, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

class ArbreOptionsSurBase : public BaseNouvelleKitTest {};

TEST_F(ArbreOptionsSurBase, PaintsBoxesRadiosHeadingsAndADisabledChild) {
  QWidget fenetre;
  fenetre.resize(260, 150);
  TBVSkinTreeControl arbre(&fenetre);
  arbre.setGeometry(0, 0, 260, 150);
  arbre.SetBVSkinData(&Skin);
  arbre.SetAvecGlisserDeplacer(true);
  TNoeudOptions* titre = arbre.AjouterTitre(nullptr, "Informations supplémentaires");
  TNoeudOptions* matieres = arbre.AjouterNoeud(titre, gnCase, true, -1, nullptr, 1, "Matières", true);
  TNoeudOptions* salles = arbre.AjouterNoeud(titre, gnCase, true, -1, nullptr, 2, "Salles", false);
  TNoeudOptions* batiments = arbre.AjouterNoeud(salles, gnCase, true, -1, nullptr, 3, "Bâtiments des salles", true);
  TNoeudOptions* ident = arbre.AjouterTitre(nullptr, "Identification des ressources");
  TNoeudOptions* nom = arbre.AjouterNoeud(ident, gnRadio, true, -1, nullptr, 4, "Nom", true);
  TNoeudOptions* code = arbre.AjouterNoeud(ident, gnRadio, true, -1, nullptr, 5, "Code", false);
  fenetre.show();
  const QImage image = Rendu(arbre, "arbre-options");
  TBVSkinTreeControlFixe* vue = arbre.TreeControl();
  // Each item's picture where its row puts it, drawn over white.
  for (const TNoeudOptions* n : {titre, matieres, salles, batiments, nom, code}) {
    const QImage& attendu = arbre.ImageNoeud(NomImageNoeud(*n, false));
    ASSERT_EQ(attendu.size(), QSize(11, 11));
    const QPoint coin = vue->mapTo(&arbre, arbreSurImage(arbre, n) - QPoint(5, 5));
    int differents = 0;
    for (int y = 0; y < 11; ++y)
      for (int x = 0; x < 11; ++x) {
        const QColor a = attendu.pixelColor(x, y);
        const QColor vu = image.pixelColor(coin + QPoint(x, y));
        if (a.alpha() == 255 && a.rgb() != vu.rgb()) ++differents;
        if (a.alpha() == 0 && vu.rgb() != QColor(Qt::white).rgb()) ++differents;
      }
    EXPECT_EQ(differents, 0) << n->Texte;
  }
  EXPECT_EQ(NomImageNoeud(*batiments, false), "BoiteCocheeInactive");
  EXPECT_EQ(NomImageNoeud(*nom, false), "BoutonRadioCocheActif");
  EXPECT_EQ(arbre.CouleurTraitInsertion(), Skin.SkinJeuxCouleurs().Foncee);  // taken from the skin
  // Enabled texts in black, the disabled child's in grey.
  auto encre = [&](const TNoeudOptions* n, bool noir) {
    const QPoint debut = vue->mapTo(&arbre, QPoint(arbreSurTexte(arbre, n).x() - 12, vue->RectangleNoeud(n).Top));
    int compte = 0;
    for (int y = 0; y < vue->HauteurLigne(); ++y)
      for (int x = 0; x < 60; ++x) {
        const TColor c = DepuisQColor(image.pixelColor(debut + QPoint(x, y)));
        compte += noir ? c == 0x000000 : c == CouleurTexteInactifNoeud;
      }
    return compte;
  };
  EXPECT_GT(encre(matieres, true), 10);
  EXPECT_GT(encre(batiments, false), 10);
  EXPECT_EQ(encre(batiments, true), 0);
  // The frame in the colour set's background colour, open on the bar's side; the rows on white.
  EXPECT_EQ(DepuisQColor(image.pixelColor(0, 60)), Skin.SkinJeuxCouleurs().Light);
  EXPECT_EQ(DepuisQColor(image.pixelColor(200, 140)), 0xFFFFFFu);
  // With reordering: the two arrows at the top of the right column, the skinned bar under them.
  const QRect haut = arbre.BoutonMonter()->geometry(), bas = arbre.BoutonDescendre()->geometry();
  const QRect barre = arbre.FVScroll()->geometry();
  EXPECT_EQ(haut.top(), 1);
  EXPECT_EQ(bas.top(), haut.bottom() + 1);
  EXPECT_EQ(barre.top(), haut.height() + bas.height() + 2);
  EXPECT_EQ(barre.left(), arbre.PanelTreeControl()->geometry().right() + 1);
  EXPECT_EQ(image.pixelColor(haut.center()).rgb(), arbre.BoutonMonter()->Face().pixelColor(haut.width() / 2, haut.height() / 2).rgb());
  EXPECT_NE(DepuisQColor(image.pixelColor(barre.center())), 0xFFFFFFu);
}

}  // namespace
}  // namespace brevanor
