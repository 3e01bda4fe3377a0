#pragma once
// A file read whole from outside (imports, exchanged documents), within a bound.
#include <cstdint>
#include <string>

#include "platform/Flux.h"

namespace platform {

// The bound of a file the program reads from outside: 256 MiB.
inline constexpr std::int64_t TailleMaxFichierEntrant = std::int64_t{256} << 20;

// Raised when a file is above its reader's bound, before anything of it is read.
class EFichierTropGrand : public EErreurFlux {
 public:
  using EErreurFlux::EErreurFlux;
};

// The whole content of the file. Raises EErreurOuvertureFichier when it cannot be opened,
// EFichierTropGrand when it holds more than tailleMax bytes, EErreurFlux when it cannot be
// read whole.
std::string LireFichierEntier(const std::string& nom, std::int64_t tailleMax = TailleMaxFichierEntrant);

}  // namespace platform
