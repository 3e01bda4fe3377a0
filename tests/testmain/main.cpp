// The tests' entry: the same module start-up as the program, around the test run.
#include <gtest/gtest.h>

#include "app/ModulesDuProgramme.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  brevanor::DemarrerModulesDuProgramme();
  const int r = RUN_ALL_TESTS();
  brevanor::ArreterModulesDuProgramme();
  return r;
}
