#pragma once
// The staff sheets' services over the council kinds: a staff member is a president of class
// councils or an other council participant, read from and written to its kind's table through
// its kind's orders. Installed with the council windows.
#include "ui/sheets/students/models/ServicesFichesPersonnels.h"

#include <functional>
#include <optional>

namespace brevanor {

// A staff member's selection element: the kind in the high 16 bits, the number in the low ones;
// nothing for a number that would not fit (it is never packed truncated).
std::optional<std::uint32_t> ElementPersonnelEmpaquete(std::uint16_t genre, std::uint32_t numero);

class TServicesFichesPersonnelsConseil : public IServicesFichesPersonnels {
 public:
  // The refresh of the staff list (none: nothing).
  explicit TServicesFichesPersonnelsConseil(std::function<void()> actualiser = {}) : Actualiser(std::move(actualiser)) {}
  bool Lire(TNetBase* base, bool autre, std::uint32_t numero, TFichePersonnel& fiche) override;
  bool Modifier(TNetBase* base, bool autre, std::uint32_t numero, const TFichePersonnel& fiche,
                std::string& refus) override;
  bool ModifierAvecSMS(TNetBase* base, bool autre, const std::vector<std::uint32_t>& numeros, bool avecSMS,
                       std::string& refus) override;
  void ActualiserListe() override {
    if (Actualiser) Actualiser();
  }

 private:
  std::function<void()> Actualiser;
};

}  // namespace brevanor
