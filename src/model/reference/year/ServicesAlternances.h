#pragma once
// What the alternation and period kinds give the alternation-period-calendar relations of a
// base, until those kinds come: one interface installed for a base number in the
// application context (none installed: nil, and the relation orders do without). Each
// method added later is appended at the end of the struct with a comment of one line.
#include <cstdint>

#include "core/objects/DomaineHebdomadaire.h"

namespace brevanor {

class TContexteApplication;
class TNetBase;
class TOrdreDBReseauModal;

struct IAlternancesPeriodes {
  virtual ~IAlternancesPeriodes() = default;
  // The whole-year period (weeks 1 to 52); 0 when missing.
  virtual std::uint32_t PeriodeAnneeComplete() = 0;
  // The alternation whose code is the translation of that key ("WinAlternanceH", ...); 0
  // when none.
  virtual std::uint32_t AlternanceDeCle(const char* cle) = 0;
  // The weeks of alternation N.
  virtual TypeDomaineHebdomadaire DomaineAlternance(std::uint32_t alternance) = 0;
  // The weeks of alternation N computed from its relations.
  virtual TypeDomaineHebdomadaire DomaineDesRelations(std::uint32_t alternance) = 0;
  // Sets the weeks of alternation N by the alternation's own order, run in place with the
  // mode of the order given; a refusal raises as a nested order's does.
  virtual void ModifierDomaineAlternance(TOrdreDBReseauModal* ordre, std::uint32_t alternance,
                                         const TypeDomaineHebdomadaire& domaine) = 0;
};

// What one base offers; not owned.
struct TServicesAlternances {
  IAlternancesPeriodes* Alternances = nullptr;
};

// The services of a base number in the context (made empty on first use).
TServicesAlternances& ServicesAlternances(TContexteApplication& contexte, std::int32_t numeroBase);
// The alternation services of the base's context; nil when none is installed.
IAlternancesPeriodes* AlternancesPeriodes(TNetBase* base);

}  // namespace brevanor
