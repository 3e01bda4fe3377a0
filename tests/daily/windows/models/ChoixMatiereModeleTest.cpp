// The subject chooser over a base built through the helpers of the model's tests: the listed
// subjects with and without the extracted ones only, the "none" row, and the answer.
#include <gtest/gtest.h>

#include "core/services/Qo.h"
#include "daily/windows/models/ChoixMatiereModele.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsRelations.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/reference/Matieres.h"

namespace brevanor::test {
namespace {

class ChoixMatiereEssai : public BaseRelationsEssai {
 protected:
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    TPossede<TOrdreDBReseauModal> defaut(
        CreerOrdreGenre(GenreMatiere, "TOrdreCreerMatieresParDefaut", TMatiere::Table(base), 0));
    ASSERT_EQ(Codes(defaut->Executer()), (TTroisCodes{}));
    latin = AjouterMatiere("Latin");
    anglais = AjouterMatiere("Anglais");
    grec = AjouterMatiere("Grec");
    for (const std::uint32_t m : {latin, grec}) {
      TypeMatiere article;
      ASSERT_TRUE(TMatiere::Lire(base, m, article));
      article.EstExtraite = 1;
      ASSERT_TRUE(TypeQo::Modifier(TMatiere::Table(base)->Curseur(), m, &article));
    }
  }
  std::uint32_t latin = 0, anglais = 0, grec = 0;
};

TEST_F(ChoixMatiereEssai, TheListFollowsTheExtractedSwitchAndKeepsTheChoiceWhileListed) {
  TModeleChoixMatiere m(base, anglais, false, "Aucune");
  const std::uint32_t histoire = TMatiere::NumeroDeLibelleEtCode(base, "Histoire", "");
  // In label order; the extracted ones in the order of their index.
  EXPECT_EQ(m.Matieres(), (std::vector<std::int64_t>{MatiereAucune, anglais, grec, histoire, latin}));
  EXPECT_EQ(m.LigneChoisie(), 1);
  EXPECT_EQ(m.Texte(-1, true), "WinConstCode");
  EXPECT_EQ(m.Texte(0, true), "Aucune");
  EXPECT_EQ(m.Texte(0, false), "");
  EXPECT_EQ(m.Texte(4, false), "Latin");
  // The initial subject is no longer listed: the choice goes.
  m.SetSeulementExtraites(true);
  EXPECT_EQ(m.Matieres(), (std::vector<std::int64_t>{MatiereAucune, latin, grec}));
  EXPECT_EQ(m.LigneChoisie(), -1);
  EXPECT_EQ(m.MatiereChoisie(), 0);
  m.Appliquer(2);
  m.SetSeulementExtraites(false);
  EXPECT_EQ(m.LigneChoisie(), 2);
  EXPECT_EQ(m.MatiereChoisie(), grec);
  TModeleChoixMatiere sansAucune(base, 0, false, "");
  EXPECT_EQ(sansAucune.Matieres().front(), static_cast<std::int64_t>(anglais));
}

TEST_F(ChoixMatiereEssai, TheCoursesOwnSubjectAnswersZeroAsACancel) {
  TModeleChoixMatiere m(base, latin, false, "Aucune");
  EXPECT_EQ(m.Resultat(true), 0u);  // unchanged
  m.Appliquer(2);
  EXPECT_EQ(m.Resultat(true), grec);
  EXPECT_EQ(m.Resultat(false), 0u);
  m.Appliquer(0);
  EXPECT_EQ(m.Resultat(true), TMatiere::NumeroVide(base));
  m.Appliquer(-1);
  EXPECT_EQ(m.Resultat(true), 0u);
}

}  // namespace
}  // namespace brevanor::test
