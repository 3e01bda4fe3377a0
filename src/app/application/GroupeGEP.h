#pragma once
// The work group "GEP": the administration's reference data read into the base. Its caption is
// the name of the data source, and it can be chosen only when the base holds such data.
#include <cstdint>
#include <string>
#include <vector>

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

// The state of a work group "GEP", kept for as long as it lives.
struct TEtatGroupeGEP {
  // The establishment whose data the lists show.
  std::uint32_t EtablissementCourant = 1;
};

// The establishment whose data "GEP" shows: that of the work group's state when there is a work
// group (etat not nil), else the main establishment of the current base (0 without a base).
std::uint32_t EtablissementGEPCourant(const IContexteAffichages& contexte, const TEtatGroupeGEP* etat);
// The text of the data that the shown establishment's administration exported: the
// administration base, the export date, and the version of the GEP files when the establishment
// was built from them.
std::string LibelleDonneesExportees(const IContexteAffichages& contexte, const TEtatGroupeGEP* etat);
// The establishments of the current base, one text each ("kind name - number") in the order of
// the table's index; the position of the shown establishment in the list, 0 when it is not there.
int ListerEtablissements(const IContexteAffichages& contexte, const TEtatGroupeGEP* etat, std::vector<std::string>& liste);

}  // namespace brevanor
