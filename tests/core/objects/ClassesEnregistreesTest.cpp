// The walk of the class-name registry.
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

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

// Two classes of one name: the registry holds the one registered last.
constexpr TClasse classeMemeNomA("TEssaiMemeNomEnregistre", nullptr, nullptr);
constexpr TClasse classeMemeNomB("TEssaiMemeNomEnregistre", nullptr, nullptr);

// A class registered again after its name was given another class, or after the registry was
// emptied, is written again: what a class found registered before no longer holds.
TEST(ClassesEnregistrees, UneClasseEstEnregistreeDeNouveauApresUnChangementDuRegistre) {
  const std::string_view nom = classeMemeNomA.Nom();
  EnregistrerClasse(classeMemeNomA);
  EnregistrerClasse(classeMemeNomA);
  EXPECT_EQ(TGestionnaireNomsDeClasse::Trouver(nom), &classeMemeNomA);
  EnregistrerClasse(classeMemeNomB);
  EXPECT_EQ(TGestionnaireNomsDeClasse::Trouver(nom), &classeMemeNomB);
  EnregistrerClasse(classeMemeNomA);
  EnregistrerClasse(classeMemeNomA);
  EXPECT_EQ(TGestionnaireNomsDeClasse::Trouver(nom), &classeMemeNomA);

  // Emptied, then every class registered again as before: the registry as it was.
  const auto avant = ClassesEnregistrees();
  TGestionnaireNomsDeClasse::Finaliser();
  EXPECT_EQ(TGestionnaireNomsDeClasse::Trouver(nom), nullptr);
  EnregistrerClasse(classeMemeNomA);
  EXPECT_EQ(TGestionnaireNomsDeClasse::Trouver(nom), &classeMemeNomA);
  for (const TClasse* c : avant) EnregistrerClasse(*c);
  EXPECT_EQ(ClassesEnregistrees(), avant);
  for (const TClasse* c : avant) EXPECT_EQ(TGestionnaireNomsDeClasse::Trouver(c->Nom()), c);
}

}  // namespace
}  // namespace brevanor
