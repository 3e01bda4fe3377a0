#pragma once
// The start of the forecast kinds of services, courses and their links: each kind registered
// (its table declared in every base, its orders by class name).

namespace brevanor {

void InitialiserGenresPrevision();

}  // namespace brevanor
