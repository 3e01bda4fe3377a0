#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <map>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/Controles.h"

// Rectangles in failure messages.
inline void PrintTo(const QRect& r, std::ostream* os) { *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")"; }

namespace brevanor {
namespace {

using ControlesKit = KitTest;

void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(5, 5)); }

TEST_F(ControlesKit, GroupedButtons) {
  for (bool toutLever : {false, true}) {
    QWidget parent;
    TZokSpeedButton* b[3];
    int clics = 0;
    for (auto*& x : b) {
      x = new TZokSpeedButton(&parent);
      x->SetGroupIndex(1);
      x->AllowAllUp = toutLever;
      x->OnClick = [&] { ++clics; };
    }
    parent.show();
    Cliquer(b[0]);
    EXPECT_TRUE(b[0]->Down());
    Cliquer(b[0]);
    EXPECT_EQ(b[0]->Down(), !toutLever) << toutLever;
    Cliquer(b[1]);
    EXPECT_TRUE(b[1]->Down());
    EXPECT_FALSE(b[0]->Down());
    EXPECT_EQ(clics, 3);
  }
  TZokSpeedButton seul;
  seul.SetDown(true);
  EXPECT_FALSE(seul.Down());
}

TEST_F(ControlesKit, PressReleasedOutsideDoesNotClick) {
  TZokSpeedButton b;
  b.resize(40, 20);
  int clics = 0;
  b.OnClick = [&] { ++clics; };
  b.show();
  QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(b.State(), bsDown);
  QMouseEvent deplacement(QEvent::MouseMove, QPointF(60, 5), b.mapToGlobal(QPointF(60, 5)), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(&b, &deplacement);
  EXPECT_EQ(b.State(), bsUp);
  QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(60, 5));
  EXPECT_EQ(clics, 0);
  EXPECT_EQ(b.State(), bsUp);
  Cliquer(&b);
  EXPECT_EQ(clics, 1);
}

TEST_F(ControlesKit, PictureLeftCaptionRightKeepTheirMargins) {
  TZokSpeedButton b;
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::blue);
  b.SetGlyph(image);
  b.SetCaption("Texte");
  b.GlyphAlign = baLeft;
  b.CaptionAlign = baRight;
  b.CaptionAlignment = taRightJustify;
  b.SetMargins(7, 2, 5, 2);
  for (int largeur : {80, 120, 300}) {
    b.resize(largeur, 30);
    const TDispositionBouton d = b.Disposition();
    EXPECT_EQ(d.GlypheX, 5) << largeur;
    EXPECT_EQ(d.Texte.Right, largeur - 7) << largeur;
  }
  b.resize(120, 30);
  const QImage rendu = Rendu(b, "bouton-marges");
  EXPECT_EQ(rendu.pixelColor(5 + 8, 15), QColor(Qt::blue));
}

TEST_F(ControlesKit, SameAlignmentCentresTheBlock) {
  TZokSpeedButton b;
  b.resize(100, 30);
  QImage image(20, 10, QImage::Format_ARGB32);
  image.fill(Qt::red);
  b.SetGlyph(image);
  EXPECT_EQ(b.NumGlyphs(), 2);  // a strip twice as wide as high
  const TDispositionBouton d = b.Disposition();
  EXPECT_EQ(d.GlypheX, (100 - 10 + 1) / 2);
  EXPECT_EQ(d.GlypheY, (30 - 10 + 1) / 2);
}

TEST_F(ControlesKit, PanelCaptionAndChildren) {
  TZoKPanel p;
  p.Caption = "Titre";
  p.setFont(PoliceKit("Arial", -16));
  p.resize(100, 10);
  p.Color = 0x00FF00;
  const QImage petit = Rendu(p, "panneau-bas");
  for (int x = 2; x < 98; ++x)
    for (int y = 2; y < 8; ++y) ASSERT_EQ(petit.pixelColor(x, y), QColor(Qt::green)) << x << "," << y;
  p.resize(100, 40);
  const QImage grand = Rendu(p, "panneau");
  bool texte = false;
  for (int x = 2; x < 98; ++x) texte |= grand.pixelColor(x, 20) != QColor(Qt::green);
  EXPECT_TRUE(texte);
  EXPECT_EQ(grand.pixelColor(0, 0), VersQColor(clBtnHighlight));
  EXPECT_EQ(grand.pixelColor(99, 39), VersQColor(clBtnShadow));

  auto* a = new QWidget(&p);
  auto* b = new QWidget(&p);
  b->setEnabled(false);
  p.setEnabled(false);
  EXPECT_FALSE(a->isEnabled());
  p.setEnabled(true);
  EXPECT_TRUE(a->isEnabled());
  EXPECT_TRUE(b->isEnabled());
  p.BorderWidth = 2;
  EXPECT_EQ(p.ZoneEnfants(), (TRect{3, 3, 97, 37}));
}

TEST_F(ControlesKit, TimersFollowTheKitClock) {
  Kit->SetHorlogeManuelle(true);
  TZoKTimer t;
  EXPECT_EQ(t.Entier, 0);
  int tics = 0;
  t.OnTimer = [&] { ++tics; };
  t.SetInterval(100);
  Kit->AvancerHorloge(350);
  EXPECT_EQ(tics, 3);
  t.SetEnabled(false);
  Kit->AvancerHorloge(1000);
  EXPECT_EQ(tics, 3);
}


struct TCasAlign {
  const char* Nom;
  TAlign Align;
  QRect Avant;
};

TEST_F(ControlesKit, PanelAlignsItsChildrenByKindThenPosition) {
  TZoKPanel p;
  p.resize(200, 100);  // raised bevel of 1: children within (1, 1, 199, 99)
  const TCasAlign cas[] = {{"haut1", alTop, {0, 0, 5, 10}},      {"haut2", alTop, {0, 50, 5, 20}},
                           {"bas", alBottom, {0, 0, 5, 15}},     {"gauche", alLeft, {0, 0, 30, 5}},
                           {"droite", alRight, {0, 0, 40, 5}},   {"client", alClient, {0, 0, 5, 5}},
                           {"libre", alNone, {50, 50, 5, 5}}};
  std::map<std::string, QWidget*> w;
  for (const TCasAlign& c : cas) {
    auto* e = new QWidget(&p);
    e->setGeometry(c.Avant);
    SetAlign(e, c.Align);
    w[c.Nom] = e;
  }
  auto* cache = new QWidget(&p);
  cache->resize(5, 30);
  cache->hide();
  SetAlign(cache, alTop);
  p.show();
  auto verifier = [&](const std::map<std::string, QRect>& attendu, const char* etape) {
    for (const auto& [nom, r] : attendu) EXPECT_EQ(w[nom]->geometry(), r) << etape << " " << nom;
  };
  verifier({{"haut1", {1, 1, 198, 10}},
            {"haut2", {1, 11, 198, 20}},
            {"bas", {1, 84, 198, 15}},
            {"gauche", {1, 31, 30, 53}},
            {"droite", {159, 31, 40, 53}},
            {"client", {31, 31, 128, 53}},
            {"libre", {50, 50, 5, 5}}},
           "premier");
  EXPECT_EQ(cache->geometry(), QRect(0, 0, 5, 30));

  // Moved above the first, the second top child comes first; a height change is kept.
  w["haut2"]->move(1, 0);
  w["bas"]->resize(198, 5);
  verifier({{"haut2", {1, 1, 198, 20}}, {"haut1", {1, 21, 198, 10}}, {"bas", {1, 94, 198, 5}}, {"client", {31, 31, 128, 63}}},
           "reordonne");

  // A hidden child leaves its room; a shown one takes it again.
  w["haut2"]->hide();
  verifier({{"haut1", {1, 1, 198, 10}}, {"gauche", {1, 11, 30, 83}}}, "cache");
  w["haut2"]->show();
  verifier({{"haut1", {1, 21, 198, 10}}}, "montre");

  // Resizing aligns before the after-resize notice; a layout change aligns again.
  QRect vuApres;
  p.OnPostResize = [&] { vuApres = w["droite"]->geometry(); };
  p.resize(300, 150);
  EXPECT_EQ(vuApres, QRect(259, 31, 40, 113));
  p.SetBorderWidth(2);
  p.SetBevelInner(bvLowered);  // 1 + 2 + 1 on each side
  verifier({{"haut2", {4, 4, 292, 20}}, {"client", {34, 34, 222, 107}}}, "bordure");
  p.SetBorderSingle(true);  // one more pixel of window border
  verifier({{"haut2", {5, 5, 290, 20}}}, "bord simple");

  // The plain panel aligns in its whole client area, bevels or not; too small a rest is empty.
  TZoKCustomPanel brut;
  brut.resize(50, 30);
  auto* haut = new QWidget(&brut);
  haut->resize(5, 40);
  SetAlign(haut, alTop);
  auto* reste = new QWidget(&brut);
  SetAlign(reste, alClient);
  brut.show();
  EXPECT_EQ(haut->geometry(), QRect(0, 0, 50, 40));
  EXPECT_EQ(reste->geometry(), QRect(0, 40, 50, 0));
}

TEST_F(ControlesKit, SingleBorderFramesTheClientArea) {
  TZoKPanel p;
  p.resize(40, 20);
  p.Color = 0x00FF00;
  p.SetBorderSingle(true);
  const QImage i = Rendu(p, "panneau-bord-simple");
  for (QPoint pt : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 19), QPoint(39, 19), QPoint(20, 0), QPoint(20, 19)})
    EXPECT_EQ(i.pixelColor(pt), QColor(Qt::black)) << pt.x() << "," << pt.y();
  EXPECT_EQ(i.pixelColor(1, 1), VersQColor(clBtnHighlight));
  EXPECT_EQ(i.pixelColor(38, 18), VersQColor(clBtnShadow));
  EXPECT_EQ(i.pixelColor(2, 2), QColor(Qt::green));
}

// A window passing its dialog keys to its buttons, as the kit's windows do.
class TFenetreDialogue : public QWidget {
 protected:
  void keyPressEvent(QKeyEvent* e) override {
    if (!DiffuserToucheDialogue(this, e->key(), e->modifiers())) QWidget::keyPressEvent(e);
  }
};

TEST_F(ControlesKit, FocusedPushButtonTakesTheDefaultsRole) {
  TFenetreDialogue f;
  f.resize(300, 60);
  auto* defaut = new TZokSpeedButton(&f);
  defaut->setGeometry(0, 0, 80, 25);
  defaut->SetCaption("Valider");
  int clicsDefaut = 0, clicsPoussoir = 0;
  defaut->OnClick = [&] { ++clicsDefaut; };
  auto* poussoir = new QPushButton("Autre", &f);
  poussoir->setGeometry(100, 0, 80, 25);
  QObject::connect(poussoir, &QPushButton::clicked, [&] { ++clicsPoussoir; });
  auto* saisie = new QLineEdit(&f);
  saisie->setGeometry(200, 0, 80, 25);
  f.show();
  QApplication::setActiveWindow(&f);
  saisie->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), saisie);

  const QImage sansDefaut = Rendu(*defaut, "defaut-aucun");
  QTest::keyClick(saisie, Qt::Key_Return);
  EXPECT_EQ(clicsDefaut, 0);  // not Default yet

  defaut->SetDefault(true);
  EXPECT_TRUE(defaut->DefautActif());
  EXPECT_EQ(BoutonParDefautFocalise(&f), defaut);
  const QImage avecDefaut = Rendu(*defaut, "defaut-actif");
  EXPECT_NE(avecDefaut, sansDefaut);  // the focus rectangle
  QTest::keyClick(saisie, Qt::Key_Return);
  EXPECT_EQ(clicsDefaut, 1);

  // The focus on a push button: that one answers Enter, the speed button drops its rectangle.
  poussoir->setFocus();
  EXPECT_FALSE(defaut->DefautActif());
  EXPECT_EQ(BoutonParDefautFocalise(&f), poussoir);
  EXPECT_EQ(Rendu(*defaut, "defaut-cede"), sansDefaut);
  QTest::keyClick(poussoir, Qt::Key_Return);
  EXPECT_EQ(clicsPoussoir, 1);
  EXPECT_EQ(clicsDefaut, 1);

  // The focus back on the edit: the speed button is the default again.
  saisie->setFocus();
  EXPECT_TRUE(defaut->DefautActif());
  EXPECT_EQ(Rendu(*defaut, "defaut-repris"), avecDefaut);
  QTest::keyClick(saisie, Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_EQ(clicsDefaut, 1);  // not with Shift
  QTest::keyClick(saisie, Qt::Key_Return);
  EXPECT_EQ(clicsDefaut, 2);
  defaut->setEnabled(false);
  QTest::keyClick(saisie, Qt::Key_Return);
  EXPECT_EQ(clicsDefaut, 2);
}

TEST_F(ControlesKit, ButtonFollowsItsActionAndTakesItsListPicture) {
  TListeImages liste;
  liste.Largeur = liste.Hauteur = 12;
  QImage image(12, 12, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  for (int y = 4; y < 8; ++y)
    for (int x = 4; x < 8; ++x) image.setPixelColor(x, y, Qt::blue);
  liste.Images = {QImage(), image};
  TActionKit action("&Imprimer");
  action.Images = &liste;
  action.ImageIndex = 1;
  action.setToolTip("Imprime la liste");
  int declenchements = 0;
  QObject::connect(&action, &QAction::triggered, [&] { ++declenchements; });

  QWidget parent;
  auto* b = new TZokSpeedButton(&parent);
  b->resize(40, 30);
  b->Transparent = false;
  b->SetAction(&action);
  parent.show();
  EXPECT_EQ(b->Caption(), "&Imprimer");
  EXPECT_EQ(b->toolTip(), "Imprime la liste");
  ASSERT_EQ(b->Glyph().size(), QSize(12, 12));
  EXPECT_EQ(b->Glyph().pixelColor(0, 0), QColor(255, 0, 255));
  EXPECT_EQ(b->Glyph().pixelColor(5, 5), QColor(Qt::blue));
  EXPECT_EQ(b->GlyphTransparentColor, 0xFF00FFu);

  // Fuchsia is not drawn: the button's face shows around the picture.
  b->SetCaption("");
  const TDispositionBouton d = b->Disposition();
  const QImage rendu = Rendu(*b, "bouton-action");
  EXPECT_EQ(rendu.pixelColor(d.GlypheX + 1, d.GlypheY + 1), VersQColor(clBtnFace));
  EXPECT_EQ(rendu.pixelColor(d.GlypheX + 5, d.GlypheY + 5), QColor(Qt::blue));

  Cliquer(b);
  EXPECT_EQ(declenchements, 1);
  action.setEnabled(false);
  EXPECT_FALSE(b->isEnabled());
  Cliquer(b);
  EXPECT_EQ(declenchements, 1);
  action.setEnabled(true);
  action.setVisible(false);
  EXPECT_TRUE(b->isHidden());

  // A button's own picture is kept; an index outside the list gives none.
  QImage propre(8, 8, QImage::Format_ARGB32);
  propre.fill(Qt::red);
  TZokSpeedButton avecImage, horsListe;
  avecImage.SetGlyph(propre);
  avecImage.SetAction(&action);
  EXPECT_EQ(avecImage.Glyph().size(), QSize(8, 8));
  TActionKit autre("Autre");
  autre.Images = &liste;
  autre.ImageIndex = 2;
  horsListe.SetAction(&autre);
  EXPECT_TRUE(horsListe.Glyph().isNull());
}

}  // namespace
}  // namespace brevanor
