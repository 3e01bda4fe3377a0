#pragma once
// The analysis of the current course that the course sheet's buttons read: its state, its
// place (the not-placed value when it has none) and two flags, and for a child course whether
// its deletion is refused. The state and the place come from the course record; the flags and
// the deletion check are the teacher and subject records' own, reached through the interface
// installed for the base (none installed: both flags off, no refusal).
#include <cstdint>

namespace brevanor {

class TNetBase;
class TContexteApplication;

struct TypeAnalyseCoursFils {
  std::uint8_t Etat = 0;
  std::uint32_t Place = 0;  // NONPLACE when the course has no place
  bool Drapeau1 = false;
  bool Drapeau2 = false;
  bool SuppressionRefusee = false;  // a child course whose deletion the check refuses
};

struct IAnalyseCoursFils {
  virtual ~IAnalyseCoursFils() = default;
  // Completes the analysis of the course (its state and place already filled).
  virtual void Completer(std::uint32_t cours, TypeAnalyseCoursFils& analyse) {
    (void)cours;
    (void)analyse;
  }
};

// The interface of a base number (nil until installed); installing nil removes it.
IAnalyseCoursFils* ServicesAnalyseCoursFils(TContexteApplication& contexte, std::int32_t numeroBase);
void InstallerAnalyseCoursFils(TContexteApplication& contexte, std::int32_t numeroBase, IAnalyseCoursFils* services);

// Fills the analysis of the base's current course; false (the analysis as it was reset: not
// placed) when there is no current course.
bool AnalyserCoursFils(TNetBase* base, TypeAnalyseCoursFils& analyse);

}  // namespace brevanor
