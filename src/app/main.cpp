// The program's entry: starts every module in order, runs the main job, stops the modules.
#include <cstdio>
#include <cstring>
#include <string>

#include "app/ModulesDuProgramme.h"

int main(int argc, char** argv) {
  brevanor::DemarrerModulesDuProgramme();
  std::printf("Brevanor %s\n", "14.0.3.1");
  brevanor::ArreterModulesDuProgramme();
  return 0;
}
