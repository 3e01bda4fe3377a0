// The change notices of the complex-course frames reach only a control that answers the
// interface, with its reference given back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/timetable/precisions/NotifiableCoursComplexe.h"
#include "model/timetable/precisions/PrecisionsCoursComplexe.h"
#include "netbase/ContexteApplication.h"

namespace brevanor::test {

namespace {

// A control that answers the interface (or not) and writes down what it hears.
class TControleNotifiableEssai : public INotifiableCoursComplexe {
 public:
  explicit TControleNotifiableEssai(bool repond) : Repond(repond) {}
  std::vector<std::string> Entendus;
  std::int32_t References = 0;
  std::int32_t QueryInterface(const TGUID& iid, void** p) override {
    if (!Repond || !(iid == INotifiableCoursComplexe::IID)) return E_NOINTERFACE;
    *p = static_cast<INotifiableCoursComplexe*>(this);
    _AddRef();
    return S_OK;
  }
  std::int32_t _AddRef() override { return ++References; }
  std::int32_t _Release() override { return --References; }
  const TPrecisionsCoursComplexe* Precisions = nullptr;  // the precisions of the last notice
  void GroupesModifies(TPrecisionsCoursComplexe& p) override { Noter("G", p); }
  void RelationModifiee(TPrecisionsCoursComplexe& p, std::uint32_t relation) override {
    Noter("R" + std::to_string(relation), p);
  }
  void PartiesModifiees(TPrecisionsCoursComplexe& p) override { Noter("P", p); }

 private:
  void Noter(std::string texte, const TPrecisionsCoursComplexe& p) {
    Entendus.push_back(std::move(texte));
    Precisions = &p;
  }
  bool Repond;
};

}  // namespace

TEST(NotifiableCoursComplexe, OnlyAControlAnsweringTheInterfaceHearsTheNotice) {
  TContexteApplication contexte;  // no base: precisions of no relation
  TPrecisionsCoursComplexe precisions(contexte, 0, 0, nullptr, TypeDomaineHebdomadaire{});
  TControleNotifiableEssai cadre(true), autre(false);
  const auto relation = [&](INotifiableCoursComplexe& n) { n.RelationModifiee(precisions, 12); };
  EXPECT_TRUE(NotifierCoursComplexe(&cadre, relation));
  EXPECT_TRUE(NotifierCoursComplexe(&cadre, [&](INotifiableCoursComplexe& n) { n.GroupesModifies(precisions); }));
  EXPECT_TRUE(NotifierCoursComplexe(&cadre, [&](INotifiableCoursComplexe& n) { n.PartiesModifiees(precisions); }));
  EXPECT_EQ(cadre.Entendus, (std::vector<std::string>{"R12", "G", "P"}));
  EXPECT_EQ(cadre.Precisions, &precisions);
  EXPECT_EQ(cadre.References, 0);  // each reference taken is given back
  EXPECT_FALSE(NotifierCoursComplexe(&autre, relation));
  EXPECT_TRUE(autre.Entendus.empty());
  EXPECT_FALSE(NotifierCoursComplexe(nullptr, relation));
}

}  // namespace brevanor::test
