#pragma once
// The preparation of an open base for the placement machinery, and its release: for the main
// base (number 0) the engine (both course constraint sets, the diagnostics, the softenings and
// the violation manager, MoteurBase.h) and the objects of later subsystems that live with it;
// for every base the two tables of step times and the grid labels. A base is prepared once its
// grid settings were read or reset, prepared again after a reload, let go before it closes.
// Also the bracket of long operations: the positions of every table of a base pushed and popped
// together with the calling thread's last search status, and the application's handling of its
// waiting messages made to keep the current base's positions.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace brevanor {

class TContexteApplication;
class TNetBase;

// An object of a later subsystem kept per base (a colour table, a cache, the course sheets' work
// records, the meetings calculator, the display selections), made when a base is prepared and
// freed when it is let go. By its moment: made before the base's own preparation, with the main
// base's engine (the main base only), or after it; freed in the reverse order.
enum class MomentObjetParBase : std::uint8_t { AvantPreparation, BasePrincipale, ApresPreparation };
struct TObjetParBase {
  MomentObjetParBase Moment = MomentObjetParBase::ApresPreparation;
  std::function<void(TContexteApplication&, std::int32_t numeroBase)> Creer;
  std::function<void(TContexteApplication&, std::int32_t numeroBase)> Liberer;
};
// Registers the object's hooks for every base of the context, in their order.
void EnregistrerObjetParBase(TContexteApplication& contexte, TObjetParBase objet);

// What a prepared base holds: the two tables of step times, (places per day + 1) entries of 24
// bytes each, and the grid labels, the start time ("hh:nn") of each step of the day.
inline constexpr std::size_t TailleEntreeHorairePas = 24;
struct TInfosBaseMoteur {
  bool Preparee = false;
  std::array<std::vector<std::array<std::uint8_t, TailleEntreeHorairePas>>, 2> TablesHorairesPas;
  std::vector<std::string> LibellesGrille;
};
// Nil when the base was never prepared.
const TInfosBaseMoteur* InfosBaseMoteur(TContexteApplication& contexte, std::int32_t numeroBase);

// The objects made before the base's preparation, ApresChargerBase, then those made after it.
bool PreparerInfosBase(TContexteApplication& contexte, std::int32_t numeroBase, std::string* erreur = nullptr);
// The former preparation let go, then, for the main base, its engine installed and its objects
// made, and for every base its step-time tables and grid labels; the base marked prepared.
// False, with the message, when the engine could not be installed (the rest is prepared).
bool ApresChargerBase(TContexteApplication& contexte, std::int32_t numeroBase, std::string* erreur = nullptr);
// Only for a prepared base: the main base's objects and engine freed, the tables and labels freed.
void LibererInfosBase(TContexteApplication& contexte, std::int32_t numeroBase);
// Before the base closes: the objects made around its preparation freed, then LibererInfosBase.
void LibererToutesInfosBase(TContexteApplication& contexte, std::int32_t numeroBase);

// Once the base was loaded: the conversion of a base of an older version (ConvertirTablesAnciennes
// then ConvertirBaseAncienne, each rolled back whole when it fails) and the after-load updates
// (the violations a base read from an older file asked for, rebuilt); false when one raised (with the
// first debug option on, "Exception dans le FaireSurApresChargerBase" goes to the debugger
// output).
bool FaireSurApresChargerBase(TContexteApplication& contexte, std::int32_t numeroBase, bool premiereOptionDebogage = false);

// The positions of every table of the base pushed, with the calling thread's last search status;
// popped with it (the status restored only when one was pushed). Nothing for a nil base.
void EmpilerPositionsBase(TNetBase* base);
void DepilerPositionsBase(TNetBase* base);
// From now on the application's handling of its waiting messages in the middle of a long
// operation pushes the current base's positions before and pops them after (no base open at the
// push: no pop). Installed once per context.
void InstallerPositionsAutourDesMessages(TContexteApplication& contexte);

}  // namespace brevanor
