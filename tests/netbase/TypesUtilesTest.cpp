/*
 * Checks the small value helpers one by one: greatest common divisor, fractions, bytes to
 * integers, a sorted set of texts, and lists of texts and objects. The tests share no fixture or
 * state, so they can run in any order. Within the container tests the order counts, since each
 * step works on what the previous one left. Negative indexes, absent values and copies that later
 * diverge are checked along with the plain cases.
 */
#include <gtest/gtest.h>

#include "netbase/TypesUtiles.h"

namespace brevanor {
namespace {

// A zero operand gives the other one, and two zeros give 0. 4294967295 is 65535 * 65537, so that
// case needs the full unsigned range.
TEST(TypesUtiles, PGCD) {
  struct Cas {
    std::uint32_t a, b, attendu;
  };
  for (const Cas& c : {Cas{12, 18, 6}, Cas{7, 0, 7}, Cas{0, 7, 7}, Cas{0, 0, 0}, Cas{9, 1, 1}, Cas{48, 36, 12},
                       Cas{4294967295u, 65535, 65535}, Cas{1024, 4096, 1024}})
    EXPECT_EQ(PGCD(c.a, c.b), c.attendu) << c.a << " " << c.b;
}

TEST(TypesUtiles, Fractions) {
  // Over the common denominator 12: 2/12 + 3/12 = 5/12, where multiplying the denominators would
  // give 10/24.
  TFraction r = AjouterFractions({1, 6}, {1, 4});
  EXPECT_EQ(r.Numerateur, 5);
  EXPECT_EQ(r.Denominateur, 12u);
  // The sum isn't reduced: equal denominators stay, giving 2/2 and not 1/1.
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
  // The result keeps the four low bytes; 0xAA and those after it don't count.
  EXPECT_EQ(EntierDOctets(octets, 8), 0x12345678u);
  std::uint8_t sortie[8] = {};
  OctetsDEntier(0x12345678u, sortie, 8);
  EXPECT_EQ(sortie[0], 0x78);
  EXPECT_EQ(sortie[3], 0x12);
  EXPECT_EQ(sortie[4], 0);
  EXPECT_EQ(TableauDeCardinaux({3, 1, 2}), (std::vector<std::uint32_t>{3, 1, 2}));
}

TEST(TypesUtiles, EnsembleDeTextesEnOrdreDesOctets) {
  TEnsembleString e{"b", "a", "B", "\xC3\xA9"};
  EXPECT_FALSE(e.Ajouter("a"));  // present: nothing changes
  EXPECT_EQ(e.VersTableauDynamique(), (std::vector<std::string>{"B", "a", "b", "\xC3\xA9"}));
  std::int32_t position = -1;
  EXPECT_FALSE(e.Rechercher("aa", position));
  // "aa" falls between "a" at 1 and "b" at 2. A found "b" gives 2 as well, so only the returned
  // boolean tells the two apart.
  EXPECT_EQ(position, 2);  // the insertion place
  EXPECT_TRUE(e.Rechercher("b", position));
  EXPECT_EQ(position, 2);
  EXPECT_EQ(e.Element(-1), "\xC3\xA9");
  EXPECT_THROW((void)e.Element(4), EErreurEtendue);

  TEnsembleString copie = e;  // shares until one side writes
  copie.SupprimerPlage(1, 2);
  EXPECT_EQ(copie.VersTableauDynamique(), (std::vector<std::string>{"B", "\xC3\xA9"}));
  EXPECT_EQ(e.Nombre(), 4);
  copie.SupprimerPlage(1, 50);  // cut to the set
  EXPECT_EQ(copie.VersTableauDynamique(), (std::vector<std::string>{"B"}));
  // Removes nothing, so the second argument is a length and not a last index.
  copie.SupprimerPlage(0, 0);
  EXPECT_EQ(copie.Nombre(), 1);
}

TEST(TypesUtiles, ListeDeTextes) {
  TListeString l{"c", "a", "b"};
  EXPECT_EQ(l.Element(-1), "b");
  EXPECT_THROW((void)l.Element(3), EErreurEtendue);
  // Three elements accept indexes -3 to 2.
  EXPECT_THROW((void)l.Element(-4), EErreurEtendue);
  l.Ajouter("a");
  EXPECT_EQ(l.Rechercher("a"), 1);
  EXPECT_EQ(l.Rechercher("a", 2), 3);
  // Absent among four elements: -4 - 1 = -5, just below the lowest valid negative index.
  EXPECT_EQ(l.Rechercher("z"), -5);
  EXPECT_EQ(l.Supprimer("a"), 1);  // the first occurrence
  EXPECT_LT(l.Supprimer("z"), 0);
  EXPECT_EQ(l.Extraire(0), "c");
  EXPECT_EQ(l.VersTableauDynamique(), (std::vector<std::string>{"b", "a"}));

  TListeString partagee = l;  // sharing: a later change of one side leaves the other as it was
  partagee.Ajouter("Z");
  EXPECT_EQ(l.Nombre(), 2);
  TListeString copiee;
  copiee.Copier(partagee);
  copiee.AjouterListe(l);
  copiee.Trier();  // byte order
  EXPECT_EQ(copiee.VersTableauDynamique(), (std::vector<std::string>{"Z", "a", "a", "b", "b"}));
  // Swapped operands make the order descending.
  copiee.Trier([](const std::string& x, const std::string& y) { return y.compare(x); });
  EXPECT_EQ(copiee.Element(0), "b");
  EXPECT_TRUE(copiee.Contient("Z"));
  copiee.AffecterValeurs({"x"});
  EXPECT_EQ(copiee.VersTableauDynamique(), (std::vector<std::string>{"x"}));
  copiee.Vider();
  EXPECT_EQ(copiee.Nombre(), 0);
}

TEST(TypesUtiles, ListeDObjets) {
  // Declared before the list, so both owners outlive the pointers it holds.
  TPossede<TObject> a(Creer<TObject>()), b(Creer<TObject>());
  TListeObject l;
  l.Ajouter(a.get());
  l.AjouterValeurs({b.get(), a.get()});
  EXPECT_EQ(l.VersTableauDynamique(), (std::vector<TObject*>{a.get(), b.get(), a.get()}));
  EXPECT_EQ(l.Capacite(), 20);
  l.Vider();
  EXPECT_EQ(l.Nombre(), 0);
}

}  // namespace
}  // namespace brevanor
