// The room a relation reads over a week set of a prepared substitution, and its writing.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "model/timetable/OrdresRessourcesCours.h"

using namespace brevanor;

namespace {

TypeDomaineHebdomadaire substSemaines(std::initializer_list<std::int32_t> semaines) {
  TypeDomaineHebdomadaire d;
  for (std::int32_t s : semaines) d.Inclure(s);
  return d;
}

}  // namespace

TEST(SubstitutionRessources, ReadAndWriteStayWithinTheDomain) {
  TSubstitutionRessources s;
  s.Domaine = substSemaines({1, 2, 3, 4});
  s.DefinirRemplacant(9, substSemaines({1, 2, 5}), 30);  // week 5 lies outside the domain
  s.DefinirRemplacant(9, substSemaines({3}), 31);
  ASSERT_EQ(s.ParRelation.count(9), 1u);
  EXPECT_EQ(s.ParRelation[9][4], 0u);

  struct Cas {
    std::uint32_t relation;
    TypeDomaineHebdomadaire semaines;
    std::uint32_t attendu;
  };
  const Cas cas[] = {
      {9, substSemaines({1, 2}), 30},
      {9, substSemaines({1, 2, 5}), 30},  // week 5 does not count
      {9, substSemaines({2, 3}), TSubstitutionRessources::RemplacantsDivers},
      {9, substSemaines({4}), 0},   // a week without room
      {9, substSemaines({5}), 0},   // nothing left in the domain
      {9, {}, 0},
      {8, substSemaines({1}), 0},   // no vector
  };
  for (const Cas& c : cas) EXPECT_EQ(s.RemplacantSurDomaine(c.relation, c.semaines), c.attendu) << c.relation;
}
