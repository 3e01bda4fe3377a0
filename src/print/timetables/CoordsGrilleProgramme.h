#pragma once
// The labels of a printed timetable grid's axes from the school's week and hour grid: the
// names of the open days, the start and end times of the places, the sequence names. The
// bands themselves (days, weeks) are the subclasses' (TranchesCandidates).
#include <cstdint>
#include <string>

#include "core/objects/DomaineHebdomadaire.h"
#include "print/framework/ContenuGrille.h"

namespace brevanor {

class TNetBase;

class TCoordsUtilesGrilleZOK : public TCoordsUtilesGrille {
  BV_CLASSE(TCoordsUtilesGrilleZOK)

 public:
  // An empty week set: bands are days and places are places of the day (the framework's
  // places per band 0); otherwise places are places of the week (day x places per day + place).
  TCoordsUtilesGrilleZOK(TNetBase* base, const TypeDomaineHebdomadaire& semaines, std::uint32_t placesParJour);

  // Unforced, a place whose start (end) is not a time the school prints gets none, nor an end
  // the next place of the day starts at; a leading "0" is dropped.
  std::string LibelleHoraire(std::uint8_t genre, std::uint32_t position, bool force) override;
  // The long or short name of the weekday of open day `jour` (from 0).
  std::string LibelleJour(std::uint32_t jour, bool longue) override;
  // The name of the school's sequence of that index (up to 3 characters; empty when none).
  std::string LibelleSequence(std::int32_t index) override;

 protected:
  TNetBase* Base() const { return base_; }
  std::uint32_t PlacesParJour() const { return placesParJour_; }

 private:
  TNetBase* base_;  // not owned
  std::uint32_t placesParJour_;
};

}  // namespace brevanor
