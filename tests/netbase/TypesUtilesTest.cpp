#include <gtest/gtest.h>

#include "netbase/TypesUtiles.h"

namespace brevanor {
namespace {

TEST(TypesUtiles, PGCD) {
  struct Cas {
    std::uint32_t a, b, attendu;
  };
  for (const Cas& c : {Cas{12, 18, 6}, Cas{7, 0, 7}, Cas{0, 7, 7}, Cas{0, 0, 0}, Cas{9, 1, 1}, Cas{48, 36, 12},
                       Cas{4294967295u, 65535, 65535}, Cas{1024, 4096, 1024}})
    EXPECT_EQ(PGCD(c.a, c.b), c.attendu) << c.a << " " << c.b;
}

TEST(TypesUtiles, Fractions) {
  TFraction r = AjouterFractions({1, 6}, {1, 4});
  EXPECT_EQ(r.Numerateur, 5);
  EXPECT_EQ(r.Denominateur, 12u);
  r = AjouterFractions({1, 2}, {1, 2});
  EXPECT_EQ(r.Numerateur, 2);
  EXPECT_EQ(r.Denominateur, 2u);
  // A fraction of denominator 0 counts as 0.
  r = AjouterFractions({3, 0}, {1, 3});
  EXPECT_EQ(r.Numerateur, 1);
  EXPECT_EQ(r.Denominateur, 3u);
  r = AjouterFractions({0, 0}, {0, 0});
  EXPECT_EQ(r.Denominateur, 0u);
  EXPECT_EQ(ValeurFraction({3, 0}), 0.0);
  EXPECT_DOUBLE_EQ(ValeurFraction({-1, 4}), -0.25);
}

TEST(TypesUtiles, OctetsEtEntiers) {
  const std::uint8_t octets[8] = {0x78, 0x56, 0x34, 0x12, 0xAA, 0xBB, 0xCC, 0xDD};
  EXPECT_EQ(EntierDOctets(octets, 2), 0x5678u);
  EXPECT_EQ(EntierDOctets(octets, 4), 0x12345678u);
  EXPECT_EQ(EntierDOctets(octets, 8), 0x12345678u);
  std::uint8_t sortie[8] = {};
  OctetsDEntier(0x12345678u, sortie, 8);
  EXPECT_EQ(sortie[0], 0x78);
  EXPECT_EQ(sortie[3], 0x12);
  EXPECT_EQ(sortie[4], 0);
  EXPECT_EQ(TableauDeCardinaux({3, 1, 2}), (std::vector<std::uint32_t>{3, 1, 2}));
}

}  // namespace
}  // namespace brevanor
