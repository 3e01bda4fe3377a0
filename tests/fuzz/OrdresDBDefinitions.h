#pragma once
// The metaclasses of the orders of OrdresDB.h: included by one source of each program.
#include "OrdresDB.h"

namespace fuzz {
BV_DEFINIR_CLASSE(TOrdreFuzzCreer, brevanor::TOrdreDBReseauCreation)
BV_DEFINIR_CLASSE(TOrdreFuzzModifier, brevanor::TOrdreDBReseauUnitaire)
BV_DEFINIR_CLASSE(TOrdreFuzzTableau, brevanor::TOrdreDBReseauTableau)
BV_DEFINIR_CLASSE(TOrdreFuzzEmploiDuTemps, brevanor::TOrdreEmploiDuTemps)
}  // namespace fuzz
