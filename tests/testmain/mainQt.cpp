// The entry of the tests with windows: the program's modules, then the kit's, around a QApplication
// (none when listing).
#include <gtest/gtest.h>

#include "testmain/OptionsSanitizers.h"

#include <QApplication>
#include <memory>

#include "app/windows/ModulesDuProgrammeGraphique.h"
#include "platform/MotsDePasse.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  std::unique_ptr<QApplication> application;
  if (!::testing::GTEST_FLAG(list_tests)) application = std::make_unique<QApplication>(argc, argv);
  // Password hashes at the lowest costs: the tests hash many.
  platform::DefinirCoutsHachage(platform::CoutsHachageMinimaux());
  brevanor::DemarrerModulesDuProgrammeGraphique();
  const int r = RUN_ALL_TESTS();
  brevanor::ArreterModulesDuProgramme();
  return r;
}
