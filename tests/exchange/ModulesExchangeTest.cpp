#include <gtest/gtest.h>

#include <span>
#include <string>

#include "core/objects/Modules.h"
#include "exchange/ModulesExchange.h"

using namespace brevanor;

// The exchange layer's modules start once and stop in the reverse, announcing themselves.
TEST(ModulesExchange, TheListHoldsDBase) {
  const std::span<const TModule> liste = ModulesExchange();
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(std::string(liste[0].nom), "DBase");
  EXPECT_TRUE(liste[0].annonce);
  const std::size_t avant = TModules::Atteints();
  const std::span<const TModule> couches[] = {liste};
  TModules::Demarrer(couches);
  EXPECT_EQ(TModules::Compteur(liste[0]), -1);
  TModules::ArreterJusqua(avant);
  EXPECT_EQ(TModules::Compteur(liste[0]), 0);
}
