// A father's children as the engine's source reads them: the same as the model's list after
// each write of the base, whatever table it changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/services/Qo.h"
#include "engine/constraints/SourceCoursBase.h"
#include "model/OutilsCours.h"
#include "model/courses/Cours.h"
#include "model/timetable/RelationCours.h"
#include "netbase/NetBaseZoK.h"
#include "netbase/Transactions.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

class FilsSourceCoursEssai : public BaseCoursEssai {
 protected:
  std::uint32_t Pere() {
    TypeCours m = Modele(3, 2);
    m.Parente = PC_CoursPere;
    return CreerCours(m);
  }
  // The source's list, checked against the model's, which walks the base.
  std::vector<std::uint32_t> Lus(TSourceCoursBase& source, std::uint32_t pere) {
    const std::span<const std::uint32_t> lus = source.CoursFils(pere);
    std::vector<std::uint32_t> v(lus.begin(), lus.end());
    EXPECT_EQ(v, TCours::GetCoursFils(base, pere)) << "father " << pere;
    return v;
  }
  void* TableQoCours() const { return TableCours()->Curseur(); }
};

TEST_F(FilsSourceCoursEssai, LesFilsSuiventLesPeresLesCoursEtLesTransactions) {
  TSourceCoursBase source(base);
  const std::uint32_t p1 = Pere();
  const std::uint32_t p2 = Pere();
  const std::uint32_t a = CreerFils(p1);
  const std::uint32_t b = CreerFils(p1);
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  using V = std::vector<std::uint32_t>;
  EXPECT_EQ(Lus(source, p1), (V{a, b}));
  EXPECT_EQ(Lus(source, p2), V{});
  EXPECT_EQ(Lus(source, 0), V{});
  EXPECT_EQ(Lus(source, a), V{});

  // A write of a course that changes no parentage: the same children.
  TypeCours lu = Lire(a);
  lu.Place = 7;
  ASSERT_TRUE(TypeQo::Modifier(TableQoCours(), a, &lu));
  EXPECT_EQ(Lus(source, p1), (V{a, b}));

  // A child given another father.
  ASSERT_EQ(SupprimerRelationDuFils(base, a), nullptr);
  ASSERT_TRUE(CreerRelationCours(base, p2, a));
  EXPECT_EQ(Lus(source, p1), V{b});
  EXPECT_EQ(Lus(source, p2), V{a});

  // A child created, then a child deleted with its course.
  const std::uint32_t c = CreerFils(p1);
  EXPECT_EQ(Lus(source, p1), (V{b, c}));
  ASSERT_TRUE(TCours::Supprimer(base, b));
  EXPECT_EQ(Lus(source, p1), V{c});

  // In a transaction: a course record deleted alone (its relation left), a child made, a
  // child moved; each seen, and all undone at the rollback.
  {
    TTransactionGardee transaction(base->DebuterTransaction(false));
    ASSERT_TRUE(TypeQo::Supprimer(TableQoCours(), c));
    EXPECT_TRUE(ExisteRelationCours(base, p1, c));
    EXPECT_EQ(Lus(source, p1), V{});
    const std::uint32_t d = CreerFils(p1);
    EXPECT_EQ(Lus(source, p1), V{d});
    ASSERT_EQ(SupprimerRelationDuFils(base, a), nullptr);
    ASSERT_TRUE(CreerRelationCours(base, p1, a));
    EXPECT_EQ(Lus(source, p1), (V{a, d}));
    EXPECT_EQ(Lus(source, p2), V{});
    transaction.Annuler();
  }
  EXPECT_EQ(Lus(source, p1), V{c});
  EXPECT_EQ(Lus(source, p2), V{a});

  // The course deleted alone, outside a transaction, then the relation table unchanged when a
  // new course takes a number: the children are those of existing courses only.
  ASSERT_TRUE(TypeQo::Supprimer(TableQoCours(), c));
  EXPECT_EQ(Lus(source, p1), V{});
  const std::uint32_t e = CreerFils(p2);
  EXPECT_EQ(Lus(source, p2), (V{a, e}));
  EXPECT_EQ(Lus(source, p1), TCours::GetCoursFils(base, p1));
}

}  // namespace
