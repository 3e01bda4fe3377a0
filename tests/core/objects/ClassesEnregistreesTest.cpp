// The walk of the class-name registry.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/objects/ClassesEnregistrees.h"
#include "core/objects/Serialisation.h"

namespace brevanor {
namespace {

TEST(ClassesEnregistrees, ChaqueClasseUneFoisDansLOrdreDesNoms) {
  EnregistrerClasse(TBinaryFormatter::ClasseStatique());
  EnregistrerClasse(TBinaryFormatter::ClasseStatique());  // a second registration adds nothing
  const auto classes = ClassesEnregistrees();
  EXPECT_EQ(std::count(classes.begin(), classes.end(), &TBinaryFormatter::ClasseStatique()), 1);
  EXPECT_TRUE(std::is_sorted(classes.begin(), classes.end(),
                             [](const TClasse* a, const TClasse* b) { return a->Nom() < b->Nom(); }));
  for (const TClasse* c : classes) EXPECT_EQ(TGestionnaireNomsDeClasse::Trouver(c->Nom()), c);
}

}  // namespace
}  // namespace brevanor
