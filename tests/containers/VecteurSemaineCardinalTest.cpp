// Unsigned week vectors and the per-place room occupation map.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "OutilsTableaux.h"
#include "containers/VecteurSemaineCardinal.h"

using namespace brevanor;
using tests::Semaines;

namespace {

std::string cardTexte(const TypeDomaineHebdomadaire& d) { return TMethodesDomaine::EnTexte(d, 55); }

std::vector<int> cardDetruits;

// A count vector that notes its destruction.
class TCardTemoin : public TVecteurSemaineInteger {
 public:
  explicit TCardTemoin(int n) : Numero(n) {}
  ~TCardTemoin() override { cardDetruits.push_back(Numero); }
  int Numero;
};

}  // namespace

TEST(VecteurSemaineCardinal, OperationsTouchOnlyTheWeeksOfTheSetAndWrap) {
  auto v = CreerPossede<TVecteurSemaineCardinal>();
  v->Affecter(Semaines({2, 3, 4}), 7);
  EXPECT_EQ(v->Valeur(1), 0u);
  EXPECT_EQ(v->Valeur(3), 7u);
  v->Affecter(Semaines({3}), 1);  // replaces, does not add
  EXPECT_EQ(v->Valeur(3), 1u);

  auto autre = CreerPossede<TVecteurSemaineCardinal>();
  autre->Affecter(TypeDomaineHebdomadaire::AnneeEntiere(), 5);
  v->Retrancher(*autre, Semaines({2, 3}));
  EXPECT_EQ(v->Valeur(2), 2u);
  EXPECT_EQ(v->Valeur(3), 0xFFFFFFFCu);  // 1 - 5 wraps
  EXPECT_EQ(v->Valeur(4), 7u);
  v->Ajouter(*autre, Semaines({3, 52}));
  EXPECT_EQ(v->Valeur(3), 1u);  // and back
  EXPECT_EQ(v->Valeur(52), 5u);
  v->Ajouter(*v, Semaines({52}));  // with itself
  EXPECT_EQ(v->Valeur(52), 10u);

  v->Minimum(Semaines({2, 4, 52}), 3);
  EXPECT_EQ(v->Valeur(2), 2u);
  EXPECT_EQ(v->Valeur(4), 3u);
  EXPECT_EQ(v->Valeur(52), 3u);
  v->Maximum(Semaines({1, 2}), 6);
  EXPECT_EQ(v->Valeur(1), 6u);
  EXPECT_EQ(v->Valeur(2), 6u);
  EXPECT_EQ(v->Valeur(3), 1u);

  EXPECT_EQ(cardTexte(v->SemainesEgalesA(6)), "[1..2]");
  EXPECT_EQ(cardTexte(v->SemainesSuperieuresA(2)), "[1..2,4,52]");
  EXPECT_EQ(cardTexte(v->SemainesSuperieuresA(0xFFFFFFFFu)), "[]");
  v->Vider();
  EXPECT_EQ(cardTexte(v->SemainesEgalesA(0)), "[1..52]");
}

TEST(VecteurSemaineCardinal, ValeurUniqueOverWeekSets) {
  auto v = CreerPossede<TVecteurSemaineCardinal>();
  v->Affecter(Semaines({10, 11, 12}), 4);
  v->Affecter(Semaines({13}), 9);
  struct Cas {
    TypeDomaineHebdomadaire semaines;
    bool unique;
    std::uint32_t valeur;
  };
  const Cas cas[] = {
      {{}, true, 0},                       // empty set
      {Semaines({10, 11, 12}), true, 4},   // common value
      {Semaines({11}), true, 4},
      {Semaines({1, 2}), true, 0},         // common value 0 is still a value
      {Semaines({12, 13}), false, 0},      // two differ
      {Semaines({0, 53}), false, 0},       // no week of the year in it
      {Semaines({0, 13, 55}), true, 9},    // weeks outside 1 to 52 do not count
  };
  for (const Cas& c : cas) {
    const auto [unique, valeur] = v->ValeurUnique(c.semaines);
    EXPECT_EQ(unique, c.unique) << cardTexte(c.semaines);
    if (c.unique) {
      EXPECT_EQ(valeur, c.valeur) << cardTexte(c.semaines);
    }
  }
}

TEST(VecteurSemaineCardinal, ListOwnsItsVectors) {
  auto l = CreerPossede<TVecteursSemaineCardinal>(3);
  ASSERT_EQ(l->Nombre(), 3);
  l->Vecteur(2).Affecter(Semaines({5}), 8);
  EXPECT_EQ(l->Vecteur(2).Valeur(5), 8u);
  EXPECT_EQ(l->Vecteur(0).Valeur(5), 0u);
  EXPECT_THROW(l->Vecteur(3), EErreurEtendue);
}

TEST(AssociationCardinalOccupation, CreatesOnceEnumeratesInOrderAndFreesWhatLeaves) {
  cardDetruits.clear();
  auto a = CreerPossede<TAssociationCardinalOccupation>();
  EXPECT_EQ(a->Valeur(7), nullptr);
  TVecteurSemaineInteger& v = a->ValeurOuCreer(7);
  v.AjouterEnSemaine(3, 2);
  EXPECT_EQ(&a->ValeurOuCreer(7), &v);  // twice: the same vector
  EXPECT_EQ(a->Valeur(7)->Valeur(3), 2);
  EXPECT_EQ(a->GetNombre(), 1);

  a->Affecter(0xFFFFFFF0u, new TCardTemoin(1));  // unsigned order: last
  a->Affecter(2, new TCardTemoin(2));
  std::vector<std::uint32_t> cles;
  std::uint32_t cle = 0;
  for (bool ok = a->PremiereCle(cle); ok; ok = a->CleSuivante(cle)) cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<std::uint32_t>{2, 7, 0xFFFFFFF0u}));

  a->Affecter(2, nullptr);  // removing a room frees its vector
  EXPECT_EQ(cardDetruits, std::vector<int>{2});
  EXPECT_FALSE(a->Contient(2));
  a->ValeurOuCreer(2);  // a fresh, empty one
  EXPECT_EQ(a->Valeur(2)->Valeur(1), 0);

  a->Vider();  // emptying frees every vector
  EXPECT_EQ(cardDetruits, (std::vector<int>{2, 1}));
  EXPECT_EQ(a->GetNombre(), 0);
  a->Affecter(4, new TCardTemoin(3));
  a.reset();  // and so does freeing the map
  EXPECT_EQ(cardDetruits, (std::vector<int>{2, 1, 3}));
}
