#pragma once
// What the substitution courses need of the substitution links of a base (the records
// "RELATIONCOURSSUBSTITUT": normal course, substitution course, weeks), kept by the absences
// and replacements and installed for a base number in the application context (none: nil).
#include <cstdint>
#include <functional>
#include <vector>

#include "core/objets/DomaineHebdomadaire.h"

namespace brevanor {

class TContexteApplication;
class TResultat;

struct ILiensSubstitut {
  virtual ~ILiensSubstitut() = default;
  // True when the course is the substitution course of a link.
  virtual bool EstSubstitut(std::uint32_t cours) = 0;
  // The normal course of the link whose substitution course is this one (0: none).
  virtual std::uint32_t CoursNormalDuSubstitut(std::uint32_t substitut) = 0;
  // The weeks of that link (empty: none).
  virtual TypeDomaineHebdomadaire DomaineDuLien(std::uint32_t substitut) = 0;
  // Each substitution course of the normal course whose link meets the weeks, with the
  // link's weeks, in table order; the routine answers false to stop.
  virtual void PourChaqueSubstitut(
      std::uint32_t normal, const TypeDomaineHebdomadaire& domaine,
      const std::function<bool(std::uint32_t substitut, const TypeDomaineHebdomadaire& domaineLien)>& routine) = 0;
  // The substitution course of every link, in table order.
  virtual std::vector<std::uint32_t> TousLesSubstituts() = 0;
  // Links the substitution course to the normal course on the weeks (the link-creation
  // order); nil or the order's error.
  [[nodiscard]] virtual TResultat* Lier(std::uint32_t normal, std::uint32_t substitut,
                                        const TypeDomaineHebdomadaire& domaine) = 0;
  // The weeks of the substitution course's link become these (the link order); nil or its
  // error.
  [[nodiscard]] virtual TResultat* ModifierDomaineLien(std::uint32_t substitut,
                                                       const TypeDomaineHebdomadaire& domaine) = 0;
  // The weeks a normal course has lost to cancellations (empty: none).
  virtual TypeDomaineHebdomadaire DomaineModifieCours(std::uint32_t normal) = 0;
};

// The links of a base number in the context (nil until installed); not owned.
ILiensSubstitut*& LiensSubstitut(TContexteApplication& contexte, std::int32_t numeroBase);

}  // namespace brevanor
