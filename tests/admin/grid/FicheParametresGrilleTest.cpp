// The grid window headless on a school built through the orders: the school's grid shown, the
// day strip painted by position (yellow worked, grey not) and toggled by a click, the step
// choices the length allows, the conversion panel with its lists, and "Valider" creating the
// base through the services; the window opened by the program's routine, its shift and what
// follows a creation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <filesystem>

#include "admin/bases/ServicesGrilleEssai.h"
#include "admin/grid/AfficherParametresGrille.h"
#include "admin/grid/FicheParametresGrille.h"
#include "engine/OutilsBaseProduit.h"
#include "engine/OutilsEcoleOrdres.h"
#include "kernel/Traduire.h"
#include "model/orders/ParametresModele.h"
#include "model/settings/Reglages.h"
#include "model/settings/ReglagesBase.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"
#include "ui/kit/controls/SkinControles.h"

namespace brevanor {
namespace {

using ServicesFenetreEssai = test::TServicesGrilleEssai;

// Each test gets its own folder, named from the process and the test, with a small school built in
// a product base there. The windows share the fixture's services, which record the messages shown
// and the grid handed over for creation, so a test reads the outcome of "Valider" from them.
class FicheParametresGrilleEssai : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    Dossier = std::filesystem::path(::testing::TempDir()) /
              ("brevanor-grille-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dossier);
    base = essai::OuvrirBaseProduitEssai(contexte, Dossier / "ecole.ZOK");
    // A fatal failure in SetUp keeps the test body from running, so no test works on a half-built
    // school.
    ASSERT_TRUE(essai::ConstruireEcoleParOrdres(base, essai::DescriptionEcoleSimple(2, 1, 1, 1, 1), ecole))
        << ecole.Erreur;
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(Dossier, ec);
    KitTest::TearDown();
  }
  // Shows the window without a modal loop, so the test keeps control. The events are processed
  // before returning so that the window is laid out before cells are located or painted.
  std::unique_ptr<TFicheParametresGrille> Ouvrir(bool conversion) {
    std::unique_ptr<TFicheParametresGrille> f(
        TFicheParametresGrille::Creer(GrilleProposee(contexte, 0), conversion, services));
    f->show();
    QApplication::processEvents();
    return f;
  }
  // The centre of a position's cell in the window's coordinates.
  static QPoint Cellule(TFicheParametresGrille& f, int position) {
    return f.ListeJoursOuvres->mapTo(&f, f.ListeJoursOuvres->CentreCellule(position));
  }
  // Whether a cell is painted yellow: a point of its fill, left of its text.
  static bool Jaune(const QImage& image, TFicheParametresGrille& f, int position) {
    // Half a cell less 3 pixels to the left of the centre lands just inside the cell's left edge.
    const QPoint c = Cellule(f, position) - QPoint(TListeJoursOuvres::LargeurCellule / 2 - 3, 0);
    return image.pixel(c) == qRgb(255, 255, 0);
  }

  std::filesystem::path Dossier;
  TContexteApplication contexte{&essai::CreerBaseProduitEssai};
  TNetBaseZoK* base = nullptr;
  essai::TEcoleConstruite ecole;
  ServicesFenetreEssai services;
};

TEST_F(FicheParametresGrilleEssai, TheSchoolsGridIsShownAndTheDayStripToggles) {
  const TypeInfosBase* infos = InfosBases(contexte, 0);
  ASSERT_NE(infos, nullptr);
  auto f = Ouvrir(false);
  EXPECT_EQ(f->Caption(), QString::fromStdString(TraduireOuCle("FicParametresGrilleParametrage")));
  EXPECT_FALSE(f->PanelSequencesDebutFin->isVisible());
  EXPECT_TRUE(f->CBSequences->isEnabled());
  // The school's 10 one-hour sequences of 2 steps, Monday first, Monday to Friday worked.
  EXPECT_EQ(f->CBPremierJour->currentText().toStdString(), NomJourSemaine(2, true));
  // The list starts at 2 sequences and stops at what fits in 24 hours: with 60 minutes, 2 to 24,
  // so 23 entries.
  EXPECT_EQ(f->CBSequences->count(), 23);
  EXPECT_EQ(f->CBSequences->currentText().toStdString(), TModeleParametresGrille::LibelleSequences(10));
  EXPECT_EQ(f->EditDureeSequence->text(), "60");
  EXPECT_EQ(f->ComboUniteDuree->currentIndex(), 1);
  EXPECT_EQ(f->LabelCalculDureeTotale->Caption(), "10h00");
  EXPECT_TRUE(f->RB2Places->Checked());
  EXPECT_EQ(f->LabelCalculDureePasHoraire->Caption(), "0h30");
  const QImage avant = KitTest::Rendu(*f, "admin-grille-parametres");
  // The shift binds tighter than the mask, so this reads bit p of JoursOuvres: bit 0 is the first
  // position of the strip, and Monday to Friday set bits 0 to 4.
  for (int p = 0; p < 7; ++p) EXPECT_EQ(Jaune(avant, *f, p), infos->JoursOuvres >> p & 1) << p;

  // A click on the first cell and on Saturday's toggles them.
  QTest::mouseClick(f->ListeJoursOuvres, Qt::LeftButton, {}, f->ListeJoursOuvres->CentreCellule(0));
  QTest::mouseClick(f->ListeJoursOuvres, Qt::LeftButton, {}, f->ListeJoursOuvres->CentreCellule(5));
  QApplication::processEvents();
  const QImage apres = KitTest::Rendu(*f, "admin-grille-jours-changes");
  EXPECT_FALSE(Jaune(apres, *f, 0));
  EXPECT_TRUE(Jaune(apres, *f, 5));
  EXPECT_TRUE(Jaune(apres, *f, 1));

  // 45 minutes: only "Aucun"; the sequences offered follow the length.
  f->EditDureeSequence->setText("45");
  // The handler is called directly after setText so that the model takes the new length before the
  // checks.
  f->EditDureeSequenceChange();
  // A division is offered when it gives whole minutes: 45 / 2 is 22.5, so none fits and the choice
  // falls back to one step. At 90, 2 gives 45 and 6 gives 15, but 4 gives 22.5 and stays greyed.
  EXPECT_FALSE(f->RB2Places->isEnabled());
  EXPECT_FALSE(f->RB4Places->isEnabled());
  EXPECT_FALSE(f->RB6Places->isEnabled());
  EXPECT_TRUE(f->RBUnePlace->Checked());
  // 32 sequences of 45 minutes would fit in a day, but the list still ends at 24.
  EXPECT_EQ(f->CBSequences->count(), 23);
  f->EditDureeSequence->setText("90");
  f->EditDureeSequenceChange();
  // 24 hours hold 16 sequences of 90 minutes, hence 2 to 16.
  EXPECT_EQ(f->CBSequences->count(), 15);
  EXPECT_TRUE(f->RB2Places->isEnabled());
  EXPECT_TRUE(f->RB6Places->isEnabled());
  EXPECT_FALSE(f->RB4Places->isEnabled());
  // Entry 0 is hours. The 90 minutes are 1.5 hours, shown as 2, and the list then follows the
  // rounded length: 12 sequences of two hours fit, so 2 to 12.
  f->ComboUniteDuree->setCurrentIndex(0);
  EXPECT_EQ(f->EditDureeSequence->text(), "2");
  EXPECT_EQ(f->CBSequences->count(), 11);
}

TEST_F(FicheParametresGrilleEssai, ValiderShowsTheMissingWorkingDayThenCreatesTheBase) {
  auto f = Ouvrir(false);
  // A click toggles, so only the worked positions are clicked; the strip ends with no working day.
  for (int p = 0; p < 7; ++p)
    if (f->Modele().PositionOuvree(p))
      QTest::mouseClick(f->ListeJoursOuvres, Qt::LeftButton, {}, f->ListeJoursOuvres->CentreCellule(p));
  f->OKBtn->OnClick(f->OKBtn);
  EXPECT_EQ(services.Messages, (std::vector<std::string>{TraduireOuCle("FicParametresGrilleAuMoinsJourOuvre")}));
  EXPECT_TRUE(services.Crees.empty());
  // A refusal leaves ModalResult at 0, so the window stays open and the same one is corrected
  // below.
  EXPECT_EQ(f->ModalResult, 0);

  QTest::mouseClick(f->ListeJoursOuvres, Qt::LeftButton, {}, f->ListeJoursOuvres->CentreCellule(2));
  f->CBPremierJour->setCurrentIndex(6);  // Sunday first
  // The list is rebuilt to begin with the chosen day, so picking entry 6 ends with entry 0
  // selected.
  EXPECT_EQ(f->CBPremierJour->currentIndex(), 0);
  EXPECT_EQ(f->CBPremierJour->currentText().toStdString(), NomJourSemaine(1, true));
  f->RB6Places->SetChecked(true);
  // The list begins at 2, so index 6 means 8 sequences.
  f->CBSequences->setCurrentIndex(6);
  services.Nom = (Dossier / "nouvelle.ZoK").string();
  f->OKBtn->OnClick(f->OKBtn);
  EXPECT_EQ(f->ModalResult, 1);
  ASSERT_EQ(services.Crees.size(), 1u);
  EXPECT_EQ(services.Grille.PremierJour, 1);
  // The worked mark stays at its position when the first day changes: position 2 was Wednesday
  // with Monday first and is Tuesday with Sunday first.
  EXPECT_EQ(services.Grille.JoursOuvres, (std::array<std::uint8_t, 7>{0, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(services.Grille.PasParSequence, 6);
  EXPECT_EQ(services.Grille.Sequences, 8);
  EXPECT_EQ(services.Grille.NombreJoursOuvres, 1);
}

TEST_F(FicheParametresGrilleEssai, ConversionModeShowsTheEndsOfTheDay) {
  auto f = Ouvrir(true);
  EXPECT_EQ(f->Caption(), QString::fromStdString(TraduireOuCle("FicParametresGrilleConversion")));
  EXPECT_TRUE(f->PanelSequencesDebutFin->isVisible());
  // In a conversion the total cannot be chosen directly; it follows from what is added or removed
  // at each end of the day.
  EXPECT_FALSE(f->CBSequences->isEnabled());
  EXPECT_TRUE(f->RBAjouterDebut->Checked());
  EXPECT_TRUE(f->RBAjouterFin->Checked());
  // The school has 10 one-hour sequences, so 14 more can be added before reaching 24.
  EXPECT_EQ(f->CBSequencesDebut->count(), 15);  // 0 to 14
  f->CBSequencesDebut->setCurrentIndex(3);
  EXPECT_EQ(f->Modele().NombreSequences(), 13);
  // With 3 added at the start the total is 13, which leaves room for 11 at the end; each end's
  // choice limits the other's list.
  EXPECT_EQ(f->CBSequencesFin->count(), 12);  // 0 to 11
  EXPECT_EQ(f->CBSequences->currentText().toStdString(), TModeleParametresGrille::LibelleSequences(13));
  EXPECT_EQ(f->LabelCalculDureeTotale->Caption(), "13h00");
  KitTest::Rendu(*f, "admin-grille-conversion");
  f->RBEnleverDebut->SetChecked(true);
  EXPECT_FALSE(f->Modele().Ajout(0));
  // Switching from adding to removing keeps the count of 3 and turns the shift's sign.
  EXPECT_EQ(f->Modele().DecalageDebut(), -3);
  EXPECT_TRUE(f->RBEnleverDebut->Checked());
  EXPECT_FALSE(f->RBAjouterDebut->Checked());
}

TEST_F(FicheParametresGrilleEssai, TheProgramsRoutineAnswersTheShiftAndWhatFollows) {
  std::vector<std::string> suite;
  TSuiteParametresGrille apres{[&] { suite.push_back("zoom"); }, [&] { suite.push_back("identite"); }};
  services.Nom = (Dossier / "convertie.ZoK").string();
  // The routine below blocks in its modal window, so the action that fills it in and confirms must
  // be queued beforehand.
  Ensuite([this] {
    auto* f = dynamic_cast<TFicheParametresGrille*>(QApplication::activeModalWidget());
    if (f == nullptr) {
      // When the active modal widget is not the grid window, the visible top-level windows are
      // searched instead.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* g = dynamic_cast<TFicheParametresGrille*>(w); g != nullptr && g->isVisible()) f = g;
    }
    ASSERT_NE(f, nullptr);
    f->CBSequencesDebut->setCurrentIndex(1);
    f->OKBtn->OnClick(f->OKBtn);
  });
  // A start value the routine would not give here shows that the shift was really written: one
  // sequence added at the start answers 1, and 10 + 1 gives the 11 below.
  std::int32_t decalage = 99;
  EXPECT_TRUE(AfficherParametresGrille(contexte, true, &decalage, true, 0, &services, &apres));
  EXPECT_EQ(decalage, 1);
  EXPECT_EQ(services.Grille.Sequences, 11);
  // A conversion opens no identity page.
  EXPECT_EQ(suite, (std::vector<std::string>{"zoom"}));

  // A new base's window shows the country's grid whatever the open base's.
  InfosBases(contexte, 0)->SequencesParJour() = 7;
  const TypeParametresGrilleBase defaut = GrilleParDefaut(contexte);
  EXPECT_EQ(defaut.Sequences, static_cast<std::int32_t>(InitialiserValeursParDefautPays().SequencesParJour));
  // Days are numbered from Sunday as 1, so 2 is Monday.
  EXPECT_EQ(defaut.PremierJour, 2);
  EXPECT_EQ(defaut.NombreJoursOuvres, 5);
  EXPECT_EQ(GrilleProposee(contexte, 0).Sequences, 7);

  // Cancelled: nothing created, nothing follows.
  suite.clear();
  // The confirmed run above left its entries in both lists; they are emptied so that the final
  // checks see only the cancelled run.
  services.Crees.clear();
  Ensuite([] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* g = dynamic_cast<TFicheParametresGrille*>(w); g != nullptr && g->isVisible())
        g->CancelBtn->OnClick(g->CancelBtn);
  });
  // A caller with no use for the shift may pass null.
  EXPECT_FALSE(AfficherParametresGrille(contexte, false, nullptr, false, 0, &services, &apres));
  EXPECT_TRUE(services.Crees.empty());
  EXPECT_TRUE(suite.empty());
}

}  // namespace
}  // namespace brevanor
