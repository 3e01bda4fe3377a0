#pragma once
// The engine routines made of the course orders: splitting a course along a week set (the
// current course, or a course by number) and un-placing a course on some weeks. The model
// gives them real bodies on TServicesMoteurCours, from which the engine's services (and the
// tests' stand-in engine) derive; the free forms work on a base.
#include <cstdint>

#include "core/objects/DomaineHebdomadaire.h"
#include "model/timetable/ServicesMoteur.h"

namespace brevanor {

class TNetBase;
class TContexteApplication;

// Un-places course N (not a child) on the weeks through the facade (option 1, or 3 with the
// flag); a refusal is told to the user, "Opération de dépose refusée", through the data
// layers' message hook.
void DeposerCoursSurDomaine(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines,
                            bool drapeau);
// Splits the current course of the base along the weeks (TOrdreFractionnerCours through the
// facade, inside a transaction rolled back on failure); true when split, or when there was
// nothing to split. The current course stays current.
bool FractionnerCoursCourant(TNetBase* base, const TypeDomaineHebdomadaire& semaines);
// Splits course N (a child through its father) so that its part on the weeks stands alone:
// a normal teaching course whose possible weeks lie both inside and outside the set keeps the
// weeks inside, a copy sharing its IdentifiantCours takes the others with their placed
// weeks and their week-by-week state (cancellations and substitution links; a father's
// children's go to the copies of the same IdentifiantCours), and a part left without placed
// weeks is un-placed. Runs under the compaction lock with the base's split mark set. 0 when
// nothing was to split or on success; FractionnementCopieRefusee when the copy was not made
// or its week-by-week state could not move to it, FractionnementDomaineRefuse when the
// change of weeks failed, else the bit of the first refusal code.
std::uint32_t FractionnerCoursSurDomaine(TNetBase* base, std::uint32_t cours, const TypeDomaineHebdomadaire& semaines);
// True while a split runs on the base.
bool FractionnementEnCours(TContexteApplication& contexte, std::int32_t numeroBase);

// The engine services of a base with the routines above as their bodies; the engine (and the
// stand-in engine of the tests) gives the base.
class TServicesMoteurCours : public IServicesMoteur {
 public:
  void DeposerCoursSurDomaine(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines, bool drapeau) override;
  bool FractionnerCoursCourant(const TypeDomaineHebdomadaire& semaines) override;
  std::uint32_t FractionnerCoursSurDomaine(std::uint32_t cours, const TypeDomaineHebdomadaire& semaines) override;

 protected:
  // The base the services work on (not owned).
  virtual TNetBase* BaseMoteur() const = 0;
};

}  // namespace brevanor
