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

// The course of the runs covering grid place G of week W whose status is in the mask (bit of
// each status): the first that is no father (a father only when nothing else covers); 0.
std::uint32_t CoursALaPlace(TNetBase* base, const TCoursSurAbsence& cours, std::uint32_t place, std::int32_t semaine,
                            std::uint16_t statuts);
// How the course is replaced at grid place G of week W: -1 when its substitutes covering G
// are all study-hall ones, -4 when they are all maintained, else its replacing teachers there:
// 0 none, the teacher when one, 2147483647 when several.
inline constexpr std::int32_t RemplacementPermanence = -1, RemplacementMaintenu = -4,
                              RemplacementPlusieurs = 2147483647;
std::int32_t EtatRemplacement(TNetBase* base, std::uint32_t cours, std::uint32_t place, std::int32_t semaine);

// The half-day pieces of the absence in order: one starting before the morning's end ends
// before the afternoon starts, any other at its day's last step, never past the absence's
// end; the next starts at the following grid place (the next year place from a day off).
struct TDemiJourneeAbsence {
  std::uint32_t Debut = 0, Fin = 0;
  bool ApresMidi = false;
  friend bool operator==(const TDemiJourneeAbsence&, const TDemiJourneeAbsence&) = default;
};
std::vector<TDemiJourneeAbsence> DemiJourneesDeLAbsence(TNetBase* base, std::uint32_t absence);

}  // namespace brevanor
