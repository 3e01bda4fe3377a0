// The course sheet's configuration: its reset, its bytes in the display preferences read back
// within bounds, and the dialog's model with its transparency preview.
#include <gtest/gtest.h>

#include "ui/coursedialogs/models/ConfigFicheCours.h"

using namespace brevanor;

namespace {

class TFenetreTransparenteEssai : public IFenetreTransparente {
 public:
  bool Active = false;
  int Alpha = 255;
  int Repeintes = 0;
  void DefinirTransparence(bool active) override { Active = active; }
  bool TransparenceActive() const override { return Active; }
  void DefinirAlpha(std::uint8_t alpha) override { Alpha = alpha; }
  void Repeindre() override { ++Repeintes; }
};

TEST(ConfigFicheCours, ResetAndBytesReadBackWithinBounds) {
  TConfigFicheCours c;
  c.AfficherDuree = 0;
  c.TransparenceActive = 1;
  c.ValeurTransparence = 55;
  InitialiserConfigFicheCours(c);
  const auto o = OctetsConfigFicheCours(c, false);
  for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(o[i], i == 9 ? 0 : 1) << i;
  EXPECT_EQ((std::array<std::uint8_t, 5>{o[12], o[13], o[14], o[15], o[16]}),
            (std::array<std::uint8_t, 5>{100, 0, 0, 0, 0}));

  auto lu = LireConfigFicheCours(o);
  ASSERT_TRUE(lu);
  EXPECT_EQ(lu->Config, c);
  EXPECT_FALSE(lu->FicheActive);
  EXPECT_FALSE(LireConfigFicheCours(std::span(o).first(16)));

  // Flags other than 0 or 1 and values outside 30 to 100.
  const std::pair<std::uint32_t, std::int32_t> valeurs[] = {{20, 30}, {0xFFFFFFFFu, 30}, {250, 100}, {65, 65}};
  for (const auto& [stockee, lue] : valeurs) {
    auto b = o;
    b[0] = 7;
    for (int i = 0; i < 4; ++i) b[12 + i] = static_cast<std::uint8_t>(stockee >> (8 * i));
    lu = LireConfigFicheCours(b);
    ASSERT_TRUE(lu);
    EXPECT_EQ(lu->Config.AfficherDuree, 1);
    EXPECT_EQ(lu->Config.ValeurTransparence, lue) << stockee;
  }
}

TEST(ConfigFicheCours, DialogFillsPreviewsAndCancels) {
  TConfigFicheCours c;
  InitialiserConfigFicheCours(c);
  c.ValeurTransparence = 20;  // below the slider's minimum
  c.AfficherModaliteMatiere = 0;
  TFenetreTransparenteEssai fenetre;
  TModeleConfigFicheCours m(c, &fenetre, false);
  EXPECT_EQ(m.Slider, 30);
  ASSERT_EQ(m.Valeurs.size(), 15u);
  EXPECT_EQ(m.IndexCombo, 0);
  EXPECT_EQ(TModeleConfigFicheCours::TexteValeur(m.Valeurs[14]), "100%");
  EXPECT_TRUE(m.SansModalite);
  EXPECT_FALSE(m.SliderVisible());

  // Moving the slider with transparency off previews, cancelling leaves the sheet opaque.
  m.SliderChange(55);
  EXPECT_EQ(m.IndexCombo, 5);
  EXPECT_EQ(fenetre.Alpha, 140);
  EXPECT_EQ(fenetre.Repeintes, 1);
  m.ComboChange(2);
  EXPECT_TRUE(fenetre.Active);
  EXPECT_TRUE(m.ActiverTransparence);
  EXPECT_EQ(m.Slider, 40);
  m.Annuler(c);
  EXPECT_FALSE(fenetre.Active);
  EXPECT_EQ(fenetre.Alpha, AlphaDeTransparence(30));  // the record's 20, within bounds
  // A sheet translucent before the dialog gets its own value back, not the last previewed.
  {
    TConfigFicheCours translucide = c;
    translucide.TransparenceActive = 1;
    translucide.ValeurTransparence = 70;
    TModeleConfigFicheCours apercu(translucide, &fenetre, false);
    apercu.SliderChange(35);
    EXPECT_EQ(fenetre.Alpha, AlphaDeTransparence(35));
    apercu.Annuler(translucide);
    EXPECT_TRUE(fenetre.Active);
    EXPECT_EQ(fenetre.Alpha, AlphaDeTransparence(70));
  }

  // Validated: the record takes the boxes (negated for the four "do not show") and the value.
  m.SansCode = true;
  m.Valider(c);
  EXPECT_EQ(c.AfficherCodeMatiere, 0);
  EXPECT_EQ(c.AfficherModaliteMatiere, 0);
  EXPECT_EQ(c.TransparenceActive, 1);
  EXPECT_EQ(c.ValeurTransparence, 40);
}

TEST(ConfigFicheCours, ReducedModeLosesTheRowsItHides) {
  TConfigFicheCours c;
  const TModeleConfigFicheCours::TMesures mesures{40, 17, 30, 17, 19};
  const TModeleConfigFicheCours complet(c, nullptr, false), reduit(c, nullptr, true);
  EXPECT_EQ(complet.HauteurResume(mesures), 57);
  EXPECT_EQ(reduit.HauteurResume(mesures), 40);
  EXPECT_EQ(complet.HauteurMatiere(mesures), 66);
  EXPECT_EQ(reduit.HauteurMatiere(mesures), 47);
  EXPECT_FALSE(reduit.EffectifVisible());
  EXPECT_EQ(TitreConfigFicheCours(), "Configurer la fiche cours");
  const auto legendes = LegendesConfigFicheCours();
  ASSERT_EQ(legendes.size(), 13u);
  EXPECT_STREQ(legendes[9].first, "CBModalite");
  EXPECT_EQ(legendes[9].second, "Ne pas afficher la modalité");
}

}  // namespace
