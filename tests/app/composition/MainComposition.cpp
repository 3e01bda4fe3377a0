// The entry of the composed program's tests: the program's modules started as the program
// with windows starts them, around a QApplication (none when listing).
#include <gtest/gtest.h>

#include "testmain/OptionsSanitizers.h"

#include <QApplication>
#include <memory>

#include "app/composition/Composition.h"
#include "platform/MotsDePasse.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::unique_ptr<QApplication> application;
  if (!::testing::GTEST_FLAG(list_tests)) application = std::make_unique<QApplication>(argc, argv);
  platform::DefinirCoutsHachage(platform::CoutsHachageMinimaux());
  brevanor::DemarrerProgrammeAvecFenetres();
  const int r = RUN_ALL_TESTS();
  brevanor::ArreterProgramme();
  return r;
}
