/*
 * Gathers the start-up and shutdown routines of the services layer into one constant array,
 * exposed as a span that stays valid because the array has static storage.
 */
#include "core/services/ModulesServices.h"

#include "core/services/Arbre.h"
#include "core/services/ChangementDeLangue.h"
#include "core/services/Cryptage.h"
#include "core/services/FormateurDuree.h"
#include "core/services/JournalEchanges.h"
#include "core/services/ObjetEvent.h"
#include "core/services/Qo.h"
#include "core/services/RamasseMiettes.h"
#include "core/services/Resultat.h"
#include "core/services/Serialisable.h"
#include "core/services/Services.h"

namespace brevanor {
namespace {

// QoStatut is thread_local, so this resets the calling thread's copy only; other threads begin
// with SQ_Aucun from its definition.
void InitialiserQo() { QoStatut = 0; }

// Position in the array is the start-up order, so JournalEchanges, which creates a Qo table, stays
// after Qo. A nullptr marks a module with no routine for that phase.
constexpr TModule modules[] = {
    {"ObjetEvent", &InitialiserObjetEvent, nullptr},
    {"Serialisable", &InitialiserSerialisable, nullptr},
    {"Arbre", &InitialiserArbre, nullptr},
    {"Resultat", &InitialiserResultat, nullptr},
    {"Verification", nullptr, nullptr},
    {"Services", &InitialiserServices, nullptr},
    {"RamasseMiettes", &InitialiserRamasseMiettes, nullptr},
    {"BVDirectory", nullptr, nullptr},
    {"Cryptage", &InitialiserCryptage, nullptr},
    {"ChaineUnicode", nullptr, nullptr},
    {"EntitesSgml", nullptr, nullptr},
    {"ChangementDeLangue", nullptr, &FinaliserChangementDeLangue, false},
    {"FormateurDuree", &InitialiserFormateurDuree, nullptr},
    {"Qo", &InitialiserQo, nullptr},
    {"JournalEchanges", &InitialiserJournalEchanges, &FinaliserJournalEchanges},
};

}  // namespace

std::span<const TModule> ModulesServices() { return modules; }

}  // namespace brevanor
