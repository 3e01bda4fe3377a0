#include <gtest/gtest.h>

#include "OutilsImprimableListe.h"

using namespace brevanor;
using essai::TImprimableColonnesEssai;

namespace {

// A list of items: each item is one line of text in the block's line height.
class TImprimableElementsEssai : public TImprimableListe {
 public:
  using TImprimableListe::TImprimableListe;
  bool SansProgres = false;
  std::vector<std::pair<std::int32_t, std::string>> Lignes;  // page, text
  bool DessinerElements(TBlocImpression& bloc) override {
    if (SansProgres) return false;
    TListe& l = *ListeCourante();
    bool dessine = false;
    while (!l.EstFinie() && ResteLaPlace(bloc, bloc.HauteurLigne)) {
      Lignes.emplace_back(Rapport.NombrePages(), std::to_string(Sources.IndiceCourant()) + "." + std::to_string(l.LigneCourante));
      bloc.AvancerLignes(1, true);
      l.Avancer();
      dessine = true;
    }
    return dessine;
  }
};

class ImprimableListe : public essai::RapportListeEssai {};

TEST_F(ImprimableListe, ColumnListOfTwentyFiveRowsOnThreePages) {
  // 500 pixels of body at 254 dpi: rows of 1.1 x (28 + 6 + 6) = 44 pixels, so 11 rows, one
  // for the titles and 10 of data.
  cible->ZoneEssai = {1000, 500};
  auto& i = Colonnes(25);
  i.GetOptionsListe().AvecTitre = false;
  ASSERT_TRUE(Preparer()) << (messages.empty() ? "" : messages[0].Texte);
  EXPECT_EQ(i.GetOptionsOldListe().NombreLignesParPage, 10);
  ASSERT_EQ(rapport->NombrePages(), 3);
  const std::vector<std::string> attendus[] = {{"Nom", "Ligne 1", "Ligne 10"}, {"Nom", "Ligne 11", "Ligne 20"},
                                               {"Nom", "Ligne 21", "Ligne 25"}};
  for (std::int32_t p = 1; p <= 3; ++p) {
    const auto textes = essai::TextesColonne(*rapport->GetPage(p), 0);
    ASSERT_FALSE(textes.empty());
    EXPECT_EQ(textes.front(), attendus[p - 1][0]) << p;
    EXPECT_EQ(textes[1], attendus[p - 1][1]) << p;
    EXPECT_EQ(textes.back(), attendus[p - 1][2]) << p;
    EXPECT_EQ(textes.size(), p < 3 ? 11u : 6u);
  }
  // The dialog's data is moved row by row (again at each page's start), never past the last one.
  std::vector<std::int32_t> rangs;
  for (std::int32_t k = 1; k <= 25; ++k) {
    rangs.push_back(k);
    if (k == 11 || k == 21) rangs.push_back(k);
  }
  EXPECT_EQ(i.Rangs, rangs);
  // The page top uses no height: the title row is at the body's top, the first data row 44 lower.
  EXPECT_EQ(i.Cellules[0].Rect, (TRect{0, 0, 300, 44}));
  EXPECT_EQ(i.Cellules[2].Rect, (TRect{0, 44, 300, 88}));
  EXPECT_EQ(i.BlocCourant(), nullptr);
  EXPECT_EQ(i.NombreColonnesListe(), 0);  // emptied after each page
}

TEST_F(ImprimableListe, PageTopWithHeaderLinesAndTitleOnEveryPage) {
  cible->ZoneEssai = {1000, 700};
  auto& i = Colonnes(12);
  i.SetLigneEnTete(0, "Collège Jean Moulin");
  i.GetOptionsListe().Titre = "Liste des salles";
  ASSERT_TRUE(Preparer());
  // Header line 28 + 6 + 6 = 40, its gap 0.05 cm = 5; title of 11 points 39 + 12 = 51; the
  // margin under the title 0.5 cm = 50: 146 pixels; (700 - 146) div 44 - 1 = 11 rows a page.
  EXPECT_EQ(i.GetOptionsOldListe().NombreLignesParPage, 11);
  ASSERT_EQ(rapport->NombrePages(), 2);
  for (std::int32_t p = 1; p <= 2; ++p) {
    const auto& ops = rapport->GetPage(p)->Operations();
    std::vector<std::string> hauts;
    for (const auto& o : ops)
      if (o.Genre == TOperationImp::Texte && o.Rect.Top < 146) hauts.push_back(o.Chaine);
    EXPECT_EQ(hauts, (std::vector<std::string>{"Collège Jean Moulin", "Liste des salles"})) << p;
  }
  EXPECT_EQ(i.Cellules[0].Rect.Top, 146);
  EXPECT_EQ(i.Cellules[0].Page, 1);
  // The fonts of the run: the title 3 points above the list font, the cell margins from its height.
  EXPECT_EQ(i.Options().RenduTitre.Police.TailleSouhaitee, 11);
  EXPECT_NEAR(i.Options().MargesInternes.Valeurs[1], 0.056, 1e-9);
  EXPECT_NEAR(i.Options().MargesInternes.Valeurs[0], 0.056, 1e-9);
}

TEST_F(ImprimableListe, NoDataRowBelowTheTitlesStopsBeforeDrawing) {
  cible->ZoneEssai = {1000, 100};  // 2 rows of 44
  auto& i = Colonnes(5);
  i.GetOptionsListe().AvecTitre = false;
  i.GetOptionsOldListe().NombreLignesEnTete = 2;
  EXPECT_FALSE(Preparer());
  EXPECT_TRUE(traite);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Texte, essai::Traduit("ImprimableListeTransEspaceInsuffisant"));
  EXPECT_TRUE(i.Cellules.empty());
}

TEST_F(ImprimableListe, ColumnListWithoutRowsHasNothingToPrint) {
  auto& i = Colonnes(0);
  EXPECT_FALSE(Preparer());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].Texte, essai::Traduit("ImpressionMecanismeAucuneDonneeAImprimer"));
  EXPECT_TRUE(i.Cellules.empty());
}

TEST_F(ImprimableListe, TooWideColumnsAreCutAtTheEdgeAndLaterOnesGetNoWidth) {
  // Three columns of 6 cm in a page of 10 cm.
  auto& i = Colonnes(1);
  i.Largeurs = {600, 600, 600};
  ASSERT_TRUE(Preparer());
  ASSERT_GE(i.Cellules.size(), 3u);
  EXPECT_EQ(i.Cellules[0].Rect.Largeur(), 600);
  EXPECT_EQ(i.Cellules[1].Rect.Largeur(), 400);
  EXPECT_EQ(i.Cellules[2].Rect.Largeur(), 0);
  EXPECT_EQ(i.Cellules[2].Rect.Left, 1000);
}

TEST_F(ImprimableListe, AllThreeCallbackKindsDrawTheirCells) {
  struct Dessinateur {
    std::vector<std::int32_t> lignes;
    void Cellule(TImprimableOldListe&, std::int32_t ligne, const TRect&, TCanevasImp&, bool, bool donnee) {
      if (donnee) lignes.push_back(ligne);
    }
  } d;
  static std::vector<std::int32_t> donnees;
  donnees.clear();
  auto& i = Colonnes(2);
  i.Largeurs.clear();
  i.Definir = [&](TImprimableOldListe& p) {
    p.AjouterColonneMethode(d, &Dessinateur::Cellule, 200);
    p.AjouterColonneDonnee(
        [](TImprimableOldListe&, std::int32_t, bool titre, bool, const TRect&, TCanevasImp&, std::int32_t v) {
          if (!titre) donnees.push_back(v);
        },
        42, 200);
  };
  ASSERT_TRUE(Preparer());
  EXPECT_EQ(d.lignes, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(donnees, (std::vector<std::int32_t>{42, 42}));
}

TEST_F(ImprimableListe, CallbackErrorLeavesFontAndColumnsRestored) {
  auto& i = Colonnes(3);
  i.LeverA = 2;
  EXPECT_FALSE(Preparer());
  EXPECT_EQ(i.NombreColonnesListe(), 0);
  EXPECT_EQ(i.BlocCourant(), nullptr);
}

TEST_F(ImprimableListe, ListsOfItemsChainFinishedOnesAreSkippedAndPagesRecorded) {
  // Blocks of 40-pixel lines in a body of 200: 5 lines a page. Lists of 3, 0 and 4 items, each
  // going on under the one before (flags 0).
  cible->ZoneEssai = {1000, 200};
  auto& i = *Creer<TImprimableElementsEssai>(*rapport);
  i.GetOptionsListe().AvecTitre = false;
  for (std::int32_t n : {3, 0, 4}) {
    auto l = CreerPossede<TListeSimple>(n);
    l->Drapeaux = 0;
    i.Sources.Ajouter(std::move(l));
  }
  ASSERT_TRUE(Preparer()) << (messages.empty() ? "" : messages[0].Texte);
  // 3 lines, then the gutter of 100 leaves 200 - 120 - 100 = -20: the third list starts a page.
  const std::vector<std::pair<std::int32_t, std::string>> attendu = {
      {1, "0.0"}, {1, "0.1"}, {1, "0.2"}, {2, "2.0"}, {2, "2.1"}, {2, "2.2"}, {2, "2.3"}};
  EXPECT_EQ(i.Lignes, attendu);
  EXPECT_EQ(i.Sources.ListeDeLaPage(1), &i.Sources.Liste(0));
  EXPECT_EQ(i.Sources.ListeDeLaPage(2), &i.Sources.Liste(2));
  EXPECT_EQ(i.Sources.ListeDeLaPage(3), nullptr);
}

TEST_F(ImprimableListe, ItemsThatNeverDrawStopTheRunInsteadOfLooping) {
  auto& i = *Creer<TImprimableElementsEssai>(*rapport);
  i.Sources.Ajouter(CreerPossede<TListeSimple>(2));
  i.SansProgres = true;
  EXPECT_FALSE(Preparer());
  EXPECT_TRUE(traite);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].Texte.find("Reduisez la police ou les marges"), std::string::npos);
}

TEST_F(ImprimableListe, BlackAndWhiteOnlyOnThePrinterAskingForIt) {
  auto& i = Colonnes(1);
  EXPECT_FALSE(i.EstNoirEtBlanc());
  essai::PasserEnNoirEtBlanc(*rapport, *cible);
  EXPECT_TRUE(i.EstNoirEtBlanc());
  EXPECT_FALSE(i.EstUnDocumentParRessource());
  auto pdf = CreerPossede<TOptionsCiblePDF>();
  pdf->UnDocumentParRessource = true;
  cible->Options = std::move(pdf);
  rapport->SetCible(cible.get(), 3);
  EXPECT_FALSE(i.EstNoirEtBlanc());
  EXPECT_TRUE(i.EstUnDocumentParRessource());
}

TEST_F(ImprimableListe, MultilineTextStopsAtTheBlockBottom) {
  // Outside a run, a converter of the test's own; cell margins of 0.04 and 0.05 cm: 4 and 5 pixels.
  contexte.Convertisseur = CreerPossede<TConvertisseurUnitesImp>(254, 254);
  auto& i = Colonnes(1);
  auto page = essai::PageUnitaire();
  page->Police.Hauteur = -10;
  TBlocImpression bloc;
  bloc.Initialiser(page.get(), {50, 0, 62, 100});
  std::int32_t h = 0;
  EXPECT_TRUE(i.DessinerTexteMultiligne(bloc, " alpha beta gamma delta ", " ", false, 0, 0, AlignCentreV, AlignGauche, h));
  EXPECT_EQ(h, 2 * 15 + 5);  // two lines of 10 + 5, then the bottom margin once
  const auto& ops = page->Operations();
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].Chaine, "alpha beta");
  EXPECT_EQ(ops[0].Rect.Left, 54);
  EXPECT_EQ(ops[1].Chaine, "gamma delta");
  bloc.Initialiser(page.get(), {50, 0, 62, 20});
  EXPECT_FALSE(i.DessinerTexteMultiligne(bloc, "alpha beta gamma delta", " ", true, 0, 0, AlignHaut, AlignGauche, h));
  EXPECT_EQ(h, 20);  // lines of 10 + 5 + 5: the first one fits, the second passes the bottom
  EXPECT_EQ(i.RectanglePapier(TImprimableListe::RectangleAdresse()), (TRect{900, 350, 1900, 900}));
}

}  // namespace
