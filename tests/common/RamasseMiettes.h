#pragma once
// The collector of temporary objects as the tests of every layer see it: the position of an
// object in the calling thread's list (-1 when it is not held), a collection pass, and the
// application's idle pass.
#include "core/objects/ObjetInterfacable.h"

namespace brevanor {

// Makes sure the calling thread's collector exists.
void OuvrirRamasseMiettes();
int PositionDansRamasseMiettes(TObject* objet);
// The objects of the calling thread waiting for the collector.
int NombreDansRamasseMiettes();
void ExecuterRamasseMiettes();
void ExecuterPasseDeRepos();

}  // namespace brevanor
