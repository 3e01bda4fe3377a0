#pragma once
// The engine of an open base: its source over the base's kinds, its settings read from the
// base, its evaluation context, what it gives the base's week-by-week layer (the place
// values of the week-by-week set, installed in the layer's services), and the subject reads
// of its rules and weights over the base's subject records (MatieresMoteurBase.h).
#include <cstdint>
#include <string>

namespace brevanor {

class TContexteApplication;
class TContexteEvaluation;

// Builds the engine of the open base of that number (replacing a former one) and installs
// its services; none, and a message, when the base does not exist or its grid lies outside
// the engine's bounds.
TContexteEvaluation* InstallerMoteurBase(TContexteApplication& contexte, std::int32_t numeroBase,
                                         std::string* erreur = nullptr);
// Takes the services back from the base and frees its engine.
void LibererMoteurBase(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
