#pragma once
// The councils work group "CONS" follows every recomputation of the period's week sets while it
// is current, so that the current period keeps the week set of the council sessions.
#include <cstdint>

#include "core/objects/Classe.h"
#include "core/objects/DomaineHebdomadaire.h"
#include "core/objects/ObjetInterfacable.h"

namespace brevanor {

class TApplicationClientServeur;
class TContexteApplication;

// A listener of the recomputation of the period's week sets, registered with the application.
struct IEcouteurPeriode : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{B23C7B07-547C-4A23-BC1D-451DBC8EBEA1}");
  // Called after the recomputation with the period number that was current before it.
  virtual void PeriodeRecalculee(std::uint32_t periode) = 0;
};

// What the recomputation of the period's week sets calls: every period listener registered
// with the application, in the order of registration.
void NotifierPeriodeRecalculee(const TApplicationClientServeur& application, std::uint32_t periode);

// The week set of the council sessions' dates, kept by the council session list.
class ISemainesConseils {
 public:
  virtual ~ISemainesConseils() = default;
  virtual TypeDomaineHebdomadaire DomaineConseil() const = 0;
};
// The council session list's (nil until it is there: the listener then leaves the weeks).
void DefinirSemainesConseils(const ISemainesConseils* semaines);
const ISemainesConseils* SemainesConseils();

// The listener of "CONS": the current period of the context's current base becomes the
// period given, and its week set and the three per-calendar sets the council sessions'.
class TEcouteurPeriodeConseil : public TObjetInterfacable, public IEcouteurPeriode {
  BV_CLASSE(TEcouteurPeriodeConseil)

 public:
  TEcouteurPeriodeConseil() = default;
  explicit TEcouteurPeriodeConseil(TContexteApplication* contexte) : Contexte(contexte) {}
  std::int32_t QueryInterface(const TGUID& iid, void** obj) override { return TObjetInterfacable::QueryInterface(iid, obj); }
  std::int32_t _AddRef() override { return TObjetInterfacable::_AddRef(); }
  std::int32_t _Release() override { return TObjetInterfacable::_Release(); }
  void PeriodeRecalculee(std::uint32_t periode) override;

 private:
  TContexteApplication* Contexte = nullptr;
};

}  // namespace brevanor
