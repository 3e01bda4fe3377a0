// Window placements kept in the settings, on a fake desktop.
#include <gtest/gtest.h>

#include "netbase/OutilsBase.h"
#include "netbase/PlacementFenetre.h"

namespace brevanor::test {

namespace {

class TFenetreFactice : public IPlacementFenetre {
 public:
  std::string NomClasseFenetre() const override { return "TFenetreEssai"; }
  bool LirePlacement(bool& m, TRectangleFenetre& n) const override {
    m = Maximisee;
    n = Normal;
    return true;
  }
  void AppliquerPlacement(bool m, const TRectangleFenetre& n) override {
    Maximisee = m;
    Normal = n;
  }
  TRectangleFenetre Rectangle() const override { return Normal; }
  void Deplacer(std::int32_t g, std::int32_t h) override {
    Normal = {g, h, g + Normal.Largeur(), h + Normal.Hauteur()};
  }
  IPlacementFenetre* Proprietaire() const override { return Maitre; }
  bool Maximisee = false;
  TRectangleFenetre Normal{10, 20, 410, 320};
  IPlacementFenetre* Maitre = nullptr;
};

class TBureauFactice : public IBureau {
 public:
  TRectangleFenetre Ecran() const override { return {0, 0, 1000, 800}; }
  TRectangleFenetre Bureau() const override { return {0, 40, 1000, 800}; }
  IPlacementFenetre* FenetrePrincipale() const override { return Principale; }
  IPlacementFenetre* Principale = nullptr;
};

}  // namespace

class Placement : public BaseEssai {
 protected:
  void SetUp() override {
    BaseEssai::SetUp();
    InitialiserRegistre(VersionProgrammeBase(), 10);
    InstallerBureau(&bureau);
  }
  void TearDown() override {
    InstallerBureau(nullptr);
    LibererRegistre();
    BaseEssai::TearDown();
  }
  std::string Valeur() {
    std::string v;
    (void)RegistreBase()->LireValeur(RegistreBase()->GetRacine() + "Windows\\Grille", "TFenetreEssai-1", v);
    return v;
  }
  void Ecrire(const std::string& v) {
    RegistreBase()->EcrireValeur(RegistreBase()->GetRacine() + "Windows\\Grille", "TFenetreEssai-1", v);
  }
  TBureauFactice bureau;
};

TEST_F(Placement, SavedAndRestored) {
  TFenetreFactice f;
  f.Normal = {100, 200, 500, 600};
  EnregistrerPlacement(f, {"Grille"}, "-1");
  EXPECT_EQ(Valeur(), "0;200;100;600;500");
  TFenetreFactice g;
  EXPECT_TRUE(RestaurerPlacement(g, RP_Aucune, {"Grille"}, "-1"));
  EXPECT_EQ(g.Normal, (TRectangleFenetre{100, 200, 500, 600}));
}

TEST_F(Placement, MaximisedOffTheDesktopMalformedAndRules) {
  TFenetreFactice f;
  Ecrire("1;-500;-500;-100;-100");  // maximised: restored even off the desktop
  EXPECT_TRUE(RestaurerPlacement(f, RP_CentreEcran, {"Grille"}, "-1"));
  EXPECT_TRUE(f.Maximisee);
  struct Cas {
    const char* valeur;
    std::int32_t regle;
    TRectangleFenetre attendu;
  };
  TFenetreFactice principale;
  principale.Normal = {600, 500, 800, 700};
  const Cas cas[] = {
      {"0;10;10;20", RP_CentreEcran, {300, 250, 700, 550}},          // 4 parts: ignored
      {"0;-50;-50;10;10", RP_CentreBureau, {300, 270, 700, 570}},    // off the desktop
      {"x;1;2;3;4", RP_Aucune, {10, 20, 410, 320}},
      {"", 9, {0, 0, 400, 300}},
      {"", RP_CentreFenetrePrincipale, {500, 450, 900, 750}},
  };
  bureau.Principale = &principale;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.valeur);
    Ecrire(c.valeur);
    TFenetreFactice g;
    EXPECT_FALSE(RestaurerPlacement(g, c.regle, {"Grille"}, "-1"));
    EXPECT_EQ(g.Normal, c.attendu);
  }
  // Centred on a window reaching past the desktop's top: the top edge stays on the desktop.
  principale.Normal = {0, 0, 200, 100};
  TFenetreFactice h;
  h.Maitre = &principale;
  (void)RestaurerPlacement(h, RP_CentreProprietaire, {"Grille"}, "-1");
  EXPECT_EQ(h.Normal, (TRectangleFenetre{0, 40, 400, 340}));
}

}  // namespace brevanor::test
