// The change stamps a reader keeps of a few record tables: a change of any of them is seen once,
// every stamp taken again at that call, a table put in place of another in its cell is a
// change, and a cell without a table is never one.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/services/Qo.h"
#include "engine/constraints/SourceCoursBase.h"

namespace brevanor {
namespace {

struct TTableEssai {
  TTableEssai() { TypeQo::CreerTable(Qo, 0, sizeof(std::uint32_t) * 2, 1); }
  ~TTableEssai() { TypeQo::DetruireTable(Qo); }
  TTableEssai(const TTableEssai&) = delete;
  TTableEssai& operator=(const TTableEssai&) = delete;
  void Ecrire(std::uint32_t valeur) {
    const std::uint32_t article[2]{valeur, valeur};
    ASSERT_NE(TypeQo::AjouterDepuisTampon(Qo, article), 0u);
  }
  void* Qo = nullptr;
};

TEST(EstampillesTables, UnChangementVuUneFoisToutesLesEstampillesReprises) {
  TTableEssai a, b, c;
  void* vide = nullptr;
  TEstampillesTables estampilles;
  estampilles.Suivre({&a.Qo, &b.Qo, &vide, static_cast<void**>(nullptr), &c.Qo});
  EXPECT_FALSE(estampilles.AJour()) << "nothing taken yet";
  EXPECT_TRUE(estampilles.AJour());

  // One table written, then each of the others, then two at once: seen once each time.
  for (TTableEssai* t : {&a, &b, &c}) {
    t->Ecrire(1);
    EXPECT_FALSE(estampilles.AJour());
    EXPECT_TRUE(estampilles.AJour());
  }
  a.Ecrire(2);
  c.Ecrire(2);
  EXPECT_FALSE(estampilles.AJour());
  EXPECT_TRUE(estampilles.AJour()) << "the stamps of both tables taken again at the same call";
  b.Ecrire(3);
  estampilles.Reprendre();
  EXPECT_TRUE(estampilles.AJour()) << "a write of the reader's own, taken again";

  // Another table in b's cell, then none.
  TTableEssai autre;
  std::swap(b.Qo, autre.Qo);
  EXPECT_FALSE(estampilles.AJour());
  EXPECT_TRUE(estampilles.AJour());
  void* garde = b.Qo;
  b.Qo = nullptr;
  EXPECT_FALSE(estampilles.AJour());
  EXPECT_TRUE(estampilles.AJour());
  b.Qo = garde;
  EXPECT_FALSE(estampilles.AJour());

  // Followed again: nothing taken yet.
  estampilles.Suivre({&c.Qo});
  EXPECT_FALSE(estampilles.AJour());
  EXPECT_TRUE(estampilles.AJour());
  a.Ecrire(4);
  EXPECT_TRUE(estampilles.AJour()) << "a table no longer followed";
  c.Ecrire(4);
  EXPECT_FALSE(estampilles.AJour());
}

}  // namespace
}  // namespace brevanor
