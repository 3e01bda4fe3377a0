#pragma once
// The headcounts of forecast class services computed from their class's MEF headcounts, read
// from the service records by their fields' names ("ClassePrev", "Effectif").
#include <cstdint>
#include <vector>

namespace brevanor {

class TNetBase;

// Every service of the forecast class, father-level ones and their children, in record order.
std::vector<std::uint32_t> ServicesClassePrevDeClassePrev(TNetBase* base, std::uint32_t classe);
// Over the service's subject-MEF relations, the sum of its class's headcounts in their MEFs;
// 0 without relation, or as soon as a relation cannot be read.
std::int32_t EffectifCalculeServiceClassePrev(TNetBase* base, std::uint32_t service);
// The service's stored headcount is its computed one.
bool EffectifSuitCalculServiceClassePrev(TNetBase* base, std::uint32_t service);

}  // namespace brevanor
