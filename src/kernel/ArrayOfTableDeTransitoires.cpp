/*
 * Orders the registry's pairs by their class alone, so the table pointer has no influence on
 * sorting or lookup.
 */
#include "kernel/ArrayOfTableDeTransitoires.h"

#include "kernel/Article.h"
#include "platform/Collation.h"

namespace brevanor {

BV_DEFINIR_TABLEAU(TableDeTransitoires, TMethodesTableDeTransitoires)

TypeClasseEtTableDeTransitoires TMethodesTableDeTransitoires::Vide() { return {&TArticle::ClasseStatique(), nullptr}; }

std::int8_t TMethodesTableDeTransitoires::Comparer(const TypeClasseEtTableDeTransitoires& a,
                                                   const TypeClasseEtTableDeTransitoires& b, std::int32_t, TObject*) {
  if (a.Classe == b.Classe) return 0;
  // A null class is compared as an empty name, which keeps Nom() from being called through a null
  // pointer.
  const std::string_view x = a.Classe != nullptr ? a.Classe->Nom() : std::string_view();
  const std::string_view y = b.Classe != nullptr ? b.Classe->Nom() : std::string_view();
  return platform::ComparerNomsAscii(x, y) < 0 ? -1 : 1;
}

}  // namespace brevanor
