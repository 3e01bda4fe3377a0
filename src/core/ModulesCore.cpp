#include "core/ChangementDeLangue.h"
#include "core/Comparaison.h"
#include "core/Cryptage.h"
#include "core/FormateurDuree.h"
#include "core/JournalEchanges.h"
#include "core/Modules.h"
#include "core/ObjetEvent.h"
#include "core/Parametre.h"
#include "core/Qo.h"
#include "core/Serialisable.h"
#include "core/Arbre.h"
#include "core/Resultat.h"
#include "core/Services.h"
#include "core/Trace.h"

namespace brevanor {
namespace {

// The module that declares the finalisable classes finalises them when it stops: it is
// the first to start and so the last to stop.
void FinaliserComparaison() { TClasseFinalisable::FinaliserClasses(); }

void InitialiserQo() { QoStatut = 0; }

constexpr TModule modules[] = {
    {"Comparaison", nullptr, &FinaliserComparaison},
    {"ObjetInterfacable", nullptr, nullptr},
    {"Serialisation", nullptr, nullptr},
    {"Version", nullptr, nullptr},
    {"Trace", &InitialiserTrace, &FinaliserTrace},
    {"ObjetEvent", &InitialiserObjetEvent, nullptr},
    {"ObjetTemporaire", &InitialiserParametres, nullptr},
    {"Serialisable", &InitialiserSerialisable, nullptr},
    {"Arbre", &InitialiserArbre, nullptr},
    {"Resultat", &InitialiserResultat, nullptr},
    {"Verification", nullptr, nullptr},
    {"Services", &InitialiserServices, nullptr},
    {"RamasseMiettes", nullptr, nullptr},
    {"BVDirectory", nullptr, nullptr},
    {"BVPath", nullptr, nullptr},
    {"NombreAleatoire", &InitialiserNombreAleatoire, nullptr},
    {"Cryptage", &InitialiserCryptage, nullptr},
    {"AppelRoutine", nullptr, nullptr},
    {"MethodesChaine", nullptr, nullptr},
    {"DomaineHebdomadaire", nullptr, nullptr},
    {"Calendrier", nullptr, nullptr},
    {"ChaineUnicode", nullptr, nullptr},
    {"EntitesSgml", nullptr, nullptr},
    {"ChangementDeLangue", nullptr, &FinaliserChangementDeLangue},
    {"Traduction", nullptr, nullptr},
    {"Mathematique", nullptr, nullptr},
    {"Duree", nullptr, nullptr},
    {"FormateurDuree", &InitialiserFormateurDuree, nullptr},
    {"Memoire", nullptr, nullptr},
    {"Qo", &InitialiserQo, nullptr},
    {"JournalEchanges", &InitialiserJournalEchanges, &FinaliserJournalEchanges},
};

}  // namespace

std::span<const TModule> ModulesCore() { return modules; }

}  // namespace brevanor
