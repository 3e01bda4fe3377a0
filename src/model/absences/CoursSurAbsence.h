#pragma once
// The courses an absence hits: for each course, its runs (a run: the grid places of the
// course on one week that the absence covers, and the absent resources through which the
// course was reached). Courses of the statuses 0, 2, 3 and 4 placed on the week, whose weeks
// hold it and whose day is no public holiday.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace brevanor {

class TNetBase;

struct TInfosCoursSurAbsence {
  std::uint32_t Place = 0;    // first grid place of the run
  std::uint32_t Nombre = 0;   // its steps
  std::uint8_t Semaine = 0;   // 1 to 52
  // The (genre, number) of the absent resources, sorted without repeats.
  std::vector<std::pair<std::uint8_t, std::uint32_t>> Ressources;
  friend bool operator==(const TInfosCoursSurAbsence&, const TInfosCoursSurAbsence&) = default;
};
using TCoursSurAbsence = std::map<std::uint32_t, std::vector<TInfosCoursSurAbsence>>;

// The runs of the courses the absence hits, its resource widened by the options (bit 0 the
// class of a class part and the room groups of a room, bit 1 the components of a group and
// the parts of a class). With decouper, a teacher absence leaves out the places where every
// class and class part of the course is absent too.
TCoursSurAbsence CoursSurAbsence(TNetBase* base, std::uint32_t absence, std::uint8_t liens, bool decouper = false);

}  // namespace brevanor
