/*
 * Runs the period selection dialog over a year of three terms and checks the weeks its model holds
 * after OK and after Cancel. A model is built from the periods, the year and the given weeks, then
 * passed to ExecuterSelectionPeriodes with a callback that receives the dialog. The callback
 * queues its clicks through Ensuite. The outcome is then read from the returned bool and from
 * modele.Semaines().
 */
#include "print/outputs/SelectionPeriodesForme.h"

#include <gtest/gtest.h>

#include <QTest>

#include "core/objects/DomaineHebdomadaire.h"
#include "print/outputs/OutilsCadresEmploi.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/controls/ChoixPeriodes.h"
#include "ui/kit/controls/SkinControles.h"
#include "ui/kit/windows/Dialogues.h"

using namespace brevanor;

namespace {

class SelectionPeriodesForme : public essai::EcoleCadresEmploi {
 protected:
  SelectionPeriodesForme() : EcoleCadresEmploi("selection-periodes.ZOK") {}
  // Bit 0 of the argument stands for week 1: 0xFFF becomes 0x1FFE, weeks 1 to 12.
  static TypeDomaineHebdomadaire Bits(std::int64_t v) { return TMethodesDomaine::DepuisInt64(v << 1); }  // weeks from bit 1
  // Three terms of 12, 12 and 10 weeks within a year of 34, and the whole year left out.
  std::vector<TPeriodeFicheEmploi> Periodes() const {
    // Shifted by 12 and 24, the terms cover weeks 13 to 24 and 25 to 34. The 64-bit literal
    // matters for the last: 0x3FF << 24 does not fit a 32-bit int.
    return {{"Année", TypeDomaineHebdomadaire::AnneeEntiere()},
            {"Trimestre 1", Bits(0xFFF)},
            {"Trimestre 2", Bits(std::int64_t{0xFFF} << 12)},
            {"Trimestre 3", Bits(std::int64_t{0x3FF} << 24)}};
  }
  const TypeDomaineHebdomadaire annee = Bits((std::int64_t{1} << 34) - 1);
  const double rentree = 46265;  // a Monday of September
};

}  // namespace

TEST_F(SelectionPeriodesForme, TheTickedPeriodsAreMarkedAndGiveTheirWeeksOnOk) {
  // Given the first term and two weeks of the second: only the first is ticked.
  TModeleSelectionPeriodes modele(Periodes(), annee, Bits(0xFFF | (std::int64_t{3} << 12)));
  // A failing ASSERT leaves just the lambda, so this flag tells the test body that the checks ran
  // through to the click on OK.
  bool vu = false;
  const bool ok = ExecuterSelectionPeriodes(modele, rentree, rentree + 34 * 7 - 1, nullptr, [&](TBVCustomBoiteDeDialogue& d) {
    Ensuite([&] {
      auto* f = static_cast<TFrameSelectionPeriodes*>(d.Cadre());
      EXPECT_EQ(d.Caption(), "Sélection des périodes");
      ASSERT_EQ(f->CasesPeriodes.size(), 3u);
      EXPECT_EQ(f->CasesPeriodes[1]->Caption(), "Trimestre 2");
      EXPECT_TRUE(f->CasesPeriodes[0]->Checked());
      EXPECT_FALSE(f->CasesPeriodes[1]->Checked());
      TBVChoixPeriode* calendrier = f->Choix->Calendrier(1);
      ASSERT_NE(calendrier, nullptr);
      EXPECT_EQ(calendrier->DebutsPeriodes().size(), 3u);
      // Weeks 13 and 14, given to the model, are not marked: their term is not ticked.
      EXPECT_EQ(calendrier->DomaineMarque(), Bits(0xFFF));
      EXPECT_EQ(calendrier->NomPeriode(1), "Trimestre 2");
      // The third term ticked: marked with the first.
      QTest::mouseClick(f->CasesPeriodes[2], Qt::LeftButton);
      EXPECT_EQ(calendrier->DomaineMarque(), Bits(0xFFF | (std::int64_t{0x3FF} << 24)));
      (void)KitTest::Rendu(d, "selection-periodes");
      vu = true;
      QTest::mouseClick(d.Bouton(BVBOK), Qt::LeftButton);
    });
  });
  EXPECT_TRUE(vu);
  EXPECT_TRUE(ok);
  // The result is the union of the ticked terms, so the two given weeks of the second term are
  // gone.
  EXPECT_EQ(modele.Semaines(), Bits(0xFFF | (std::int64_t{0x3FF} << 24)));
}

TEST_F(SelectionPeriodesForme, CancelLeavesTheGivenWeeks) {
  // Weeks 13 and 14 fill no whole term. Weeks rebuilt from ticked boxes would differ from them, so
  // finding them again shows that Cancel wrote nothing.
  const TypeDomaineHebdomadaire donnees = Bits(std::int64_t{3} << 12);
  TModeleSelectionPeriodes modele(Periodes(), annee, donnees);
  const bool ok = ExecuterSelectionPeriodes(modele, rentree, rentree + 34 * 7 - 1, nullptr, [&](TBVCustomBoiteDeDialogue& d) {
    Ensuite([&] { QTest::mouseClick(d.Bouton(BVBCancel), Qt::LeftButton); });
  });
  EXPECT_FALSE(ok);
  EXPECT_EQ(modele.Semaines(), donnees);
}
