// The courses of one identifier that a compaction looks for: found in the order of the course
// table's ident index (not their numbers' order), only those of the identifier, through an
// attempt's changes, and with the table's position left where the caller had it.
#include <gtest/gtest.h>

#include <vector>

#include "core/services/Qo.h"
#include "model/OutilsRelations.h"
#include "model/timetable/weeks/CompactageCours.h"
#include "netbase/NetBase.h"
#include "netbase/Transactions.h"

namespace brevanor::test {
namespace {

class CoursDeMemeIdentifiant : public BaseRelationsEssai {
 protected:
  // A course of the identifier on the weeks, its ident set to the one given.
  std::uint32_t Partie(std::uint32_t identifiant, std::int32_t premiere, std::int32_t derniere, std::uint32_t ident) {
    TypeCours m = Modele(3, 2);
    m.IdentifiantCours = identifiant;
    m.DomaineCours = m.DomainePotentiel = Semaines(premiere, derniere);
    m.AlternanceAutomatique = 1;
    const std::uint32_t n = CreerCours(m);
    TypeCours c = Lire(n);
    c.Ident = ident;
    EXPECT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), n, &c));
    return n;
  }
};

TEST_F(CoursDeMemeIdentifiant, TrouvesDansLOrdreDesIdentsSansDeplacerLaTable) {
  // Numbers in creation order, idents in another: a, then d, b and c of identifier 40 by ident.
  const std::uint32_t a = Partie(40, 1, 10, 900);
  const std::uint32_t b = Partie(40, 11, 20, 960);
  const std::uint32_t autre = Partie(41, 21, 30, 940);
  const std::uint32_t c = Partie(40, 31, 40, 980);
  const std::uint32_t d = Partie(40, 41, 52, 920);
  void* q = TableCours()->Curseur();
  ASSERT_TRUE(TypeQo::AllerA(q, autre));

  std::vector<std::uint32_t> liste;
  EXPECT_FALSE(TCompactageCours::ChercherCoursIdentiques(base, a, liste));
  EXPECT_EQ(liste, (std::vector<std::uint32_t>{d, b, c}));
  EXPECT_EQ(TypeQo::ArticleCourant(q), autre) << "the table's position is the caller's";
  liste.clear();
  EXPECT_TRUE(TCompactageCours::ChercherCoursIdentiques(base, autre, liste)) << "alone of its identifier";

  // Inside an attempt: a course of the identifier added there is found, one taken out is not.
  TNetTransaction* essai = base->DebuterEssai(false);
  ASSERT_NE(essai, nullptr);
  TypeCours lu = Lire(b);
  lu.IdentifiantCours = 41;
  ASSERT_TRUE(TypeQo::Modifier(TableCours()->Curseur(), b, &lu));
  liste.clear();
  EXPECT_FALSE(TCompactageCours::ChercherCoursIdentiques(base, a, liste));
  EXPECT_EQ(liste, (std::vector<std::uint32_t>{d, c}));
  liste.clear();
  EXPECT_FALSE(TCompactageCours::ChercherCoursIdentiques(base, autre, liste));
  EXPECT_EQ(liste, (std::vector<std::uint32_t>{b}));
  essai->Annuler();
  liste.clear();
  EXPECT_FALSE(TCompactageCours::ChercherCoursIdentiques(base, a, liste));
  EXPECT_EQ(liste, (std::vector<std::uint32_t>{d, b, c}));
}

}  // namespace
}  // namespace brevanor::test
