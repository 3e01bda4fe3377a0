// The tests' entry: the same module start-up as the program, around the test run.
#include <gtest/gtest.h>

#include "testmain/OptionsSanitizers.h"

#include "app/persistence/ModulesDuProgramme.h"
#include "platform/MotsDePasse.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Password hashes at the lowest costs: the tests hash many.
  platform::DefinirCoutsHachage(platform::CoutsHachageMinimaux());
  brevanor::DemarrerModulesDuProgramme();
  const int r = RUN_ALL_TESTS();
  brevanor::ArreterModulesDuProgramme();
  return r;
}
