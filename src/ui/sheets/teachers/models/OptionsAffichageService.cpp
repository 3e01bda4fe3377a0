/*
 * Turns a set of flags into the check boxes of the options dialog, each paired with the member it
 * sets; the table's order fixes the order of the boxes.
 */
#include "ui/sheets/teachers/models/OptionsAffichageService.h"

namespace brevanor {

std::vector<TCaseOptionService> CasesOptionsService(std::uint8_t demandees) {
  static constexpr struct {
    std::uint8_t Drapeau;
    TCaseOptionService Case;
  } cases[] = {
      {OptionServicePonderationNulle,
       {"WinAffServiceAfficherPonderationNulle", &TOptionsAffichageService::AfficherPonderationNulle}},
      {OptionServiceCoursExtraits, {"WinAffServiceAfficherCoursExtraits", &TOptionsAffichageService::AfficherCoursExtraits}},
  };
  std::vector<TCaseOptionService> r;
  // Flags 3 give both boxes, 2 the extracted courses alone, 0 an empty list.
  for (const auto& c : cases)
    if ((demandees & c.Drapeau) != 0) r.push_back(c.Case);
  return r;
}

}  // namespace brevanor
