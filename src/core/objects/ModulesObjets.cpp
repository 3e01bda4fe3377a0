#include "core/objects/Comparaison.h"
#include "core/objects/Modules.h"
#include "core/objects/NombreAleatoire.h"
#include "core/objects/Parametre.h"
#include "core/objects/Trace.h"

namespace brevanor {
namespace {

// The module that declares the finalisable classes finalises them when it stops: it is
// the first to start and so the last to stop.
void FinaliserComparaison() { TClasseFinalisable::FinaliserClasses(); }

constexpr TModule modules[] = {
    {"Comparaison", nullptr, &FinaliserComparaison, false},
    {"ObjetInterfacable", nullptr, nullptr},
    {"Serialisation", nullptr, nullptr},
    {"Version", nullptr, nullptr},
    {"Trace", &InitialiserTrace, &FinaliserTrace},
    {"VclCommIp", &InitialiserTraceReseau, &FinaliserTraceReseau},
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
