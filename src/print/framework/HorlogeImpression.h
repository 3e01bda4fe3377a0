#pragma once
// The clock a print reads for its header date and the year of its notice line: the local
// time unless the application (or a test) gives its own.
#include <cstdint>
#include <functional>
#include <string>

namespace brevanor {

struct TDateHeureImp {
  std::int32_t Annee = 2000, Mois = 1, Jour = 1, Heure = 0, Minute = 0;
};
using THorlogeImp = std::function<TDateHeureImp()>;

TDateHeureImp MaintenantLocalImp();
// "dd/mm/yyyy hh:mm".
std::string FormaterDateHeureImp(const TDateHeureImp& d);

}  // namespace brevanor
