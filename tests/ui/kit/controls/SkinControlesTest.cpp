/*
 * Exercises the skinned button, gauge, scroll bar, panel and composite controls by setting
 * properties or sending synthetic mouse and key events, then reading getters, recorded callbacks
 * or rendered pixels. The events are delivered synchronously, so a callback has filled its counter
 * or list before the next expectation reads it. Pixel checks go through KitTest::Rendu; with a
 * skin attached, expected colours are often read from the skin's own pictures through ImageSkin.
 * TColor constants hold red in the low byte: 0x0000FF is red.
 */
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <string>

#include "ui/kit/Commun.h"
#include "ui/kit/controls/BoutonsPlats.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {
namespace {

using SkinControlesKit = KitTest;

// Press and release points are separate so that a drag off the control can be played. QTest hands
// both events straight to w, so a release at x = 200 still reaches a button 75 pixels wide.
void cliquerBoutonSkin(QWidget* w, QPoint p = QPoint(5, 5), QPoint relache = QPoint(5, 5)) {
  QTest::mousePress(w, Qt::LeftButton, {}, p);
  QTest::mouseRelease(w, Qt::LeftButton, {}, relache);
}

TColor pixelBoutonSkin(const QImage& i, int x, int y) { return DepuisQColor(i.pixelColor(x, y)); }

// The width is the text's width plus a padding that jumps from 30 to 60 between 25 and 26
// characters. Captions too short to fill it, here the empty one and "OK", stop at a floor of 75.
TEST_F(SkinControlesKit, NaturalWidthFollowsTheCaption) {
  TBVbsSkinButton b;
  EXPECT_EQ(b.width(), 75);
  EXPECT_EQ(b.height(), 26);
  const QString vingtCinq(25, 'm'), vingtSix(26, 'm');
  struct Cas {
    QString texte;
    int plus;
  };
  for (const Cas& c : {Cas{vingtCinq, 30}, Cas{vingtSix, 60}}) {
    b.SetCaption(c.texte);
    EXPECT_EQ(b.LargeurNaturelle(), TBVRetaillageObjet::LargeurTexte(b.font(), c.texte) + c.plus) << c.plus;
    EXPECT_EQ(b.width(), b.LargeurNaturelle());
  }
  for (const QString& court : {QString(), QString("OK")}) {
    b.SetCaption(court);
    EXPECT_EQ(b.LargeurNaturelle(), 75);
    EXPECT_EQ(b.width(), 75);
  }
  b.SetCharteGraphique(false);
  b.SetCaption(vingtSix);
  EXPECT_EQ(b.width(), 75);
  b.SetCharteGraphique(true);
  EXPECT_EQ(b.width(), b.LargeurNaturelle());
}

// Members of a group are packed edge to edge again when a caption changes a width.
// gaJustifieDroite holds the right end of the row and lets it grow leftwards; gaJustifieGauche
// holds the left end and pushes the others right.
TEST_F(SkinControlesKit, AlignmentGroupsPackAndKeepTheirEdge) {
  for (TGroupeAlignement sens : {gaJustifieDroite, gaJustifieGauche}) {
    QWidget parent;
    TBVbsSkinButton* b[3];
    for (int i = 0; i < 3; ++i) {
      b[i] = new TBVbsSkinButton(&parent);
      // Starts at 10, 85 and 160 with widths of 75, so the row is already packed and its right end
      // is 160 + 75 = 235.
      b[i]->move(10 + 75 * i, 4);
      b[i]->SetGroupeAlignement(sens);
    }
    // Shares the parent but gets no group index, so packing must leave it at 400. Declared after
    // parent, it is destroyed first and the parent does not delete it, unlike the buttons made
    // with new.
    TBVbsSkinButton hors(&parent);
    hors.move(400, 4);
    for (TBVbsSkinButton* x : b) x->SetGroupeAlignementIndex(1);
    const QString long_("Enregistrer tout");
    if (sens == gaJustifieDroite) {
      b[2]->SetCaption(long_);
      EXPECT_EQ(b[2]->x() + b[2]->width(), 235);
      EXPECT_GT(b[2]->width(), 75);
    } else {
      b[0]->SetCaption(long_);
      EXPECT_EQ(b[0]->x(), 10);
    }
    EXPECT_EQ(b[0]->x() + b[0]->width(), b[1]->x()) << sens;
    EXPECT_EQ(b[1]->x() + b[1]->width(), b[2]->x()) << sens;
    EXPECT_EQ(hors.x(), 400);
  }
  // Setting the justification copies it to the whole group without packing.
  QWidget parent;
  TBVbsSkinButton a(&parent), c(&parent);
  a.SetGroupeAlignementIndex(2);
  // The index goes to -1 and back to 2 so that c joins while standing at 300. Joining packs the
  // pair: c stays at 300 and a is drawn to 300 - 75 = 225.
  c.move(300, 0);
  c.SetGroupeAlignementIndex(-1);
  c.SetGroupeAlignementIndex(2);
  EXPECT_EQ(a.x() + 75, c.x());
  a.move(0, 0);
  a.SetGroupeAlignement(gaJustifieGauche);
  EXPECT_EQ(c.GroupeAlignement(), gaJustifieGauche);
  EXPECT_EQ(c.x(), 300);
  EXPECT_EQ(a.x(), 0);
}

// In a group, a click lowers a raised button. What a second click does depends on AllowAllUp:
// false keeps the button down and fires no OnClick, true raises it and fires.
TEST_F(SkinControlesKit, RadioGroupsAndMouseClicks) {
  for (bool toutLever : {false, true}) {
    QWidget parent;
    TBVbsSkinButton* b[2];
    int clics = 0;
    for (int i = 0; i < 2; ++i) {
      b[i] = new TBVbsSkinButton(&parent);
      b[i]->move(80 * i, 0);
      b[i]->SetGroupIndex(3);
      b[i]->AllowAllUp = toutLever;
      b[i]->OnClick = [&b, &clics, i](QWidget* s) {
        EXPECT_EQ(s, b[i]);
        ++clics;
      };
    }
    EXPECT_FALSE(b[0]->CanFocused());
    parent.show();
    cliquerBoutonSkin(b[0]);
    EXPECT_TRUE(b[0]->Down());
    EXPECT_EQ(clics, 1);
    cliquerBoutonSkin(b[0]);
    EXPECT_EQ(b[0]->Down(), !toutLever) << toutLever;
    EXPECT_EQ(clics, toutLever ? 2 : 1);
    cliquerBoutonSkin(b[1]);
    EXPECT_TRUE(b[1]->Down());
    EXPECT_FALSE(b[0]->Down() && !toutLever);
  }
  // Outside a group: a release outside only brings the button up.
  QWidget fenetre;
  TBVbsSkinButton b(&fenetre);
  int clics = 0;
  b.OnClick = [&](QWidget*) { ++clics; };
  fenetre.show();
  QApplication::setActiveWindow(&fenetre);
  cliquerBoutonSkin(&b, QPoint(5, 5), QPoint(200, 5));
  EXPECT_FALSE(b.Down());
  EXPECT_EQ(clics, 0);
  cliquerBoutonSkin(&b);
  EXPECT_EQ(clics, 1);
  EXPECT_FALSE(b.Down());
}

// Keys are sent to the window, which finds the button concerned: Escape goes to the one with
// Cancel, Return to the active default, Alt with a letter to the caption's & mnemonic. The result
// tells whether the key was taken, so Shift+Escape gives false and adds nothing to clics.
TEST_F(SkinControlesKit, KeysDefaultAndCancel) {
  QWidget fenetre;
  TBVbsSkinButton ok(&fenetre), annuler(&fenetre), autre(&fenetre);
  annuler.move(80, 0);
  autre.move(160, 0);
  std::vector<std::string> clics;
  ok.OnClick = [&](QWidget*) { clics.push_back("ok"); };
  annuler.OnClick = [&](QWidget*) { clics.push_back("annuler"); };
  autre.OnClick = [&](QWidget*) { clics.push_back("autre"); };
  ok.SetDefault(true);
  annuler.Cancel = true;
  autre.SetCaption("&Zut");
  fenetre.show();
  EXPECT_FALSE(DiffuserToucheDialogue(&fenetre, Qt::Key_Escape, Qt::ShiftModifier));
  EXPECT_TRUE(DiffuserToucheDialogue(&fenetre, Qt::Key_Escape, Qt::NoModifier));
  EXPECT_TRUE(DiffuserToucheDialogue(&fenetre, Qt::Key_Return, Qt::NoModifier));
  EXPECT_TRUE(DiffuserToucheDialogue(&fenetre, 'Z', Qt::AltModifier));
  EXPECT_EQ(clics, (std::vector<std::string>{"annuler", "ok", "autre"}));
  // The focus on another skinned button makes it the only active default.
  QApplication::setActiveWindow(&fenetre);
  // Focus moves the active default, and Qt needs an active window for it, hence the activation
  // just above. ok keeps its SetDefault(true), yet Return now clicks annuler.
  annuler.setFocus();
  EXPECT_TRUE(annuler.DefautActif());
  EXPECT_FALSE(ok.DefautActif());
  clics.clear();
  EXPECT_TRUE(DiffuserToucheDialogue(&fenetre, Qt::Key_Return, Qt::NoModifier));
  EXPECT_EQ(clics, (std::vector<std::string>{"annuler"}));
  // Space presses and releases the focused button, then clicks.
  clics.clear();
  QTest::keyPress(&annuler, Qt::Key_Space);
  EXPECT_TRUE(annuler.Down());
  QTest::keyRelease(&annuler, Qt::Key_Space);
  EXPECT_FALSE(annuler.Down());
  EXPECT_EQ(clics, (std::vector<std::string>{"annuler"}));
}

TEST_F(SkinControlesKit, ActionClickAndGlyph) {
  TListeImages images;
  images.Largeur = images.Hauteur = 4;
  QImage rouge(2, 2, QImage::Format_ARGB32);
  rouge.fill(Qt::red);
  images.Images = {rouge};
  TActionKit action(nullptr);
  action.Images = &images;
  action.ImageIndex = 0;
  int declenchee = 0, clics = 0;
  QObject::connect(&action, &QAction::triggered, [&] { ++declenchee; });
  TBVbsSkinButton b;
  b.SetAction(&action);
  // The glyph takes the list's 4 by 4 size, not the picture's 2 by 2. The picture is laid unscaled
  // at the top left, so the uncovered corner (3, 3) shows the magenta filler 0xFF00FF.
  ASSERT_EQ(b.Glyph().size(), QSize(4, 4));
  EXPECT_EQ(DepuisQColor(b.Glyph().pixelColor(0, 0)), TColor{0x0000FF});
  EXPECT_EQ(DepuisQColor(b.Glyph().pixelColor(3, 3)), TColor{0xFF00FF});
  b.Cliquer();
  EXPECT_EQ(declenchee, 1);
  // Without OnClick, a click triggers the action; once a handler is set it runs instead, so
  // declenchee stays at 1.
  b.OnClick = [&](QWidget*) { ++clics; };
  b.Cliquer();
  EXPECT_EQ(declenchee, 1);
  EXPECT_EQ(clics, 1);
}

TEST_F(SkinControlesKit, GlyphIndexAndPlainPainting) {
  QWidget fond;
  fond.resize(100, 40);
  TBVbsSkinButton b(&fond);
  b.SetNumGlyphs(4);
  b.SetNumGlyphs(5);
  EXPECT_EQ(b.NumGlyphs(), 4);
  b.SetMargin(-2);
  EXPECT_EQ(b.Margin(), -1);
  EXPECT_EQ(b.IndexGlyphe(), 0);
  b.setEnabled(false);
  EXPECT_EQ(b.IndexGlyphe(), 1);
  b.setEnabled(true);
  QImage i = KitTest::Rendu(b, "BoutonSkinSimple");
  EXPECT_EQ(pixelBoutonSkin(i, 0, 0), CouleurRVB(clBtnShadow));
  EXPECT_EQ(pixelBoutonSkin(i, 3, 3), CouleurRVB(clBtnFace));
  b.SetGroupIndex(1);
  b.SetDown(true);
  i = KitTest::Rendu(b, "BoutonSkinSimpleEnfonce");
  EXPECT_EQ(pixelBoutonSkin(i, 0, 0), TColor{0x800000});
  EXPECT_EQ(pixelBoutonSkin(i, 3, 3), TColor{0xB59385});
}

TEST_F(SkinControlesKit, SkinnedButtonDrawsTheElementOfItsState) {
  TBVbsSkinData skin;
  skin.ChargerSkin();
  QWidget fond;
  fond.resize(100, 40);
  TBVbsSkinButton b(&fond);
  b.SetBVSkinData(&skin);
  ASSERT_FALSE(b.Element().Vide());
  const QImage normal = skin.ImageSkin("button"), bas = skin.ImageSkin("button_enfonce");
  QImage i = KitTest::Rendu(b, "BoutonSkin");
  EXPECT_EQ(i.pixelColor(5, 2), normal.pixelColor(5, 2));
  b.SetGroupIndex(1);
  b.SetDown(true);
  i = KitTest::Rendu(b, "BoutonSkinEnfonce");
  EXPECT_EQ(i.pixelColor(5, 2), bas.pixelColor(5, 2));
  // Without this difference the test could pass with one picture serving both states.
  EXPECT_NE(normal.pixelColor(5, 2), bas.pixelColor(5, 2));
}

// The minimum wins over the maximum, then the value is brought inside: (10, 5, 7) becomes 10, 10,
// 10, and (0, 100, 150) ends with a value of 100.
TEST_F(SkinControlesKit, GaugeBoundsAndColour) {
  TBVbsSkinGauge g;
  EXPECT_EQ(g.height(), 17);
  g.DefinirBornes(10, 5, 7);
  EXPECT_EQ(g.MinValue(), 10);
  EXPECT_EQ(g.MaxValue(), 10);
  EXPECT_EQ(g.Value(), 10);
  g.DefinirBornes(0, 100, 150);
  EXPECT_EQ(g.Value(), 100);

  TBVbsSkinData skin;
  skin.ChargerSkin();
  const QImage modele = skin.ImageSkin("gauge");
  const TColor principale = CouleurDominante(modele);
  TBVbsSkinGauge memeCouleur;
  memeCouleur.SetBVCouleur(principale);
  memeCouleur.SetBVSkinData(&skin);
  EXPECT_EQ(memeCouleur.ImageProgression().convertToFormat(QImage::Format_ARGB32),
            modele.convertToFormat(QImage::Format_ARGB32));
  TBVbsSkinGauge verte;
  verte.SetBVSkinData(&skin);
  EXPECT_EQ(DepuisQColor(verte.ImageProgression().pixelColor(8, 10)), TColor{0x33FF33});
  verte.SetBVCouleur(0x0000FF);
  EXPECT_EQ(DepuisQColor(verte.ImageProgression().pixelColor(8, 10)), TColor{0x0000FF});
  // Recolouring must work on a copy: the skin's picture also serves memeCouleur, and a change to
  // it would reach the other gauges.
  EXPECT_EQ(skin.ImageSkin("gauge"), modele);
  // A width of 102 leaves 100 pixels inside a one-pixel border, so half the range ends the bar
  // near 1 + 50 = 51: x = 20 is inside it, x = 80 beyond.
  verte.resize(102, 17);
  verte.DefinirBornes(0, 100, 50);
  const QImage i = KitTest::Rendu(verte, "Jauge");
  EXPECT_EQ(pixelBoutonSkin(i, 20, 10), TColor{0x0000FF});
  EXPECT_NE(pixelBoutonSkin(i, 80, 10), TColor{0x0000FF});
}

TEST_F(SkinControlesKit, ASkinnedGaugeWidenedAfterItsSkinPaintsItsWholeBarAndItsText) {
  TBVbsSkinData skin;
  skin.ChargerSkin();
  // Skinned at its first size and laid out while hidden, as a waiting window's gauge is.
  QWidget fenetre;
  fenetre.resize(330, 30);
  TBVbsSkinGauge g(&fenetre);
  g.SetBVSkinData(&skin);
  g.SetBVCouleur(0x0000FF);
  // The resize comes after the skin, so the mask made at the first size has to be renewed; a stale
  // one would clip x = 310 away.
  g.resize(316, 16);
  fenetre.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
  EXPECT_TRUE(g.mask().contains(QPoint(310, 8)));
  g.DefinirBornes(0, 25, 20);
  g.ProgressText = "20";
  const QImage i = KitTest::Rendu(g, "jauge-elargie");
  // The inner width is 314, and 314 * 20 / 25 gives 251 in integer division; the border pixel
  // makes it 252. The probes stand two pixels to either side, at 250 and 254.
  const int fin = 1 + (316 - 2) * 20 / 25;
  EXPECT_EQ(pixelBoutonSkin(i, fin - 2, 8), TColor{0x0000FF});
  EXPECT_NE(pixelBoutonSkin(i, fin + 2, 8), TColor{0x0000FF});
  EXPECT_NE(i.pixelColor(300, 8), QColor(Qt::magenta));  // painted to the end
  int texte = 0;
  // Columns 140 to 175 surround the middle, 316 / 2 = 158, which lies in the red part. Testing the
  // largest channel keeps pure red (255) from counting as dark text.
  for (int x = 140; x < 176; ++x)
    for (int y = 2; y < 14; ++y) {
      const QColor c = i.pixelColor(x, y);
      texte += std::max({c.red(), c.green(), c.blue()}) < 80;  // the black text, smoothed
    }
  EXPECT_GT(texte, 10);
}

TEST_F(SkinControlesKit, SkinnedRegionsAndDisabledBar) {
  TBVbsSkinData skin;
  skin.ChargerSkin();
  QWidget fond;
  fond.resize(200, 100);
  auto* barre = new TBVbsSkinScrollBar(&fond, Qt::Horizontal);
  auto* panneau = new TBVbsSkinPanel(&fond);
  barre->resize(100, 17);
  EXPECT_TRUE(barre->mask().isEmpty());
  barre->SetBVSkinData(&skin);
  panneau->SetBVSkinData(&skin);
  // The bar has a skin element: the rounded outline; the panel has none.
  EXPECT_FALSE(barre->mask().contains(QPoint(0, 0)));
  EXPECT_TRUE(barre->mask().contains(QPoint(50, 8)));
  EXPECT_TRUE(panneau->mask().isEmpty());
  // Disabled, the bar is the element's picture stretched, without arrows or thumb.
  barre->setEnabled(false);
  const QImage i = KitTest::Rendu(*barre, "BarreDesactivee");
  const QImage modele = skin.ImageSkin("hscrollbar");
  // Near the left end the picture is copied column for column; the middle is stretched, so column
  // 50 of 100 shows the model's column 8.
  EXPECT_EQ(i.pixelColor(5, 8), modele.pixelColor(5, 8));
  EXPECT_EQ(i.pixelColor(50, 8), modele.pixelColor(8, 8));
}

TEST_F(SkinControlesKit, PanelEditZones) {
  TBVbsSkinPanelEdit p;
  p.resize(100, 20);
  EXPECT_EQ(p.height(), 20);
  EXPECT_TRUE(p.font().bold());
  EXPECT_EQ(p.ZoneEdition(0), (TRect{2, 2, 100, 20}));
  EXPECT_EQ(p.ZoneEdition(1), (TRect{2, 1, 99, 20}));
  EXPECT_EQ(p.ZoneEdition(2), (TRect{0, 0, 100, 20}));
  EXPECT_EQ(TBVbsSkinPanel().height(), 17);
  EXPECT_EQ(TBVbsSkinListView().height(), 17);
  EXPECT_EQ(TBVbsSkinSlider().height(), 17);
}

TEST_F(SkinControlesKit, ScrollBarEventsAndPosition) {
  TBVbsSkinScrollBar a(nullptr, Qt::Horizontal);
  a.resize(117, 17);
  a.SetRange(1, 100, 10);
  std::vector<std::string> e;
  a.OnMouseDown = [&](QWidget*) { e.push_back("down"); };
  a.OnMouseUp = [&](QWidget*) { e.push_back("up"); };
  a.OnDownButtonClick = [&](QWidget*) { e.push_back("debut"); };
  a.OnUpButtonClick = [&](QWidget*) { e.push_back("fin"); };
  a.OnPageUp = [&](QWidget*) { e.push_back("pageDebut"); };
  a.OnPageDown = [&](QWidget*) { e.push_back("pageFin"); };
  a.OnChange = [&](QWidget*) { e.push_back("change"); };
  a.show();
  // x = 110 hits the right arrow of the 117-pixel bar and steps from 1 to 2; x = 90 hits the track
  // beyond the thumb and moves a page, 2 + 10 = 12.
  cliquerBoutonSkin(&a, QPoint(110, 8), QPoint(110, 8));
  EXPECT_EQ(a.Position(), 2);
  cliquerBoutonSkin(&a, QPoint(90, 8), QPoint(90, 8));
  EXPECT_EQ(a.Position(), 12);
  EXPECT_EQ(e, (std::vector<std::string>{"down", "fin", "change", "up", "down", "pageFin", "change", "up"}));
  // The last position still shows a full page: 100 - 10 + 1 = 91.
  a.SetPosition(500);
  EXPECT_EQ(a.Position(), 91);
  e.clear();
  // Read after SetPosition, since the thumb moves with the position. Gripped one pixel inside and
  // dragged to 18, its left edge aims at 17, where the position is 1.
  const TRect c = a.Curseur();
  QTest::mousePress(&a, Qt::LeftButton, {}, QPoint(c.Left + 1, 8));
  QMouseEvent m(QEvent::MouseMove, QPointF(18, 8), a.mapToGlobal(QPointF(18, 8)), Qt::NoButton, Qt::LeftButton, {});
  QApplication::sendEvent(&a, &m);
  QTest::mouseRelease(&a, Qt::LeftButton, {}, QPoint(18, 8));
  EXPECT_EQ(a.Position(), 1);
  EXPECT_EQ(e, (std::vector<std::string>{"down", "change", "up"}));
}

TEST_F(SkinControlesKit, CompositeControlsLayOutTheirLabels) {
  TBVbsSkinGaugeLabels g;
  g.resize(200, 17);
  g.show();
  EXPECT_EQ(g.LibelleMin.Caption(), "0");
  EXPECT_EQ(g.LibelleMax.Caption(), "100");
  // The labels take 20 pixels each and the gauge the rest, 200 - 20 - 20 = 160. Hiding a label
  // gives its share back, so the gauge then runs 180 wide from 0.
  EXPECT_EQ(g.Gauge()->geometry(), QRect(20, 0, 160, 17));
  EXPECT_EQ(g.LibelleMax.Libelle->geometry(), QRect(180, 0, 20, 17));
  g.LibelleMin.SetVisible(false);
  EXPECT_EQ(g.Gauge()->geometry(), QRect(0, 0, 180, 17));
  g.SetMaxValue(250);
  EXPECT_EQ(g.LibelleMax.Caption(), "250");
  g.LibelleMax.SetAutosize(true);
  g.LibelleMax.SetCaption("1234");
  const int attendu = TBVRetaillageObjet::LargeurTexte(g.LibelleMax.Libelle->font(), "1234") + 10;
  EXPECT_EQ(g.LibelleMax.Width(), attendu);
  // With autosize on, the text decides and a requested width of 5 has no effect. LibelleMin is
  // still hidden, so the gauge gets 200 less this one label.
  g.LibelleMax.SetWidth(5);
  EXPECT_EQ(g.LibelleMax.Width(), attendu);
  EXPECT_EQ(g.Gauge()->width(), 200 - attendu);
  g.SetValue(40);
  EXPECT_EQ(g.Value(), 40);
  EXPECT_EQ(g.Gauge()->ProgressText, "40");

  TBVbsSkinSliderLabel s;
  s.resize(150, 25);
  s.show();
  int changements = 0;
  // The composite passes itself as sender, not its inner slider.
  s.OnChange = [&](QWidget* sender) {
    EXPECT_EQ(sender, &s);
    ++changements;
  };
  EXPECT_EQ(s.Slider()->geometry(), QRect(0, 0, 130, 25));
  s.SetValue(7);
  EXPECT_EQ(s.Libelle.Libelle->text(), "7");
  EXPECT_EQ(changements, 1);
  s.Libelle.SetVisible(false);
  EXPECT_EQ(s.Slider()->width(), 150);
  s.SetEnabled(false);
  EXPECT_FALSE(s.Slider()->isEnabled());
}

// A disabled skinned button's caption reads over its face in the grey set, the pictures' own
// set and the orange one: the darkest pixel of the caption against the face beside it.
TEST_F(SkinControlesKit, ADisabledSkinnedButtonsCaptionReadsOverItsFace) {
  for (const int jeu : {0, 3, 15}) {
    SCOPED_TRACE(jeu);
    TBVbsSkinData skin;
    skin.ChargerSkin();
    // The pictures are drawn in the reference set, then recoloured to the set shown.
    skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
    skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(jeu));
    QWidget fond;
    fond.resize(160, 40);
    TBVbsSkinButton b(&fond);
    b.UseSkinSize = false;
    b.SetBVSkinData(&skin);
    b.setGeometry(0, 0, 140, 25);
    b.SetCaption("Optimiser");
    b.SetEnabled(false);
    const QImage i = KitTest::Rendu(b, ("BoutonSkinDesactive" + std::to_string(jeu)).c_str());
    // x = 12 lies left of the caption and gives the bare face. The text rectangle drops 30 pixels
    // at each side and 4 above and below, which keeps the outline out of the search for the
    // darkest pixel.
    const QColor face = i.pixelColor(12, i.height() / 2);
    const QColor texte = PlusSombre(i, QRect(30, 4, i.width() - 60, i.height() - 8));
    EXPECT_GE(Contraste(texte, face), 3.0) << texte.name().toStdString() << " over " << face.name().toStdString();
    // Still apart from an enabled caption.
    EXPECT_NE(texte, QColor(Qt::black));
  }
}

}  // namespace
}  // namespace brevanor
