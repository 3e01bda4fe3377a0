// The limit triples a resource gives by group of diagnostics, and the members a set loses
// when their limits are not active.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "engine/verifier/ElementsVerificateur.h"
#include "engine/verifier/LimitesGroupe.h"

using namespace brevanor;

namespace {

// A resource whose active limits are those of its table, by (diagnostic, sub-index).
class TRessourceLimitesEssai : public TVElementDe {
 public:
  TRessourceLimitesEssai() : TVElementDe(nullptr, genrev::Professeurs) {}
  std::map<std::pair<std::uint32_t, std::int32_t>, std::uint32_t> Limites;
  // Returns true even when the table has no entry: absence shows only in active, and valeur then
  // keeps what the caller had put there.
  bool LireLimite(std::uint32_t diagnostic, std::int32_t sousIndice, std::uint32_t& valeur, bool& active) override {
    auto it = Limites.find({diagnostic, sousIndice});
    active = it != Limites.end();
    if (active) valeur = it->second;
    return true;
  }
};

TEST(LimitesGroupeVerificateur, EachGroupFillsItsSlotsAndDropsItsInactiveMembers) {
  using D = TypeDiagnostics;
  TRessourceLimitesEssai r;
  // The limits of 35 and 5 sit under sub-index 0, while 13, 12 and 54 are keyed with another
  // member of their group: 10, 7 and 27.
  r.Limites = {{{35, 0}, 12}, {{5, 0}, 4}, {{13, 10}, 3}, {{12, 7}, 2}, {{54, 27}, 20005}};
  struct Cas {
    std::int32_t groupe;
    D avant, apres;
    TLimitesZone limites;
    bool active;
  };
  // In group 0 only (35, 0) is in the table, so 12 lands in the middle slot, the outer two read
  // SansLimite, and 34 and 33 leave the set. In group 3 the single value of (12, 7) fills two
  // slots.
  const Cas cas[] = {
      {0, D::De({34, 35, 33, DiagOccupe}), D::De({35, DiagOccupe}), {SansLimite, 12, SansLimite}, true},
      {1, D::De({4, 5, 6}), D::De({5}), {4, SansLimite, SansLimite}, true},
      {2, D::De({13, 9, 10, 11}), D::De({13, 10}), {SansLimite, 3, 0}, true},
      {3, D::De({12, 7, 8}), D::De({12, 7}), {2, 2, 0}, true},
      {4, D::De({54, 26, 27}), D::De({54, 27}), {0, 20005, 0}, true},
  };
  for (const Cas& c : cas) {
    D e = c.avant;
    TLimitesZone l{};
    EXPECT_EQ(c.active, LireLimitesGroupe(r, c.groupe, e, l)) << c.groupe;
    EXPECT_EQ(c.apres, e) << c.groupe;
    EXPECT_EQ(c.limites, l) << c.groupe;
  }
}

TEST(LimitesGroupeVerificateur, AGroupWithoutActiveLimitLosesItsOwnDiagnostic) {
  using D = TypeDiagnostics;
  TRessourceLimitesEssai r;
  // With an empty table the leading diagnostic (34, 4, 13, 12 or 54) goes too, whereas one active
  // sub-limit was enough above to keep 13, 12 or 54. DiagOccupe shows that a diagnostic outside
  // the group survives.
  const std::pair<std::int32_t, D> cas[] = {
      {0, D::De({34, 36, DiagOccupe})}, {1, D::De({4, DiagOccupe})}, {2, D::De({13, 9, DiagOccupe})},
      {3, D::De({12, 8, DiagOccupe})}, {4, D::De({54, 26, DiagOccupe})}};
  for (const auto& [groupe, avant] : cas) {
    D e = avant;
    TLimitesZone l{};
    EXPECT_FALSE(LireLimitesGroupe(r, groupe, e, l)) << groupe;
    EXPECT_EQ(D::De({DiagOccupe}), e) << groupe;
  }
  D e = D::De({DiagOccupe});
  TLimitesZone l{};
  // No case above goes past group 4; for 5 only the false result is checked, not e or l.
  EXPECT_FALSE(LireLimitesGroupe(r, 5, e, l));
}

}  // namespace
