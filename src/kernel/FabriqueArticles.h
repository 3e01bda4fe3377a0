#pragma once
// Article factories: a table's factory makes at most one article object per position and
// keeps it until the next collection pass of the thread's collectables service; the
// factory of a table of working copies hands out working copies and recycles those given
// back.
#include <cstdint>

#include "core/services/RamasseMiettes.h"
#include "kernel/Article.h"

namespace brevanor {

class TFabriqueArticles : public TCustomCollectable {
  BV_CLASSE(TFabriqueArticles)

 public:
  TFabriqueArticles() = default;
  explicit TFabriqueArticles(TCustomTable* table) : Table(table) {}
  // Registers with the collectables service of the thread.
  void Construire() override;
  // Unregisters, then frees every article object.
  ~TFabriqueArticles() override;

  // The live object of the position, made when there is none (or it is no longer valid).
  TArticle* ArticleDePosition(std::int32_t position);
  // A new article object of the table's class for a live position; nil and error -1
  // otherwise.
  virtual TArticle* FabriquerArticle(std::int32_t position);
  // The object of the position becomes dead and waits for the next collection.
  void Oublier(std::int32_t position);
  // Frees every article object (a working copy still handed out is traced first).
  void Collecter(TypeOptionsCollecte options, TResultat*& resultat) override;
  std::int32_t NombreVivants() const { return Vivants->NombreElements(); }

 protected:
  void LibererArticles();
  TCustomTable* Table = nullptr;  // not owned
  TPossede<TArrayOfArticle> Vivants;
  TPossede<TArrayOfArticle> Oublies;
};

class TFabriqueTransitoires : public TFabriqueArticles {
  BV_CLASSE(TFabriqueTransitoires)

 public:
  TFabriqueTransitoires() = default;
  explicit TFabriqueTransitoires(TCustomTable* table) : TFabriqueArticles(table) {}
  void Construire() override;

  // A working copy of the article numero of the table (a blank one for MaxInt): the most
  // recently given back, or a new one.
  TArticle* FabriquerCopie(TCustomTable* table, std::int32_t numero);
  // Takes a copy back for reuse.
  void Reprendre(TArticle* article);
  // The copy is handed out (compared by address only).
  bool Detient(const TArticle* article) const;
  std::int32_t NombreDistribues() const { return Vivants->NombreElements(); }
  std::int32_t NombreRendus() const { return Oublies->NombreElements(); }
};

}  // namespace brevanor
