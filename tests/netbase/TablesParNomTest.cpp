#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "netbase/OutilsZoK.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {
using TablesParNom = BaseZoKEssai;
}  // namespace

// Every length a name's comparison reads in its own way (1 to 3 characters, 4 to 7, 8 to 16,
// 17 to 32, longer), and for each a name changed at one character, at every place: the names
// share their length and their first, middle and last characters, so that they meet in one place
// of the index; each is found to its own table, a name changed elsewhere to none, and a name
// given inside a longer text (no end mark after it) as well as alone.
TEST_F(TablesParNom, UnNomNeTrouveQueSaTableQuelleQueSoitSaLongueurEtLeCaractereQuiDiffere) {
  struct TDeclaree {
    std::string Nom;
    TCustomNetTable* Table;
  };
  std::vector<TDeclaree> declarees;
  std::vector<std::string> absents;
  for (const std::size_t longueur : {1u, 2u, 3u, 4u, 5u, 7u, 8u, 9u, 15u, 16u, 17u, 23u, 24u, 31u, 32u, 33u, 40u}) {
    std::string nom;
    for (std::size_t k = 0; k < longueur; ++k) nom += static_cast<char>('A' + k % 26);
    declarees.push_back({nom, nullptr});
    for (std::size_t p = 0; p < longueur; ++p) {
      const bool extremite = p == 0 || p == longueur / 2 || p == longueur - 1;
      std::string autre = nom;
      autre[p] = 'x';
      // Changed at one end or the middle: another place of the index; declared only every other
      // place inside, the rest left absent.
      if (extremite || p % 2 == 1)
        declarees.push_back({autre, nullptr});
      else
        absents.push_back(autre);
    }
  }
  for (auto& d : declarees) d.Table = base->DeclarerTable<TNetQoZoKEssai>(d.Nom);
  for (const auto& d : declarees) {
    EXPECT_EQ(base->TableParNom(d.Nom), d.Table) << d.Nom;
    const std::string texte = "<" + d.Nom + "#suite>";
    EXPECT_EQ(base->TableParNom(std::string_view(texte).substr(1, d.Nom.size())), d.Table) << d.Nom;
  }
  for (const std::string& nom : absents) EXPECT_EQ(base->TableParNom(nom), nullptr) << nom;
  EXPECT_EQ(base->TableParNom("ESSAI"), table);
}

// What a caller keeps beside a name's table is kept until the tables change: found again as
// kept while none changes, empty after a table added (of that name or another), removed, or
// the tables emptied; nil where no table bears the name.
TEST_F(TablesParNom, CeQuUnAppelantGardeDuneTableSeVideAChaqueChangementDesTables) {
  int marque = 0;
  const auto garder = [&](const std::string& nom) {
    TNetBase::TDeriveeTable* d = nullptr;
    TCustomNetTable* t = base->TableParNom(nom, d);
    EXPECT_EQ(t, base->TableParNom(nom));
    ASSERT_NE(d, nullptr);
    d->Valeur = &marque;
    d->Connue = true;
  };
  const auto gardee = [&](const std::string& nom) {
    TNetBase::TDeriveeTable* d = nullptr;
    TCustomNetTable* t = base->TableParNom(nom, d);
    EXPECT_EQ(t, base->TableParNom(nom)) << nom;
    EXPECT_EQ(d != nullptr, t != nullptr) << nom;
    return d != nullptr && d->Connue && d->Valeur == &marque;
  };
  garder("ESSAI");
  EXPECT_TRUE(gardee("ESSAI"));
  EXPECT_FALSE(gardee("ABSENTE"));
  auto* autre = base->DeclarerTable<TNetQoZoKEssai>("AUTRE");
  EXPECT_FALSE(gardee("ESSAI"));
  garder("ESSAI");
  garder("AUTRE");
  auto* double_ = base->DeclarerTable<TNetQoZoKEssai>("ESSAI");
  EXPECT_FALSE(gardee("ESSAI"));
  EXPECT_FALSE(gardee("AUTRE"));
  EXPECT_EQ(base->TableParNom("ESSAI"), table);
  garder("ESSAI");
  table->Free();
  table = nullptr;
  EXPECT_FALSE(gardee("ESSAI"));
  EXPECT_EQ(base->TableParNom("ESSAI"), double_);
  garder("ESSAI");
  autre->Free();
  EXPECT_FALSE(gardee("ESSAI"));
  garder("ESSAI");
  // The index made larger (its entries elsewhere) while a name was just found.
  std::vector<TCustomNetTable*> ajoutees;
  for (int k = 0; k < 40; ++k) ajoutees.push_back(base->DeclarerTable<TNetQoZoKEssai>("T" + std::to_string(k)));
  EXPECT_FALSE(gardee("ESSAI"));
  EXPECT_EQ(base->TableParNom("ESSAI"), double_);
  for (int k = 0; k < 40; ++k) EXPECT_EQ(base->TableParNom("T" + std::to_string(k)), ajoutees[k]);
  garder("ESSAI");
  base->ViderTables();
  EXPECT_FALSE(gardee("ESSAI"));
  base->DeclarerTable<TNetQoZoKEssai>("ESSAI");
  EXPECT_FALSE(gardee("ESSAI"));
}
