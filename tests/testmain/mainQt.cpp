// The entry of the tests with windows: the program's modules, then the kit's, around a QApplication
// (none when listing).
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "app/ModulesDuProgramme.h"
#include "ui/kit/ModulesKit.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Qt's own event loop rather than GLib's: GLib's thread-local data, reached through the
  // dynamic TLS, makes the leak checker's thread scan fail at the end of some runs.
  qputenv("QT_NO_GLIB", "1");
  std::unique_ptr<QApplication> application;
  if (!::testing::GTEST_FLAG(list_tests)) application = std::make_unique<QApplication>(argc, argv);
  brevanor::DemarrerModulesDuProgramme();
  const std::span<const brevanor::TModule> kit[] = {brevanor::ModulesKit()};
  brevanor::TModules::Demarrer(kit);
  const int r = RUN_ALL_TESTS();
  brevanor::ArreterModulesDuProgramme();
  return r;
}
