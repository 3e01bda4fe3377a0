/*
 * Exercises the naming rules that turn a requested name into a free one, first as pure text and
 * then against a test base. The suffix function is checked through a table of cases. The retry
 * loop is driven by a callback that records each name tried and answers whether it was created,
 * taken or refused. The fixture at the end creates partitions, parts and groups in a real class,
 * where names already stored cause the collisions.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/constraints/complex/NommageRessources.h"
#include "model/OutilsRelations.h"
#include "model/courses/Classes.h"
#include "model/reference/classparts/Groupes.h"
#include "model/reference/classparts/PartiesDeClasse.h"
#include "model/reference/classparts/Partitions.h"

using namespace brevanor;

namespace {

struct CasSuffixe {
  const char* Base;
  std::uint32_t Numero;
  // When true the number becomes one character of code 64 + Numero, so 1 gives A and 26 gives Z;
  // when false it is written in decimal.
  bool Lettres;
  // Limit for the whole result, suffix included, counted in characters. With 16, "_12" takes three
  // and leaves thirteen for the base.
  std::size_t Longueur;
  // Puts an underscore before a decimal number; it counts towards the length.
  bool Souligne;
  const char* Attendu;
};

TEST(NommageRessources, SuffixeGardeLeNumeroEntierEtCoupeLaBase) {
  const CasSuffixe cas[] = {
      {"TD", 1, false, 16, true, "TD_1"},
      {"TD", 2, false, 16, false, "TD2"},
      {"ABCDEFGHIJKLMNOP", 12, false, 16, true, "ABCDEFGHIJKLM_12"},
      {"ABCDEFGHIJKLMNOP", 1000, false, 16, false, "ABCDEFGHIJKL1000"},
      {"Partitionnée", 7, false, 12, true, "Partitionn_7"},  // characters, not bytes
      {"Gr", 1, true, 16, false, "GrA"},
      {"Gr", 26, true, 16, false, "GrZ"},
      // Past Z the next codes of the code page, written in UTF-8; a code that is no printable
      // character (DEL, the undefined 0x81, 0x8D, 0x8F, 0x90 and 0x9D, the control codes
      // reached past 255) gives way to the next printable one.
      {"Gr", 27, true, 16, false, "Gr["},
      {"Gr", 62, true, 16, false, "Gr~"},
      {"Gr", 63, true, 16, false, "Gr€"},   // 127
      {"Gr", 64, true, 16, false, "Gr€"},   // 128
      {"Gr", 65, true, 16, false, "Gr‚"},   // 0x81
      {"Gr", 77, true, 16, false, "GrŽ"},   // 0x8D
      {"Gr", 79, true, 16, false, "Gr‘"},   // 0x8F then 0x90
      {"Gr", 93, true, 16, false, "Grž"},   // 0x9D
      {"Gr", 96, true, 16, false, "Gr\u00A0"},
      {"Gr", 191, true, 16, false, "Grÿ"},  // 255
      {"Gr", 192, true, 16, false, "Gr "},  // 0, control codes up to 31
      {"Gr", 223, true, 16, false, "Gr "},
      {"Gr", 256, true, 16, false, "Gr@"},
      {"Gr", 257, true, 16, false, "GrA"},
      {"ABCDEFGHIJKLMNOP", 64, true, 16, false, "ABCDEFGHIJKLMNO€"},  // one character, three bytes
      {"", 3, false, 16, true, "_3"},
      {"XYZ", 123, false, 4, true, "_123"},
  };
  for (const CasSuffixe& c : cas)
    EXPECT_EQ(SuffixeNomUnique(c.Base, c.Numero, c.Lettres, c.Longueur, c.Souligne), c.Attendu) << c.Base << c.Numero;
  // "_123" needs four characters. With a limit of 4 the base vanishes entirely, and with 3 the
  // call must throw rather than shorten the number, since a cut number could repeat an earlier
  // name.
  try {
    (void)SuffixeNomUnique("XYZ", 123, false, 3, true);
    ADD_FAILURE() << "no room for the number";
  } catch (const ENommageRessource& e) {
    EXPECT_EQ(std::string(e.what()), "Pas assez de place pour désambiguïser un nom");
  }
}

// The names tried, in order, by a creation that refuses the names taken.
std::vector<std::string> nommageEssais(const std::string& nom, TMarquesNom marques, const std::set<std::string>& pris,
                                       std::uint32_t& numero) {
  std::vector<std::string> essais;
  // The callback's answer steers the loop: NomPris moves on to the next number, Cree stops it. The
  // result is the number in the accepted name, or 0 when the bare name was accepted.
  numero = CreerSousNomUnique(FormeDuNom(nom, marques), 16, [&](const std::string& n) {
    essais.push_back(n);
    return pris.contains(n) ? TEssaiNom::NomPris : TEssaiNom::Cree;
  }, TexteNommageGroupes());
  return essais;
}

TEST(NommageRessources, SeriesDeNomsSelonLaMarque) {
  // Each call overwrites n, so it has to be checked before the next one.
  std::uint32_t n = 0;
  // With a mark the series starts at 1 and the bare name is never tried; without one, the bare
  // name comes first and then _1, _2.
  EXPECT_EQ(nommageEssais("TD#", TMarquesNom::Diese, {"TD1", "TD2"}, n), (std::vector<std::string>{"TD1", "TD2", "TD3"}));
  EXPECT_EQ(n, 3u);
  EXPECT_EQ(nommageEssais("TD", TMarquesNom::Diese, {"TD", "TD_1"}, n), (std::vector<std::string>{"TD", "TD_1", "TD_2"}));
  EXPECT_EQ(n, 2u);
  EXPECT_EQ(nommageEssais("TD", TMarquesNom::Diese, {}, n), (std::vector<std::string>{"TD"}));
  EXPECT_EQ(n, 0u);
  EXPECT_EQ(nommageEssais("Gr&", TMarquesNom::DieseEtEsperluette, {"GrA"}, n), (std::vector<std::string>{"GrA", "GrB"}));
  // An empty name is not tried as such: the series starts directly at _1.
  EXPECT_EQ(nommageEssais("", TMarquesNom::DieseEtEsperluette, {"_1"}, n), (std::vector<std::string>{"_1", "_2"}));
  // A partition reads no mark: "#" is part of its name.
  EXPECT_EQ(nommageEssais("TD#", TMarquesNom::Aucune, {"TD#"}, n), (std::vector<std::string>{"TD#", "TD#_1"}));
  EXPECT_EQ(nommageEssais("Gr&", TMarquesNom::Diese, {}, n), (std::vector<std::string>{"Gr&"}));
}

TEST(NommageRessources, LeMillemeRefusAbandonne) {
  std::vector<std::string> essais;
  try {
    (void)CreerSousNomUnique(FormeDuNom("TD", TMarquesNom::Diese), 16, [&](const std::string& n) {
      essais.push_back(n);
      return TEssaiNom::NomPris;
    }, TexteNommageGroupes());
    ADD_FAILURE() << "no name was free";
  } catch (const ENommageRessource& e) {
    EXPECT_EQ(std::string(e.what()), "Impossibilite répétée de créer des groupes");
  }
  // The bare name plus the numbers 1 to 1000 make 1001 attempts.
  ASSERT_EQ(essais.size(), 1001u);
  EXPECT_EQ(essais.back(), "TD_1000");
  // A refusal that is not a name taken ends the series at once.
  essais.clear();
  EXPECT_THROW((void)CreerSousNomUnique(FormeDuNom("TD#", TMarquesNom::Diese), 16, [&](const std::string& n) {
    essais.push_back(n);
    return TEssaiNom::Refuse;
  }, TexteNommageParties()), ENommageRessource);
  EXPECT_EQ(essais, std::vector<std::string>{"TD1"});
}

class NommageBase : public test::BaseRelationsEssai {
 protected:
  // Adds a class record directly to the table, initialised before its name is written, and returns
  // its number; the test treats 0 as a failure.
  std::uint32_t Classe(const std::string& nom) {
    TypeClasse c;
    TAccesClasses::InitialiserArticle(base, c);
    EcrireTexteCourt(&c.Nom, LongueurNomClasse, nom);
    return Ajouter(GenreTableClasse, &c);
  }
};

TEST_F(NommageBase, PartitionsPartiesEtGroupesCreesSousDesNomsLibres) {
  const std::uint32_t classe = Classe("3A");
  ASSERT_NE(classe, 0u);
  std::uint32_t p1 = 0, p2 = 0;
  EXPECT_EQ(CreerPartitionNomUnique(base, "Dédoublement", classe, 2, p1), 0u);
  // The name already fills the twelve characters a partition allows, so two are cut to make room
  // for "_1".
  EXPECT_EQ(CreerPartitionNomUnique(base, "Dédoublement", classe, 2, p2), 1u);
  ASSERT_NE(p1, 0u);
  ASSERT_NE(p2, 0u);
  EXPECT_EQ(TPartition::GetNom(base, p1), "Dédoublement");
  EXPECT_EQ(TPartition::GetNom(base, p2), "Dédoubleme_1");
  EXPECT_EQ(TPartition::GetGenerationAutomatique(base, p2), 2);

  std::uint32_t a = 0, b = 0;
  EXPECT_EQ(CreerPartieNomUnique(base, "TD#", p1, a), 1u);
  EXPECT_EQ(CreerPartieNomUnique(base, "TD#", p1, b), 2u);
  EXPECT_EQ(TAccesPartiesDeClasse::GetNomFormate(base, b, 0), "TD2");
  EXPECT_EQ(TAccesPartiesDeClasse::GetPartition(base, b), p1);
  EXPECT_TRUE(ModifierGenerationPartie(base, b, 2, 2));
  EXPECT_EQ(TAccesPartiesDeClasse::GetGenerationAutomatique(base, b), 2);
  EXPECT_EQ(TAccesPartiesDeClasse::GetValeurGeneration(base, b), 2u);

  std::uint32_t g1 = 0, g2 = 0;
  EXPECT_EQ(CreerGroupeNomUnique(base, "TD", g1), 0u);
  // Group names collide regardless of case, yet the new name keeps the spelling requested.
  EXPECT_EQ(CreerGroupeNomUnique(base, "td", g2), 1u);
  EXPECT_EQ(TAccesGroupes::GetNom(base, g2), "td_1");
  // A partition in a class that does not exist is refused at once, not tried 1000 times.
  std::uint32_t p3 = 0;
  EXPECT_THROW((void)CreerPartitionNomUnique(base, "X", 999, 5, p3), ENommageRessource);
}

}  // namespace
