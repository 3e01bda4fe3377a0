#pragma once
// The lengths a course may take on the grid when one of its edges is pulled: the least and
// the greatest, towards the start of the day (direction -1) or its end (+1). The cards ask it
// for their resize handles and limits, the course lists for a change of length.
#include <cstdint>

namespace brevanor {

class TNetBase;

// No card place given: the course's own place is measured.
inline constexpr std::uint32_t SansPlaceCarte = 0xFFFFFFFFu;

struct TDemandeRedimensionnement {
  std::int32_t Direction = 1;  // -1 the start moves earlier, +1 the end moves later
  bool PlusGrande = true;      // the greatest length (else the least)
  // The least length is 1 whatever the course (a father course may otherwise keep the
  // steps its children take).
  bool MinimumUn = true;
  // Steps under an unavailability stop the growth.
  bool Disponibilites = false;
  // The week-by-week grids: substitution, cancelled and duty courses are in the way too, and
  // the absences of the teachers.
  bool GrilleSemaine = false;
  // The place the card shows (a course not placed has its card on the grid all the same):
  // the greatest length never takes the card out of that place's day nor beyond the week.
  std::uint32_t PlaceCarte = SansPlaceCarte;
};

// The length (in steps) the course may reach; 0 when it does not exist. The course table's
// position is kept.
std::uint32_t DureeMaximaleRedimensionnement(TNetBase* base, std::uint32_t cours, const TDemandeRedimensionnement& d);

}  // namespace brevanor
