#pragma once
// The change notices that the complex-course frames and lists of the course dialogs pass to
// one another about a course's precisions: each implements the interface, and a frame asks
// its controls for it (a control that does not answer it hears nothing).
#include <cstdint>
#include <functional>

#include "core/objects/ObjetInterfacable.h"

namespace brevanor {

class TPrecisionsCoursComplexe;

struct INotifiableCoursComplexe : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{FC385004-9DEC-4064-9907-11C40E8EF85A}");
  // The groups of the precisions changed: their number, their order or their teachers.
  virtual void GroupesModifies(TPrecisionsCoursComplexe& precisions) = 0;
  // One relation of the course changed its place among the groups (exclusive, shared,
  // split, attached to a teacher, unassigned).
  virtual void RelationModifiee(TPrecisionsCoursComplexe& precisions, std::uint32_t relation) = 0;
  // The parts generated for the groups changed.
  virtual void PartiesModifiees(TPrecisionsCoursComplexe& precisions) = 0;
};

// Passes a notice to the control when it answers the interface; whether it does.
bool NotifierCoursComplexe(IInterface* controle, const std::function<void(INotifiableCoursComplexe&)>& notice);

}  // namespace brevanor
