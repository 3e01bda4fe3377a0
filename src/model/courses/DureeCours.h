#pragma once
// The two total durations of the courses of a base that the course list shows: over every
// counted course and over the counted courses of the current extraction. A course counts
// when it is a normal teaching course in the current domain of weeks and is not a child
// (a child's duration belongs to its father). The totals belong to the base (held in its
// context), are marked stale by the course table on every change of a course, and are
// walked again at the next read only.
#include <cstdint>
#include <functional>

#include "core/objects/Duree.h"

namespace brevanor {

class TNetBase;
struct TypeCours;

// The duration of one course (complex courses are measured by their own rule); the
// default, when none is installed for the base, is the course's Duree in grid steps of
// the step length given to the base (zero by default).
using TMesureDureeCours = std::function<TDuree(TNetBase* base, std::uint32_t cours, const TypeCours& article)>;

class TCalculDureeCours {
 public:
  // The totals of the base (made on first use, stale).
  static TCalculDureeCours& De(TNetBase* base);

  TDuree DureeCoursSelectionnes();
  TDuree DureeTousCours();
  // Walks the course table again; true.
  bool Recalculer();
  bool ARecalculer = true;
  // How many walks were made (for the display's diagnostics).
  std::uint32_t NombreCalculs = 0;
  TMesureDureeCours Mesure;
  TDuree DureePas;  // the length of a grid step, for the default measure

  TNetBase* Base = nullptr;  // not owned

 private:
  TDuree Selectionnes;
  TDuree Tous;
};

// Marks the totals of the base stale (the course table's write hook calls it).
void MarquerDureesCoursARecalculer(TNetBase* base);

}  // namespace brevanor
