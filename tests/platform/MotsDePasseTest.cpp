/*
 * Checks that passwords are hashed and verified, that the hashing costs stay within bounds, and
 * that random draws stay below their limit. The costs are a setting shared by later hashes, so the
 * test that changes them saves and restores them.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/MotsDePasse.h"

using namespace platform;

TEST(MotsDePasse, AHashVerifiesItsPasswordOnlyAndCarriesItsOwnSalt) {
  const std::string h = HacherMotDePasse("Secret-42");
  ASSERT_TRUE(EstHachage(h)) << h;
  EXPECT_LE(h.size(), LongueurMaxHachage);
  EXPECT_TRUE(VerifierMotDePasse(h, "Secret-42"));
  // Case, a missing letter, an empty text and a trailing blank each make another password.
  for (const char* faux : {"secret-42", "Secret-4", "", "Secret-42 "}) EXPECT_FALSE(VerifierMotDePasse(h, faux)) << faux;
  EXPECT_NE(HacherMotDePasse("Secret-42"), h);  // salted
  EXPECT_FALSE(VerifierMotDePasse("Secret-42", "Secret-42"));  // a plain text is no hash
  EXPECT_FALSE(VerificationFactice("Secret-42"));
}

TEST(MotsDePasse, CostsAreHeldToTheLibrarysBoundsAndOldHashesStillVerify) {
  const TCoutsHachage avant = CoutsHachage();
  // Zero is below both bounds, so each cost is raised to its minimum.
  DefinirCoutsHachage({0, 0});
  EXPECT_EQ(CoutsHachage().Operations, CoutsHachageMinimaux().Operations);
  EXPECT_EQ(CoutsHachage().Memoire, CoutsHachageMinimaux().Memoire);
  const std::string h = HacherMotDePasse("a");
  DefinirCoutsHachage({CoutsHachageMinimaux().Operations + 1, CoutsHachageMinimaux().Memoire * 2});
  // The hash was made under the lower costs and must still verify after they rise.
  EXPECT_TRUE(VerifierMotDePasse(h, "a"));
  DefinirCoutsHachage(avant);
}

TEST(MotsDePasse, SecureDrawsStayInTheirRange) {
  EXPECT_EQ(TirageSecurise(0), 0u);
  EXPECT_EQ(TirageSecurise(1), 0u);
  std::set<std::uint32_t> vus;
  // With 7 values, 400 draws miss one with a negligible chance, so the count below is dependable.
  for (int i = 0; i < 400; ++i) {
    const std::uint32_t v = TirageSecurise(7);
    ASSERT_LT(v, 7u);
    vus.insert(v);
  }
  EXPECT_EQ(vus.size(), 7u);
}
