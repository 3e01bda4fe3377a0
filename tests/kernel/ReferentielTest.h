#pragma once
// Article classes of a small school base for the tests of the referential, the deletion
// rules, the working copies and the XML dump.
#include "kernel/Article.h"
#include "kernel/Base.h"
#include "kernel/Table.h"

namespace brevanor::test {

// Nom (string), Code (integer); index "Code" unique and descending.
class TSite : public TArticle {
  BV_ARTICLE(TSite, TArticle)
 public:
  static void DeclarerIndex(TTable* table) { table->AjouterIndex("Code", {{1, true, 0}}, ruiCleUnique); }
};

// Nom (string), Capacite (integer), Site (reference to TSite, deleted with its site).
class TSalle : public TArticle {
  BV_ARTICLE(TSalle, TArticle)
};

// Libelle (string), Salle (reference to TSalle, not indexed, reset when the room goes), Site
// (reference to TSite, forbids the deletion of its site).
class TCours : public TArticle {
  BV_ARTICLE(TCours, TArticle)
};

// Code (integer, unique), Salle (reference to TSalle, forbids the deletion of its room).
class TReservation : public TArticle {
  BV_ARTICLE(TReservation, TArticle)
 public:
  static void DeclarerIndex(TTable* table) { table->AjouterIndex("Code", {{0}}, ruiCleUnique); }
};

// Nom (string), Site (reference to TSite), NomSite (string, path: the site's name) and
// CodeSite (string, path: the site's code, an integer: an incorrect path).
class TSalleChemin : public TArticle {
  BV_ARTICLE(TSalleChemin, TArticle)
 public:
  static TListeChampsPublies* ListeChampsPublies(const TClasseArticleMeta& classe);
};

// Two classes that point at each other.
class TAller : public TArticle {
  BV_ARTICLE(TAller, TArticle)
};
class TRetour : public TArticle {
  BV_ARTICLE(TRetour, TArticle)
};

// Creates an article through a blank working copy; its number.
std::int32_t CreerSite(TTable& t, const std::string& nom, std::int32_t code);
std::int32_t CreerSalle(TTable& t, const std::string& nom, std::int32_t capacite, TArticle* site);

}  // namespace brevanor::test
