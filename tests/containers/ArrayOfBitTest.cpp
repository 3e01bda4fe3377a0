/*
 * Tests a bit map packed into 32-bit words by placing bits on both sides of word boundaries and
 * checking scans, counts, resizes and shifts against worked positions. Carte builds a map from a
 * list of bits and Bits renders one as text, so that a shifted region can be compared as a string.
 * Bits count from 0, while the rank given to PositionBitUn counts from 1.
 */
#include <gtest/gtest.h>

#include "containers/ArrayOfBit.h"

using namespace brevanor;

namespace {

// A map of n bits with the given ones set.
TPossede<TArrayOfBit> Carte(std::int32_t n, std::initializer_list<std::int32_t> uns) {
  auto c = CreerPossede<TArrayOfBit>(n);
  for (std::int32_t b : uns) c->Positionner(b);
  return c;
}

std::string Bits(const TArrayOfBit& c) {
  std::string r;
  for (std::int32_t i = 0; i < c.Taille(); ++i) r += c.Bit(i) ? '1' : '0';
  return r;
}

}  // namespace

TEST(ArrayOfBit, ScansAcrossWords) {
  // Word 0 all ones, word 1 holds bits 33 and 40, word 2 empty.
  auto c = CreerPossede<TArrayOfBit>(70);
  for (int i = 0; i < 32; ++i) c->Positionner(i);
  c->Positionner(33);
  c->Positionner(40);
  EXPECT_EQ(c->NombreMots(), 3);
  EXPECT_EQ(c->PremierBitNul(), 32);
  EXPECT_EQ(c->DernierBitUn(), 40);
  EXPECT_EQ(c->PositionBitUn(0), -1);
  EXPECT_EQ(c->PositionBitUn(1), 0);
  EXPECT_EQ(c->PositionBitUn(32), 31);
  EXPECT_EQ(c->PositionBitUn(33), 33);
  EXPECT_EQ(c->PositionBitUn(34), 40);
  // 34 bits are set, so rank 35 has no answer and gives the size, 70; rank 0 gives -1 instead.
  EXPECT_EQ(c->PositionBitUn(35), 70);
  EXPECT_EQ(c->BitNulSuivant(1, 31), 32);
  // The search starts after bit 31: 32 is the first clear bit, 33 is set, so 34 is the second.
  EXPECT_EQ(c->BitNulSuivant(2, 31), 34);
  EXPECT_EQ(c->BitNulSuivant(1, -1), 32);
  EXPECT_EQ(c->BitNulSuivant(1, 69), -1);
  EXPECT_EQ(c->BitNulSuivant(0, 3), -1);
  EXPECT_EQ(c->BitNulSuivant(30, 40), -1);  // only 29 clear bits after 40
  EXPECT_EQ(c->BitNulSuivant(29, 40), 69);
  EXPECT_EQ(c->CompterBitsUn(), 34);
  // Both ends count: bits 5 to 31 make 27, and bit 33 makes 28.
  EXPECT_EQ(c->CompterBitsUn(5, 33), 28);
  EXPECT_EQ(c->CompterBitsUn(34, TArrayOfBit::MinBorne), 1);
  EXPECT_EQ(c->CompterBitsUn(41, 40), 0);
}

TEST(ArrayOfBit, FullMapAndEmptyMap) {
  auto plein = CreerPossede<TArrayOfBit>(40);
  for (int i = 0; i < 40; ++i) plein->Positionner(i);
  EXPECT_EQ(plein->PremierBitNul(), 40);
  EXPECT_EQ(plein->PositionBitUn(40), 39);
  auto vide = CreerPossede<TArrayOfBit>(0);
  EXPECT_EQ(vide->PremierBitNul(), 0);
  EXPECT_EQ(vide->DernierBitUn(), -1);
  EXPECT_EQ(vide->CompterBitsUn(), 0);
}

TEST(ArrayOfBit, ShrinkingClearsTheDroppedBits) {
  auto c = Carte(40, {3, 20, 35});
  c->SetTaille(10);
  EXPECT_EQ(c->NombreMots(), 1);
  // Bit 20 lay in the word that was kept, so growing back shows whether the shrink also cleared
  // that word above bit 9.
  c->SetTaille(40);
  EXPECT_EQ(c->CompterBitsUn(), 1);
  EXPECT_TRUE(c->Bit(3));
}

TEST(ArrayOfBit, ShiftsCarryAcrossWordBoundaries) {
  auto c = Carte(66, {0, 31, 32, 64});
  c->DecalerVersBas(0);  // bit 0 dropped, the others move down
  EXPECT_EQ(c->CompterBitsUn(), 3);
  EXPECT_TRUE(c->Bit(30) && c->Bit(31) && c->Bit(63));
  c->DecalerVersHaut(31);  // bit 31 clears, 31 -> 32, 63 -> 64
  // The eight characters are bits 28 to 35, with ones at 30 and 32.
  EXPECT_EQ(Bits(*c).substr(28, 8), "00101000");
  EXPECT_TRUE(c->Bit(30) && c->Bit(32) && c->Bit(64));
  EXPECT_EQ(c->CompterBitsUn(), 3);
  // A bit pushed past the size is dropped: nothing may stand beyond it.
  auto d = Carte(10, {9});
  d->DecalerVersHaut(0);
  EXPECT_EQ(d->CompterBitsUn(), 0);
  d->SetTaille(32);
  EXPECT_EQ(d->CompterBitsUn(), 0);
}
