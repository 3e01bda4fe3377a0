// The date chooser frame on the kit: the combo shows the model's periods, the edits its dates,
// and each user change reaches the owner once while the dates the frame sets fire nothing.
#include <gtest/gtest.h>

#include "daily/windows/ChoixDateFrame.h"
#include "platform/Dates.h"
#include "ui/kit/Commun.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/controls/Saisies.h"

namespace brevanor {
namespace {

class ChoixDateFrame : public KitTest {};

TEST_F(ChoixDateFrame, LesDatesPoseesParLeCadreNeSignalentRienEtChaqueChoixUneFois) {
  const double debutAnnee = platform::EncoderDate(2026, 8, 31), finAnnee = debutAnnee + 52 * 7 - 1;
  const double aujourdhui = debutAnnee + 65;
  TFrameChoixDates f;
  f.SetAujourdhui([=] { return aujourdhui; });
  int signaux = 0;
  double dernierDebut = 0, dernierFin = 0;
  f.SurChangement = [&](QObject* s, double d, double e) {
    EXPECT_EQ(s, &f);
    ++signaux;
    dernierDebut = d;
    dernierFin = e;
  };
  TypeDomaineHebdomadaire stage{};
  for (int s : {3, 4, 5, 10}) stage.Inclure(s);
  f.Initialiser(debutAnnee, finAnnee, debutAnnee, finAnnee, debutAnnee, finAnnee, {{"Stage", stage}});
  EXPECT_EQ(signaux, 0);
  ASSERT_EQ(f.ComboPeriode->count(), static_cast<int>(f.ModeleChoix().Periodes().size()));
  EXPECT_EQ(f.ComboPeriode->currentIndex(), 0);
  EXPECT_EQ(f.ComboPeriode->itemText(3).toStdString(), "Stage (1)");
  EXPECT_EQ(f.DateDebutPicker->Date(), debutAnnee);
  EXPECT_EQ(f.DateFinPicker->Date(), finAnnee);

  f.ComboPeriode->setCurrentIndex(4);
  EXPECT_EQ(signaux, 1);
  EXPECT_EQ(f.DateDebutPicker->Date(), debutAnnee + 63);
  EXPECT_EQ(f.DateFinPicker->Date(), debutAnnee + 69);
  // A start after the end moves the end, shown at once; today's entry is selected.
  f.DateDebutPicker->SetDate(debutAnnee + 70);
  f.DateDebutPicker->SetDate(aujourdhui);
  EXPECT_EQ(signaux, 3);
  f.DateFinPicker->SetDate(aujourdhui);
  EXPECT_EQ(signaux, 4);
  EXPECT_EQ(dernierDebut, aujourdhui);
  EXPECT_EQ(dernierFin, aujourdhui);
  EXPECT_EQ(f.NomPeriodeSelectionnee(), f.ComboPeriode->currentText().toStdString());
  EXPECT_EQ(f.ComboPeriode->currentIndex(), 1);

  // The layout keeps every control 5 pixels after the previous one, centred vertically.
  f.resize(700, 31);
  EXPECT_EQ(f.LabelDu->x(), f.ComboPeriode->geometry().right() + 1 + 5);
  EXPECT_EQ(f.DateFinPicker->x(), f.LabelAu->geometry().right() + 1 + 5);
  EXPECT_EQ(f.DateDebutPicker->y(), 31 / 2 - f.DateDebutPicker->height() / 2);
  f.SetPeriodeVisible(false);
  EXPECT_EQ(f.LabelDu->x(), 0);
  Rendu(f, "choix-dates");
}

}  // namespace
}  // namespace brevanor
