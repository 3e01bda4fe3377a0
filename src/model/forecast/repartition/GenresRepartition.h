#pragma once
// The start of the distribution kinds: each kind registered (its table declared in every base,
// its orders by class name).

namespace brevanor {

void InitialiserGenresRepartition();

}  // namespace brevanor
