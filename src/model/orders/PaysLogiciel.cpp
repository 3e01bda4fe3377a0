#include "model/orders/PaysLogiciel.h"

#ifndef BREVANOR_CODE_PAYS
#define BREVANOR_CODE_PAYS 2
#endif

namespace brevanor {

std::uint8_t CodePaysLogiciel() { return static_cast<std::uint8_t>(BREVANOR_CODE_PAYS); }

std::string CodeLangueDePays(std::uint8_t codePays) {
  static constexpr const char* codes[] = {"fr", "it", "be", "ch", "ne", "al", "an", "ar"};
  const std::uint8_t c = codePays & 0x7F;
  return c < std::size(codes) ? codes[c] : "";
}

std::string CodeLangueLogiciel() { return CodeLangueDePays(CodePaysLogiciel()); }

}  // namespace brevanor
