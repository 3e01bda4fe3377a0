#pragma once
// The translation of the course actions' texts tests give: the identity, which keeps the keys.
#include <string>
#include <string_view>

namespace brevanor::test {

inline std::string TraductionIdentite(std::string_view cle) { return std::string(cle); }

}  // namespace brevanor::test
