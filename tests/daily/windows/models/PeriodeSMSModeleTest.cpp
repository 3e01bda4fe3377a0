// The period of the SMS status update reads what the edits show at the time of the call.
#include <gtest/gtest.h>

#include "daily/windows/models/PeriodeSMSModele.h"

namespace brevanor {
namespace {

TEST(PeriodeSMSModele, LesLecturesRendentCeQueMontrentLesChampsSansEnVerifierLOrdre) {
  TPeriodeMajSMS fenetre;
  const IPeriodeMajSMS& periode = fenetre;
  fenetre.EditerDebut(46000);
  fenetre.EditerFin(46010);
  EXPECT_EQ(periode.DateDebut(), 46000);
  EXPECT_EQ(periode.DateFin(), 46010);
  // Edited again, then closed by its cancel button: the reads follow the edits all the same.
  fenetre.EditerDebut(46020);
  EXPECT_EQ(periode.DateDebut(), 46020);
  EXPECT_EQ(periode.DateFin(), 46010);
}

}  // namespace
}  // namespace brevanor
