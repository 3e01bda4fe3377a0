#pragma once
// The options of the service displays (the teacher's teaching window among them): courses
// weighted 0 shown (on by default), only the extracted courses. The options dialog asks the
// options whose flags it is given (1 the zero-weighting option, 2 the extracted-courses option),
// one check box each, in that order; on OK the boxes' states become the options.
#include <cstdint>
#include <vector>

namespace brevanor {

struct TOptionsAffichageService {
  bool AfficherPonderationNulle = true;
  bool AfficherCoursExtraits = false;
};

inline constexpr std::uint8_t OptionServicePonderationNulle = 1, OptionServiceCoursExtraits = 2;

// One check box of the dialog: its caption key and the option it sets.
struct TCaseOptionService {
  const char* Cle = nullptr;
  bool TOptionsAffichageService::*Option = nullptr;
};
// The boxes asked by the flags, in the dialog's order.
std::vector<TCaseOptionService> CasesOptionsService(std::uint8_t demandees);

}  // namespace brevanor
