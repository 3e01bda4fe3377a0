// The service displays' options dialog: the boxes asked, checked as the options hold; OK gives
// their states to the options, Cancel leaves them.
#include <gtest/gtest.h>

#include <QApplication>

#include "kernel/Traduire.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/sheets/teachers/FicheParametrageAffichageService.h"

namespace brevanor::test {
namespace {

// Both tests drive the dialog the same way: a handler is registered first, then the call that
// opens the window is made, and the outcome is read from its return value and the options.
class FicheParametrageAffichageServiceTest : public KitTest {};

TEST_F(FicheParametrageAffichageServiceTest, OKDonneLesCasesAuxOptions) {
  TOptionsAffichageService options;
  // Starting from true matters: the false expected after OK then proves a write.
  ASSERT_TRUE(options.AfficherPonderationNulle);
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* f = dynamic_cast<TFicheParametrageAffichageService*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Caption().toStdString(), TraduireOuCle("WinAffServiceParametrageListe"));
    // Fatal check, since the indexing below needs both entries.
    ASSERT_EQ(f->Cases.size(), 2u);
    EXPECT_EQ(f->Cases[0]->Caption().toStdString(), TraduireOuCle("WinAffServiceAfficherPonderationNulle"));
    EXPECT_TRUE(f->Cases[0]->Checked());
    EXPECT_FALSE(f->Cases[1]->Checked());
    (void)KitTest::Rendu(*f, "ParametrageAffichageService");
    // The two boxes move in opposite directions, so swapped or unwritten states would fail the
    // final checks.
    f->Cases[0]->SetChecked(false);
    f->Cases[1]->SetChecked(true);
    f->BtnOK->OnClick(f->BtnOK);
  });
  // Two flags combined give two boxes, the zero-weighting one at index 0.
  EXPECT_TRUE(ParametrerAffichageService(OptionServicePonderationNulle | OptionServiceCoursExtraits, options));
  EXPECT_FALSE(options.AfficherPonderationNulle);
  EXPECT_TRUE(options.AfficherCoursExtraits);
}

TEST_F(FicheParametrageAffichageServiceTest, AnnulerLaisseLesOptions) {
  TOptionsAffichageService options;
  AgirSurProchaineFenetreModale([](QWidget* w) {
    auto* f = dynamic_cast<TFicheParametrageAffichageService*>(w);
    ASSERT_NE(f, nullptr);
    // Only the option asked.
    ASSERT_EQ(f->Cases.size(), 1u);
    // Unchecked before cancelling, so an option written despite Cancel would show up as false
    // below.
    f->Cases[0]->SetChecked(false);
    f->BtnAnnuler->OnClick(f->BtnAnnuler);
  });
  EXPECT_FALSE(ParametrerAffichageService(OptionServicePonderationNulle, options));
  EXPECT_TRUE(options.AfficherPonderationNulle);
}

}  // namespace
}  // namespace brevanor::test
