#pragma once
// A school read from a ".fet" file built into an open product base through the product's own
// orders, as a timetabler would enter it: the grid (the file's days, one step per hour, its
// hours a day), subjects, teachers, rooms with their capacities, each year a class (its
// subgroups, and its groups that have none, the parts of one partition), each group with
// subgroups a group of those parts, then every activity (each part of a split one) a course of
// its duration with its teachers, subject and students, left off the grid for the automatic
// placement. The constraints the reader keeps become the product's records: not-available times
// and break times hard (or, below a weight of 100, soft) unavailabilities; maximum hours a day
// and days a week, of weight 100, the teachers' and classes' maxima. Whatever cannot be mapped
// is counted by what it is and why, so that the benchmark prints it.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "fet/LecteurFet.h"
#include "fet/VerificationFet.h"

namespace brevanor {
class TNetBase;
}

namespace brevanor::fet {

struct TBaseFetConstruite {
  // The records made, by the file's names.
  std::map<std::string, std::uint32_t, std::less<>> Professeurs, Matieres, Salles, Classes, Parties, Groupes;
  std::vector<std::uint32_t> Cours;  // one per activity (or part of one), in the file's order; 0: left out
  std::map<std::uint32_t, std::vector<std::string>> GroupesDeSalles;  // a room group made -> its rooms' names
  std::size_t Disponibilites = 0;    // unavailability records made
  std::size_t NomsModifies = 0;      // names cut to the product's widths or made unique
  // What the build left out, by construct and reason, with its count.
  std::map<std::string, std::size_t, std::less<>> NonConvertis;
  // Each active constraint of the file (in the order of the description's Contraintes): empty
  // when a rule of the base holds it, else what it is and why it is not held.
  std::vector<std::string> Raisons;
  std::string Erreur;  // what failed, when the build answered false

  std::size_t Representees() const;
  // The constraints not held, by kind and reason, with their count.
  std::map<std::string, std::size_t, std::less<>> NonRepresentees() const;
};

// Builds the school into the base (its context's current base, its tables declared and empty).
// False, with the failed step in the error, when an order refused. A grid of more than the
// product's seven days keeps its first seven, the others counted (with the constraints naming
// their hours).
bool ConstruireBaseFet(TNetBase* base, const TDescriptionFet& d, TBaseFetConstruite& r);

// What the build makes of each constraint besides the resources' own records: the minimum days
// between activities as the rules of pairs of subjects of a class they share (one day: not the
// same day; two: nor neighbouring days), the activities of constraints whose sets overlap each
// with a subject of its own, so that a rule binds its two courses only; preferred times and
// starting times, and the not-available times of groups and subgroups, as unavailabilities of
// the courses (soft below a weight of 100); the rooms every room constraint of a course allows
// (preferred, subject, tag and home rooms) as its room, or several as a room group of them (the
// room distributor gives each course one); activities of one duration that start together as
// child courses of the first.

// Where each activity of the file lies in the base's timetable (a child course's place is
// relative to its father's), for the check against the file.
std::vector<TPlaceFet> PlacesFetDeLaBase(TNetBase* base, const TDescriptionFet& d, const TBaseFetConstruite& r);

// One line per kind of record made, then one per construct left out, as the benchmark prints.
std::vector<std::string> ResumeBaseFet(const TBaseFetConstruite& r);

}  // namespace brevanor::fet
