// The parameter choice lists' popups, headless, on a school built through the product's orders:
// the election modality's none row answers 0, the disciplines' typed search reads the labels,
// the coloured weightings paint their squares.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>

#include "core/objects/Classe.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "model/orders/ProceduresGenres.h"
#include "model/orders/ResultatParCode.h"
#include "model/reference/Disciplines.h"
#include "model/reference/Ponderations.h"
#include "ui/kit/Commun.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/windows/Selec.h"
#include "ui/parameters/ChoixListesParametres.h"
#include "ui/parameters/models/ChoixParametres.h"

namespace brevanor {
namespace {

// Exercises modal choice windows, which hold up the function that opens them until they close.
// Each test therefore arms a handler through SurSelec first, then calls the choosing function; the
// handler reads what it needs from the window and picks an item with Choisir or cancels. The
// answer is checked afterwards in the out parameter or in the base's current record. SetUp gives
// each test its own folder, base and school.
class ChoixListesParametresEssai : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    // The process id and the test's name keep parallel runs and successive tests in separate
    // folders.
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-choixlistes-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    // A fatal failure here makes the framework skip the test's body, while TearDown still runs and
    // removes the folder.
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(0, 1, 1, 1, 1), ecole))
        << ecole.Erreur;
  }
  void TearDown() override {
    std::error_code ec;
    // With ec given, a failed removal is not thrown as a filesystem error.
    std::filesystem::remove_all(Dossier, ec);
    KitTest::TearDown();
  }
  // Runs action on the next modal selection window, which is closed afterwards if still open.
  static void SurSelec(std::function<void(TBVSelec*)> action) {
    // The action is captured by value because the window opens after SurSelec has returned; what
    // the action itself captures by reference must live until then.
    AgirSurProchaineFenetreModale([action](QWidget* w) {
      auto* s = dynamic_cast<TBVSelec*>(w);
      if (s != nullptr) action(s);
      if (s != nullptr && s->isVisible()) s->Fermer(2);
    });
  }
  // A click on the item's row, then a double click: the item chosen.
  static void Choisir(TBVSelec* s, int item) {
    // Items count from 0 and the list's rows from 1, so item 0 is clicked at row 1.
    s->ListeChoix->CliquerLigne(item + 1);
    s->DoubleCliquer(item, 0, Qt::NoModifier);
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
};

TEST_F(ChoixListesParametresEssai, ElectionModalityNoneAnswersZeroAndCancelAnswersNothing) {
  int lignes = 0;
  SurSelec([&](TBVSelec* s) {
    lignes = s->ListeChoix->RowCount();
    Choisir(s, 0);
  });
  // Starting from 9 proves that the 0 was written by the call, and later that cancelling leaves
  // the variable alone.
  std::uint8_t code = 9;
  EXPECT_TRUE(ChoisirModaliteDElection(code));
  EXPECT_EQ(code, 0);
  EXPECT_GE(lignes, 6);
  SurSelec([](TBVSelec* s) { s->Fermer(2); });
  code = 9;
  EXPECT_FALSE(ChoisirModaliteDElection(code));
  EXPECT_EQ(code, 9);
}

TEST_F(ChoixListesParametresEssai, DisciplinesSearchTheirLabelsAndTheChosenOneIsCurrent) {
  for (const auto& [nom, libelle] : {std::pair{"MATH", "Maths"}, std::pair{"ALL", "Allemand"}}) {
    TResultatParCode* r = nullptr;
    ASSERT_TRUE(CreerDiscipline(base, nom, &r));
    Liberer(r);
    r = nullptr;
    // The label goes to the table's current record, so this relies on the discipline just created
    // being current.
    ASSERT_TRUE(ModifierLibelleDiscipline(base, NumeroCourantTable(TDiscipline::Table(base)), libelle, &r));
    Liberer(r);
  }
  const TChoixParametre choix = ListeChoixDisciplines(base);
  int trouvee = -1;
  SurSelec([&](TBVSelec* s) {
    // "Allemand" also contains "ma", but further in; the row expected is that of "Maths".
    trouvee = s->LigneRecherchee("ma") - 1;  // the list's row, from 1
    if (trouvee >= 0) Choisir(s, trouvee);
  });
  EXPECT_TRUE(ChoisirDiscipline(base, nullptr));
  // Stops before a -1 is cast to a huge unsigned index.
  ASSERT_GE(trouvee, 0);
  EXPECT_EQ(TDiscipline::GetLibelle(base, choix.Valeurs.at(static_cast<std::size_t>(trouvee))), "Maths");
  EXPECT_EQ(TDiscipline::GetLibelleCourant(base), "Maths");
}

TEST_F(ChoixListesParametresEssai, ColouredWeightingsPaintTheirSquares) {
  const std::uint32_t neutre = TPonderation::NumeroNeutre(base);
  QImage image;
  QRect ligne;
  SurSelec([&](TBVSelec* s) {
    image = KitTest::Rendu(*s, "ChoixPonderations");
    TZoKStringList* l = s->ListeChoix->ListeInterne();
    // The cell's rectangle is relative to the inner list, whereas the image covers the whole
    // window, hence the translation.
    ligne = VersQRect(l->RectangleDeCellule(0, l->FixedRows() + 1)).translated(l->mapTo(s, QPoint(0, 0)));
    Choisir(s, 1);
  });
  std::uint32_t choisie = 0;
  EXPECT_EQ(ChoisirPonderation(base, {{0, false}, {neutre, true}}, true, TRect{100, 100, 200, 120}, choisie), 1);
  EXPECT_EQ(choisie, neutre);
  ASSERT_FALSE(image.isNull());
  const QRect carre = VersQRect(CarrePonderation(DepuisQRect(ligne)));
  EXPECT_EQ(image.pixelColor(carre.center()), VersQColor(CouleurPonderationMarquee));
}

}  // namespace
}  // namespace brevanor
