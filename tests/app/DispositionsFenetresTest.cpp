// The main window's caption and first placement, and the layout of the home screen.
#include "app/application/DispositionsFenetres.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/Traduire.h"

namespace brevanor::test {
namespace {

// With both flags set, the word for a modified base replaces "en consultation" instead of joining
// it. The first flag gates the rest, so an unloaded base shows the version alone.
TEST(DispositionsFenetres, CaptionTellsTheBaseAndItsState) {
  std::string modifie;
  TraduireCle("EcranPriModifie", modifie);
  // An empty word would leave the modified rows expecting "[Lycee.ZOK ]", so the test stops before
  // the table is built.
  ASSERT_FALSE(modifie.empty());
  const std::string version = "ZOK Vedaderir - be 2008 - 0.3.1";
  const struct {
    TEtatTitre Etat;
    std::string Attendu;
  } cas[] = {
      {{}, version},
      {{false, "Lycee.ZOK", true, true}, version},  // no base loaded: nothing of it shows
      {{true, "Lycee.ZOK", false, false}, version + " - [Lycee.ZOK]"},
      {{true, "Lycee.ZOK", true, false}, version + " - [Lycee.ZOK " + modifie + "]"},
      {{true, "Lycee.ZOK", false, true}, version + " - [Lycee.ZOK en consultation]"},
      {{true, "Lycee.ZOK", true, true}, version + " - [Lycee.ZOK " + modifie + "]"},
  };
  for (const auto& c : cas) EXPECT_EQ(TitreFenetrePrincipale(c.Etat), c.Attendu);
}

// Sizes are cut down, not rounded: 1366 gives 1092.8, kept as 1092. The share applies to the
// screen's own width, then its left edge is added: 3200 - 1920 = 1280, 80% is 1024, and 1920 +
// 1024 = 2944.
TEST(DispositionsFenetres, FirstPlacementIsTheTopLeftCornerAndEightyPercentEachWay) {
  const struct {
    TRectangleFenetre Ecran, Attendu;
  } cas[] = {
      {{0, 0, 1920, 1080}, {0, 0, 1536, 864}},
      {{0, 0, 1366, 768}, {0, 0, 1092, 614}},
      {{1920, 0, 3200, 1024}, {1920, 0, 2944, 819}},  // a second monitor: its own corner
  };
  for (const auto& c : cas) EXPECT_EQ(PlacementInitialFenetrePrincipale(c.Ecran), c.Attendu) << c.Ecran.Droite;
}

// The height is 25, plus the tabs' 40 when they are visible, hence 65. The command width varies
// with the buttons shown and ranges here from 122 to 659.
TEST(DispositionsFenetres, NavigationBandEndsTenPixelsAfterTheLastVisibleButton) {
  const struct {
    const char* Cas;
    TEtatBandeau Etat;
    std::int32_t Commandes, Hauteur;
  } cas[] = {
      {"nothing but print", {false, false, false, false, 1000, false, 40}, 122, 25},
      {"mail buttons", {false, false, true, true, 1000, true, 40}, 170, 65},
      {"SMS", {false, true, false, false, 1000, true, 40}, 194, 65},
      {"mode button", {true, true, true, true, 1000, false, 40}, 475 + 184, 25},
  };
  for (const auto& c : cas) {
    const TDispositionBandeau d = DispositionBandeau(c.Etat);
    EXPECT_EQ(d.LargeurCommandes, c.Commandes) << c.Cas;
    // Commands and groups share the 1000 pixels without gap or overlap: 122 for the commands
    // leaves 878, starting at 122.
    EXPECT_EQ(d.LargeurGroupes, 1000 - c.Commandes) << c.Cas;
    EXPECT_EQ(d.GaucheGroupes, c.Commandes) << c.Cas;
    EXPECT_EQ(d.OngletsVisibles, c.Etat.OngletsVisibles) << c.Cas;
    // The tabs span the full width whatever the commands take, and keep that width even when
    // hidden.
    EXPECT_EQ(d.LargeurOnglets, 1000) << c.Cas;
    EXPECT_EQ(d.HauteurBandeau, c.Hauteur) << c.Cas;
  }
  // The margin is 8 pixels at the left, right and bottom, and none at the top: 800 - 8 = 792 and
  // 500 - 8 = 492.
  EXPECT_EQ(PlaceHoteAffichage(800, 500), (TRectangleFenetre{8, 0, 792, 492}));
}

struct Place {
  std::string Nom;
  std::int32_t Gauche, Haut;
};

// Keeps the order of the buttons received, since VerifierPlaces compares by index.
std::vector<Place> Visibles(const std::vector<TBoutonAccueil>& boutons) {
  std::vector<Place> places;
  for (const TBoutonAccueil& b : boutons)
    if (b.Visible) places.push_back({b.Nom, b.Gauche, b.Haut});
  return places;
}

void VerifierPlaces(const std::vector<Place>& obtenues, const std::vector<Place>& attendues, const char* cas) {
  // Guards the indexing below. A fatal assertion leaves this function only, so the caller goes on
  // to its next row.
  ASSERT_EQ(obtenues.size(), attendues.size()) << cas;
  for (std::size_t i = 0; i < attendues.size(); ++i) {
    EXPECT_EQ(obtenues[i].Nom, attendues[i].Nom) << cas;
    EXPECT_EQ(obtenues[i].Gauche, attendues[i].Gauche) << cas << " " << attendues[i].Nom;
    EXPECT_EQ(obtenues[i].Haut, attendues[i].Haut) << cas << " " << attendues[i].Nom;
  }
}

// A hidden button takes no room and the later ones close up. The step is 43 pixels, but 51 after
// BtnPrevisionGEPAvecPrev: 149 + 51 = 200, or 106 + 51 = 157 once STSWEB is gone.
TEST(DispositionsFenetres, HomeScreenButtonsTouchFromTheLowerLeftCorner) {
  const std::int32_t H = 600;
  const struct {
    const char* Cas;
    TEtatAccueil Etat;
    std::vector<Place> Attendues;
  } cas[] = {
      {"consultation", {true, true, true, true, true}, {{"ButtonOuvrir", 20, H - 60}}},
      {"all features",
       {false, true, true, true, false},
       {{"ButtonOuvrir", 20, H - 60},
        {"ButtonSTSWEB", 63, H - 61},
        {"BtnCreerBaseAPartirAncienne", 106, H - 61},
        {"BtnPrevisionGEPAvecPrev", 149, H - 61},
        {"ButtonCreerAvecPrev", 200, H - 60}}},
      {"no STSWEB",
       {false, false, true, true, false},
       {{"ButtonOuvrir", 20, H - 60},
        {"BtnCreerBaseAPartirAncienne", 63, H - 61},
        {"BtnPrevisionGEPAvecPrev", 106, H - 61},
        {"ButtonCreerAvecPrev", 157, H - 60}}},
      {"no administrative reading",
       {false, false, false, false, false},
       {{"ButtonOuvrir", 20, H - 60}, {"BtnCreerBaseAPartirAncienne", 63, H - 61}, {"ButtonCreerAvecPrev", 106, H - 60}}},
  };
  for (const auto& c : cas) VerifierPlaces(Visibles(BoutonsAccueil(c.Etat, H)), c.Attendues, c.Cas);
  // The third argument, when true, hides every button, even in a state that would otherwise show
  // them.
  EXPECT_TRUE(Visibles(BoutonsAccueil({false, true, true, true, true}, H, true)).empty());
}

TEST(DispositionsFenetres, HomeScreenButtonsRunTheirItemsByName) {
  // Hidden buttons are kept here, unlike in Visibles, so the list has five entries in every state.
  const auto commandes = [](const TEtatAccueil& etat) {
    std::vector<std::string> noms;
    for (const TBoutonAccueil& b : BoutonsAccueil(etat, 500)) noms.push_back(b.Commande);
    return noms;
  };
  const std::vector<std::string> fixes = {"CmdChargerBase", "STSWEBConstruire", "CmdNouvelleBaseApartirduneanciennebase",
                                          "", "CmdNouvelleBaseVide1"};
  const struct {
    TEtatAccueil Etat;
    std::string CommandeGEP;
  } cas[] = {
      {{false, false, true, true, true}, "CmdCreerDepuisGEP"},
      {{false, true, false, true, true}, "CmdCreerDepuisGEP"},
      {{false, false, false, true, true}, "ConstruireUneBaseDepuisPROSEC1"},
      {{false, false, false, true, false}, ""},
  };
  for (const auto& c : cas) {
    std::vector<std::string> attendues = fixes;
    // Only the fourth command depends on the state. The second or third flag gives
    // CmdCreerDepuisGEP; with both off, the fifth chooses between the PROSEC command and none.
    attendues[3] = c.CommandeGEP;
    EXPECT_EQ(commandes(c.Etat), attendues) << c.CommandeGEP;
  }
}

TEST(DispositionsFenetres, WelcomePictureBySizeAndSignatureFromTheCorner) {
  const struct {
    std::int32_t Hauteur;
    const char* Image;
  } images[] = {{700, "AccueilZOK_calanque_768x1229"},  {768, "AccueilZOK_calanque_768x1229"},
                {769, "AccueilZOK_calanque_1024x1628"}, {1024, "AccueilZOK_calanque_1024x1628"},
                {1025, "AccueilZOK_calanque_1200x1920"}};
  // The limits are inclusive: 768 and 1024 still take the smaller picture, and one pixel more
  // moves to the next.
  for (const auto& c : images) EXPECT_EQ(ImageAccueilPourHauteur(c.Hauteur), c.Image) << c.Hauteur;
  // A smaller picture is stretched over the panel; a larger one keeps its size at the top left.
  EXPECT_EQ(PlaceImageAccueil(1300, 700, 1229, 768), (TRectangleFenetre{0, 0, 1300, 700}));
  // Both panels are lower than the 768 pixel picture, so it is the width that decides: 1300
  // exceeds 1229 and stretches, 1000 does not.
  EXPECT_EQ(PlaceImageAccueil(1000, 700, 1229, 768), (TRectangleFenetre{0, 0, 1229, 768}));
  // The signature stays 20 pixels from the right and bottom edges: 1000 - 120 - 20 = 860 and 700 -
  // 30 - 20 = 650.
  EXPECT_EQ(PlaceSignatureAccueil(1000, 700, 120, 30), (TRectangleFenetre{860, 650, 980, 680}));
}

}  // namespace
}  // namespace brevanor::test
