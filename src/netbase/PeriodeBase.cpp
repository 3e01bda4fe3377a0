/*
 * Drives one timer from a period given in seconds and computes its next due time from a
 * replaceable clock. Only Redemarrer moves the due time, so a running timer that gets a new period
 * keeps the old one until then.
 */
#include "netbase/PeriodeBase.h"

#include <algorithm>
#include <cstdint>

#include "platform/Horloge.h"

namespace brevanor {

IMinuterie::~IMinuterie() = default;

void TMinuterieManuelle::Top() {
  if (Active && SurTop) SurTop();
}

TPeriodeBasePersistante::TPeriodeBasePersistante(std::unique_ptr<IMinuterie> minuterie, THorloge horloge,
                                                 std::function<void()> surTop)
    : Minuterie(std::move(minuterie)), Horloge(horloge ? std::move(horloge) : THorloge(&platform::MaintenantDateHeure)) {
  if (Minuterie) Minuterie->SetSurTop(std::move(surTop));
}

TPeriodeBasePersistante::~TPeriodeBasePersistante() {
  if (Minuterie) Minuterie->Arreter();
}

void TPeriodeBasePersistante::DefinirPeriode(std::uint32_t secondes) {
  // 21600 seconds become 0.25, in days like the clock, so that Redemarrer can add the two.
  Periode = secondes / 86400.0;
  if (!Minuterie) return;
  // The product is made in 64 bits and capped: 5,000,000 seconds would be 5,000,000,000 ms and
  // become 4,294,967,295.
  Minuterie->SetIntervalle(static_cast<std::uint32_t>(std::min<std::uint64_t>(secondes * 1000ull, UINT32_MAX)));
  if (secondes == 0)
    Minuterie->Arreter();
  else if (!Minuterie->EstActive())
    Redemarrer();
}

void TPeriodeBasePersistante::Redemarrer() {
  if (!Minuterie) return;
  Minuterie->Arreter();
  Minuterie->Demarrer();
  Echeance = Horloge() + Periode;
}

}  // namespace brevanor
