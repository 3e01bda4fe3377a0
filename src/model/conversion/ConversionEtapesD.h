#pragma once
// Steps of the conversion of older bases over the alternation-period-calendar relations, the
// room precisions of complex courses, the group-name precisions of replacement courses and
// the calendars of classes and courses. What they need of subsystems not built here comes
// through two members of TServicesConversion declared below; without it the step is handed
// back to the run, which names it as not done.
#include <cstdint>
#include <vector>

#include "model/conversion/ConversionBasesAnciennes.h"

namespace brevanor {

// The substitution layer: what a replacement course's relation was made for.
struct ISubstitutsConversion {
  virtual ~ISubstitutsConversion() = default;
  // Whether the composition of the resource (a group, class or class part) of that relation
  // of the replacement course still matches the relation's group-name precision.
  virtual bool CompositionConforme(std::uint32_t cours, std::uint32_t relation) = 0;
};

// The class lists, for the calendars of classes.
struct IClassesLieesConversion {
  virtual ~IClassesLieesConversion() = default;
  // The classes linked to a class in the class lists, the class itself left out.
  virtual std::vector<std::uint32_t> ClassesLiees(std::uint32_t classe) = 0;
};

// The steps above: true when it did the step, false (the base left as it is) for another step
// or when what the step needs is not installed.
bool ExecuterEtapeConversionD(TContexteApplication& contexte, std::int32_t numeroBase, TEtapeConversion etape,
                              const TOptionsEtapeConversion& options);

// Every precision entry of a room relation given to a group (form 1 to 3) is traced on the
// debugger output, "!!! SALLE %u (%s) PRECISEE POUR GROUPE dans cours %u répartition %s";
// with corriger, the entry takes form 0 (the room goes with the group's teacher) and
// "    (corrigé)" follows. The number of entries traced.
std::uint32_t TracerSallesPreciseesPourGroupe(TContexteApplication& contexte, std::int32_t numeroBase, bool corriger);

}  // namespace brevanor
