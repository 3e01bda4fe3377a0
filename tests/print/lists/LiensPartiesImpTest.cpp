// The class part links print: the dialog opened only for one selected class part, the rows of
// the other parts of its class with their links, and the pages printed on a school built by
// the product's orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/reference/classparts/PartiesDeClasse.h"
#include "print/lists/LiensPartiesImp.h"
#include "print/lists/OutilsListesImp.h"
#include "ui/sheets/members/models/LiensParties.h"

namespace brevanor::test {
namespace {

class LiensPartiesImp : public EssaiListeImp {
 protected:
  void SetUp() override {
    TSourcesClassesLp sources;
    OuvrirEcoleClasses("liensparties", essai::DescriptionEcoleSimple(4, 3, 3, 2, 1), sources);
  }
};

}  // namespace

TEST_F(LiensPartiesImp, OpensOnlyForOneSelectedPart) {
  const std::uint32_t partie = Ecole.Parties[0];
  struct TCas {
    // Number of selected items, their kind, and the resource number, in that order.
    TSelectionLiensImp Selection;
    bool Refuse;
  };
  // Only the first case differs in nothing from what is required. The others break one condition
  // or more: two parts selected, a class in place of a part, and no selection.
  const TCas cas[] = {{{1, GenreImpPartie, partie}, false},
                      {{2, GenreImpPartie, partie}, true},
                      {{1, GenreImpClasse, Ecole.Classes[0]}, true},
                      {{0, GenreImpPartie, 0}, true}};
  for (const TCas& k : cas) {
    TContenuLiensPartiesImp contenu(Base, k.Selection);
    // An empty text means the dialog may open; any other text is the refusal.
    EXPECT_EQ(contenu.TexteRefus(DeclarationLiensParties, Base),
              k.Refuse ? essai::Traduit("WinImpressionPourImprimerLiens") : std::string())
        << k.Selection.Nombre << " " << int(k.Selection.Genre);
  }
}

TEST_F(LiensPartiesImp, RowsOfTheOtherPartsAndThePages) {
  const std::uint32_t a = Ecole.Parties[0];
  const std::uint32_t classe = TAccesPartiesDeClasse::GetClasse(Base, a);
  const auto r = LignesLiensParties(Base, 1, GenreImpPartie, a);
  // The on-screen model serves as the reference for the printed rows. Actualiser has to run first,
  // since it fills the rows that NombreLignes and PartieDeLigne read.
  TLiensParties liens(Base);
  ASSERT_TRUE(liens.Actualiser(1, GenreImpPartie, a));
  // One row more than the model, because r[0] holds the column titles.
  ASSERT_EQ(r.size(), static_cast<std::size_t>(liens.NombreLignes()) + 1);
  EXPECT_EQ(r[0].Textes, (std::vector<std::string>{essai::Traduit("FicAffLiensPartieA"), essai::Traduit("FicAffLiensLien"),
                                                   essai::Traduit("FicAffLiensPartieB")}));
  std::size_t autres = 0;
  // The comparison adds 1 for each part other than a, which gives the number of rows expected
  // without relying on the model.
  for (std::uint32_t p : TAccesPartiesDeClasse::PartiesDeClasse(Base, classe)) autres += p != a;
  EXPECT_EQ(r.size() - 1, autres);
  // Starts at 1 to pass over the titles. The model's lines are also counted from 1, so the same
  // index serves both.
  for (std::size_t i = 1; i < r.size(); ++i) {
    const std::uint32_t b = liens.PartieDeLigne(static_cast<int>(i));
    EXPECT_EQ(r[i].Textes[0], TAccesPartiesDeClasse::GetNomFormate(Base, a, 2));
    EXPECT_EQ(r[i].Textes[2], TAccesPartiesDeClasse::GetNomFormate(Base, b, 2));
    EXPECT_EQ(r[i].Valeurs[1], liens.SontLiees(b) ? 1u : 0u);
  }
  // Not one part selected: no row.
  EXPECT_TRUE(LignesLiensParties(Base, 2, GenreImpPartie, a).empty());
  EXPECT_TRUE(LignesLiensParties(Base, 1, GenreImpClasse, classe).empty());
  // Printed: the names and, linked, the picture or its letters in black and white.
  std::string message;
  const std::uint32_t b = liens.PartieDeLigne(1);
  // The page must have a link to show, so one is made when the school has none between a and b.
  // This has to happen before the printing below.
  if (!liens.SontLiees(b)) (void)liens.Cliquer(b, message);
  const bool lie = liens.SontLiees(b);
  EXPECT_TRUE(lie) << message;
  TContenuLiensPartiesImp contenu(Base, {1, GenreImpPartie, a});
  PreparerRapport([&](TRapport& rr) -> TImprimableListeRessources& {
    return contenu.CreerImprimable(rr, Organisateur, Colonnes.Catalogue(), 4);
  }, "Liens");
  // The rows are read again from contenu at each call, so the same lambda serves after the
  // selection is changed at the end.
  const auto imprimer = [&] {
    TDemandeListeRessource demande;
    demande.Paginer = true;
    return ImprimerListeRessources(*rapport, *imprimable, demande, [&] { return contenu.LignesListe(0); });
  };
  ASSERT_TRUE(imprimer());
  ASSERT_EQ(Services.Pages.size(), 1u);
  std::vector<std::string> textes;
  for (const auto& t : Services.Pages[0].Textes) textes.push_back(t.Chaine);
  EXPECT_NE(std::find(textes.begin(), textes.end(), TAccesPartiesDeClasse::GetNomFormate(Base, b, 2)), textes.end());
  {
    // Comparing the whole vector also checks the number: one linked pair, one picture.
    EXPECT_EQ(Images, (std::vector<std::string>{"LienEntrePartie"}));
    // The options object is shared with the printer, so the change holds for the next print
    // without preparing the report again.
    std::static_pointer_cast<TOptionsCibleImprimante>(Services.Imprimante->Options)->NoirEtBlanc = true;
    ASSERT_TRUE(imprimer());
    textes.clear();
    for (const auto& t : Services.Pages[0].Textes) textes.push_back(t.Chaine);
    // The letters stand in for the picture, once for the single link.
    EXPECT_EQ(std::count(textes.begin(), textes.end(), "<-->"), 1);
  }
  // A selection without rows: nothing to print.
  contenu.Selection = {1, GenreImpPartie, 0};
  EXPECT_THROW(imprimer(), EExceptionImpressionAucuneDonnee);
}

}  // namespace brevanor::test
