/*
 * Lists the modules of this layer, each with its name, its start function and an optional
 * finishing function. The table is constant and does no work itself: whoever receives the span
 * makes the calls. Behaviour classes are registered by a local function, while the other start
 * functions come from the included headers.
 */
#include "netbase/ModulesNetbase.h"

#include <array>

#include "netbase/BaseReseau.h"
#include "netbase/Ident.h"
#include "netbase/ControleBase.h"
#include "netbase/FormatBase.h"
#include "netbase/Identification.h"
#include "netbase/Interlocuteurs.h"
#include "netbase/OrdreDeclencherException.h"
#include "netbase/Ordres.h"
#include "netbase/NetBase.h"
#include "netbase/NetDonnee.h"
#include "netbase/SessionTravail.h"
#include "netbase/TableReseau.h"

namespace brevanor {

namespace {

void InitialiserComportements() {
  EnregistrerClasse(TComportementLocal::ClasseStatique());
  EnregistrerClasse(TComportementOrdreParDefaut::ClasseStatique());
  EnregistrerClasse(TComportementAsynchrone::ClasseStatique());
  EnregistrerClasse(TComportementEnvoiRequete::ClasseStatique());
}

// The object parameter of the lower layers takes its type name back.
void FinaliserModes() { TAssociationNomClasse::Enregistrer(TParametreObject::ClasseStatique(), "TObject"); }

// A null third field means the module has nothing to undo; the serialisation modes do, because
// they replaced the holder of a type name. The size is written out, so adding an entry means
// raising 14 as well.
constexpr std::array<TModule, 14> modules{{
    {"ModesSerialisation", &InitialiserModes, &FinaliserModes},
    {"OrdresReseau", &InitialiserOrdres, nullptr},
    {"Comportements", &InitialiserComportements, nullptr},
    {"Interlocuteurs", &InitialiserInterlocuteurs, nullptr},
    {"IdentificationReseau", &InitialiserIdentification, nullptr},
    {"OrdreDeclencherException", &InitialiserOrdreDeclencherException, nullptr},
    {"BaseReseau", &InitialiserBaseReseau, nullptr},
    {"TableReseau", &InitialiserTableReseau, nullptr},
    {"Ident", &InitialiserIdent, nullptr},
    {"NetDonnee", &InitialiserNetDonnee, nullptr},
    {"FormatsBase", &InitialiserFormatsBase, nullptr},
    {"ControleBase", &InitialiserControleBase, nullptr},
    {"NetBase", &InitialiserNetBase, nullptr},
    {"SessionTravail", &InitialiserSessionTravail, nullptr},
}};

}  // namespace

// The span refers to an array with static storage, so it stays valid after the call.
std::span<const TModule> ModulesNetbase() { return modules; }

}  // namespace brevanor
