/*
 * Checks the table of old and new record numbers kept during a merge, separately for each table
 * identity, from CreerCorrespondancesFusion, which starts it empty, to
 * LibererCorrespondancesFusion.
 */
#include <gtest/gtest.h>

#include "netbase/Fusion.h"

using namespace brevanor;

TEST(CorrespondancesFusion, LaPremiereCorrespondanceResteEtChaqueTableASesNumeros) {
  TCorrespondancesFusion c;
  const int a = 0, b = 0;
  std::uint32_t n = 5;
  EXPECT_FALSE(c.AjouterCorrespondanceFusion(&a, 5, 12));  // outside a merge
  EXPECT_FALSE(c.TraduireNumeroFusion(n, &a));
  c.CreerCorrespondancesFusion();
  EXPECT_TRUE(c.AjouterCorrespondanceFusion(&a, 5, 12));
  // The first pair stays: 5 still translates to 12 below.
  EXPECT_FALSE(c.AjouterCorrespondanceFusion(&a, 5, 13));
  EXPECT_TRUE(c.AjouterCorrespondanceFusion(&b, 5, 20));
  EXPECT_TRUE(c.TraduireNumeroFusion(n, &a));
  EXPECT_EQ(n, 12u);
  n = 5;
  EXPECT_TRUE(c.TraduireNumeroFusion(n, &b));
  EXPECT_EQ(n, 20u);
  // An unknown number is refused and left unchanged.
  n = 6;
  EXPECT_FALSE(c.TraduireNumeroFusion(n, &a));
  EXPECT_EQ(n, 6u);
  // Tables whose identities differ only above 32 bits stay apart.
  const void* haute = reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(&a) + (std::uintptr_t{1} << 32));
  n = 5;
  EXPECT_FALSE(c.TraduireNumeroFusion(n, haute));
  // Creating again forgets the earlier pairs.
  c.CreerCorrespondancesFusion();
  n = 5;
  EXPECT_FALSE(c.TraduireNumeroFusion(n, &a));
  c.LibererCorrespondancesFusion();
  EXPECT_FALSE(c.EstCreee());
}
