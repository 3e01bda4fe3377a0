/*
 * Checks a fixed-size bit set: which members it accepts, how they map to bytes and to an integer,
 * and how it prints them as runs. The same text form is checked for plain integer flags whose
 * members are given names.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/objects/EnsembleBits.h"

using namespace brevanor;

TEST(EnsembleBits, MembersOutsideTheSetAreNeverHeld) {
  TEnsembleBits<12> e;
  // Twelve members need two bytes, so 12 and 15 would fit in the storage; they are refused because
  // they lie past the declared size.
  for (std::int32_t k : {-1, 12, 15, 1 << 30}) {
    e.Inclure(k);
    EXPECT_FALSE(e.Contient(k)) << k;
  }
  EXPECT_TRUE(e.EstVide());
  e.Inclure(11);
  e.Inclure(0);
  // Member 11 is bit 3 of byte 1, hence 0x08.
  EXPECT_EQ(e.Octets[1], 0x08);
  EXPECT_EQ(e.VersEntier(), 0x801u);
  EXPECT_EQ(TEnsembleBits<12>::DepuisEntier(0x801), e);
  // Bits past the set's bytes are dropped; bits within its last byte are kept as data.
  EXPECT_EQ(TEnsembleBits<12>::DepuisEntier(0x1F801).VersEntier(), 0xF801u);
}

TEST(EnsembleBits, OneTextFormOfRuns) {
  struct Cas {
    std::uint64_t bits;
    std::int32_t premier, dernier;
    const char* texte;
  } cas[] = {
      {0, 0, 63, "[]"},
      {0b10001110, 0, 63, "[1..3,7]"},
      {0b110, 0, 63, "[1..2]"},
      {0b101, 0, 63, "[0,2]"},
      {0b11111, 1, 3, "[1..3]"},  // only the members asked for
      {1ull << 63, 0, 63, "[63]"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TEnsembleBits<64>::DepuisEntier(c.bits).EnTexte(c.premier, c.dernier), c.texte) << c.bits;
  const auto nom = [](std::int32_t k) { return std::string(1, static_cast<char>('a' + k)); };
  EXPECT_EQ(DrapeauxEnTexte(0b1101, 0, 3, nom), "[a,c..d]");
  EXPECT_EQ(DrapeauxEnTexte(0xFF, 0, 3, nom), "[a..d]");
}
