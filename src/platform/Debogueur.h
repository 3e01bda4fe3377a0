#pragma once
// Stand-in for the debugger output channel: lines go to standard error.
#include <string_view>

namespace platform {

void SortieDebogueur(std::string_view texte);

}  // namespace platform
