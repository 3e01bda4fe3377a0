/*
 * Exercises the lists, the sorted sets and the owning object list through their public calls.
 * Lists keep the order they were given until a sort, while sets stay ascending and without
 * duplicates after every change. Most checks read the whole contents back through ContenuListe, so
 * a wrong order fails as well as a wrong value. Several tests take a copy or an iterator first and
 * change the source afterwards, which shows that the earlier contents are kept.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "containers/EnsembleCardinal.h"
#include "containers/GenreRessourceEtNumero.h"
#include "containers/ListeCardinal.h"
#include "containers/ListeDomaine.h"
#include "containers/ListeInteger.h"
#include "containers/WinInterfacesTraitement.h"

using namespace brevanor;

namespace {

// Serves lists and sets alike, needing only TElement and VersTableauDynamique, and returns a
// vector so that one comparison covers count, order and values.
template <class L>
std::vector<typename L::TElement> ContenuListe(const L& l) {
  return l.VersTableauDynamique();
}

}  // namespace

TEST(Liste, IndexesCountFromEitherEndAndAreChecked) {
  TListeCardinal l{4, 5, 6};
  // With three elements a negative index i stands for 3 + i: -1 reads index 2, while -4 gives -1
  // and is refused just as 3 is.
  EXPECT_EQ(l.Element(-1), 6u);
  EXPECT_EQ(l.Element(0), 4u);
  EXPECT_THROW(l.Element(3), EErreurEtendue);
  EXPECT_THROW(l.Element(-4), EErreurEtendue);
  try {
    l.Element(3);
  } catch (const EErreurEtendue& e) {
    EXPECT_STREQ(e.what(), "Erreur de vérification d'étendue");
  }
  l.Inserer(-1, 9);  // before the last
  l.Inserer(l.Nombre(), 10);
  EXPECT_EQ(ContenuListe(l), (std::vector<std::uint32_t>{4, 5, 9, 6, 10}));
  EXPECT_EQ(l.Extraire(-1), 10u);
  EXPECT_EQ(l.Supprimer(5), 1);
  // A value that isn't found gives -(count + 1). The list is now 4 9 6, so the answer is -4; an
  // empty list gives -1, which no valid index can equal.
  EXPECT_EQ(l.Supprimer(5), -(l.Nombre() + 1));
  EXPECT_EQ(TListeCardinal().Rechercher(1), -1);
  // The second argument is the index where the search starts: 6 sits at index 2, so starting at 3
  // misses it.
  EXPECT_EQ(l.Rechercher(6, 3), -4);
  EXPECT_EQ(l.Rechercher(6, 2), 2);
  TListeInteger i{1, 2};
  i.AffecterElement(-1, -7);
  EXPECT_EQ(i.Element(1), -7);
  EXPECT_THROW(i.AffecterElement(2, 0), EErreurEtendue);
}

TEST(Liste, CopiesAndIteratorsNeverSeeLaterChanges) {
  TListeCardinal a{1, 2};
  TListeCardinal b = a;
  auto it = a.CreerIterateur();
  // The reverse iterator starts past the last element, so Precedent has to succeed once before
  // Courant is read.
  auto rev = a.CreerIterateurInverse();
  b.Ajouter(3);
  a.AffecterElement(0, 7);  // in place, within capacity: must not reach b nor the iterators
  EXPECT_EQ(ContenuListe(a), (std::vector<std::uint32_t>{7, 2}));
  EXPECT_EQ(ContenuListe(b), (std::vector<std::uint32_t>{1, 2, 3}));
  std::vector<std::uint32_t> vus;
  while (it->ResteElements()) vus.push_back(it->Suivant());
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{1, 2}));
  vus.clear();
  while (rev->Precedent()) vus.push_back(rev->Courant());
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{2, 1}));
  EXPECT_FALSE(rev->Precedent());
  TListeCardinal c;
  c.Copier(b);
  b.AffecterElement(0, 0);
  EXPECT_EQ(c.Element(0), 1u);
}

TEST(Liste, GrowsByTwentyAndEmptiesItsArray) {
  TListeCardinal l;
  l.Ajouter(1);
  EXPECT_EQ(l.Capacite(), 20);
  // Twenty elements fill the first allocation exactly; only the 21st forces the growth to 40.
  for (std::uint32_t v = 2; v <= 21; ++v) l.Ajouter(v);
  EXPECT_EQ(l.Capacite(), 40);
  l.Vider();
  EXPECT_EQ(l.Nombre(), 0);
  EXPECT_EQ(l.Capacite(), 0);
}

TEST(Liste, SortsByNumbersOrByAGivenComparison) {
  // The largest value must sort last: compared as signed it would be -1 and come first.
  TListeCardinal c{0xFFFFFFFFu, 1, 5};
  c.Trier();
  EXPECT_EQ(ContenuListe(c), (std::vector<std::uint32_t>{1, 5, 0xFFFFFFFFu}));
  TListeInteger i{1, -1, 0};
  i.Trier();
  EXPECT_EQ(ContenuListe(i), (std::vector<std::int32_t>{-1, 0, 1}));
  // A negative result puts a before b, so b - a sorts in descending order.
  i.Trier([](const std::int32_t& a, const std::int32_t& b) { return b - a; });
  EXPECT_EQ(ContenuListe(i), (std::vector<std::int32_t>{1, 0, -1}));

  TListeInteger v{30, 10, 20, 15};
  TypeIndexListe index;
  // The index lists positions in sorted order and leaves v alone: 10 is at 1, 15 at 3, 20 at 2, 30
  // at 0.
  v.IndexTries(index);
  EXPECT_EQ(index, (TypeIndexListe{1, 3, 2, 0}));
  // The empty comparison keeps the numeric order; the predicate drops 10 and 15, leaving the
  // positions of 20 and 30.
  v.IndexTries(index, {}, [](const std::int32_t& x) { return x >= 20; });
  EXPECT_EQ(index, (TypeIndexListe{2, 0}));
  // Each entry names an old index, so elements may repeat or vanish: 3 and -1 both pick 15, and 0
  // picks 30.
  v.Reordonner({3, -1, 0});
  EXPECT_EQ(ContenuListe(v), (std::vector<std::int32_t>{15, 15, 30}));
}

TEST(Liste, PairsAndConversions) {
  TListeGenreRessourceEtNumero a{{2, 1}, {0, 9}};
  TListeGenreRessourceEtNumero b{{1, 4}};
  const auto c = a.Concatener(b);
  EXPECT_EQ(c.Nombre(), 3);
  EXPECT_EQ(a.Nombre(), 2);
  EXPECT_TRUE(c.Contient({1, 4}));
  EXPECT_FALSE(c.Contient({4, 1}));
  TListeGenreRessourceEtNumero t = c;
  t.Trier();
  EXPECT_EQ(t.Element(0), (TGenreRessourceEtNumero{0, 9}));
  EXPECT_EQ(t.Element(2), (TGenreRessourceEtNumero{2, 1}));
  TListeCardinal l;
  l.DepuisTableau({3, 4});
  // Source and destination are the same list, so the append must take just the two original
  // elements although the list grows.
  l.AjouterListe(l);
  EXPECT_EQ(ContenuListe(l), (std::vector<std::uint32_t>{3, 4, 3, 4}));
}

TEST(Ensemble, KeepsSortedUniqueValuesAndCombines) {
  TEnsembleCardinal e;
  e.AjouterValeurs({3, 1, 3, 2});
  EXPECT_EQ(ContenuListe(e), (std::vector<std::uint32_t>{1, 2, 3}));
  EXPECT_EQ(e.Capacite(), 6);
  // The result counts what really changed: 2 is already present, so only 4 is added.
  EXPECT_EQ(e.AjouterEnsemble({2, 4}), 1);
  EXPECT_EQ(ContenuListe(e), (std::vector<std::uint32_t>{1, 2, 3, 4}));
  EXPECT_EQ(e.RetirerEnsemble({0, 2, 4, 9}), 2);
  EXPECT_EQ(ContenuListe(e), (std::vector<std::uint32_t>{1, 3}));
  e.AjouterValeurs({0xFFFFFFFFu, 7});
  e.Intersecter({3, 7, 8, 0xFFFFFFFFu});
  EXPECT_EQ(ContenuListe(e), (std::vector<std::uint32_t>{3, 7, 0xFFFFFFFFu}));
  EXPECT_EQ(e.Position(7), 1);
  EXPECT_EQ(e.Position(5), -4);
  std::int32_t p;
  // Even when the search fails, p receives the place where the value would go: 5 belongs between 3
  // and 7, at index 1.
  EXPECT_FALSE(e.Rechercher(5, p));
  EXPECT_EQ(p, 1);
  EXPECT_EQ(e.Supprimer(3), 0);
  EXPECT_EQ(e.Supprimer(3), -3);
  EXPECT_EQ(e.Extraire(-1), 0xFFFFFFFFu);
  EXPECT_FALSE(TEnsembleCardinal().Contient(0));
  EXPECT_TRUE(e.Egal({7}));
  EXPECT_FALSE(e.Egal({8}));
  EXPECT_THROW(e.Element(1), EErreurEtendue);
}

TEST(Ensemble, CopiesShareUntilWrittenAndPairsOrderByKindThenNumber) {
  TEnsembleCardinal a{1, 2};
  const TEnsembleCardinal b = a;
  auto it = a.CreerIterateur();
  a.Ajouter(0);
  a.RetirerEnsemble({2});
  EXPECT_EQ(ContenuListe(b), (std::vector<std::uint32_t>{1, 2}));
  std::vector<std::uint32_t> vus;
  while (it->ResteElements()) vus.push_back(it->Suivant());
  EXPECT_EQ(vus, (std::vector<std::uint32_t>{1, 2}));

  TEnsembleGenreRessourceEtNumero g;
  g.AjouterValeurs({{1, 5}, {0, 0xFFFFFFFFu}, {1, 2}, {1, 5}});
  EXPECT_EQ(g.Nombre(), 3);
  EXPECT_EQ(g.Element(0), (TGenreRessourceEtNumero{0, 0xFFFFFFFFu}));
  EXPECT_EQ(g.Element(1), (TGenreRessourceEtNumero{1, 2}));
}

namespace {

// Counts destructions through a pointer to the test's own counter, which must therefore outlive
// every object.
class TObjetNombre : public TObject {
 public:
  explicit TObjetNombre(std::uint32_t v, int* detruits) : v(v), detruits(detruits) {}
  ~TObjetNombre() override { ++*detruits; }
  std::uint32_t v;
  int* detruits;
};

class TListeNombres : public TListeObjetTriable {
 public:
  // Compares instead of subtracting, because an unsigned difference may not fit the signed result:
  // 0xFFFFFFFF - 1 would read as -2. Option 1 selects descending order.
  std::int32_t Comparer(TObject* a, TObject* b, std::uint8_t option, std::int32_t) override {
    const std::uint32_t x = static_cast<TObjetNombre*>(a)->v;
    const std::uint32_t y = static_cast<TObjetNombre*>(b)->v;
    return option == 1 ? ComparerCardinauxDecroissant(x, y) : (x < y ? -1 : (x > y ? 1 : 0));
  }
};

}  // namespace

TEST(ListeObjetTriable, SortsByItsComparisonAndFreesItsObjects) {
  int detruits = 0;
  {
    // The list lives in an inner block so that its destructor has freed the four objects before
    // the counter is checked.
    TListeNombres l;
    for (std::uint32_t v : {3u, 0xFFFFFFFFu, 1u, 2u}) l.Ajouter(new TObjetNombre(v, &detruits));
    l.Trier(1, 0);
    std::vector<std::uint32_t> vus;
    for (int i = 0; i < l.Nombre(); ++i) vus.push_back(static_cast<TObjetNombre*>(l.Element(i))->v);
    EXPECT_EQ(vus, (std::vector<std::uint32_t>{0xFFFFFFFFu, 3, 2, 1}));
    l.Trier(0, 0);
    EXPECT_EQ(static_cast<TObjetNombre*>(l.Element(0))->v, 1u);
  }
  EXPECT_EQ(detruits, 4);
}

TEST(Liste, WeekSetsKeepTheirInsertionOrder) {
  const TypeDomaineHebdomadaire premier = TypeDomaineHebdomadaire::Intervalle(1, 3);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::AnneeEntiere();
  TListeDomaine l{annee, premier};
  const TListeDomaine copie = l;
  // Inserting at 0 shifts the full year to index 1 here, while the copy taken before still has it
  // at 0.
  l.Inserer(0, TypeDomaineHebdomadaire{});
  EXPECT_EQ(l.Nombre(), 3);
  EXPECT_TRUE(l.Element(0).EstVide());
  EXPECT_EQ(l.Element(-1), premier);
  EXPECT_EQ(l.Rechercher(annee), 1);
  EXPECT_EQ(copie.Element(0), annee);
  EXPECT_EQ(copie.Nombre(), 2);
}
