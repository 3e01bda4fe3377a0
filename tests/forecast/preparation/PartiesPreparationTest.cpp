// The automatic partitions and the named class parts of the service preparation, through the
// orders on a product base: the part patterns and their numbering, a refused full-width name
// cut to make room for its number, the automatic half partition made once with its two halves, and a
// naming failure that leaves nothing behind.
#include "forecast/preparation/PartiesPreparation.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "engine/constraints/complex/NommageRessources.h"
#include "forecast/windows/models/EssaiStructures.h"
#include "model/OutilsFusion.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"

namespace brevanor::test {
namespace {

class PartiesPreparation : public EssaiStructures {
 protected:
  std::uint32_t Partition(std::uint32_t classe, const std::string& nom) {
    std::uint32_t p = 0;
    (void)CreerPartitionNomUnique(Base, nom, classe, 0, p);
    EXPECT_NE(p, 0u);
    return p;
  }
  std::string Partie(std::uint32_t partition, const std::string& motif) {
    std::uint32_t p = 0;
    (void)CreerPartieNommee(Base, motif, partition, p);
    return TAccesPartiesDeClasse::GetNomFormate(Base, p, 0);
  }
};

// Each pattern twice in a partition of its own: the names given.
TEST_F(PartiesPreparation, PartPatternsAreNumberedAsTheyAsk) {
  const std::uint32_t classe = Classe("6A");
  const std::string seize = "ABCDEFGHIJKLMNOP";
  const struct {
    std::string Motif;
    std::vector<std::string> Noms;
  } cas[] = {
      {"LV#", {"LV1", "LV2"}},
      {"LV&", {"LVA", "LVB"}},
      {"LV", {"LV", "LV_1", "LV_2"}},
      // A refused full-width name loses its last character and the separator to its number.
      {seize, {seize, "ABCDEFGHIJKLMNO1", "ABCDEFGHIJKLMNO2"}},
      {"ABCDEFGHIJKLMN", {"ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN_1"}},
      {"", {"_1", "_2"}},
  };
  int n = 0;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Motif);
    const std::uint32_t partition = Partition(classe, "P" + std::to_string(++n));
    for (const std::string& attendu : c.Noms) EXPECT_EQ(Partie(partition, c.Motif), attendu);
  }
}

// The half partition is made once, named after the base's settings, with its first and second
// halves marked; a partition of another kind already bearing that name makes the new one take
// a number.
TEST_F(PartiesPreparation, TheHalfPartitionIsMadeOnceWithItsTwoHalves) {
  const std::uint32_t a = Classe("6A"), b = Classe("6B");
  const std::string nom = NomGenrePartitionAutomatique(Base, 2);
  ASSERT_FALSE(nom.empty());
  ASSERT_FALSE(NomPartieAutomatique(Base, 2, true).empty());
  const std::uint32_t p = PartitionAutomatique(Base, a, 2);
  ASSERT_NE(p, 0u);
  EXPECT_EQ(TPartition::GetNom(Base, p), nom);
  EXPECT_EQ(TPartition::GetGenerationAutomatique(Base, p), 2);
  EXPECT_EQ(PartitionAutomatique(Base, a, 2), p);
  EXPECT_EQ(TPartition::PartitionsDeClasse(Base, a).size(), 1u);
  const std::uint32_t premiere = PartieDeDedoublement(Base, a, true), seconde = PartieDeDedoublement(Base, a, false);
  ASSERT_NE(premiere, 0u);
  ASSERT_NE(seconde, 0u);
  EXPECT_NE(premiere, seconde);
  EXPECT_EQ(TAccesPartiesDeClasse::GetPartition(Base, premiere), p);
  EXPECT_EQ(TAccesPartiesDeClasse::GetValeurGeneration(Base, seconde), 2u);
  EXPECT_EQ(PartitionAutomatique(Base, a, 7), 0u);

  (void)Partition(b, nom);
  const std::uint32_t q = PartitionAutomatique(Base, b, 2);
  ASSERT_NE(q, 0u);
  EXPECT_NE(TPartition::GetNom(Base, q), TPartition::GetNom(Base, p));
  EXPECT_NE(TPartition::GetNom(Base, q).find("_1"), std::string::npos) << TPartition::GetNom(Base, q);
}

// A partition bearing an automatic kind's name, whatever its case, takes the first numbered name
// its class leaves free; another name is kept.
TEST_F(PartiesPreparation, AReservedPartitionNameGivesWayToTheFirstFreeNumber) {
  const std::uint32_t classe = Classe("6A");
  const std::string nom = NomGenrePartitionAutomatique(Base, 2);
  ASSERT_FALSE(nom.empty());
  std::string majuscules = nom;
  for (char& c : majuscules) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // The numbered names within the 12 characters, the "_" cut first.
  const auto numerote = [&](std::uint32_t n) { return SuffixeNomUnique(majuscules + "_", n, false, 12, false); };
  const std::uint32_t reservee = Partition(classe, majuscules);
  ASSERT_EQ(TPartition::GetNom(Base, Partition(classe, numerote(1))), numerote(1));
  const std::uint32_t libre = Partition(classe, "Langues");
  EXPECT_EQ(RenommerPartitionReservee(Base, libre), 0);
  EXPECT_EQ(TPartition::GetNom(Base, libre), "Langues");
  EXPECT_EQ(RenommerPartitionReservee(Base, reservee), 2);
  EXPECT_EQ(TPartition::GetNom(Base, reservee), numerote(2));
  // Its new name is no longer reserved: the automatic half partition can now be made.
  EXPECT_EQ(RenommerPartitionReservee(Base, reservee), 0);
}

// A partition of a class that does not exist: the naming gives up at once and nothing is kept.
TEST_F(PartiesPreparation, ANamingFailureLeavesNoPartition) {
  const std::vector<std::uint8_t> avant = InstantaneGenres(Base);
  EXPECT_THROW((void)PartitionAutomatique(Base, 99999, 2), ENommageRessource);
  EXPECT_EQ(InstantaneGenres(Base), avant);
}

}  // namespace
}  // namespace brevanor::test
