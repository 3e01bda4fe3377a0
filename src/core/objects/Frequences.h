#pragma once
// The labels of a course's frequency (Periode): 0 "Q1" (first fortnight), 1 "Q2" (second
// fortnight), 2 "H" (every week), 3 "Q" (either fortnight); translated.
#include <cstdint>
#include <string>

namespace brevanor {

// The label of a Periode value; empty for a value above 3.
std::string LibelleFrequence(std::uint8_t periode);

}  // namespace brevanor
