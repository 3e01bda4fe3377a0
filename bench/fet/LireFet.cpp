// Reads the ".fet" files named on the command line and prints, for each, what the reader
// took and what it left out; 1 when a file was refused.
#include <cstdio>

#include "fet/LecteurFet.h"

int main(int argc, char** argv) {
  int code = 0;
  for (int i = 1; i < argc; ++i) {
    std::printf("%s\n", argv[i]);
    try {
      for (const std::string& ligne : brevanor::fet::ResumeFet(brevanor::fet::ChargerFet(argv[i])))
        std::printf("  %s\n", ligne.c_str());
    } catch (const brevanor::fet::EErreurFet& e) {
      std::printf("  refusé : %s\n", e.what());
      code = 1;
    }
  }
  return code;
}
