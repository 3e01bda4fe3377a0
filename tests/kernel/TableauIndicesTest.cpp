/*
 * Exercises a growable array of unsigned 32-bit values whose ordinals start at 1. Sorted insertion
 * and the set operations work on ascending values, while appending can leave the array unsorted,
 * so the caller has to know which state it is in. Storage grows and shrinks in multiples of a step
 * chosen at creation. The stream tests check the exact bytes, the return trip and the refusal of
 * counts that do not fit the data.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/objects/Parametre.h"
#include "core/objects/Serialisation.h"
#include "kernel/TableauIndices.h"
#include "platform/Flux.h"

using namespace brevanor;

namespace {

std::vector<std::uint32_t> Valeurs(const TTableauIndices& t) {
  std::vector<std::uint32_t> v;
  t.VersTableauCardinal(v);
  return v;
}

// The values end up in ascending order whatever order they are given in, so De({6, 1}) holds 1, 6.
// The set operations below count on this.
TPossede<TTableauIndices> De(std::initializer_list<std::uint32_t> valeurs, std::int32_t pas = 16) {
  auto t = CreerPossede<TTableauIndices>(pas);
  t->AjouterValeurs(valeurs);
  return t;
}

}  // namespace

TEST(TableauIndices, SortedInsertionWithAndWithoutDuplicates) {
  auto t = CreerPossede<TTableauIndices>();
  EXPECT_FALSE(t->Contient(5));
  EXPECT_TRUE(t->Inserer(5));
  EXPECT_EQ(t->Element(1), 5u);
  EXPECT_TRUE(t->Inserer(3));
  // Inserer refuses a value already present and leaves the array unchanged; InsererAvecDoublon is
  // the way to store it twice.
  EXPECT_FALSE(t->Inserer(5));
  EXPECT_TRUE(t->Inserer(9));
  EXPECT_EQ(Valeurs(*t), (std::vector<std::uint32_t>{3, 5, 9}));
  EXPECT_TRUE(t->InsererAvecDoublon(5));
  EXPECT_EQ(Valeurs(*t), (std::vector<std::uint32_t>{3, 5, 5, 9}));
  // Unsigned order: values above 2147483647 come last.
  EXPECT_TRUE(t->Inserer(0x80000000u));
  EXPECT_TRUE(t->Inserer(7));
  EXPECT_EQ(t->Element(t->GetNombreElements()), 0x80000000u);
  // Removes a single occurrence: 5 was stored twice, so it is still found afterwards.
  EXPECT_TRUE(t->Enlever(5));
  EXPECT_TRUE(t->Contient(5));
  EXPECT_FALSE(t->Enlever(4));
}

TEST(TableauIndices, CapacityGrowsAndShrinksByWholeSteps) {
  auto t = CreerPossede<TTableauIndices>(4);
  for (std::uint32_t v = 1; v <= 5; ++v) t->Inserer(v);
  // Five values with a step of 4 need two steps, hence 8. Removing one brings the count to 4 and
  // the capacity back to a single step.
  EXPECT_EQ(t->GetNombreMaxElements(), 8);
  t->RetirerA(1);
  EXPECT_EQ(t->GetNombreElements(), 4);
  EXPECT_EQ(t->GetNombreMaxElements(), 4);
  // Past the end: the count reaches the ordinal, the gap holds zeros; ordinal 0 is refused.
  EXPECT_FALSE(t->InsererA(1, 0));
  // The four values stay at ordinals 1 to 4, zeros fill 5 to 10 and 42 lands at 11; the capacity
  // rounds up to 12.
  EXPECT_TRUE(t->InsererA(42, 11));
  EXPECT_EQ(t->GetNombreElements(), 11);
  EXPECT_EQ(t->GetNombreMaxElements(), 12);
  EXPECT_EQ(Valeurs(*t), (std::vector<std::uint32_t>{2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 42}));
  t->Vider();
  EXPECT_EQ(t->GetNombreMaxElements(), 0);
}

TEST(TableauIndices, SetOperationsOnSortedArrays) {
  auto a = De({1, 4, 7});
  // The value 4, present on both sides, is kept once.
  a->Fusionner(*De({2, 4, 9, 10}));
  EXPECT_EQ(Valeurs(*a), (std::vector<std::uint32_t>{1, 2, 4, 7, 9, 10}));

  auto vide = CreerPossede<TTableauIndices>();
  // An empty array is included in any other but intersects none.
  EXPECT_TRUE(vide->EstInclusDans(*a));
  EXPECT_FALSE(vide->Intersecte(*a));
  EXPECT_TRUE(De({2, 9})->EstInclusDans(*a));
  EXPECT_FALSE(De({2, 3})->EstInclusDans(*a));
  EXPECT_TRUE(De({3, 10})->Intersecte(*a));

  // The intersection is a new array that the caller must own. Its step comes from the argument, 7,
  // and not from the array it is called on.
  TPossede<TTableauIndices> i(a->Intersection(*De({0, 4, 10, 11}, 7)));
  EXPECT_EQ(Valeurs(*i), (std::vector<std::uint32_t>{4, 10}));
  EXPECT_EQ(i->GetPas(), 7);

  // 12 is absent from the array and is simply ignored.
  a->EnleverTableau(*De({1, 9, 12}));
  EXPECT_EQ(Valeurs(*a), (std::vector<std::uint32_t>{2, 4, 7, 10}));

  // An array without storage takes a copy; otherwise the values are appended as they are.
  vide->Fusionner(*De({5, 6}));
  EXPECT_EQ(Valeurs(*vide), (std::vector<std::uint32_t>{5, 6}));
  vide->AjouterTableau(*De({6, 1}));
  EXPECT_EQ(Valeurs(*vide), (std::vector<std::uint32_t>{5, 6, 1, 6}));
  vide->AjouterEnFin(5);
  // Works on unsorted values: 5, 6, 1, 6, 5 keeps the first occurrence of each, in its original
  // place.
  vide->SupprimerDoublons();
  EXPECT_EQ(Valeurs(*vide), (std::vector<std::uint32_t>{5, 6, 1}));
}

TEST(TableauIndices, StreamFormAndItsChecks) {
  auto t = De({3, 1, 0xFFFFFFFFu}, 512);
  auto f = CreerPossede<TBinaryFormatter>();
  // The object form lets the reader create the array itself. The step is not carried over: the
  // source has 512, yet the array read back has a capacity of 16.
  f->EcrireObjet(t.get());
  f->SetPosition(0);
  TPossede<TObject> o(f->LireObjet());
  auto* lu = dynamic_cast<TTableauIndices*>(o.get());
  ASSERT_NE(lu, nullptr);
  EXPECT_EQ(lu->GetNombreElements(), 3);
  EXPECT_EQ(lu->GetNombreMaxElements(), 16);  // a multiple of the reader's step
  EXPECT_EQ(Valeurs(*lu), Valeurs(*t));

  // Read into an array of step 512.
  auto g = CreerPossede<TBinaryFormatter>();
  t->Ecrire(g.get(), nullptr);
  g->SetPosition(0);
  auto cible = CreerPossede<TTableauIndices>(512);
  cible->Lire(g.get(), nullptr);
  EXPECT_EQ(cible->GetNombreMaxElements(), 512);
  EXPECT_EQ(Valeurs(*cible), Valeurs(*t));

  // A count that the stream cannot hold is the read error.
  auto h = CreerPossede<TBinaryFormatter>();
  // Announces 1000 values, 4000 bytes, while only 4 bytes follow.
  h->EcrireEntier(1000);
  h->EcrireCardinal(1);
  h->SetPosition(0);
  EXPECT_THROW(cible->Lire(h.get(), nullptr), platform::EErreurFlux);
}

// The count, then the values as one block: a formatter with block sizes prefixes it.
TEST(TableauIndices, ByteFormsWithAndWithoutBlockSizes) {
  auto t = De({3, 1, 0xFFFFFFFFu});
  // The values in ascending order, each on four bytes with the lowest byte first.
  const std::vector<std::uint8_t> valeurs{1, 0, 0, 0, 3, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
  struct Cas {
    TPossede<TBinaryFormatter> f;
    std::vector<std::uint8_t> entete;
  };
  Cas cas[2];
  cas[0] = {CreerPossede<TBinaryFormatter>(), {3, 0, 0, 0}};
  // The second prefix is the block's size in bytes: 3 values of 4 bytes make 12.
  cas[1] = {TPossede<TBinaryFormatter>(Creer<TBinaryFormatterWithSize>()), {3, 0, 0, 0, 12, 0, 0, 0}};
  for (Cas& c : cas) {
    t->Ecrire(c.f.get(), nullptr);
    std::vector<std::uint8_t> attendu = c.entete;
    attendu.insert(attendu.end(), valeurs.begin(), valeurs.end());
    EXPECT_EQ(static_cast<platform::TFluxMemoire*>(c.f->GetFlux())->Octets(), attendu);
    c.f->SetPosition(0);
    auto lu = CreerPossede<TTableauIndices>(4);
    lu->Lire(c.f.get(), nullptr);
    EXPECT_EQ(Valeurs(*lu), Valeurs(*t));
    // Reading must stop exactly where writing did, or whatever follows in the stream would be read
    // from the wrong place.
    EXPECT_EQ(c.f->GetPosition(), static_cast<std::int64_t>(attendu.size()));
  }
  // An empty array: the count and an empty block.
  auto vide = CreerPossede<TTableauIndices>(16);
  auto f = TPossede<TBinaryFormatter>(Creer<TBinaryFormatterWithSize>());
  vide->Ecrire(f.get(), nullptr);
  EXPECT_EQ(static_cast<platform::TFluxMemoire*>(f->GetFlux())->Octets(), (std::vector<std::uint8_t>{0, 0, 0, 0, 0, 0, 0, 0}));
  f->SetPosition(0);
  // Reads into an array that still holds three values, to show that they are replaced and not
  // added to.
  t->Lire(f.get(), nullptr);
  EXPECT_EQ(t->GetNombreElements(), 0);
  // A block whose size does not match the count is the read error.
  auto g = TPossede<TBinaryFormatter>(Creer<TBinaryFormatterWithSize>());
  // One value needs 4 bytes but the block announces 8. Both values are present, so the error comes
  // from the mismatch and not from a stream that is too short.
  g->EcrireEntier(1);
  g->EcrireEntier(8);
  g->EcrireCardinal(1);
  g->EcrireCardinal(2);
  g->SetPosition(0);
  EXPECT_THROW(t->Lire(g.get(), nullptr), platform::EErreurFlux);
}

TEST(TableauIndices, TraceAndParameterTypeNames) {
  auto t = De({4, 2});
  auto traceur = CreerPossede<TTraceurTexte>();
  const std::string court = t->Tracer(false, traceur.get());
  EXPECT_NE(court.find("NombreElements = 2"), std::string::npos);
  EXPECT_NE(court.find("Elements = [2, 4]"), std::string::npos);
  EXPECT_NE(t->TracerContenu(true, traceur.get()).find("Valeur = 4"), std::string::npos);
  // The names are given in capitals, so the lookup cannot depend on the case of the class name.
  // Both lead to the same parameter class, compared by address.
  EXPECT_EQ(TAssociationNomClasse::Trouver("TTABLEAUINDICES"), &TParametreObject::ClasseStatique());
  EXPECT_EQ(TAssociationNomClasse::Trouver("TARRAYOFNUMERO"), &TParametreObject::ClasseStatique());
}
