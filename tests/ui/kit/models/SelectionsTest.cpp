#include "ui/kit/models/Selections.h"

#include <gtest/gtest.h>

namespace brevanor {
namespace {

TEST(MultiListeHauteur, ListesTrieesParLignesDecroissantes) {
  EXPECT_EQ(multiliste::TrierParLignes({4, 2, 10}), (std::vector<int>{2, 0, 1}));
  // Equal numbers keep their order among the first ones found.
  EXPECT_EQ(multiliste::TrierParLignes({3, 5, 5, 1}), (std::vector<int>{1, 2, 0, 3}));
  EXPECT_TRUE(multiliste::TrierParLignes({}).empty());
}

TEST(MultiListeHauteur, PartageDesLignesEtDuSurplus) {
  struct Cas {
    std::vector<int> lignes;
    int hauteur, hauteurLigne;
    std::vector<int> attendu;
  };
  const Cas cas[] = {
      // 12 rows of 24 + 1: the list of 2 gives its surplus to the list of 10.
      {{4, 2, 10}, 12 * 25, 24, {4, 2, 6}},
      {{4, 2, 10}, 12 * 25 + 24, 24, {4, 2, 6}},  // a partial row does not count
      {{4, 2, 10}, 100 * 25, 24, {4, 2, 10}},     // room for all
      {{4, 2, 10}, 24, 24, {0, 0, 0}},            // lower than one row
      {{3, 3}, 5 * 16, 15, {3, 2}},               // odd rows: the first sorted gets the rounding
      {{1, 1, 1}, 2 * 16, 15, {1, 1, 0}},
      {{0, 6}, 4 * 16, 15, {0, 4}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(multiliste::RepartirHauteur(c.lignes, c.hauteur, c.hauteurLigne), c.attendu)
        << "hauteur " << c.hauteur;
}

TEST(MultiListeHauteur, HauteursDesListes) {
  // All rows visible: the list's needed height; fewer: rows x (height + 1) + 1; none: 1.
  EXPECT_EQ(multiliste::HauteurListe(4, 4, 99, 24), 99);
  EXPECT_EQ(multiliste::HauteurListe(6, 10, 99, 24), 6 * 25 + 1);
  EXPECT_EQ(multiliste::HauteurListe(0, 4, 99, 24), 1);
  EXPECT_EQ(multiliste::HauteurPourLignes(0, 15, 1), 2);
  EXPECT_EQ(multiliste::HauteurPourLignes(3, 15, 1), 3 * 15 + 2 + 2);
}

multiliste::TColonneRetaillee Col(int l, int m, int p, bool a = false) { return {l, m, p, a}; }

TEST(MultiListeRetailler, AtteintLaCibleParPassesPuisColonneAbsorbante) {
  struct Cas {
    const char* nom;
    std::vector<multiliste::TColonneRetaillee> colonnes;
    int hors, decalage;  // target = needed width + decalage
    std::vector<int> attendu;
  };
  const Cas cas[] = {
      // Two passes take 13 px, 3 too many: the absorbing third column gives them back.
      {"quatre colonnes", {Col(37, 35, 1), Col(37, 35, 1), Col(188, 180, 4, true), Col(67, 66, 1)}, 3, -10,
       {35, 35, 183, 66}},
      // Every column at its minimum: one pass without change, widths kept.
      {"aux minimums", {Col(35, 35, 1), Col(180, 180, 4, true)}, 0, -10, {35, 180}},
      // Widening by steps, then the absorbing column comes back down to the target.
      {"elargir", {Col(50, 40, 3, true), Col(50, 40, 3)}, 0, 10, {54, 56}},
      // Without an absorbing column the widths stay past the target.
      {"sans absorbante", {Col(50, 40, 4), Col(50, 40, 4)}, 0, -6, {46, 46}},
      // Already on the target: nothing moves.
      {"sur la cible", {Col(50, 40, 4, true)}, 0, 0, {50}},
  };
  for (const auto& c : cas) {
    auto colonnes = c.colonnes;
    int necessaire = c.hors;
    for (const auto& col : colonnes) necessaire += col.Largeur;
    EXPECT_TRUE(multiliste::Retailler(colonnes, c.hors, necessaire + c.decalage, static_cast<int>(colonnes.size())))
        << c.nom;
    std::vector<int> largeurs;
    for (const auto& col : colonnes) largeurs.push_back(col.Largeur);
    EXPECT_EQ(largeurs, c.attendu) << c.nom;
  }
}

TEST(MultiListeRetailler, CibleExacteEtEchecs) {
  std::vector<multiliste::TColonneRetaillee> colonnes{Col(37, 35, 1), Col(37, 35, 1), Col(188, 180, 4, true),
                                                      Col(67, 66, 1)};
  ASSERT_TRUE(multiliste::Retailler(colonnes, 5, 37 + 37 + 188 + 67 + 5 - 10, 4));
  int total = 5;
  for (const auto& c : colonnes) total += c.Largeur;
  EXPECT_EQ(total, 37 + 37 + 188 + 67 + 5 - 10);
  // More named columns in the list than registered ones fails.
  auto deux = std::vector<multiliste::TColonneRetaillee>{Col(50, 40, 1), Col(50, 40, 1)};
  EXPECT_FALSE(multiliste::Retailler(deux, 0, 90, 3));
  // A step of 0 changes nothing and ends the passes.
  auto nul = std::vector<multiliste::TColonneRetaillee>{Col(50, 40, 0)};
  EXPECT_TRUE(multiliste::Retailler(nul, 0, 10, 1));
  EXPECT_EQ(nul[0].Largeur, 50);
}

TEST(SelecColonnes, NormalisationEtRepartition) {
  EXPECT_EQ(selec::NormaliserColonne(5), 10);
  EXPECT_EQ(selec::NormaliserColonne(-30), -30);
  EXPECT_EQ(selec::NormaliserColonne(-3), -10);
  EXPECT_EQ(selec::NormaliserColonne(0), 0);
  EXPECT_EQ(selec::NormaliserColonne(150), 150);

  std::vector<int> c{1, 2};
  EXPECT_TRUE(selec::RepartirLargeurs(c, 300, true, 0, 20, 0));
  EXPECT_EQ(c, (std::vector<int>{100, 200}));
  // Not exact: the non-column width is taken off; the last column gets the rounding.
  c = {1, -30, 1, 1};
  EXPECT_TRUE(selec::RepartirLargeurs(c, 150, false, 12, 20, 0));
  EXPECT_EQ(c, (std::vector<int>{29, -30, 29, 30}));
  // Raised to the floor before the fixed part is taken off.
  c = {10};
  EXPECT_TRUE(selec::RepartirLargeurs(c, 20, true, 0, 0, 140));
  EXPECT_EQ(c, (std::vector<int>{140}));
  // A share under 10 px refuses and keeps the old widths.
  c = {1, 50};
  EXPECT_FALSE(selec::RepartirLargeurs(c, 300, true, 0, 0, 0));
  EXPECT_EQ(c, (std::vector<int>{1, 50}));
}

TEST(SelecLignes, LignesVisibles) {
  EXPECT_EQ(selec::LignesVisibles(1, 25), 2);
  EXPECT_EQ(selec::LignesVisibles(40, 25), 25);
  EXPECT_EQ(selec::LignesVisibles(7, 25), 7);
  EXPECT_EQ(selec::LignesVisibles(40, 0), 40);
}

TEST(SelecPlacement, PresDeLAncreDansLeMoniteur) {
  // Monitor 0..1000 x 0..800.
  auto placer = [](int g, int h, int d, int b, int l, int ht) {
    auto p = selec::PlacerPresAncre(g, h, d, b, l, ht, 0, 0, 1000, 800);
    return std::pair{p.X, p.Y};
  };
  EXPECT_EQ(placer(100, 100, 150, 120, 200, 300), (std::pair{155, 125}));
  EXPECT_EQ(placer(900, 100, 950, 120, 200, 300), (std::pair{800, 125}));   // right overflow only
  EXPECT_EQ(placer(100, 700, 150, 720, 200, 300), (std::pair{155, 500}));   // bottom overflow only
  EXPECT_EQ(placer(900, 700, 950, 720, 200, 300), (std::pair{800, 395}));   // tall: above the anchor
  EXPECT_EQ(placer(900, 700, 950, 720, 300, 200), (std::pair{595, 600}));   // wide: to its left
  EXPECT_EQ(placer(900, 100, 950, 790, 300, 200), (std::pair{595, 600}));   // left, moved up
  EXPECT_EQ(placer(20, 700, 950, 720, 200, 900), (std::pair{800, 0}));      // not above the monitor
}

TEST(SelecCoches, CyclesSelonLEtatParDefaut) {
  struct Cas {
    int defaut;
    std::vector<std::vector<int>> selections;  // after each click
    std::vector<int> etats;
  };
  const Cas cas[] = {
      {0, {{3}, {}, {3}}, {1, 0, 1}},
      {1, {{-4}, {}, {-4}}, {0, 1, 0}},
      {2, {{3}, {-4}, {}}, {1, 0, 2}},  // grey again after three clicks
  };
  for (const auto& c : cas) {
    std::vector<int> selection;
    for (std::size_t k = 0; k < c.selections.size(); ++k) {
      selec::Cocher(selection, 3, c.defaut);
      EXPECT_EQ(selection, c.selections[k]) << "defaut " << c.defaut << " clic " << k + 1;
      EXPECT_EQ(selec::EtatCoche(selection, 3, c.defaut), c.etats[k]);
    }
  }
  // Entries stay ascending, unticks first.
  std::vector<int> s;
  selec::Cocher(s, 5, 0);
  selec::Cocher(s, 2, 1);
  selec::Cocher(s, 0, 0);
  EXPECT_EQ(s, (std::vector<int>{-3, 0, 5}));
  int e = -3;
  EXPECT_FALSE(selec::DecoderEntree(e));
  EXPECT_EQ(e, 2);
  e = selec::CoderEntree(1, 4);
  EXPECT_TRUE(selec::DecoderEntree(e));
  EXPECT_EQ(e, 4);
  EXPECT_EQ(selec::CoderEntree(0, 4), -5);
}

}  // namespace
}  // namespace brevanor
