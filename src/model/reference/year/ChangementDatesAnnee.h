#pragma once
// The change of the school year's first and last dates as the school-year rules make it
// (the week data of the base moved to the new dates under a waiting window, the dates
// written into the settings, the weeks of the year, the resources and the displays brought
// up to date): what the academy calendar asks of those rules, installed for a base by them.
#include <cstdint>

namespace brevanor {

class TContexteApplication;

struct IChangementDatesAnnee {
  virtual ~IChangementDatesAnnee() = default;
  // Moves the year from [ancienDebut, ancienFin] to [nouveauDebut, nouveauFin]; false when a
  // step refused (its refusal shown to the user).
  virtual bool ChangerDatesAnnee(double ancienDebut, double ancienFin, double nouveauDebut, double nouveauFin) = 0;
};

// Per base slot; not owned. Nil installed: the dates cannot be changed this way. A base
// where nothing was installed gets the default's (the school-year rules install it when
// their module starts).
void InstallerChangementDatesAnnee(TContexteApplication& contexte, std::int32_t numeroBase,
                                   IChangementDatesAnnee* service);
IChangementDatesAnnee* ChangementDatesAnnee(TContexteApplication& contexte, std::int32_t numeroBase);
using TFournisseurChangementDatesAnnee = IChangementDatesAnnee* (*)(TContexteApplication& contexte,
                                                                    std::int32_t numeroBase);
void InstallerChangementDatesAnneeParDefaut(TFournisseurChangementDatesAnnee fournisseur);

}  // namespace brevanor
