/*
 * Checks the printed-list model without a printer: a column set lays out widths, positions and
 * merged header cells, a list counts its rows, and a source collection walks from list to list.
 * Columns measure themselves alone, but cell and merge rectangles also need a block, which
 * supplies the page area and the row height and must be linked to the columns first. The last test
 * carries list options through a property bag and back, then derives a row height from them.
 */
#include <gtest/gtest.h>

#include "OutilsImpression.h"
#include "print/framework/ImpressionUnites.h"
#include "print/framework/SourcesListes.h"

using namespace brevanor;

namespace {

// Identifiers run from 10 in the order given, so three pairs make columns 10, 11 and 12. The
// second number of each pair is the column's option bits, 0 for a fixed width.
TPossede<TColonnesImprimableListe> colonnesDe(std::initializer_list<std::pair<std::int32_t, std::uint32_t>> largeurs,
                                              std::int32_t disponible) {
  auto c = CreerPossede<TColonnesImprimableListe>();
  std::int32_t id = 10;
  for (const auto& [l, o] : largeurs) c->AjouterColonne(id++, l, o);
  c->SetLargeurDisponible(disponible);
  return c;
}

TEST(ColonnesListe, PositionsAndWidthsAtAndPastTheEnds) {
  auto c = colonnesDe({{100, 0}, {50, 0}, {25, 0}}, 1000);
  struct {
    std::int32_t n, position, largeur;
  } const cas[] = {{-3, 0, 0}, {0, 0, 100}, {1, 100, 50}, {2, 150, 25}, {3, 175, 0}, {9, 175, 0}};
  for (const auto& k : cas) {
    EXPECT_EQ(c->PositionColonne(k.n), k.position) << k.n;
    EXPECT_EQ(c->LargeurColonne(k.n), k.largeur) << k.n;
  }
  EXPECT_EQ(c->LargeurTotale(), 175);
  EXPECT_EQ(c->IndiceColonne(11), 1);
  EXPECT_EQ(c->IndiceColonne(99), -1);
  EXPECT_EQ(c->Identifiants(), (std::vector<std::int32_t>{10, 11, 12}));
  // Hundredths of a centimetre at 254 dpi: 1 cm is 100 pixels.
  const TConvertisseurUnitesImp conv(254, 127);
  // The two resolutions differ on purpose: 2.5 cm is 250 pixels at 254 dpi but 125 at 127, so the
  // result shows which one a width uses.
  EXPECT_EQ(c->AjouterColonneMesuree(13, 250, 0, conv).Largeur, 250);
  c->ViderColonnes();
  EXPECT_EQ(c->NombreColonnes(), 0);
}

TEST(ColonnesListe, StretchingSharesWhatTheFixedColumnsLeave) {
  auto c = colonnesDe({{1, ColonneExtensible}, {1, ColonneExtensible}, {300, 0}}, 1000);
  EXPECT_TRUE(c->Etirer());
  EXPECT_EQ(c->Identifiants().size(), 3u);
  // The fixed column leaves 1000 - 300 = 700, and equal weights take 350 each.
  EXPECT_EQ(c->LargeurColonne(0), 350);
  EXPECT_EQ(c->LargeurColonne(1), 350);
  EXPECT_EQ(c->LargeurColonne(2), 300);
  // Weights 1 and 3 keep their proportion; fixed columns wider than the page share the excess.
  auto d = colonnesDe({{1, ColonneExtensible}, {3, ColonneExtensible}, {1200, 0}}, 1000);
  EXPECT_TRUE(d->Etirer());
  // The difference is 1200 - 1000 = 200, split 1 to 3 into 50 and 150.
  EXPECT_EQ(d->LargeurColonne(0), 50);
  EXPECT_EQ(d->LargeurColonne(1), 150);
  auto e = colonnesDe({{100, 0}, {200, 0}}, 1000);
  // With no stretchable column nothing is shared and the widths stay as they were.
  EXPECT_FALSE(e->Etirer());
  EXPECT_EQ(e->LargeurTotale(), 300);
  auto f = colonnesDe({{0, ColonneExtensible}, {200, 0}}, 1000);
  // A total weight of 0 gives no proportion to share by, so the call reports false and changes
  // nothing.
  EXPECT_FALSE(f->Etirer());
  EXPECT_EQ(f->LargeurColonne(0), 0);
}

TEST(ColonnesListe, MergedHeaderCells) {
  // Three header rows of 10 pixels; columns 10, 11, 12 of 100 pixels. Row 0 merges 11 and 12.
  auto c = colonnesDe({{100, 0}, {100, 0}, {100, 0}}, 300);
  auto page = essai::PageUnitaire();
  TBlocImpression bloc;
  bloc.Initialiser(page.get(), {0, 0, 300, 100});
  bloc.SetColonnes(c.get());
  bloc.HauteurLigne = 10;
  TRect r;
  EXPECT_EQ(c->RectangleFusion(bloc, 10, 3, 1, r), 0u);  // no merge table: the single cell
  EXPECT_EQ(r, (TRect{0, 10, 100, 20}));
  c->Fusionner(11, 7, 0);
  c->Fusionner(12, 7, 0);
  EXPECT_EQ(c->RectangleFusion(bloc, 12, 3, 0, r), 7u);
  EXPECT_EQ(r, (TRect{100, 0, 300, 10}));
  // A title beside the merged groups takes the whole header; one under a group is one cell.
  EXPECT_EQ(c->RectangleFusion(bloc, 10, 3, 1, r), 0u);
  // Row 1 was asked for, yet the rectangle starts at row 0 and covers all three.
  EXPECT_EQ(r, (TRect{0, 0, 100, 30}));
  EXPECT_EQ(c->RectangleFusion(bloc, 11, 3, 1, r), 0u);
  EXPECT_EQ(r, (TRect{100, 10, 200, 20}));
  // Emptying the columns keeps the merges.
  c->ViderColonnes();
  // Merges are found by row and column identifier, not by position, so they outlive the columns.
  EXPECT_EQ(c->GroupeFusion(0, 12), 7u);
}

TEST(ListeImprimee, ShownColumnsAndCellsCutAtTheBlockEdge) {
  auto liste = Creer<TListeSimple>(3);
  TPossede<TListe> garde(liste);
  liste->Colonnes->AjouterColonne(1, 60, 0);
  liste->Colonnes->AjouterColonne(2, 60, 0);
  liste->Colonnes->AjouterColonne(3, 60, 0);
  auto page = essai::PageUnitaire();
  TBlocImpression bloc;
  bloc.Initialiser(page.get(), {20, 0, 120, 100});
  bloc.SetColonnes(liste->Colonnes.get());
  bloc.HauteurLigne = 10;
  // The block is 100 wide: the columns start at 20, 80 and 140, and the third falls beyond the
  // right edge at 120.
  EXPECT_EQ(liste->NombreColonnesAffichees(), 2);
  EXPECT_EQ(liste->ColonnesAffichees(), (std::vector<std::int32_t>{0, 1}));
  EXPECT_EQ(liste->RectangleCellule(bloc, 2, 0, 1), (TRect{20, 20, 80, 30}));
  EXPECT_EQ(liste->RectangleCellule(bloc, 2, 1, 1), (TRect{80, 20, 120, 30}));
  // The last argument is the number of columns spanned: two would reach 140 and are cut at 120.
  EXPECT_EQ(liste->RectangleCellule(bloc, 0, 0, 2), (TRect{20, 0, 120, 10}));
}

TEST(ListeImprimee, RowsStartedAndFinished) {
  auto vide = CreerPossede<TListeSimple>(0);
  EXPECT_TRUE(vide->EstFinie());
  EXPECT_FALSE(vide->EstCommencee());
  auto l = CreerPossede<TListeSimple>(2);
  EXPECT_EQ(l->Drapeaux, 4);
  EXPECT_FALSE(l->EstCommencee());
  l->Avancer();
  EXPECT_TRUE(l->EstCommencee());
  l->Avancer();
  EXPECT_TRUE(l->EstFinie());
  // Started means strictly between the first row and the end, so a finished list no longer counts
  // as started.
  EXPECT_FALSE(l->EstCommencee());
  l->Pages.Ajouter(4);
  l->Initialiser();
  EXPECT_EQ(l->LigneCourante, 0);
  EXPECT_EQ(l->Pages.Nombre(), 0);
}

TEST(SourcesListes, CurrentListPagesAndLists) {
  TSourcesListes s;
  EXPECT_TRUE(s.EstFini());
  EXPECT_EQ(s.Courante(), nullptr);
  s.NoterPage(1);  // no current list: nothing
  s.Ajouter(CreerPossede<TListeSimple>(1));
  s.Ajouter(CreerPossede<TListeSimple>(1));
  EXPECT_TRUE(s.EstFini());  // not started
  s.Commencer();
  TListe* premiere = s.Courante();
  ASSERT_NE(premiere, nullptr);
  s.Suivant();  // not finished: stays
  EXPECT_EQ(s.Courante(), premiere);
  s.NoterPage(1);
  s.NoterPage(2);
  premiere->Avancer();
  s.Suivant();
  EXPECT_EQ(s.IndiceCourant(), 1);
  s.NoterPage(2);
  s.NoterPage(3);
  // Page 2 was noted for both lists, and the earlier one wins.
  EXPECT_EQ(s.ListeDeLaPage(2), premiere);
  EXPECT_EQ(s.ListeDeLaPage(3), &s.Liste(1));
  EXPECT_EQ(s.ListeDeLaPage(5), nullptr);
  // Unlike Suivant, this moves on although the second list still has its row to print.
  s.ListeSuivante();
  EXPECT_TRUE(s.EstFini());
  s.Vider();
  EXPECT_EQ(s.Nombre(), 0);
  EXPECT_EQ(s.IndiceCourant(), -1);
}

TEST(OptionsListe, DefaultsKeysAndRowHeight) {
  TOptionsImprimableOldListe o;
  EXPECT_TRUE(o.AvecTitre);
  EXPECT_EQ(o.Titre, "");
  EXPECT_DOUBLE_EQ(o.RenduTitre.MargeTitre.Vertical(), 0.5);
  EXPECT_EQ(o.NombreLignesEnTete, 1);
  auto sac = CreerPossede<TProprietes>();
  sac->Ajouter("TitrePage.Titre", ValeurPropChaine("Liste des salles"));
  sac->Ajouter("AutoriserSautPageAnticipe", ValeurPropBooleen(1));
  o.LireProprietes(*sac);
  EXPECT_TRUE(o.AvecTitre);  // absent: kept
  EXPECT_EQ(o.Titre, "Liste des salles");
  EXPECT_TRUE(o.AutoriserSautPageAnticipe);
  o.AvecTitre = false;
  auto ecrit = CreerPossede<TProprietes>();
  o.EcrireProprietes(*ecrit);
  // The fallback is true, so false can only come from a key that was really written.
  EXPECT_FALSE(ecrit->LireBooleen("TitrePage.AvecTitre", true));
  EXPECT_TRUE(ecrit->Existe("Police.TailleSouhaitee"));  // the base's keys too
  TOptionsImprimableOldListe relu;
  relu.LireProprietes(*ecrit);
  EXPECT_FALSE(relu.AvecTitre);
  EXPECT_EQ(relu.Titre, "Liste des salles");
  // 8 points at 254 dpi are 28 pixels; margins of 0.05 cm 5 each: 1.1 x 38 = 41.8.
  const TConvertisseurUnitesImp c(254, 254);
  // The height is in whole pixels: 41.8 gives 42, where truncation would give 41.
  EXPECT_EQ(o.HauteurLigneDonnees(c), 42);
}

}  // namespace
