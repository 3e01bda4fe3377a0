#pragma once
// The check of a timetable against the constraints of its ".fet" file, on the file's own terms
// and apart from the base: each activity's start (or none) and room, and, for every active
// constraint of a kind the check knows, whether the timetable breaks it. A hard constraint
// (weight 100) broken makes a "complete" timetable incomplete; the soft ones are summed by
// weight. The kinds the check does not know are counted by name.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "fet/LecteurFet.h"

namespace brevanor::fet {

// Where an activity (in the description's order) lies: its start, and its room's name (empty:
// none known).
struct TPlaceFet {
  bool Placee = false;
  std::uint32_t Jour = 0, Heure = 0;
  std::string Salle;
  // In a room group, without a room of its own: the group's rooms (the group holds as many
  // courses at once as it has rooms).
  std::vector<std::string> SallesDuGroupe;
};

struct TBilanVerificationFet {
  std::size_t Verifiees = 0;                // constraints of a kind the check knows
  std::size_t DuresEnfreintes = 0;          // of weight 100
  std::size_t SouplesEnfreintes = 0;        // below 100
  // Of those, the ones the base holds (when the build's reasons are given).
  std::size_t DuresTenuesEnfreintes = 0, SouplesTenuesEnfreintes = 0;
  double PoidsEnfreint = 0;                 // the weights of the soft ones broken, summed
  std::map<std::string, std::size_t, std::less<>> EnfreintesParGenre;  // kind (" (souple)" below 100) -> count
  std::map<std::string, std::size_t, std::less<>> NonVerifiees;        // kind -> count
  std::vector<std::size_t> DuresTenuesListe;  // the held hard ones broken: their ranks in the file
};

// The activities (their ranks in the description) a constraint names: those it lists by id, or
// those its filter of teacher, students, subject, tag, duration and split component selects.
std::vector<std::size_t> ActivitesVisees(const TDescriptionFet& d, const TContrainteFet& k);
// The years, groups and subgroups a name stands for, down to its smallest sets: the names of
// those smallest sets (a subgroup, or a group or year without any).
std::vector<std::string> SousEnsemblesFet(const TDescriptionFet& d, const std::string& eleves);

// The rank of each activity (in the description's order) within its split activity, from 1 (1
// for an activity that is not split): the activities of the same split activity counted in
// the description's order, in one pass.
std::vector<std::size_t> RangsDansActivitesScindees(const TDescriptionFet& d);

// The constraints of the description that the timetable breaks (places.size() must be the
// number of activities; a missing start breaks nothing but leaves its activity unplaced).
// With the build's reason for each constraint (empty: held), the broken ones it held are also
// counted apart.
TBilanVerificationFet VerifierFet(const TDescriptionFet& d, const std::vector<TPlaceFet>& places,
                                  const std::vector<std::string>* raisons = nullptr);

}  // namespace brevanor::fet
