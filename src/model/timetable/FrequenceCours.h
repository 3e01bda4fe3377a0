#pragma once
// A course's week frequency: its Periode (0 first fortnight "Q1", 1 second fortnight "Q2",
// 2 every week "H", 3 either fortnight "Q") and the frequency index of the grid's week sets
// (0 every week, 1 first fortnight, 2 second fortnight); the frequency shown for a course
// and its label.
#include <cstdint>
#include <string>

namespace brevanor {

class TNetBase;
struct TypeCours;

// Periode 0 gives index 1, 1 gives 2, any other 0.
constexpr std::uint8_t FrequenceDeQuinzaine(std::uint8_t periode) {
  return periode == 0 ? 1 : (periode == 1 ? 2 : 0);
}
// Index 1 gives Periode 0, 2 gives 1, any other 2.
constexpr std::uint8_t QuinzaineDeFrequence(std::uint8_t frequence) {
  return frequence == 1 ? 0 : (frequence == 2 ? 1 : 2);
}

// The Periode shown for the course: its own, but a child course that is neither placed
// nor of every week whose father is not of every week shows "Q" (3).
std::uint8_t FrequenceEffectiveCours(TNetBase* base, const TypeCours& cours);
// The label of the frequency shown and whether the choice of week forces it (see the
// rules in the source). A course is placed when its place is below the not-placed value
// of the base's grid.
void LibelleFrequenceCours(TNetBase* base, const TypeCours& cours, std::string& texte, bool& force);
// The same for the current course of the base's course table (empty and false without one).
void LibelleFrequenceCoursCourant(TNetBase* base, std::string& texte, bool& force);

}  // namespace brevanor
