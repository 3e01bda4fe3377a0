/*
 * Checks the shape, colours and opacity of the skinned heading form, and how the grey display mode
 * coexists with the colour sets of the work groups. The region functions are tested alone on
 * chosen points, then through a form that takes its colour from skin data. The last test sends the
 * groups' settings through XML text and back, to show that grey changes what is displayed and not
 * what is stored.
 */
#include <QTest>

#include "OutilsAffichages.h"
#include "core/services/Resultat.h"
#include "platform/Xml.h"
#include "ui/kit/FormesSkin.h"
#include "ui/kit/Skin.h"
#include "ui/kit/models/JeuxCouleursXml.h"

namespace brevanor {
namespace {

TEST(FormesSkin, RegionDeFicheRubrique) {
  // W 200, H 150, R 14, M 3, E 60.
  const QRegion r = RegionRubrique(200, 150, 14, 3, 60);
  // The body starts at M + R = 17 and ends before 200 - 17 = 183, so columns 17 and 182 are in
  // while 16 and 183 are out. The full width stops near E - R = 46, hence the probes at rows 45
  // and 47.
  const struct {
    int x, y;
    bool dedans;
  } points[] = {
      {0, 0, true},     {199, 0, true},     {0, 45, true},      {199, 45, true},   // heading, full width
      {1, 47, false},   {198, 47, false},   // beside the body, below the heading's step
      {3, 50, false},   {10, 55, false},    // inside the concave quarter circle
      {17, 60, true},   {17, 100, true},    {182, 100, true},   {16, 100, false},  {183, 100, false},
      {100, 149, true}, {17, 149, false},   {182, 149, false},  // rounded bottom corners
  };
  for (const auto& p : points) EXPECT_EQ(r.contains(QPoint(p.x, p.y)), p.dedans) << p.x << "," << p.y;
  const QRegion contour = ContourRegion(QRegion(0, 0, 10, 10));
  EXPECT_TRUE(contour.contains(QPoint(0, 5)));
  EXPECT_TRUE(contour.contains(QPoint(9, 9)));
  EXPECT_FALSE(contour.contains(QPoint(5, 5)));
}

class FormesSkinTest : public AffichagesTest {};

TEST_F(FormesSkinTest, LaFicheRubriquePrendLaCouleurDuSkinEtSonContourEnGris) {
  TBVbsSkinData skin;
  skin.SetSkinJeuxCouleurs(JeuCouleursPredefini(3));
  TBVSkinFormRubrique fiche;
  int initialisations = 0;
  // Set before the skin data, because SetBVSkinData calls the handler during the call itself.
  fiche.SurInitialisationSkin = [&](TBVbsSkinData*) { ++initialisations; };
  fiche.resize(120, 100);
  fiche.SetBVSkinData(&skin);
  EXPECT_EQ(fiche.Couleur(), JeuCouleursPredefini(3).Legere);
  EXPECT_EQ(initialisations, 1);
  fiche.DefinirRegion();
  EXPECT_TRUE(fiche.RegionFenetre().contains(QPoint(50, 99)));
  fiche.resize(120, 200);
  EXPECT_FALSE(fiche.RegionFenetre().contains(QPoint(50, 150)));  // kept until DefinirRegion
  fiche.DefinirRegion();
  EXPECT_TRUE(fiche.RegionFenetre().contains(QPoint(50, 150)));

  const QColor fond = VersQColor(JeuCouleursPredefini(3).Legere);
  EXPECT_EQ(KitTest::Rendu(fiche, "fiche-rubrique").pixelColor(0, 30), fond);
  // The flag acts at the next drawing, with no need to give the skin again: the edge turns black
  // and the body keeps its colour.
  Kit->AffichageEnGrisGlobal = true;
  const QImage gris = KitTest::Rendu(fiche, "fiche-rubrique-gris");
  EXPECT_EQ(gris.pixelColor(0, 30), QColor(Qt::black));
  EXPECT_EQ(gris.pixelColor(60, 100), fond);
  fiche.SetTransparence(true, 0.5);
  // The opacity is held in steps of 1/255, so 0.5 becomes 128 / 255, about 0.502.
  EXPECT_NEAR(fiche.windowOpacity(), 128 / 255.0, 0.002);
  fiche.SetTransparence(false, 0.5);
  EXPECT_EQ(fiche.windowOpacity(), 1.0);
}

TEST_F(FormesSkinTest, EnGrisLesJeuxLusSontGardesEtLAffichageResteGris) {
  TJeuxCouleurs propre = JeuCouleursPredefini(9);
  G1->ForcerJeuxCouleurs(propre);
  G2->ForcerJeuxCouleurs(JeuCouleursPredefini(4));
  // Turned on before writing, so the text is produced while the groups display grey.
  Groupes->AffichageEnGris = true;
  platform::TDocumentXml doc;
  {
    TPossede<TErreurStatut> e(EcrireParametresXML(*Groupes, doc.Racine("GROUPESDETRAVAIL")));
    ASSERT_EQ(e, nullptr);
  }
  const std::string texte = doc.EnTexte();
  // G1 and the grey flag are both changed here, so the values expected below can only come from
  // the text read back.
  G1->ForcerJeuxCouleurs(JeuCouleursPredefini(2));
  Groupes->AffichageEnGris = false;
  platform::TDocumentXml relu;
  relu.Charger(texte);
  TPossede<TErreurStatut> e(LireParametresXML(*Groupes, relu.Racine()));
  EXPECT_EQ(e, nullptr);
  EXPECT_TRUE(Groupes->AffichageEnGris);
  EXPECT_TRUE(Kit->AffichageEnGrisGlobal);
  EXPECT_EQ(G1->JeuxCouleursPropres().Sombre, propre.Sombre);
  EXPECT_EQ(G1->JeuxCouleursPropres().Nom, propre.Nom);
  // JeuxCouleurs gives the set in effect, predefined set 0 while grey is on; JeuxCouleursPropres
  // still gives the group's own.
  EXPECT_EQ(G1->JeuxCouleurs().Sombre, JeuCouleursPredefini(0).Sombre);
}

}  // namespace
}  // namespace brevanor
