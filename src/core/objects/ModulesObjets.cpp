#include "core/objets/Comparaison.h"
#include "core/objets/Modules.h"
#include "core/objets/NombreAleatoire.h"
#include "core/objets/Parametre.h"
#include "core/objets/Trace.h"

namespace brevanor {
namespace {

// The module that declares the finalisable classes finalises them when it stops: it is
// the first to start and so the last to stop.
void FinaliserComparaison() { TClasseFinalisable::FinaliserClasses(); }

constexpr TModule modules[] = {
    {"Comparaison", nullptr, &FinaliserComparaison},
    {"ObjetInterfacable", nullptr, nullptr},
    {"Serialisation", nullptr, nullptr},
    {"Version", nullptr, nullptr},
    {"Trace", &InitialiserTrace, &FinaliserTrace},
    {"ObjetTemporaire", &InitialiserParametres, nullptr},
    {"BVPath", nullptr, nullptr},
    {"NombreAleatoire", &InitialiserNombreAleatoire, nullptr},
    {"AppelRoutine", nullptr, nullptr},
    {"MethodesChaine", nullptr, nullptr},
    {"DomaineHebdomadaire", nullptr, nullptr},
    {"Calendrier", nullptr, nullptr},
    {"Traduction", nullptr, nullptr},
    {"Mathematique", nullptr, nullptr},
    {"Duree", nullptr, nullptr},
    {"Memoire", nullptr, nullptr},
};

}  // namespace

std::span<const TModule> ModulesObjets() { return modules; }

}  // namespace brevanor
