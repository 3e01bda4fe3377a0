#pragma once
// Article classes and helpers shared by the kernel's tests.
#include <cstdint>
#include <string>
#include <vector>

#include "kernel/Article.h"
#include "kernel/ChampReference.h"
#include "kernel/Champs.h"
#include "kernel/Table.h"

namespace brevanor::test {

// Cle (string), Valeur (integer), Reel (double).
class TArticleTest : public TArticle {
  BV_ARTICLE(TArticleTest, TArticle)
};

// No published property.
class TArticleVide : public TArticle {
  BV_ARTICLE(TArticleVide, TArticle)
};

// 300 integer columns.
class TArticleLarge : public TArticle {
  BV_ARTICLE(TArticleLarge, TArticle)
};

// Nom (string), unique in the index "Nom".
class TArticleCible : public TArticle {
  BV_ARTICLE(TArticleCible, TArticle)
 public:
  static void DeclarerIndex(TTable* table) { table->AjouterIndex("Nom", {{0}}, ruiCleUnique); }
};

// Cible (reference, no null, deletion refused), Autre (reference, default options),
// Objet (object), Lien (interface), Nom (string).
class TArticleLien : public TArticle {
  BV_ARTICLE(TArticleLien, TArticle)
};

// A property whose type word no field class takes.
class TArticleInconnu : public TArticle {
  BV_ARTICLE(TArticleInconnu, TArticle)
};

// A table that only holds the values of articles about to be written elsewhere.
class TTableBrouillon : public TCustomTable {
 public:
  using TCustomTable::TCustomTable;
  bool EstTableDeTransitoires() const override { return true; }
};

// Makes articles in a scratch table of the class, to write them into tables.
class TEcrivain {
 public:
  explicit TEcrivain(const TClasseArticleMeta& classe) : Brouillon(CreerPossede<TTableBrouillon>(classe, nullptr)) {}

  // A new scratch article (owned by the caller).
  TPossede<TArticle> Nouveau() {
    std::int32_t p = MaxInt;
    Brouillon->NouvelArticle(p);
    return TPossede<TArticle>(Brouillon->GetClasseArticle()->CreerArticle(Brouillon.get(), p + 1, EA_Table));
  }
  // A TArticleTest of these values.
  TPossede<TArticle> Test(const std::string& cle, std::int32_t valeur = 0, double reel = 0) {
    auto a = Nouveau();
    a->SetString(0, cle);
    a->SetInteger(1, valeur);
    a->SetDouble(2, reel);
    return a;
  }
  // Creates a TArticleTest in the table; its number, MaxInt on failure.
  std::int32_t Creer(TTable& table, const std::string& cle, std::int32_t valeur = 0, double reel = 0) {
    auto a = Test(cle, valeur, reel);
    return table.CreerArticle(a.get());
  }

  TPossede<TTableBrouillon> Brouillon;
};

// A subscriber that records the events it is notified.
class TJournalEvenements : public TObjetAbonne {
 public:
  bool Notification(TObject*, TypeEventId evenement, TObject*) override {
    Evenements.push_back(evenement);
    return true;
  }
  std::vector<TypeEventId> Evenements;
};

// The values of column 0 (strings) of a table in the order of an index.
std::vector<std::string> ClesSelonIndex(TTable& table, std::int32_t numeroIndex);

}  // namespace brevanor::test
