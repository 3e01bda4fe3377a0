/*
 * Answers from constants alone, with no state: the country fixed at build time, its two-letter
 * code and its weights.
 */
#include "model/orders/PaysLogiciel.h"

#ifndef BREVANOR_CODE_PAYS
#define BREVANOR_CODE_PAYS 2
#endif

namespace brevanor {

std::uint8_t CodePaysLogiciel() { return static_cast<std::uint8_t>(BREVANOR_CODE_PAYS); }

std::string CodeLangueDePays(std::uint8_t codePays) {
  static constexpr const char* codes[] = {"fr", "it", "be", "ch", "ne", "al", "an", "ar"};
  // Bit 7 is dropped: 0x82 counts as 2 and gives "be", while 8 gives an empty text.
  const std::uint8_t c = codePays & 0x7F;
  return c < std::size(codes) ? codes[c] : "";
}

std::string CodeLangueLogiciel() { return CodeLangueDePays(CodePaysLogiciel()); }

std::array<std::int32_t, 11> OptionsCalculPays(std::uint8_t codePays) {
  if (codePays == 1) return {10, 30, -100, -100, -100, 0, 15, 30, -20, -70, -30};
  return {10, 30, -10, -10, -200, 50, 15, 30, -20, -70, -30};
}

}  // namespace brevanor
