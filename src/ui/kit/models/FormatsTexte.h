#pragma once
// The format bits of a text drawn in a cell, shared by the window kit's lists and the printed
// lists: horizontal and vertical placement, line breaking, measuring only, no prefix.
#include <cstdint>

namespace brevanor {

inline constexpr std::uint32_t DT_CENTER = 0x1, DT_RIGHT = 0x2, DT_VCENTER = 0x4, DT_BOTTOM = 0x8,
                               DT_WORDBREAK = 0x10, DT_SINGLELINE = 0x20, DT_CALCRECT = 0x400, DT_NOPREFIX = 0x800;

}  // namespace brevanor
