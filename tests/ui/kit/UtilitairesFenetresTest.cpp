// The windows' shared utilities: topmost windows, tab order, list cell texts, splitting and
// shortening texts, screen rectangles.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QTest>

#include "ui/kit/Commun.h"
#include "ui/kit/UtilitairesFenetres.h"

namespace brevanor {
namespace {

// Adds nothing to KitTest; it gives these tests their own suite name.
class UtilitairesFenetresTest : public KitTest {};

TEST_F(UtilitairesFenetresTest, SeparerDernierSplitsAtTheLastDelimiter) {
  // When several delimiters are given, the last occurrence of any of them counts: "a.b-c" is cut
  // at the dash. The delimiter itself is dropped, and without one the text stays whole with an
  // empty suffix.
  const struct {
    const char *texte, *delimiteurs, *reste, *suffixe;
  } cas[] = {
      {"a.b.c", ".", "a.b", "c"}, {"abc", ".", "abc", ""}, {"a.b-c", ".-", "a.b", "c"},
      {"a.", ".", "a", ""},       {".a", ".", "", "a"},    {"", ".", "", ""},
  };
  for (const auto& c : cas) {
    // The suffix starts with old content, so the cases expecting an empty one show that it is
    // overwritten and not just left alone.
    QString texte = c.texte, suffixe = "ancien";
    SeparerDernier(texte, c.delimiteurs, suffixe);
    EXPECT_EQ(texte, c.reste) << c.texte;
    EXPECT_EQ(suffixe, c.suffixe) << c.texte;
  }
}

TEST_F(UtilitairesFenetresTest, TronquerLibelleCutsAndEndsWithAnEllipsis) {
  QLabel libelle;
  libelle.setFont(PoliceKit("Arial", 8));
  // Measures with the label's own font, the one the widths returned by TronquerLibelle are
  // compared with.
  const QFontMetrics mesure(libelle.font());
  QString texte = "Professeur principal";
  int largeur = 0;
  // Even with no room at all the ellipsis is kept, so the returned width can exceed the limit.
  EXPECT_TRUE(TronquerLibelle(&libelle, 0, texte, largeur));
  EXPECT_EQ(texte, "...");
  EXPECT_EQ(largeur, mesure.horizontalAdvance("..."));

  texte = "Court";
  // False means that the text fitted and was left as it is; the width is still filled in.
  EXPECT_FALSE(TronquerLibelle(&libelle, 1000, texte, largeur));
  EXPECT_EQ(texte, "Court");
  EXPECT_EQ(largeur, mesure.horizontalAdvance("Court"));

  texte = "Professeur principal";
  // The limit is exactly the width of "Professeur". The dots have to fit within it too, so "eur"
  // gives way to them and "Profess..." is the result.
  const int limite = mesure.horizontalAdvance("Professeur");
  EXPECT_TRUE(TronquerLibelle(&libelle, limite, texte, largeur));
  EXPECT_EQ(texte, "Profess...");
  EXPECT_EQ(largeur, mesure.horizontalAdvance(texte));
  EXPECT_EQ(LargeurTexteEcran(libelle.font(), "Professeur"), limite);
}

TEST_F(UtilitairesFenetresTest, ControleSuivantFollowsTheTabOrderWithWrapAround) {
  // Qt's default tab order is the order of creation: a, b, inactif, c, sansTab. The flags after
  // the starting control ask for the forward direction, for tab stops alone, and for direct
  // children alone.
  QWidget fiche;
  auto* a = new QLineEdit(&fiche);
  auto* libelle = new QLabel("x", &fiche);  // takes no focus
  auto* b = new QLineEdit(&fiche);
  auto* inactif = new QLineEdit(&fiche);
  inactif->setEnabled(false);
  auto* groupe = new QWidget(&fiche);
  auto* c = new QLineEdit(groupe);
  auto* sansTab = new QLineEdit(&fiche);
  // Accepts focus by click but not by Tab, so it is found just when the tab stop flag is false.
  sansTab->setFocusPolicy(Qt::ClickFocus);
  (void)libelle;
  EXPECT_EQ(ControleSuivant(&fiche, a, true, true, false), b);
  EXPECT_EQ(ControleSuivant(&fiche, b, true, true, false), c);      // nested, past the disabled one
  EXPECT_EQ(ControleSuivant(&fiche, b, true, true, true), a);       // direct children only: wraps
  // Without the tab stop condition the click-focus field comes next; with it, the call below skips
  // that field and wraps to the first.
  EXPECT_EQ(ControleSuivant(&fiche, c, true, false, false), sansTab);
  EXPECT_EQ(ControleSuivant(&fiche, c, true, true, false), a);
  EXPECT_EQ(ControleSuivant(&fiche, a, false, true, false), c);     // backward from the first
  // A null start gives the first control going forward and, on the next line, the last one going
  // backward.
  EXPECT_EQ(ControleSuivant(&fiche, nullptr, true, true, false), a);
  EXPECT_EQ(ControleSuivant(&fiche, nullptr, false, false, false), sansTab);
  EXPECT_EQ(ControleSuivant(groupe, c, true, true, false), c);      // the only one: itself
  // A window without controls and a null window both give null, so callers must test the result.
  QWidget vide;
  EXPECT_EQ(ControleSuivant(&vide, nullptr, true, true, false), nullptr);
  EXPECT_EQ(ControleSuivant(nullptr, nullptr, true, true, false), nullptr);
}

TEST_F(UtilitairesFenetresTest, TopmostWindowsAndScreenRectangles) {
  // A null window is accepted and ignored.
  MettreAuPremierPlan(nullptr);
  QWidget fenetre;
  fenetre.setGeometry(100, 120, 200, 150);
  auto* enfant = new QWidget(&fenetre);
  enfant->setGeometry(10, 20, 30, 40);
  fenetre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
  EXPECT_FALSE(EstAuPremierPlan(&fenetre));
  // Changing a window's flags in Qt hides it and may move it, so visibility and place are compared
  // after the call.
  const QRect avant = fenetre.geometry();
  MettreAuPremierPlan(&fenetre);
  EXPECT_TRUE(EstAuPremierPlan(&fenetre));
  EXPECT_TRUE(fenetre.isVisible());
  EXPECT_EQ(fenetre.geometry(), avant);
  MettreAuPremierPlan(&fenetre);  // already there: nothing
  EXPECT_TRUE(EstAuPremierPlan(&fenetre));

  TRect r;
  RectangleEcran(enfant, r);
  // The child's corner is converted through its window, since its own geometry is relative to the
  // parent. Right and bottom are one past the last pixel: left + 30 and top + 40.
  const QPoint origine = fenetre.mapToGlobal(QPoint(10, 20));
  EXPECT_EQ(r, (TRect{origine.x(), origine.y(), origine.x() + 30, origine.y() + 40}));
  QWidget seul;
  seul.setGeometry(5, 6, 7, 8);
  RectangleEcran(&seul, r);
  // A window without a parent gives its own geometry: 5 + 7 = 12 and 6 + 8 = 14.
  EXPECT_EQ(r, (TRect{5, 6, 12, 14}));
}

// Kept on top: a shown window is raised above the others each time, gets the stay-on-top flag,
// keeps its place and leaves the active window active; a hidden one is left alone.
TEST_F(UtilitairesFenetresTest, AWindowKeptOnTopIsRaisedWithoutActivationOrMove) {
  // Counts the ZOrderChange events that Qt sends when a widget is raised, since the stacking order
  // itself cannot be read from QWidget.
  struct TFenetre : QWidget {
    int Elevations = 0;
    bool event(QEvent* e) override {
      if (e->type() == QEvent::ZOrderChange) ++Elevations;
      return QWidget::event(e);
    }
  } carte;
  GarderAuPremierPlan(nullptr);
  carte.setGeometry(40, 50, 120, 90);
  GarderAuPremierPlan(&carte);
  EXPECT_EQ(carte.Elevations, 0) << "hidden";
  EXPECT_FALSE(EstAuPremierPlan(&carte));
  carte.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&carte));
  QWidget autre;
  autre.setGeometry(60, 60, 200, 200);
  autre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&autre));
  // The other window is made active first; otherwise an activation of the raised one could go
  // unnoticed in the last check.
  autre.activateWindow();
  QApplication::setActiveWindow(&autre);
  const QRect place = carte.geometry();
  // The first turn has to set the flag and the second finds it set; both must add exactly one
  // raise.
  for (int fois = 1; fois <= 2; ++fois) {
    GarderAuPremierPlan(&carte);
    EXPECT_EQ(carte.Elevations, fois) << "raised every time, the flag already set or not";
  }
  EXPECT_TRUE(EstAuPremierPlan(&carte));
  EXPECT_TRUE(carte.isVisible());
  EXPECT_EQ(carte.geometry(), place);
  EXPECT_EQ(QApplication::activeWindow(), &autre) << "not activated";
}

TEST_F(UtilitairesFenetresTest, ADialogComesBackToTheFrontOnlyOverAMinimisedMainWindow) {
  QMainWindow principale;
  QWidget dialogue;
  principale.show();
  dialogue.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogue));
  // The one-argument calls depend on this: the QMainWindow is the window whose minimised state
  // decides.
  EXPECT_EQ(FenetrePrincipaleKit(), &principale);
  EXPECT_FALSE(AmenerDevantSiPrincipaleReduite(nullptr));
  // The main window shown normally: a minimised dialog stays so.
  dialogue.setWindowState(Qt::WindowMinimized);
  // The dialog's own state is not enough: it is minimised here, but the main window is not, so
  // nothing happens.
  EXPECT_FALSE(AmenerDevantSiPrincipaleReduite(&dialogue));
  EXPECT_TRUE(dialogue.isMinimized());
  // The main window minimised: the dialog is restored (the main window is left minimised).
  principale.setWindowState(Qt::WindowMinimized);
  ASSERT_TRUE(principale.isMinimized());
  // True reports that the dialog was brought back, and the main window must not be restored along
  // with it.
  EXPECT_TRUE(AmenerDevantSiPrincipaleReduite(&dialogue));
  EXPECT_FALSE(dialogue.isMinimized());
  EXPECT_TRUE(dialogue.isVisible());
  EXPECT_TRUE(principale.isMinimized());
  // The main window given explicitly; never itself.
  EXPECT_TRUE(AmenerDevantSiPrincipaleReduite(&dialogue, &principale));
  // The main window is still minimised at this point, so the refusal comes from the two arguments
  // being the same window.
  EXPECT_FALSE(AmenerDevantSiPrincipaleReduite(&principale, &principale));
}

TEST_F(UtilitairesFenetresTest, DessinerTexteListeDrawsSideBySideAndRestoresThePen) {
  QImage image(200, 20, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  p.setPen(Qt::black);
  p.setBrush(Qt::white);
  TRect r{0, 0, 200, 20};
  DessinerTexteListe(p, r, "Lundi", false, false, 0, true, false);
  // This call leaves the rectangle alone; the later one, with the last flag set, moves its left
  // edge.
  EXPECT_EQ(r, (TRect{0, 0, 200, 20}));
  EXPECT_EQ(p.pen().color(), QColor(Qt::black));
  // Grey text: some pixels drawn, none darker than the grey.
  int dessines = 0;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 200; ++x) {
      const QColor c = image.pixelColor(x, y);
      // White is the untouched background. Smoothed edges mix grey with white and so are lighter
      // than the grey, which lets one lower bound of 0x80 cover them as well.
      if (c == QColor(Qt::white)) continue;
      ++dessines;
      EXPECT_GE(c.red(), 0x80);
    }
  EXPECT_GT(dessines, 0);
  const QFont police = PoliceKit("Arial", 7);
  DessinerTexteListe(p, r, "Lundi", false, false, 0, false, true);
  // The left edge has moved past the text by its width plus 2 pixels, so the next text drawn with
  // the same rectangle lands beside it. The width matches Arial 7, although the painter was not
  // given that font here.
  EXPECT_EQ(r.Left, QFontMetrics(police).horizontalAdvance("Lundi") + 2);
  p.end();
  KitTest::Enregistrer(image, "DessinerTexteListe");
}

}  // namespace
}  // namespace brevanor
