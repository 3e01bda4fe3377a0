#pragma once
// The work group "GEP": the administration's reference data read into the base. Its caption is
// the name of the data source, and it can be chosen only when the base holds such data.
#include <string>

#include "app/application/TablesAffichages.h"

namespace brevanor {

// Present while the feature "GestionGEP" is on (the work group and its four source lists).
extern const TConditionAffichage EtatGEP;

// The caption of the work group: the name of the source the base's data came from.
std::string LibelleSourceGEP(const IContexteAffichages& contexte);
// The caption of a source list of the work group (the source's name in its pattern).
std::string LibelleListeGEP(const IContexteAffichages& contexte);
// Some establishment of the current base holds administration data.
bool DonneesAdministrativesPresentes(const IContexteAffichages& contexte);
// What the user is told when he chooses the work group on a base without such data.
std::string MessageSansDonneesGEP(const IContexteAffichages& contexte);

}  // namespace brevanor
