// The coherence checker's unavailability grid, headless: painted into an image, colours read
// at the computed halves of cells; the mouse paints and erases.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include "ui/kit/Commun.h"
#include "ui/coursedialogs/FicheIndisponibilitesCoherence.h"

namespace brevanor {
namespace {

class GrilleIndisponibilitesEssai : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    grille.Palette = {0xFFFFFF, 0x0000FF, 0x0080FF, 0x00FF00, 0x204080, 0x00FFFF, 0xFFFFFF};
    grille.Ecrire = [this](const TRectanglePeint& r) { Ecrits.push_back(r); };
  }
  void Souris(QEvent::Type type, std::uint32_t jour, std::uint32_t pas) {
    const QPointF p = grille.DemiCellule(jour, pas, 0).center();
    const Qt::MouseButtons boutons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, p, grille.mapToGlobal(p), Qt::LeftButton, boutons, Qt::NoModifier);
    QApplication::sendEvent(&grille, &e);
  }
  QColor Pixel(const QImage& image, std::uint32_t jour, std::uint32_t pas, int moitie) {
    return image.pixelColor(grille.DemiCellule(jour, pas, moitie).topLeft() + QPoint(1, 0));
  }
  TGrilleIndisponibilitesCoherence grille{5, 6};
  std::vector<TRectanglePeint> Ecrits;
};

TEST_F(GrilleIndisponibilitesEssai, HalvesShowEachFortnightInTheKindsColour) {
  grille.Q1[1 * 6 + 2] = BitIndispo(27) | BitIndispo(30);  // hard, on day 1 step 2, first fortnight only
  grille.Q2[3 * 6 + 0] = BitIndispo(27) | BitIndispo(29);  // optional, second fortnight
  const QImage image = KitTest::Rendu(grille, "indisponibilites-coherence");
  EXPECT_EQ(Pixel(image, 1, 2, 0), QColor(255, 0, 0));
  EXPECT_EQ(Pixel(image, 1, 2, 1), QColor(255, 255, 255));
  EXPECT_EQ(Pixel(image, 3, 0, 1), QColor(255, 128, 0));
  EXPECT_EQ(Pixel(image, 0, 0, 0), QColor(255, 255, 255));
}

TEST_F(GrilleIndisponibilitesEssai, SingleClickTogglesOnePlace) {
  Souris(QEvent::MouseButtonPress, 2, 3);
  Souris(QEvent::MouseButtonRelease, 2, 3);
  ASSERT_EQ(Ecrits.size(), 1u);
  EXPECT_EQ(Ecrits[0], (TRectanglePeint{2, 2, 3, 3, true}));
  EXPECT_EQ(grille.Q1[2 * 6 + 3], BitIndispo(30));
  EXPECT_EQ(grille.Q2[2 * 6 + 3], BitIndispo(30));
  Souris(QEvent::MouseButtonPress, 2, 3);
  Souris(QEvent::MouseButtonRelease, 2, 3);
  EXPECT_FALSE(Ecrits.back().Poser);
  EXPECT_EQ(grille.Q1[2 * 6 + 3], 0u);
}

TEST_F(GrilleIndisponibilitesEssai, DragFromAPaintedPlaceErasesTheRectangle) {
  grille.Q1[0] = grille.Q1[1 * 6 + 1] = BitIndispo(27) | BitIndispo(30);
  Souris(QEvent::MouseButtonPress, 0, 0);
  Souris(QEvent::MouseMove, 1, 1);
  Souris(QEvent::MouseButtonRelease, 1, 1);
  ASSERT_EQ(Ecrits.size(), 1u);
  EXPECT_EQ(Ecrits[0], (TRectanglePeint{0, 1, 0, 1, false}));
  const QImage image = KitTest::Rendu(grille, "indisponibilites-coherence-effacees");
  EXPECT_EQ(Pixel(image, 1, 1, 0), QColor(255, 255, 255));
}

TEST_F(GrilleIndisponibilitesEssai, NoPaintingWhenNotAllowed) {
  grille.Peinture = false;
  Souris(QEvent::MouseButtonPress, 0, 0);
  Souris(QEvent::MouseButtonRelease, 0, 0);
  EXPECT_TRUE(Ecrits.empty());
  EXPECT_EQ(grille.Q1[0], 0u);
}

}  // namespace
}  // namespace brevanor

#include <QRadioButton>
#include <QToolButton>

namespace brevanor {
namespace {

struct TContexteEssai : IContexteIndisponibilites {
  std::uint8_t Type = IndispoOptionnelle, Quinzaine = QuinzaineQ2;
  std::uint8_t GetTypeIndisponibilite() override { return Type; }
  void SetTypeIndisponibilite(std::uint8_t t) override { Type = t; }
  std::uint8_t GetQuinzaine() override { return Quinzaine; }
  void SetQuinzaine(std::uint8_t q) override { Quinzaine = q; }
  std::uint8_t GetGenreVariable() override { return 2; }
  bool CoursSuivant(std::int32_t&, std::uint32_t&) override { return false; }
  std::uint32_t NombreCours() override { return 0; }
};

TEST_F(GrilleIndisponibilitesEssai, FormKeepsKindAndFortnightInTheContext) {
  TContexteEssai contexte;
  TFicheIndisponibilitesCoherence fiche(contexte, 5, 6, true, false);
  EXPECT_TRUE(fiche.BtnOptionnelles->isChecked());
  EXPECT_TRUE(fiche.SkinRadioButtonQ2->isChecked());
  EXPECT_EQ(fiche.GrilleRessource->Type, IndispoOptionnelle);
  fiche.BtnIndisponibilites->click();
  EXPECT_EQ(contexte.Type, IndispoDure);
  fiche.SkinRadioButtonQ1->click();
  EXPECT_EQ(contexte.Quinzaine, QuinzaineQ1);
  EXPECT_EQ(fiche.GrilleRessource->Quinzaine, QuinzaineQ1);
  EXPECT_FALSE(fiche.SkinRadioButtonQ1->isHidden());
  (void)KitTest::Rendu(fiche, "indisponibilites-coherence-fiche");
}

TEST_F(GrilleIndisponibilitesEssai, WithoutFortnightsHAndQHiddenReadOnlyPaintsNothing) {
  TContexteEssai contexte;
  TFicheIndisponibilitesCoherence fiche(contexte, 5, 6, false, true);
  EXPECT_TRUE(fiche.SkinRadioButtonH->isHidden());
  EXPECT_TRUE(fiche.SkinRadioButtonQ1->isHidden());
  EXPECT_TRUE(fiche.SkinRadioButtonQ2->isHidden());
  EXPECT_FALSE(fiche.GrilleRessource->Peinture);
  EXPECT_FALSE(fiche.BtnIndisponibilites->isEnabled());
}

}  // namespace
}  // namespace brevanor
