// The permutation dialog's rules: the week kinds and locks the courses take, the questions of
// the swap, the lines' text states and diagnostic marks, the sharing of the dialog's height.
#include <gtest/gtest.h>

#include <string>

#include "ui/grid/models/PermutationCoursModele.h"

using namespace brevanor;

namespace {
using TD = TypeDiagnostics;
using TC = TCouleurPermutation;
}  // namespace

TEST(PermutationCoursModeleTest, SemainesEtVerrousApresPermutation) {
  struct Cas {
    std::uint8_t propre, autre, attendu;
  } cas[] = {
      {0, 1, 1}, {1, 0, 0},  // week A with week B: each takes the other's
      {2, 0, 2}, {0, 2, 0},  // every week with week A: each keeps its own
      {2, 2, 2}, {3, 1, 1}, {1, 3, 3}, {3, 2, 3},
  };
  for (const Cas& k : cas)
    EXPECT_EQ(PeriodeApresPermutation(k.propre, k.autre), k.attendu) << int(k.propre) << "/" << int(k.autre);
  const std::uint8_t etats[] = {0, 1, 2, 3, 4}, verrous[] = {0, 1, 2, 0, 0};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(VerrouApresPermutation(etats[i]), verrous[i]) << i;
}

TEST(PermutationCoursModeleTest, LaQuestionSuitLesVerrousEtLesFractionnements) {
  const std::string racine = "FicPermutationCoursConfirmerPermutationCours";
  // Rows: locks (to permute, permutable); columns: splits (both, to permute only, permutable only, none).
  const std::string attendus[4][4] = {
      {"VerrouillesEtFractionnes", "VerrouillesCoursPermuteFractionne", "VerrouillesCoursPermutableFractionne",
       "Verrouilles"},
      {"APermuterVerrouilleEtCoursFractionnes", "APermuterVerrouilleCoursPermuteFractionne",
       "APermuterVerrouilleCoursPermutableFractionne", "APermuterVerrouille"},
      {"PermutableVerrouilleEtCoursFractionnes", "PermutableVerrouilleCoursPermuteFractionne",
       "PermutableVerrouilleCoursPermutableFractionne", "PermutableVerrouille"},
      {"Fractionnes", "PermuteFractionne", "PermutableFractionne", ""},
  };
  const bool verrous[4][2] = {{true, true}, {true, false}, {false, true}, {false, false}};
  const bool fractions[4][2] = {{true, true}, {true, false}, {false, true}, {false, false}};
  for (int l = 0; l < 4; ++l)
    for (int c = 0; c < 4; ++c) {
      const TEtatConfirmationPermutation e{verrous[l][0], verrous[l][1], fractions[c][0], fractions[c][1]};
      const std::string attendu = attendus[l][c].empty() ? std::string() : racine + attendus[l][c];
      EXPECT_EQ(std::string(CleConfirmationPermutation(e)), attendu) << l << "," << c;
    }
  EXPECT_EQ(CleSuppressionSallesPermutation(true, true), "FicPermutationCoursConfirmerSuppressionSallesCoursAPermuter");
  EXPECT_EQ(CleSuppressionSallesPermutation(true, false), "FicPermutationCoursConfirmerSuppressionSallesCoursOrigine");
  EXPECT_EQ(CleSuppressionSallesPermutation(false, true), "FicPermutationCoursConfirmerSuppressionSallesCoursCible");
  EXPECT_TRUE(CleSuppressionSallesPermutation(false, false).empty());
  // A key makes a Yes/No question of its text; no key asks nothing.
  const auto traduire = [](std::string_view cle) { return "[" + std::string(cle) + "]"; };
  const TQuestionAction q = QuestionPermutation("Cle", traduire);
  EXPECT_TRUE(q.Demander);
  EXPECT_EQ(q.Texte, "[Cle]");
  EXPECT_FALSE(QuestionPermutation("", traduire).Demander);
}

TEST(PermutationCoursModeleTest, TexteEtVerrouDesLignes) {
  struct Cas {
    const char* nom;
    std::uint8_t liste;
    TD causes;
    bool rouge;
    std::string verrou;
  } cas[] = {
      {"subject, succession", 0, TD::De({14}), true, ""},
      {"subject, hour maxima", 0, TD::De({28}), true, ""},
      {"subject, break only", 0, TD::De({20}), false, ""},
      {"subject, occupied (not its causes)", 0, TD::De({47}), false, ""},
      {"teacher occupied", 1, TD::De({47}), true, ""},
      {"room, softly locked course", 5, TD::De({47, 48}), true, "VerrouVertPetit"},
      {"class, hard locked wins", 3, TD::De({48, 49}), true, "VerrouRougePetit"},
      {"group, unavailable only", 2, TD::De({44}), false, ""},
  };
  for (const Cas& k : cas) {
    const TEtatLignePermutation e = EtatLignePermutation(k.liste, k.causes);
    EXPECT_EQ(e.Rouge, k.rouge) << k.nom;
    EXPECT_EQ(std::string(e.Verrou), k.verrou) << k.nom;
  }
  const auto traduire = [](std::string_view cle) { return "[" + std::string(cle) + "]"; };
  EXPECT_EQ(TexteMatierePermutation(true, "MA", "Maths", true, 0, traduire), "[WinConstMatiereNonEncoreDesignee]");
  EXPECT_EQ(TexteMatierePermutation(false, "MA", "Maths", true, 2, traduire), "MA - Maths (O)");
  EXPECT_EQ(TexteMatierePermutation(false, "MA", "Maths", false, 4, traduire), "Maths (N)");
  EXPECT_EQ(TexteMatierePermutation(false, "MA", "Maths", false, 5, traduire), "Maths");
}

TEST(PermutationCoursModeleTest, MarquesDeDiagnostic) {
  struct Cas {
    const char* nom;
    std::uint8_t liste, periode;
    TD causes;
    bool demiPension, sites;
    TC a, b;
    std::vector<TImagePermutation> images;
  } cas[] = {
      {"subject unavailable, both squares", 0, 0, TD::De({42, 1}), false, false, TC::Rouge, TC::Rouge, {}},
      {"subject soft unavailability and break", 0, 2, TD::De({32, 20}), false, false, TC::Troisieme, TC::Troisieme,
       {{13, "DiagFicheCoursMarron"}}},
      {"subject wish", 0, 1, TD::De({1}), false, false, TC::Vert, TC::Vert, {}},
      {"teacher hard unavailability on week A only", 1, 0, TD::De({44, 30}), false, false, TC::Rouge, TC::Aucune, {}},
      {"room soft unavailability on week B only", 5, 1, TD::De({31}), false, false, TC::Aucune, TC::Troisieme, {}},
      {"class wish every week", 3, 2, TD::De({2}), false, false, TC::Vert, TC::Vert, {}},
      {"pictures in their order", 1, 2, TD::De({12, 13, 5, 54, 14, 16, 22}), false, false, TC::Aucune, TC::Aucune,
       {{13, "DiagFicheCoursOrangeGaranti"},
        {21, "DiagFicheCoursViolet"},
        {29, "DiagFicheCoursJaune"},
        {37, "DiagFicheCoursOrange"},
        {45, "DiagFicheCoursBleuClairSucc"},
        {45, "DiagFicheCoursBleuClairIncomp"},
        {53, "DiagFicheCoursBleuClairMHM"}}},
      {"half-board shifts the next pictures", 3, 2, TD::De({40, 34, 38}), true, true, TC::Aucune, TC::Aucune,
       {{61, "DiagFicheCoursMarronDemiPension"}, {69, "DiagFicheCoursVert"}, {77, "DiagFicheCoursRose"}}},
      {"no half-board, no sites", 3, 2, TD::De({40, 34, 38}), false, false, TC::Aucune, TC::Aucune,
       {{61, "DiagFicheCoursVert"}}},
  };
  for (const Cas& k : cas) {
    const TMarquesPermutation m = MarquesPermutation(k.liste, k.causes, k.periode, k.demiPension, k.sites);
    EXPECT_EQ(m.Carres[0], k.a) << k.nom;
    EXPECT_EQ(m.Carres[1], k.b) << k.nom;
    EXPECT_EQ(m.Images, k.images) << k.nom;
  }
}

TEST(PermutationCoursModeleTest, PartageDeLaHauteurEntreLesDeuxFiches) {
  // Both minima, the extra shared by each sheet's range; no range: the top keeps its minimum.
  EXPECT_EQ(HauteurHautPermutation(200, 50, 150, 50, 150), 100);
  EXPECT_EQ(HauteurHautPermutation(200, 50, 110, 50, 230), 50 + 100 * 60 / 240);
  EXPECT_EQ(HauteurHautPermutation(100, 50, 110, 50, 230), 50);
  EXPECT_EQ(HauteurHautPermutation(40, 50, 110, 50, 230), 50);
  EXPECT_EQ(HauteurHautPermutation(300, 60, 60, 70, 70), 60);
  const THauteursPermutation h = HauteursClientPermutation(50, 110, 50, 230, 39, 10000);
  EXPECT_EQ(h.Min, 139);
  EXPECT_EQ(h.Max, 379);
  EXPECT_EQ(HauteursClientPermutation(50, 110, 50, 230, 39, 200).Max, 200);
  EXPECT_EQ(HauteursClientPermutation(50, 110, 50, 230, 39, 100).Max, 139) << "never under the minimum";
}
