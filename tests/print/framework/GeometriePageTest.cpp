#include <gtest/gtest.h>

#include "OutilsImpression.h"
#include "print/framework/CiblesRapport.h"
#include "print/framework/GeometriePage.h"
#include "print/framework/ImpressionDessin.h"
#include "print/framework/ImpressionRapport.h"

using namespace brevanor;

namespace {

// A target at 254 dpi (1 cm is 100 pixels) on an A4 page of 2100 x 2970 pixels whose
// printable area is the page less the device border; its documents are one per resource,
// as a PDF run makes them.
class TCibleGeometrie : public TCibleRapport {
 public:
  using TCibleRapport::TCibleRapport;
  // Plain data that a test may replace: the target does not turn it with the orientation, so a
  // landscape case must swap the two sizes itself.
  TTailleImp Page{2100, 2970};
  TPossede<TOptionsCible> CreerOptions() override { return CreerPossede<TOptionsCiblePDF>(); }
  TTailleImp GetTaillePage() override {
    // Asking for the page size also resets the report's Zone to the page less the border. The
    // report then reduces it: with no border, 2100 x 2970 ends as 1900 x 2670 under the default
    // margins, header and footer.
    Rapport->Zone = GetZoneImprimable();
    return Page;
  }
  void RestaurerParametres() override {}
  TTailleImp GetZoneImprimable() override {
    // Valeurs runs left, top, right, bottom, in centimetres, hence the factor 100. A border of
    // 1.5, 0.5, 2, 2 leaves 2100 - 350 = 1750 by 2970 - 250 = 2720.
    const TMarges& b = Options->MargesPeripherique;
    return {Page.Largeur - static_cast<std::int32_t>(100 * (b.Valeurs[0] + b.Valeurs[2])),
            Page.Hauteur - static_cast<std::int32_t>(100 * (b.Valeurs[1] + b.Valeurs[3]))};
  }
  TPossede<TConvertisseurUnitesImp> CreerConvertisseurUnites() override {
    return CreerPossede<TConvertisseurUnitesImp>(254, 254);
  }
  TPossede<TPageEnregistree> CreerPage() override {
    const TTailleImp z = GetZoneImprimable();
    // The page is as large as the printable area, not the paper, so drawing coordinates start at
    // the inner corner of the device border.
    return essai::PageUnitaire(z.Largeur, z.Hauteur);
  }
  bool LireParametres() override { return false; }
  // Writes the landscape pair whatever the orientation, so a portrait result of 2100 x 2970 shows
  // that the report put the two sizes in order itself.
  void EcrireParametres() override { Rapport->TaillePapierX = 2970, Rapport->TaillePapierY = 2100; }
  bool Executer() override { return true; }
  void NouveauDocument(std::int32_t page) override { AjouterPageParRessource(*this, page); }
};

// Fills one block of the given height per element; the pages listed in DebutsDocuments start a
// document.
class TImprimableGeometrie : public TImprimable {
 public:
  TImprimableGeometrie(TRapport& r, std::vector<std::int32_t> hauteurs) : TImprimable(r), Hauteurs(std::move(hauteurs)) {}
  std::vector<std::int32_t> Hauteurs;
  std::vector<std::int32_t> DebutsDocuments;
  // Grows with each block drawn and is not emptied by Reinitialiser; a test that prepares twice
  // clears it in between, or at(0) would still be the first layout's block.
  std::vector<TRect> Blocs;
  std::size_t Courant = 0;
  void DemanderBloc(bool, bool, std::uint8_t& drapeaux, TTailleImp& taille) override {
    drapeaux = BlocHauteurEntiere;
    // Past the last element the whole zone height is asked for, which also keeps Courant from
    // indexing beyond Hauteurs.
    taille = {Rapport.Zone.Largeur, EstFini() ? Rapport.Zone.Hauteur : Hauteurs[Courant]};
  }
  bool DessinerBloc(TBlocImpression& bloc, bool) override {
    Blocs.push_back(bloc.Rect);
    // A 10 x 10 mark at the block's top-left corner, which lets the copies test find each copy on
    // the sheet.
    TDessinImp::Remplir(*bloc.Canevas, {bloc.Rect.Left, bloc.Rect.Top, bloc.Rect.Left + 10, bloc.Rect.Top + 10}, 0);
    return true;
  }
  void Suivant() override { ++Courant; }
  bool EstFini() override { return Courant >= Hauteurs.size(); }
  void Reinitialiser() override { Courant = 0; }
  std::string GetNomDocument(std::int32_t page, bool& nouveau) override {
    nouveau = std::find(DebutsDocuments.begin(), DebutsDocuments.end(), page) != DebutsDocuments.end();
    return "Classe";
  }
};

// The pointers refer to operations held by the page, so they must be used before the page is
// changed or released.
std::vector<const TOperationImp*> Textes(const TPageEnregistree& page) {
  std::vector<const TOperationImp*> t;
  for (const auto& o : page.Operations())
    if (o.Genre == TOperationImp::Texte) t.push_back(&o);
  return t;
}
// Returns the first text equal to the whole string, not one containing it, and null when there is
// none; callers check for null before reading the rectangle.
const TOperationImp* Texte(const TPageEnregistree& page, std::string_view chaine) {
  for (const TOperationImp* o : Textes(page))
    if (o->Chaine == chaine) return o;
  return nullptr;
}

class GeometriePage : public ::testing::Test {
 protected:
  GeometriePage() {
    // A fixed clock makes the header date predictable: day and month are padded to give 09/03/2026
    // 08:05.
    contexte.Horloge = [] { return TDateHeureImp{2026, 3, 9, 8, 5}; };
    rapport = CreerPossede<TRapport>(contexte);
    cible = CreerPossede<TCibleGeometrie>(rapport.get());
    rapport->SetCible(cible.get(), 3);
    rapport->Options().Orientation = 0;
  }
  TOptionsRapport& Options() { return rapport->Options(); }
  TImprimableGeometrie& Imprimable(std::vector<std::int32_t> hauteurs) {
    return *Creer<TImprimableGeometrie>(*rapport, std::move(hauteurs));
  }
  // Declared in the order of construction. Destruction runs backwards, so the target, which uses
  // the report, goes first, then the report, then the context it was built with.
  TContexteImpression contexte;
  TPossede<TRapport> rapport;
  TPossede<TCibleGeometrie> cible;
};

// At 254 dpi: 8 points are 28 pixels, 5 points 18; the default margins 1 cm, header and
// footer zones 0.5 cm, footer space 0.3 cm.
TEST_F(GeometriePage, BodyWithinMarginsHeaderAndFooter) {
  auto& i = Imprimable({100});
  rapport->Preparer();
  // Footer: max(30 + the notice line's 18, 50).
  EXPECT_EQ(rapport->HauteurPied, 50);
  // Top is the 100 margin plus the 50 header zone; right is 2100 - 100. The block keeps the height
  // of 100 it asked for.
  EXPECT_EQ(i.Blocs.at(0), (TRect{100, 150, 2000, 250}));
  EXPECT_EQ(rapport->Zone, (TTailleImp{1900, 2970 - 200 - 50 - 50}));
  EXPECT_EQ(rapport->TaillePapierX, 2100);
  EXPECT_EQ(rapport->TaillePapierY, 2970);

  // Every header switch off, or names asked for but blank: no header zone.
  rapport->Terminer();
  Options().EnteteDate = Options().EnteteNumPage = false;
  Options().EnteteNomBase = Options().EnteteNomEtablissement = true;
  Options().TexteBase = "  ";
  i.Blocs.clear();
  rapport->Preparer();
  EXPECT_EQ(i.Blocs.at(0).Top, 100);
  EXPECT_EQ(Options().ZonesEnteteEtPied.Valeurs[1], 0);
}

TEST_F(GeometriePage, DeviceBorderWinsOverSmallerMargins) {
  // Border 1.5 cm left, 0.5 cm top, 2 cm right and bottom; margins 1 cm.
  cible->Options->MargesPeripherique = TMarges(1.5, 0.5, 2, 2);
  auto& i = Imprimable({100});
  rapport->Preparer();
  // Origin x clamped at 0 (the border wins); y = 100 - 50 plus the header zone.
  EXPECT_EQ(i.Blocs.at(0).Left, 0);
  // Coordinates count from the border: the 1 cm margin lies 50 pixels inside the 0.5 cm border,
  // and the header zone adds 50.
  EXPECT_EQ(i.Blocs.at(0).Top, 100);
  // Width: 2100 - max(100, 200) - 150 - 0; height: 2970 - 200 - 50 - 50 less header and footer.
  EXPECT_EQ(rapport->Zone.Largeur, 1750);
  EXPECT_EQ(rapport->Zone.Hauteur, 2970 - 200 - 50 - 50 - 50 - 50);
}

TEST_F(GeometriePage, ZeroZonesTakeTheFontHeightsInPixels) {
  // One zero among the two arguments is enough here for both zones to come out as font heights,
  // and the unit becomes pixels, so the values can no longer be read as centimetres.
  Options().ZonesEnteteEtPied = TMargesHautEtBas(0.5, 0);
  Options().PoliceEntete.TailleSouhaitee = 10;  // 35 pixels
  Options().AvecMention = false;
  Options().EspacePied = TMargeVerticale();
  auto& i = Imprimable({100});
  rapport->Preparer();
  EXPECT_EQ(Options().ZonesEnteteEtPied.Unite, impPixel);
  EXPECT_EQ(Options().ZonesEnteteEtPied.Valeurs[1], 35);
  EXPECT_EQ(Options().ZonesEnteteEtPied.Valeurs[3], 28);
  EXPECT_EQ(i.Blocs.at(0).Top, 135);
  // With no notice line and no footer space, the footer is just its 8-point font: 8 x 254 / 72
  // gives 28.
  EXPECT_EQ(rapport->HauteurPied, 28);
}

TEST_F(GeometriePage, HeaderTexts) {
  struct Cas {
    bool Date, Page, Base;
    std::string Droite;
  } cas[] = {{true, false, true, "09/03/2026 08:05 - Base 6e"},
             {false, false, true, "Base 6e"},
             {true, true, false, "09/03/2026 08:05 - Page 1"},
             {false, true, true, "Page 1 - Base 6e"}};
  Options().TexteBase = "Base 6e";
  Options().TexteEtablissement = "Collège Jean Moulin";
  Imprimable({100});
  for (const Cas& c : cas) {
    // All three switches are set on each pass because the options outlive Terminer.
    Options().EnteteDate = c.Date, Options().EnteteNumPage = c.Page, Options().EnteteNomBase = c.Base;
    rapport->Preparer();
    const TPageEnregistree& page = *rapport->GetPage(1);
    const TOperationImp* droite = Texte(page, c.Droite);
    ASSERT_NE(droite, nullptr) << c.Droite;
    // Right-aligned in the header zone above the body (one unit per character).
    EXPECT_EQ(droite->Rect.Left, 2000 - static_cast<std::int32_t>(c.Droite.size()));
    // 100 + 22 / 2 = 111: the 28-pixel text is centred in the 50-pixel zone.
    EXPECT_EQ(droite->Rect.Top, 100 + (50 - 28) / 2) << c.Droite;  // centred
    const TOperationImp* gauche = Texte(page, "Collège Jean Moulin");
    ASSERT_NE(gauche, nullptr);
    EXPECT_EQ(gauche->Rect.Left, 100);
    rapport->Terminer();
  }
}

TEST_F(GeometriePage, PageNumbersRestartInEachDocument) {
  // Two blocks of 2000 exceed the body height of 2670, so each block takes a page of its own.
  auto& i = Imprimable({2000, 2000, 2000});
  i.DebutsDocuments = {3};
  // Without the date the header's right text is exactly the page number, as the whole-string
  // search needs.
  Options().EnteteDate = false;
  rapport->Preparer();
  ASSERT_EQ(rapport->NombrePages(), 3);
  EXPECT_NE(Texte(*rapport->GetPage(1), "Page 1"), nullptr);
  EXPECT_NE(Texte(*rapport->GetPage(2), "Page 2"), nullptr);
  EXPECT_NE(Texte(*rapport->GetPage(3), "Page 1"), nullptr);
  // Only page 3 is flagged as a start, yet there are two documents, since page 1 opens the first.
  EXPECT_EQ(cible->Documents.NombreDocuments(), 2);
  EXPECT_EQ(cible->Documents.GetNomDocument(1), "Classe");
}

TEST_F(GeometriePage, FooterLinesStackAboveTheNoticeLine) {
  Options().LignesPied = {"un", "deux", "trois"};
  Options().ZonesEnteteEtPied.Bas() = 2;  // 200 pixels, more than 30 + 3 x 28 + 18
  Imprimable({100});
  rapport->Preparer();
  EXPECT_EQ(rapport->HauteurPied, 200);
  const TPageEnregistree& page = *rapport->GetPage(1);
  const std::int32_t bas = 2970 - 100;  // the bottom margin
  const TOperationImp* mention = Texte(page, "Brevanor 2026");
  ASSERT_NE(mention, nullptr);
  EXPECT_EQ(mention->Rect.Left, 2000 - 13);
  EXPECT_EQ(mention->Rect.Top, bas - 18);
  EXPECT_EQ(mention->Police.Hauteur, -18);
  const char* lignes[] = {"un", "deux", "trois"};
  for (int n = 0; n < 3; ++n) {
    const TOperationImp* l = Texte(page, lignes[n]);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Rect.Left, 100);
    // The notice line's top is 2870 - 18 = 2852, so the three lines start at 2768, 2796 and 2824,
    // the last one touching the notice.
    EXPECT_EQ(l->Rect.Top, bas - 18 - 28 * (3 - n)) << lignes[n];
  }
}

TEST_F(GeometriePage, CopiesShareTheSheet) {
  struct Cas {
    std::int32_t Copies;
    std::uint8_t Orientation;
    std::int32_t Colonnes, Lignes;
  } cas[] = {{4, 0, 2, 2}, {4, 1, 2, 2}, {3, 0, 1, 3}, {3, 1, 3, 1}};
  auto& i = Imprimable({50});
  Options().EnteteDate = Options().EnteteNumPage = false;
  Options().AvecMention = false;
  for (const Cas& c : cas) {
    Options().CopiesParFeuille = c.Copies;
    Options().Orientation = c.Orientation;
    cible->Page = c.Orientation == 1 ? TTailleImp{2970, 2100} : TTailleImp{2100, 2970};
    i.Blocs.clear();
    rapport->Preparer();
    ASSERT_EQ(rapport->NombrePages(), 1);
    // The body of one copy is inside its cell: the margins divided by the arrangement.
    const TTailleImp cellule{cible->Page.Largeur / c.Colonnes, cible->Page.Hauteur / c.Lignes};
    // The printable draws one copy only; the report repeats it over the sheet.
    ASSERT_EQ(i.Blocs.size(), 1u);
    EXPECT_EQ(i.Blocs[0].Left, 100 / c.Colonnes);
    // Integer division: three copies in portrait are 1 x 3, so the top margin is 100 / 3 = 33 and
    // the left stays 100.
    EXPECT_EQ(i.Blocs[0].Top, 100 / c.Lignes);
    // The sheet holds the copy's mark once per cell, left to right then top to bottom.
    std::vector<TRect> marques;
    // Every fill on the sheet is counted, whatever its colour, so any other filled area would
    // upset the count.
    for (const auto& o : rapport->GetPage(1)->Operations())
      if (o.Genre == TOperationImp::Remplir) marques.push_back(o.Rect);
    ASSERT_EQ(marques.size(), static_cast<std::size_t>(c.Copies)) << c.Copies << " " << int(c.Orientation);
    for (std::int32_t n = 0; n < c.Copies; ++n) {
      const std::int32_t x = n % c.Colonnes * cellule.Largeur + i.Blocs[0].Left;
      // For the last of four portrait copies, n = 3 gives column 1, row 1: x = 1050 + 50 = 1100
      // and y = 1485 + 50 = 1535.
      const std::int32_t y = n / c.Colonnes * cellule.Hauteur + i.Blocs[0].Top;
      EXPECT_EQ(marques[n], (TRect{x, y, x + 10, y + 10})) << c.Copies << " copy " << n;
    }
    rapport->Terminer();
  }
}

TEST_F(GeometriePage, PaperOrderedAndCleared) {
  rapport->AppliquerParametresCible();
  EXPECT_EQ(rapport->TaillePapierX, 2100);
  EXPECT_EQ(rapport->TaillePapierY, 2970);
  Options().Orientation = 1;
  rapport->AppliquerParametresCible();
  EXPECT_EQ(rapport->TaillePapierX, 2970);
  EXPECT_EQ(rapport->TaillePapierY, 2100);

  Options().Orientation = 0;
  Imprimable({100});
  rapport->Preparer();
  // Paper in tenths of a millimetre: 210 mm are 2100 pixels at 254 dpi.
  rapport->AjouterPage();
  rapport->EffacerPage();
  const auto& ops = rapport->GetPage(rapport->NombrePages())->Operations();
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].Genre, TOperationImp::Remplir);
  EXPECT_EQ(ops[0].Couleur, 0xFFFFFFu);
  // The fill covers the whole paper from its corner, margins included, and is the added page's
  // only operation.
  EXPECT_EQ(ops[0].Rect, (TRect{0, 0, 2100, 2970}));
  rapport->Terminer();
}

// Uses its own suite name because GoogleTest does not allow TEST and TEST_F in one suite. No
// target is set, so the arrangement must be computable without one.
TEST(GeometriePageDisposition, ExactCountsFillTheirArrangement) {
  TContexteImpression contexte;
  TRapport rapport(contexte);
  std::vector<std::int32_t> exacts;
  for (std::int32_t n = 1; n <= 64; ++n) {
    const TTailleImp d = rapport.CalculerDisposition(n, false);
    // A count is exact when its arrangement leaves no empty cell. The vectors are compared in
    // order, so the published list must be ascending and hold nothing above 64.
    if (d.Largeur * d.Hauteur == n) exacts.push_back(n);
  }
  EXPECT_EQ(TRapport::NombresParPageExacts(), exacts);
}

}  // namespace
