/*
 * Checks the address model without any widget: access to numbered lines, the field that follows
 * Enter or Tab, and the placing of the edit and display panels. The layout functions take measured
 * sizes as input, so fixed numbers stand in for fonts and every expected rectangle can be worked
 * out by hand. Rectangles are x, y, width and height, relative to the block that contains them.
 */
#include <gtest/gtest.h>

#include "containers/Liste.h"
#include "ui/kit/models/Adresses.h"

namespace brevanor {
namespace {

using namespace adresses;

TEST(Adresses, LinesAreNumberedFromOneToTenAndOtherNumbersRaiseTheRangeError) {
  std::vector<std::string> lignes{"1 rue Haute"};
  EXPECT_EQ(IemeAdresse(lignes, 1), "1 rue Haute");
  EXPECT_EQ(IemeAdresse(lignes, 7), "");  // fewer lines stored
  DefinirIemeAdresse(lignes, 4, "BP 12");
  EXPECT_EQ(lignes, (std::vector<std::string>{"1 rue Haute", "", "", "BP 12"}));
  DefinirIemeAdresse(lignes, 10, "dix");
  EXPECT_EQ(lignes.size(), 10u);
  // 0 would wrap when turned into an index, and 4294967295 is what -1 becomes as a 32-bit unsigned
  // number.
  for (std::uint32_t i : {0u, 11u, 4294967295u}) {
    EXPECT_THROW(IemeAdresse(lignes, i), EErreurEtendue) << i;
    EXPECT_THROW(DefinirIemeAdresse(lignes, i, "x"), EErreurEtendue) << i;
  }
  EXPECT_EQ(lignes.size(), 10u);
  // A number of lines is clamped to ten, whereas a line number out of range throws.
  EXPECT_EQ(BornerNombreLignes(12), 10u);
  EXPECT_EQ(BornerNombreLignes(0), 0u);
}

TEST(Adresses, EnterOrTabMovesFromLineToLineThenToThePostalCodeAndTheCity) {
  struct Cas {
    // Tags from 1 up are address lines and 0 is the postal code. Tag 4 of 4 goes on to the postal
    // code, but tag 10 ends the editing even when a postal code is shown.
    int tag;
    std::uint32_t lignes;
    bool codePostal, ville;
    TSuite attendu;
  };
  const Cas cas[] = {
      {2, 4, true, true, {TChampSuivant::Ligne, 3}},
      {4, 4, true, true, {TChampSuivant::CodePostal, 0}},
      {4, 4, false, false, {}},  // last line, no postal code: the editing ends
      {0, 4, true, true, {TChampSuivant::Ville, 0}},
      {0, 4, true, false, {}},
      {10, 10, true, true, {}},  // after the tenth line
      {9, 10, true, true, {TChampSuivant::Ligne, 10}},
      {-1, 4, true, true, {}},
      {5, 4, true, true, {}},  // a hidden line
  };
  for (const Cas& c : cas)
    EXPECT_EQ(ChampSuivant(c.tag, c.lignes, c.codePostal, c.ville), c.attendu) << c.tag << " / " << c.lignes;
}

TMesuresEdition mesuresEdition() {
  TMesuresEdition m;
  m.LargeurAdresse = 200;
  m.LargeurCodePostal = 50;
  m.LargeurVille = 100;
  m.LargeurPays = 110;
  // Larger than the field's 50, so the label decides the width of the postal code.
  m.LargeurTexteCodePostal = 60;
  m.HauteurSaisie = 17;
  m.HauteurLibelle = [](TLibelleAdresse, int) { return 13; };
  return m;
}

TEST(Adresses, TheEditPanelStacksTheLinesTheRowAndTheCountry) {
  const TDispositionEdition d = DisposerEdition(mesuresEdition(), {});
  ASSERT_TRUE(d.AvecAdresse);
  EXPECT_EQ(d.LibelleAdresse, (TZone{6, 2, 200, 13}));
  ASSERT_EQ(d.Lignes.size(), 4u);
  EXPECT_EQ(d.Lignes[0], (TZone{6, 17, 200, 17}));
  // Lines are 19 apart, 17 high plus 2: 17, 36, 55, 74. The last ends at 91, and 2 more give the
  // block's 93.
  EXPECT_EQ(d.Lignes[3], (TZone{6, 74, 200, 17}));
  EXPECT_EQ(d.BlocAdresse, (TZone{0, 0, 212, 93}));
  // The postal code widened to its label; the city combo is its width plus 25.
  EXPECT_EQ(d.LibelleCodePostal, (TZone{6, 2, 60, 13}));
  EXPECT_EQ(d.SaisieCodePostal, (TZone{6, 17, 60, 17}));
  EXPECT_EQ(d.BlocCodePostal, (TZone{0, 0, 68, 36}));
  EXPECT_EQ(d.Ville.Bloc, (TZone{68, 0, 155, 39}));
  // The label spans the combo and its button, 125 + 18 = 143; 6 on each side gives the block's
  // 155.
  EXPECT_EQ(d.Ville.Libelle, (TZone{6, 2, 143, 13}));
  EXPECT_EQ(d.Ville.Combo, (TZone{6, 17, 125, 20}));
  EXPECT_EQ(d.Ville.Bouton, (TZone{131, 17, 18, 20}));
  EXPECT_EQ(d.Rangee, (TZone{0, 93, 223, 39}));
  EXPECT_EQ(d.Pays.Bloc, (TZone{0, 132, 165, 39}));
  EXPECT_EQ(d.Pays.Combo, (TZone{6, 17, 135, 20}));
  EXPECT_EQ(d.Largeur, 223);
  // 93 for the lines, 39 for the row and 39 for the country.
  EXPECT_EQ(d.Hauteur, 171);
}

TEST(Adresses, TheEditPanelLeavesOutWhatItDoesNotShow) {
  TOptionsEdition o;
  o.NombreLignes = 0;
  // Only the city is turned off, yet the country moves to the top: the postal code's row takes no
  // room without it.
  o.AvecVille = false;
  o.AvecBoutons = false;
  const TDispositionEdition d = DisposerEdition(mesuresEdition(), o);
  EXPECT_FALSE(d.AvecAdresse);
  EXPECT_TRUE(d.Lignes.empty());
  EXPECT_EQ(d.Pays.Bloc.Y, 0);  // the country comes first
  EXPECT_EQ(d.Pays.Bouton, TZone{});
  EXPECT_EQ(d.Hauteur, 39);
  o.NombreLignes = 12;  // kept to ten
  EXPECT_EQ(DisposerEdition(mesuresEdition(), o).Lignes.size(), 10u);
}

TEST(Adresses, TheDisplayPanelShowsOnlyTheTextsItHas) {
  struct Cas {
    TTextesAdresse textes;
    // The row shows when either the postal code or the city has text; lines that are all empty
    // count as no address.
    bool lignes, rangee, codePostal, ville, pays, aucune, enveloppe;
  };
  const Cas cas[] = {
      {{{}, "", "", ""}, false, false, false, false, false, true, false},
      {{{"", ""}, "", "", ""}, false, false, false, false, false, true, false},
      {{{}, "", "Lyon", ""}, false, true, false, true, false, false, true},
      {{{"", "2 rue"}, "69003", "", "France"}, true, true, true, false, true, false, true},
  };
  for (const Cas& c : cas) {
    const TVisibiliteVisualisation v = VisibiliteVisualisation(c.textes, true, true);
    EXPECT_EQ(v.BlocLignes, c.lignes);
    EXPECT_EQ(v.Rangee, c.rangee);
    EXPECT_EQ(v.CodePostal, c.codePostal);
    EXPECT_EQ(v.Ville, c.ville);
    EXPECT_EQ(v.Pays, c.pays);
    EXPECT_EQ(v.Aucune, c.aucune);
    EXPECT_EQ(v.Enveloppe, c.enveloppe);
  }
  // The second argument decides whether the envelope shows; the third only whether it is active.
  const TTextesAdresse une{{"x"}, "", "", ""};
  EXPECT_FALSE(VisibiliteVisualisation(une, false, true).Enveloppe);
  EXPECT_TRUE(VisibiliteVisualisation(une, true, false).Enveloppe);
  EXPECT_FALSE(VisibiliteVisualisation(une, true, false).EnveloppeActive);
}

TEST(Adresses, TheDisplayPanelStacksItsBlocksRightOfTheEnvelope) {
  TMesuresVisualisation m;
  m.Lignes = {{150, 200}, {0, 200}, {300, 200}};  // the third is cut to its character width
  m.CodePostal = {30, 50};
  m.Ville = {40, 120};
  m.Pays = {45, 120};
  m.LargeurAucune = 140;
  m.HauteurLibelle = [](int, int) { return 13; };
  const TVisibiliteVisualisation v = VisibiliteVisualisation({{"a", "", "c"}, "69003", "Lyon", "France"}, true, true);
  const TDispositionVisualisation d = DisposerVisualisation(m, v);
  EXPECT_EQ(d.Lignes[0], (TZone{0, 0, 150, 13}));
  EXPECT_EQ(d.Lignes[2], (TZone{0, 15, 200, 13}));  // the empty second line takes no room
  // 24 is kept on the left for the envelope. The width is the widest line, 200, plus 6; the height
  // is 15 + 13.
  EXPECT_EQ(d.BlocLignes, (TZone{24, 0, 206, 28}));
  EXPECT_EQ(d.BlocCodePostal, (TZone{0, 0, 32, 13}));
  EXPECT_EQ(d.BlocVille, (TZone{32, 0, 46, 13}));
  EXPECT_EQ(d.Rangee, (TZone{24, 28, 78, 13}));
  EXPECT_EQ(d.BlocPays, (TZone{24, 41, 47, 13}));
  // 28 for the lines, 13 for the row and 13 for the country.
  EXPECT_EQ(d.HauteurNecessaire, 54);
  // Nothing to show: "no address" 2 below the top, and the height ends with it.
  const TDispositionVisualisation vide = DisposerVisualisation(m, VisibiliteVisualisation({}, true, true));
  EXPECT_EQ(vide.Aucune, (TZone{24, 2, 140, 13}));
  EXPECT_EQ(vide.HauteurNecessaire, 15);
}

}  // namespace
}  // namespace brevanor
