#pragma once
// The poles list and the room list among the displays' classes, over the base the source gives
// at each build (none: the build raises); and their removal.
#include <functional>

namespace brevanor {

class TNetBase;
struct TServicesFichesListes;

void EnregistrerListesPolesEtSalles(std::function<TNetBase*()> base, TServicesFichesListes& services);
void RetirerListesPolesEtSalles();

}  // namespace brevanor
