// The subject chooser opened headless over a base with subjects: its rows and titles, the
// extracted switch, a double click on another subject answering it, and the course's own
// subject answering 0 as a cancel.
#include <gtest/gtest.h>

#include "core/objects/Traduction.h"
#include "core/services/Qo.h"
#include "daily/windows/ChoixMatiereFiche.h"
#include "model/OutilsOrdres.h"
#include "model/OutilsRelations.h"
#include "model/orders/OrdresGenres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/reference/Matieres.h"
#include "ui/kit/Commun.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Selec.h"

namespace brevanor::test {
namespace {

// Fixture over a relations base holding the default subjects plus Latin, flagged extracted, and
// Grec, which is left unflagged, so that the extracted filter has one added subject to keep and
// one to drop.
class ChoixMatiereFicheEssai : public BaseRelationsEssai {
 protected:
  // The base comes first because the kit is released before it in TearDown.
  void SetUp() override {
    BaseRelationsEssai::SetUp();
    Kit = std::make_unique<TContexteKit>();
    TPossede<TOrdreDBReseauModal> defaut(
        CreerOrdreGenre(GenreMatiere, "TOrdreCreerMatieresParDefaut", TMatiere::Table(base), 0));
    ASSERT_EQ(Codes(defaut->Executer()), (TTroisCodes{}));
    latin = AjouterMatiere("Latin");
    grec = AjouterMatiere("Grec");
    // The whole record is read before one field changes, so writing it back keeps Latin's other
    // values.
    TypeMatiere article;
    ASSERT_TRUE(TMatiere::Lire(base, latin, article));
    article.EstExtraite = 1;
    ASSERT_TRUE(TypeQo::Modifier(TMatiere::Table(base)->Curseur(), latin, &article));
  }
  void TearDown() override {
    Kit.reset();
    BaseRelationsEssai::TearDown();
  }
  // Searches all descendants, not just direct children, and gives the first frame of that type, or
  // null when the window holds none.
  static TCadreChoixMatiere* Cadre(QWidget* w) {
    for (QWidget* enfant : w->findChildren<QWidget*>())
      if (auto* f = dynamic_cast<TCadreChoixMatiere*>(enfant)) return f;
    return nullptr;
  }
  std::unique_ptr<TContexteKit> Kit;
  std::uint32_t latin = 0, grec = 0;
};

TEST_F(ChoixMatiereFicheEssai, AChosenSubjectIsTheAnswerAndTheCoursesOwnIsACancel) {
  bool vu = false;
  // Registered before SelectionnerMatiere is called, since the choice has to be made while that
  // call is still waiting on its window.
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    auto* s = dynamic_cast<TBVSelec*>(w);
    TCadreChoixMatiere* cadre = Cadre(w);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(cadre, nullptr);
    vu = true;
    EXPECT_EQ(s->Caption().toStdString(), TexteTraduit("WinSelectionMatiere_RS_Titre"));
    EXPECT_FALSE(cadre->SkinCheckBoxExtraites->Checked());
    // A reference, not a copy: the search for Grec further down reads the list as it stands after
    // the filter has been switched on and off.
    const auto& m = cadre->Modele.Matieres();
    ASSERT_EQ(s->Nombre(), static_cast<int>(m.size()));
    EXPECT_EQ(cadre->TexteItem(0, -1).toStdString(), TexteTraduit("WinConstCode"));
    EXPECT_EQ(cadre->TexteItem(0, 0).toStdString(), "Aucune");
    // The course's own subject is the selected row.
    const QImage image = KitTest::Rendu(*s, "quotidien-choix-matiere");
    const int ligneLatin = cadre->Modele.LigneChoisie();
    ASSERT_EQ(m[static_cast<std::size_t>(ligneLatin)], static_cast<std::int64_t>(latin));
    TBVSkinListe& l = *s->ListeChoix;
    const auto point = [&](int ligne) {
      // The cell's rectangle is relative to the inner list while the image covers the whole
      // window, hence the shift by the list's position in it.
      const QRect r = VersQRect(l.RectangleDeCellule(1, ligne)).translated(l.ListeInterne()->mapTo(s, QPoint(0, 0)));
      return image.pixelColor(r.right() - 3, r.top() + 2);
    };
    EXPECT_EQ(point(ligneLatin), VersQColor(l.ListeInterne()->CouleurSelection()));
    // Row 0 is "Aucune", so Latin sits at row 1 or lower and the row above it exists.
    EXPECT_NE(point(ligneLatin - 1), VersQColor(l.ListeInterne()->CouleurSelection()));
    // Only the extracted ones: Latin alone after the "none" row; the chosen Latin stays chosen.
    cadre->SkinCheckBoxExtraites->SetChecked(true);
    EXPECT_EQ(s->Nombre(), 2);
    EXPECT_EQ(cadre->Modele.LigneChoisie(), 1);
    cadre->SkinCheckBoxExtraites->SetChecked(false);
    // Grec is found by its number because its row depends on the other subjects listed.
    const int ligneGrec =
        static_cast<int>(std::find(m.begin(), m.end(), static_cast<std::int64_t>(grec)) - m.begin());
    s->SetSelection({ligneGrec});
    s->Valider();
  });
  EXPECT_EQ(SelectionnerMatiere(base, latin, false, "Aucune", TRect{}), grec);
  // An assertion failing early in the handler only leaves the handler, so this flag shows it got
  // past finding the window and its frame.
  EXPECT_TRUE(vu);
  // Validating the course's own subject answers 0.
  AgirSurProchaineFenetreModale([&](QWidget* w) {
    // The selection is left untouched: Latin, passed as the current subject, is already the chosen
    // row.
    auto* s = dynamic_cast<TBVSelec*>(w);
    ASSERT_NE(s, nullptr);
    s->Valider();
  });
  EXPECT_EQ(SelectionnerMatiere(base, latin, false, "Aucune", TRect{}), 0u);
}

}  // namespace
}  // namespace brevanor::test
