/*
 * Exercises a table that stores articles column by column, together with the indexes that order
 * them and refuse duplicates. Articles enter through a writer helper or directly, and the tests
 * then look at column values, index order, error codes and texts. Article numbers start at 1 while
 * columns and Existe take positions that start at 0, and MaxInt stands for no result. The Table
 * factory normally gives a default index at ordinal 0, so the first index a test adds gets ordinal
 * 1. Two table subclasses swap in index lists that throw on demand, to reach failures partway
 * through an operation.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "ArticlesTest.h"
#include "kernel/ChampsValeurs.h"
#include "kernel/ChampObject.h"

using namespace brevanor;
using namespace brevanor::test;

namespace {

// With avecIndex false the table starts with no index, and the first one added then takes ordinal
// 0 instead of 1.
TPossede<TTable> Table(const TClasseArticleMeta& classe = TArticleTest::ClasseStatique(), bool avecIndex = true) {
  return CreerPossede<TTable>(classe, nullptr, avecIndex);
}

// MaxInt is passed through as it is, so a refused creation cannot turn into MaxInt - 1 and look
// like a position. Number 1 gives position 0.
std::int32_t PositionDe(std::int32_t numero) { return numero == MaxInt ? MaxInt : numero - 1; }

}  // namespace

TEST(Table, ColumnsFollowThePublishedPropertiesByKind) {
  auto t = Table(TArticleLien::ClasseStatique());
  ASSERT_EQ(t->NombreChamps(), 5);
  // The cast gives null for a column of another class, so the assertion after it checks the kind
  // and also protects the calls made through the pointer.
  auto* cible = dynamic_cast<TChampReference*>(t->Champ(0));
  ASSERT_NE(cible, nullptr);
  EXPECT_EQ(cible->NomType(), "TArticleCible");
  EXPECT_FALSE(cible->GetReferenceNulle());
  EXPECT_EQ(cible->GetRegleSuppressionReference(), RSR_SuppressionInterdite);
  auto* autre = dynamic_cast<TChampReference*>(t->Champ(1));
  ASSERT_NE(autre, nullptr);
  EXPECT_TRUE(autre->GetReferenceNulle());
  EXPECT_EQ(autre->GetRegleSuppressionReference(), RSR_ValeurParDefaut);
  EXPECT_NE(dynamic_cast<TChampObject*>(t->Champ(2)), nullptr);
  EXPECT_NE(dynamic_cast<TChampInterface*>(t->Champ(3)), nullptr);
  EXPECT_NE(dynamic_cast<TChampString*>(t->Champ(4)), nullptr);
  // A column's own number must equal its rank, because indexes and articles designate columns by
  // that number.
  for (std::int32_t i = 0; i < t->NombreChamps(); ++i) EXPECT_EQ(t->Champ(i)->GetNumeroChamp(), i);
  EXPECT_EQ(t->Champ(4)->GetNom(), "Nom");

  // A property that no field class takes refuses the class.
  EXPECT_THROW(Table(TArticleInconnu::ClasseStatique()), ETypeChampInconnu);
}

// Freed positions behave as a stack. Deleting number 2 frees position 1, which "d" takes; deleting
// numbers 1 then 3 frees positions 0 then 2, so "e" gets 2 and "f" gets 0.
TEST(Table, PositionsAreReusedMostRecentlyFreedFirst) {
  auto t = Table();
  TEcrivain e(TArticleTest::ClasseStatique());
  EXPECT_EQ(PositionDe(e.Creer(*t, "a")), 0);
  EXPECT_EQ(PositionDe(e.Creer(*t, "b")), 1);
  EXPECT_EQ(PositionDe(e.Creer(*t, "c")), 2);
  ASSERT_TRUE(t->SupprimerNumero(2));
  EXPECT_EQ(PositionDe(e.Creer(*t, "d")), 1);
  ASSERT_TRUE(t->SupprimerNumero(1));
  ASSERT_TRUE(t->SupprimerNumero(3));
  EXPECT_EQ(PositionDe(e.Creer(*t, "e")), 2);
  EXPECT_EQ(PositionDe(e.Creer(*t, "f")), 0);
  EXPECT_EQ(t->GetNombre(), 3);

  // A free position cannot be deleted, and nothing changes.
  ASSERT_TRUE(t->SupprimerNumero(3));
  // The second deletion must not list position 2 as free again: two later creations would then
  // receive the same position. The free count of 1 checks this.
  EXPECT_FALSE(t->SupprimerNumero(3));
  EXPECT_EQ(t->TexteErreur(), "Table de TArticleTest : Article inexistant");
  EXPECT_EQ(t->GetNombre(), 2);
  EXPECT_EQ(t->GetLibres()->NombreElements(), 1);
  EXPECT_FALSE(e.Brouillon->SupprimerArticle(1000));
  EXPECT_EQ(e.Brouillon->TexteErreur(), "Article inexistant");
}

TEST(Table, ErrorTextsOfTheBareTableAndTheIndexedTable) {
  TEcrivain e(TArticleTest::ClasseStatique());
  TCustomTable& brouillon = *e.Brouillon;
  brouillon.SetDerniereErreur(ErreurDoublon);
  // The bare table has no text for a duplicate, although TexteTypeErreurTable knows one for the
  // same code; the indexed table does report it.
  EXPECT_EQ(brouillon.TexteErreur(), "");
  brouillon.SetDerniereErreur(ErreurTablePleine);
  EXPECT_EQ(brouillon.TexteErreur(), "Table pleine");
  auto t = Table();
  t->SetDerniereErreur(ErreurIndexInexistant);
  EXPECT_EQ(t->TexteErreur(), "Table de TArticleTest : Index non existant");
  t->SetDerniereErreur(-9);
  // For a code without text the whole result is empty: the "Table de ..." prefix is not left
  // standing alone.
  EXPECT_EQ(t->TexteErreur(), "");
  // An article whose columns do not cover the table's is not written.
  TEcrivain cibles(TArticleCible::ClasseStatique());
  auto etranger = cibles.Nouveau();
  EXPECT_EQ(t->CreerArticle(etranger.get()), MaxInt);
  EXPECT_EQ(t->TexteErreur(), "Table de TArticleTest : Assignation impossible");
  EXPECT_EQ(t->GetNombre(), 0);

  // A class without published property has no live position.
  auto vide = Table(TArticleVide::ClasseStatique());
  EXPECT_EQ(vide->NombreChamps(), 0);
  EXPECT_FALSE(vide->Existe(0));
}

namespace {

// An index list that can be told to fail when it is given an index.
class TListeIndexQuiLeve : public TArrayOfIndex {
 public:
  using TArrayOfIndex::TArrayOfIndex;
  // Throws before the base list is touched, so a failed addition leaves the list's count as it
  // was.
  std::int32_t Ajouter(TIndex* const& index) override {
    if (Lever) throw std::runtime_error("liste pleine");
    return TArrayOfIndex::Ajouter(index);
  }
  bool Lever = false;
};

class TTableListeQuiLeve : public TTable {
 public:
  using TTable::TTable;
  // The base runs first, so that the indexes it made can be carried into the replacement list.
  // They must be copied before the move, which gives up the former list. Lever is still false
  // here, so these additions go through.
  void Construire() override {
    TTable::Construire();
    auto liste = CreerPossede<TListeIndexQuiLeve>(32, false, false, false);
    liste->SetAvecDoublons(false);
    for (std::int32_t i = 0; i < Indexes->NombreElements(); ++i) (void)liste->Ajouter(Indexes->ElementDeRang(i));
    Indexes = std::move(liste);
  }
  // The cast is unchecked and holds only while Indexes is the list that Construire installed.
  // Nothing turns the failure off again.
  void Lever() { static_cast<TListeIndexQuiLeve*>(Indexes.get())->Lever = true; }
};

// An index list that fails when asked for any index but the first.
class TListeIndexIllisible : public TArrayOfIndex {
 public:
  using TArrayOfIndex::TArrayOfIndex;
  // Index 0 stays readable on purpose: a loop that copies indexes gets one done before the throw,
  // so there is a partial result to clean up.
  TIndex* ElementDeRang(std::int32_t i) const override {
    if (Lever && i > 0) throw std::runtime_error("index illisible");
    return TArrayOfIndex::ElementDeRang(i);
  }
  bool Lever = false;
};

class TTableIndexIllisible : public TTable {
 public:
  using TTable::TTable;
  // Makes the same swap as TTableListeQuiLeve. The loop reads the base's list and not the new one,
  // so the failing override plays no part in it.
  void Construire() override {
    TTable::Construire();
    auto liste = CreerPossede<TListeIndexIllisible>(32, false, false, false);
    liste->SetAvecDoublons(false);
    for (std::int32_t i = 0; i < Indexes->NombreElements(); ++i) (void)liste->Ajouter(Indexes->ElementDeRang(i));
    Indexes = std::move(liste);
  }
  // Takes a flag because the test switches the failure off again once the assignment has thrown.
  // The cast relies on the list that Construire installed.
  void Lever(bool l) { static_cast<TListeIndexIllisible*>(Indexes.get())->Lever = l; }
};

}  // namespace

// An assignment that fails halfway through the indexes frees the copies already made and
// the indexes the table held, and leaves it with the copied columns and no index (the
// sanitizers watch for a leak or a dangling index).
TEST(Table, AnAssignmentThatFailsHalfwayLeavesNoIndexBehind) {
  auto source = CreerPossede<TTableIndexIllisible>(TArticleTest::ClasseStatique(), nullptr);
  // Ordinal 1 shows that the default index is already at 0. Two indexes are the least that allow
  // one copy to succeed before the read of the next one throws.
  ASSERT_EQ(source->AjouterIndex("Cle", {{0}}, ruiCleUnique), 1);
  TEcrivain e(TArticleTest::ClasseStatique());
  e.Creer(*source, "a");
  auto copie = Table();
  (void)copie->AjouterIndex("Autre", {{1}}, ruiSansRegle);
  source->Lever(true);
  EXPECT_THROW(copie->Assigner(source.get(), nullptr, nullptr), std::runtime_error);
  source->Lever(false);
  // Neither the two indexes the copy had before nor the one already copied from the source may
  // remain.
  EXPECT_EQ(copie->NombreIndex(), 0);
  EXPECT_EQ(copie->NombreChamps(), source->NombreChamps());
  // The columns were replaced before the indexes failed, and each must name the copy as its table,
  // not the source it came from.
  for (std::int32_t i = 0; i < copie->NombreChamps(); ++i) EXPECT_EQ(copie->Champ(i)->GetTable(), copie.get());
}

// The index made for AjouterIndex is freed when the list cannot take it (the test build's
// leak check reports it otherwise).
TEST(Table, AnIndexThatTheListCannotTakeIsFreed) {
  auto t = CreerPossede<TTableListeQuiLeve>(TArticleTest::ClasseStatique(), nullptr);
  const std::int32_t avant = t->NombreIndex();
  t->Lever();
  // The exception does not reach the caller: AjouterIndex turns it into its usual MaxInt, and the
  // number of indexes stays the same.
  EXPECT_EQ(t->AjouterIndex("Valeur", {{1}}, ruiSansRegle), MaxInt);
  EXPECT_EQ(t->NombreIndex(), avant);
}

TEST(Table, EachErrorKindHasItsText) {
  EXPECT_EQ(TexteTypeErreurTable(ErreurDoublon), "Création d'un doublon");
  EXPECT_EQ(TexteTypeErreurTable(ErreurPasDArticleOriginal), "Pas d'article original");
  // Zero and a code without a text both give an empty string instead of an error.
  EXPECT_EQ(TexteTypeErreurTable(0), "");
  EXPECT_EQ(TexteTypeErreurTable(-11), "");
}

TEST(Table, AUniqueKeyRefusesADuplicateWithItsMessage) {
  auto t = Table();
  const std::int32_t unique = t->AjouterIndex("Cle", {{0}}, ruiCleUnique);
  ASSERT_EQ(unique, 1);
  TEcrivain e(TArticleTest::ClasseStatique());
  ASSERT_NE(e.Creer(*t, "Salle"), MaxInt);
  EXPECT_EQ(e.Creer(*t, "salle"), MaxInt);  // texts compare without regard to case
  EXPECT_EQ(t->TexteErreur(), "Table de TArticleTest : Création d'un doublon");
  EXPECT_EQ(t->GetNombre(), 1);
  // The table remembers which index refused the article, so a caller with several unique indexes
  // can tell which key clashed.
  EXPECT_EQ(t->GetDernierIndexDoublon(), unique);

  // A modification into the key of another article is refused the same way.
  const std::int32_t n = e.Creer(*t, "Gymnase");
  auto copie = e.Test("SALLE");
  // "SALLE" equals the key "Salle" held by another number, so the write is refused. Rewriting an
  // article under its own key is a different case, since the match would then be the article
  // itself.
  EXPECT_FALSE(t->EcrireEnNumero(n, copie.get()));
  EXPECT_EQ(t->GetDerniereErreur(), ErreurDoublon);
  // Number n still reads "Gymnase": the refused write changed neither the column nor the order.
  EXPECT_EQ(ClesSelonIndex(*t, unique), (std::vector<std::string>{"Gymnase", "Salle"}));
}

TEST(Table, AKeyUniqueUnlessNullAcceptsAnyNumberOfNullKeys) {
  auto t = Table();
  // The key is the integer followed by the text, and it counts as null only when both parts are.
  // (0, "") can therefore repeat, while (0, "x") is not null and its second occurrence is refused.
  t->AjouterIndex("Valeur", {{1}, {0}}, ruiCleUniqueSiNonNulle);
  TEcrivain e(TArticleTest::ClasseStatique());
  EXPECT_NE(e.Creer(*t, "", 0), MaxInt);
  EXPECT_NE(e.Creer(*t, "", 0), MaxInt);
  EXPECT_NE(e.Creer(*t, "x", 0), MaxInt);
  EXPECT_EQ(e.Creer(*t, "x", 0), MaxInt);
  EXPECT_EQ(t->GetNombre(), 3);
}

TEST(Table, DuplicatesWrittenWhileLoadingKeepTheTableLoading) {
  auto t = Table();
  t->AjouterIndex("Cle", {{0}}, ruiCleUnique);
  t->AjouterIndex("Valeur", {{1}});
  TEcrivain e(TArticleTest::ClasseStatique());
  // While the table is loading, creations are not checked for duplicates; the check waits for the
  // sort made on the return to EI_Valide.
  ASSERT_TRUE(t->SetEtat(EI_EnChargement));
  EXPECT_NE(e.Creer(*t, "a", 2), MaxInt);
  const std::int32_t doublon = e.Creer(*t, "a", 1);
  EXPECT_NE(doublon, MaxInt);
  EXPECT_EQ(t->GetNombre(), 2);

  // The sort meets the two "a" keys in the unique index, so the change of state fails and both
  // articles stay in the table.
  EXPECT_FALSE(t->SetEtat(EI_Valide));
  EXPECT_EQ(t->TexteErreur(), "Table de TArticleTest : Echec dans le tri des articles selon index");
  EXPECT_EQ(t->GetEtat(), EI_EnChargement);
  // The indexes without a duplicate must go back to loading too; otherwise the table and its
  // indexes would disagree on their state.
  for (std::int32_t k = 0; k < t->NombreIndex(); ++k) EXPECT_EQ(t->Index(k)->GetEtat(), EI_EnChargement);

  // Removing one of the two equal keys is enough for the same change of state to succeed
  // afterwards.
  ASSERT_TRUE(t->SupprimerNumero(doublon));
  EXPECT_TRUE(t->SetEtat(EI_Valide));
  EXPECT_EQ(t->Index(2)->GetEtat(), EI_Valide);
}

// Many positions waiting at once are sorted in together: the order (key, then position) and
// the refusals must be those of sorting them in one by one.
TEST(Table, ManyWaitingPositionsSortInAsOneByOne) {
  // Gives five letters in alternating case, so 90 articles make 18 ties for each letter when case
  // is ignored. Article 0 gets "A" and article 5 gets "a": one key, which position must decide.
  const auto cle = [](std::int32_t i) { return std::string(1, static_cast<char>((i % 2 != 0 ? 'a' : 'A') + (i * 7) % 5)); };
  // One article in three gets the value 0, a null key that repeats 30 times. The others get 100 +
  // i, all different, except that with doublonDe 40 article 41 repeats the 140 of article 40. With
  // -5 no article matches, so no value other than 0 repeats.
  const auto remplir = [&](TTable& t, std::int32_t nombre, bool unParUn, std::int32_t doublonDe) {
    TEcrivain e(TArticleTest::ClasseStatique());
    for (std::int32_t i = 0; i < nombre; ++i) {
      (void)e.Creer(t, cle(i), i == doublonDe + 1 ? 100 + doublonDe : (i % 3 == 0 ? 0 : 100 + i));
      // Asking for the positions makes an index sort in what is waiting, here a single position
      // each time. Without it, all 90 wait for the final change of state.
      if (unParUn)
        for (const std::int32_t k : {1, 2}) (void)t.Index(k)->Positions();
    }
  };
  struct Cas {
    TypeRegleUnicite regle;
    std::int32_t doublonDe;  // the value of this article is written again by the next one
  };
  // The expected results are success, success, failure on the repeated 140, and failure on the
  // repeated zeros, which a strictly unique key does not excuse.
  for (const Cas c : {Cas{ruiSansRegle, -5}, Cas{ruiCleUniqueSiNonNulle, -5}, Cas{ruiCleUniqueSiNonNulle, 40},
                      Cas{ruiCleUnique, -5}}) {
    SCOPED_TRACE(static_cast<int>(c.regle) * 100 + c.doublonDe);
    // Each pass appends three entries: 0 to 2 come from sorting one by one, 3 to 5 from sorting
    // together. The comparisons below pair entry k with entry k + 3.
    std::vector<std::vector<std::int32_t>> ordres;
    std::vector<bool> valides;
    for (const bool unParUn : {true, false}) {
      auto t = Table();
      t->AjouterIndex("Cle", {{0}});
      t->AjouterIndex("Valeur", {{1}}, c.regle);
      ASSERT_TRUE(t->SetEtat(EI_EnChargement));
      remplir(*t, 90, unParUn, c.doublonDe);
      // The result is recorded and not asserted, since two of the four cases are meant to fail.
      valides.push_back(t->SetEtat(EI_Valide));
      ordres.push_back(t->Index(1)->Positions());
      ordres.push_back(t->Index(2)->Positions());
      // The count still waiting is wrapped in a vector of one element so that it fits in the same
      // list as the orders.
      ordres.push_back({t->Index(2)->GetEnAttente()->GetNombreElements()});
    }
    EXPECT_EQ(valides[0], valides[1]);
    EXPECT_EQ(valides[0], c.regle == ruiSansRegle || (c.regle == ruiCleUniqueSiNonNulle && c.doublonDe < 0));
    EXPECT_EQ(ordres[0], ordres[3]);
    EXPECT_EQ(ordres[1], ordres[4]);
    EXPECT_EQ(ordres[2], ordres[5]);
    // Also rules out an agreement between two empty orders. The "Cle" index holds all 90 positions
    // even when the other index refuses.
    EXPECT_EQ(ordres[0].size(), 90u);
  }
}

TEST(Table, SearchStatesAndOrdinals) {
  auto t = Table();
  const std::int32_t i = t->AjouterIndex("Cle", {{0}});
  TEcrivain e(TArticleTest::ClasseStatique());
  auto cherche = e.Test("m");
  // Starts at a value that none of the expected states has, so a search that left it unwritten
  // would show.
  std::uint8_t etat = 9;
  EXPECT_EQ(t->Rechercher(cherche.get(), i, etat), MaxInt);
  EXPECT_EQ(etat, 2);
  for (const char* c : {"m", "c", "x"}) e.Creer(*t, c);
  // The keys sort as c, m, x, so "m" is found at ordinal 2, counted from 1 in index order; its
  // article number is 1. State 0 means an exact match.
  EXPECT_EQ(t->Rechercher(cherche.get(), i, etat), 2);
  EXPECT_EQ(etat, 0);
  EXPECT_EQ(cherche->GetIndiceHint(), 2);
  auto petit = e.Test("a");
  // No key equals "a", so the answer is the ordinal of the first greater key, here "c" at 1, with
  // state 1. Past the last key, as for "z", there is no ordinal and the state is 2.
  EXPECT_EQ(t->Rechercher(petit.get(), i, etat), 1);
  EXPECT_EQ(etat, 1);
  auto grand = e.Test("z");
  EXPECT_EQ(t->Rechercher(grand.get(), i, etat), MaxInt);
  EXPECT_EQ(etat, 2);
  EXPECT_EQ(t->Rechercher(grand.get(), 7, etat), MaxInt);
  EXPECT_EQ(t->TexteErreur(), "Table de TArticleTest : Index non existant");

  // PositionSelonIndex takes an ordinal in the index and returns an article number. An ordinal
  // that does not exist and an unknown index leave different errors.
  EXPECT_EQ(t->PositionSelonIndex(MaxInt, i), MaxInt);
  EXPECT_EQ(t->TexteErreur(), "Table de TArticleTest : Article inexistant");
  EXPECT_EQ(t->PositionSelonIndex(1, 5), MaxInt);
  EXPECT_EQ(t->TexteErreur(), "Table de TArticleTest : Index non existant");
  EXPECT_EQ(t->PositionSelonIndex(4, i), MaxInt);
}

TEST(Table, KeysSortByModeAndDirectionThenPosition) {
  auto t = Table();
  // The flag reverses the integer part only; equal integers are then ordered by ascending text.
  // Value 2 gives a, d and value 1 gives b, c.
  const std::int32_t valeur = t->AjouterIndex("Valeur", {{1, true}, {0}});
  const std::int32_t reel = t->AjouterIndex("Reel", {{2}});
  TEcrivain e(TArticleTest::ClasseStatique());
  e.Creer(*t, "b", 1, 0.3);
  // In binary floating point this sum is slightly above 0.3, so an exact comparison would put "a"
  // after "d" instead of before it.
  e.Creer(*t, "a", 2, 0.1 + 0.2);
  e.Creer(*t, "c", 1, 0.2);
  e.Creer(*t, "d", 2, 0.3);
  EXPECT_EQ(ClesSelonIndex(*t, valeur), (std::vector<std::string>{"a", "d", "b", "c"}));
  // 0.1 + 0.2 and 0.3 are one key: the equal keys come by position.
  EXPECT_EQ(ClesSelonIndex(*t, reel), (std::vector<std::string>{"c", "b", "a", "d"}));
  // The default index follows the positions, which here is the order of creation.
  EXPECT_EQ(ClesSelonIndex(*t, 0), (std::vector<std::string>{"b", "a", "c", "d"}));

  // A modification moves the article in the index.
  auto copie = e.Test("b", 3, 0.3);
  ASSERT_TRUE(t->EcrireEnNumero(1, copie.get()));
  EXPECT_EQ(ClesSelonIndex(*t, valeur), (std::vector<std::string>{"b", "a", "d", "c"}));
  // An index added to a table that holds articles sorts them in.
  const std::int32_t cle = t->AjouterIndex("Cle", {{0, true}}, ruiCleUnique);
  EXPECT_EQ(ClesSelonIndex(*t, cle), (std::vector<std::string>{"d", "c", "b", "a"}));
  EXPECT_EQ(t->AjouterIndex("CLE", {{1}}), MaxInt);  // names are unique, ASCII letters folded
  // The article's columns are numbered 0 to 2, so 3 is one past the end and the index is refused.
  EXPECT_EQ(t->AjouterIndex("Trop loin", {{3}}), MaxInt);
}

TEST(Table, AWriteOfEqualValuesNotifiesNobodyAndOthersNotifyAroundTheWrite) {
  auto t = Table();
  TEcrivain e(TArticleTest::ClasseStatique());
  const std::int32_t n = e.Creer(*t, "a", 1);
  auto journal = CreerPossede<TJournalEvenements>();
  const TypeEventId ids[] = {IdEvtAvantEcriture, IdEvtApresEcriture, IdEvtAvantSuppression, IdEvtApresSuppression};
  // Subscribing after the creation keeps its events out of the journal.
  t->Abonner(journal.get(), ids);
  auto memes = e.Test("a", 1);
  // The write reports success although nothing differs; only the notifications are skipped.
  EXPECT_TRUE(t->EcrireEnNumero(n, memes.get()));
  EXPECT_TRUE(journal->Evenements.empty());
  auto autres = e.Test("a", 2);
  EXPECT_TRUE(t->EcrireEnNumero(n, autres.get()));
  EXPECT_TRUE(t->SupprimerNumero(n));
  EXPECT_EQ(journal->Evenements, (std::vector<TypeEventId>{IdEvtAvantEcriture, IdEvtApresEcriture,
                                                            IdEvtAvantSuppression, IdEvtApresSuppression}));
  // A free position is not written.
  EXPECT_FALSE(t->EcrireEnNumero(n, autres.get()));
  EXPECT_EQ(t->GetDerniereErreur(), ErreurArticleInexistant);
  EXPECT_FALSE(t->Existe(n - 1));
  // The journal is declared after the table and so destroyed before it. It has to be unsubscribed
  // while it still exists.
  t->Desabonner(journal.get());
}

TEST(Table, ColumnsPastTheTwoHundredFiftySixthAreWrittenAndIndexed) {
  auto t = Table(TArticleLarge::ClasseStatique());
  ASSERT_EQ(t->NombreChamps(), 300);
  const std::int32_t i = t->AjouterIndex("Loin", {{290}}, ruiCleUnique);
  ASSERT_NE(i, MaxInt);
  TEcrivain e(TArticleLarge::ClasseStatique());
  auto a = e.Nouveau();
  // Column 290 does not fit in eight bits: a number cut down to a byte would become 34 and reach
  // another column.
  a->SetInteger(290, 7);
  const std::int32_t n = t->CreerArticle(a.get());
  ASSERT_NE(n, MaxInt);
  auto* colonne = dynamic_cast<TChampInteger*>(t->Champ(290));
  EXPECT_EQ(colonne->GetValeur(n - 1), 7);

  auto b = e.Nouveau();
  b->SetInteger(290, 8);
  const std::int32_t m = t->CreerArticle(b.get());
  auto c = e.Nouveau();
  c->SetInteger(290, 9);
  c->SetInteger(299, 4);
  // Changes two far columns in one write, so both values and the index on 290 have to follow.
  ASSERT_TRUE(t->EcrireEnNumero(m, c.get()));
  EXPECT_EQ(colonne->GetValeur(m - 1), 9);
  EXPECT_EQ(dynamic_cast<TChampInteger*>(t->Champ(299))->GetValeur(m - 1), 4);
  // The keys are now 7 and 9, which puts number m at ordinal 2.
  EXPECT_EQ(t->PositionSelonIndex(2, i), m);

  c->SetInteger(290, 7);
  // Key 7 belongs to the first article, so the unique index must refuse it in a far column as it
  // would in a near one.
  EXPECT_FALSE(t->EcrireEnNumero(m, c.get()));
  EXPECT_EQ(t->GetDerniereErreur(), ErreurDoublon);
}

TEST(Table, AWriteThatAnIndexRefusesIsUndoneWhole) {
  // Without default index, the unique index is number 0, which the check before the
  // write leaves to the indexes themselves.
  auto t = Table(TArticleTest::ClasseStatique(), false);
  ASSERT_EQ(t->AjouterIndex("Cle", {{0}}, ruiCleUnique), 0);
  const std::int32_t valeur = t->AjouterIndex("Valeur", {{1}});
  TEcrivain e(TArticleTest::ClasseStatique());
  e.Creer(*t, "a", 1);
  const std::int32_t b = e.Creer(*t, "b", 2);
  auto journal = CreerPossede<TJournalEvenements>();
  const TypeEventId ids[] = {IdEvtAvantEcriture, IdEvtApresEcriture};
  t->Abonner(journal.get(), ids);

  EXPECT_EQ(e.Creer(*t, "a", 0), MaxInt);
  // The refusal comes from the index during the write, so the error is the indexing one and not
  // ErreurDoublon.
  EXPECT_EQ(t->TexteErreur(), "Table de TArticleTest : Erreur sur indexation");
  EXPECT_EQ(t->GetNombre(), 2);
  EXPECT_FALSE(t->Existe(2));
  EXPECT_EQ(ClesSelonIndex(*t, valeur), (std::vector<std::string>{"a", "b"}));
  // A creation undone by an index still sends both events, so a subscriber cannot take the second
  // as proof that the article exists.
  EXPECT_EQ(journal->Evenements, (std::vector<TypeEventId>{IdEvtAvantEcriture, IdEvtApresEcriture}));

  // Differs from article b in all three columns, so the checks below show that each one is
  // restored, not just the key.
  auto copie = e.Test("a", 0, 5.0);
  EXPECT_FALSE(t->EcrireEnNumero(b, copie.get()));
  EXPECT_EQ(t->GetDerniereErreur(), ErreurIndexation);
  EXPECT_EQ(dynamic_cast<TChampString*>(t->Champ(0))->GetValeur(b - 1), "b");
  EXPECT_EQ(dynamic_cast<TChampInteger*>(t->Champ(1))->GetValeur(b - 1), 2);
  EXPECT_EQ(dynamic_cast<TChampDouble*>(t->Champ(2))->GetValeur(b - 1), 0.0);
  EXPECT_EQ(ClesSelonIndex(*t, 0), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(ClesSelonIndex(*t, valeur), (std::vector<std::string>{"a", "b"}));
  // Nothing may stay waiting in the index: a leftover position would be sorted in later under a
  // key that was refused.
  EXPECT_EQ(t->Index(0)->GetEnAttente()->GetNombreElements(), 0);

  // The position refused first is the one the next creation takes.
  EXPECT_EQ(PositionDe(e.Creer(*t, "c", 3)), 2);
  t->Desabonner(journal.get());
}

TEST(Table, TextsAndTraces) {
  auto t = Table();
  TEcrivain e(TArticleTest::ClasseStatique());
  e.Creer(*t, "b", 2, 0.5);
  e.Creer(*t, "a", 1);
  // The qualified call bypasses the override and gives the one-line summary, whereas t->EnTexte()
  // below lists the articles.
  EXPECT_EQ(t->TCustomTable::EnTexte(), "Table de 'TArticleTest' (2 élément(s))");
  auto traceur = CreerPossede<TTraceurTexte>();
  EXPECT_EQ(t->Tracer(false, traceur.get()), "Table de 'TArticleTest' (2 élément(s))\r\n");
  // The decimal separator is a comma and a zero is written without decimals, as in the second
  // article.
  EXPECT_EQ(t->ArticleEnTexte(0), "b | 2 | 0,5");
  EXPECT_EQ(t->EnTexte(), "b | 2 | 0,5\r\na | 1 | 0");
  const std::string detail = t->Tracer(true, traceur.get());
  EXPECT_NE(detail.find("Nombre Articles = 2"), std::string::npos);
  EXPECT_NE(detail.find("Cle = a"), std::string::npos);
  t->SetTraceActive(false);
  // With tracing off the texts are empty although both articles are still in the table.
  EXPECT_EQ(t->ArticleEnTexte(0), "");
  EXPECT_EQ(t->TCustomTable::EnTexte(), "");
}

// Assigning over a table that already holds columns and indexes replaces them: the former
// ones are freed (the sanitizers watch for a leak), the copies are the table's alone.
TEST(Table, AssigningAgainReplacesTheColumnsAndIndexes) {
  auto t = Table();
  const std::int32_t cle = t->AjouterIndex("Cle", {{0}}, ruiCleUnique);
  TEcrivain e(TArticleTest::ClasseStatique());
  e.Creer(*t, "b");
  e.Creer(*t, "a");
  auto copie = Table();  // its own columns and default index
  copie->Assigner(t.get(), nullptr, nullptr);
  // The first assignment replaces the table's own columns and index, the second replaces copies.
  // Both kinds of former content have to be released.
  copie->Assigner(t.get(), nullptr, nullptr);
  EXPECT_EQ(copie->NombreChamps(), t->NombreChamps());
  // Two is the source's count, the default index and "Cle": assigning replaces and does not add
  // up.
  ASSERT_EQ(copie->NombreIndex(), 2);
  for (std::int32_t i = 0; i < copie->NombreChamps(); ++i) EXPECT_EQ(copie->Champ(i)->GetTable(), copie.get());
  EXPECT_EQ(copie->Index(cle)->GetTable(), copie.get());
  EXPECT_EQ(ClesSelonIndex(*copie, cle), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(PositionDe(e.Creer(*copie, "c")), 2);
}

TEST(Table, ACopyHoldsTheSameArticlesAndIndexesOfItsOwn) {
  auto t = Table();
  const std::int32_t cle = t->AjouterIndex("Cle", {{0}}, ruiCleUnique);
  TEcrivain e(TArticleTest::ClasseStatique());
  e.Creer(*t, "b");
  e.Creer(*t, "a");
  e.Creer(*t, "c");
  // Leaves a free position in the source, so the copy is made from a table with a gap and not from
  // a full one.
  t->SupprimerNumero(3);
  // A blank instance is made through the class, without the usual creation arguments. Assigner
  // then supplies the columns and indexes, and ApresConstruction follows once they are in place.
  TPossede<TTable> copie(static_cast<TTable*>(TTable::ClasseStatique().CreerVierge()));
  copie->Assigner(t.get(), nullptr, nullptr);
  copie->ApresConstruction();
  EXPECT_EQ(copie->GetNombre(), 2);
  EXPECT_EQ(copie->Champ(0)->GetTable(), copie.get());
  EXPECT_EQ(copie->NombreIndex(), 2);
  EXPECT_EQ(copie->Index(cle)->GetTable(), copie.get());
  EXPECT_EQ(ClesSelonIndex(*copie, cle), (std::vector<std::string>{"a", "b"}));
  // Each table goes its own way.
  EXPECT_EQ(e.Creer(*copie, "a"), MaxInt);
  // Position 2 is the one freed in the source before the copy, and it is available in the copy
  // too.
  EXPECT_EQ(PositionDe(e.Creer(*copie, "d")), 2);
  // Deletes "b" from the source alone; the copy keeps it, which shows that the two share neither
  // articles nor index order.
  t->SupprimerNumero(1);
  EXPECT_EQ(ClesSelonIndex(*copie, cle), (std::vector<std::string>{"a", "b", "d"}));
  EXPECT_EQ(ClesSelonIndex(*t, cle), (std::vector<std::string>{"a"}));
}
