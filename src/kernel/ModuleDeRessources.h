#pragma once
// What the program's entry asks of the translation at start: is the resource module there.

namespace brevanor {

// True when the definitions of the program were read and a translation list gave a text key.
bool VerifierModuleDeRessources();

}  // namespace brevanor
