#pragma once
// Arrays of access items: the steps of an access path, each an article class, a column
// number of that class's tables and the step's filter (owned by the path, not the array).
#include <cstdint>
#include <string>

#include "containers/ArrayTemplate.h"
#include "core/objects/Serialisation.h"
#include "platform/Collation.h"

namespace brevanor {

class TCustomFiltreArticle;

struct TypeItemInfoAcces {
  const TClasse* ClasseArticle = nullptr;
  std::int32_t NumeroChamp = 0;
  TCustomFiltreArticle* Filtre = nullptr;
};

class TArrayOfItemInfoAcces;

// Items sort by class name (ASCII letters folded), then by column number (unsigned); the
// filter is copied, never compared, traced nor written. A freed slot holds (TArticle,
// MaxInt, nil).
struct TMethodesItemInfoAcces : TMethodesDonnees<TypeItemInfoAcces, TArrayOfItemInfoAcces> {
  static constexpr bool AvecCreerTableau = false;
  static constexpr bool AvecIterateur = true;
  static TypeItemInfoAcces Vide();
  static std::int8_t Comparer(const TypeItemInfoAcces& a, const TypeItemInfoAcces& b, std::int32_t, TObject*);
  static void Ecrire(const TypeItemInfoAcces& e, IFormatter* f, const TClasseFormatSerialisationMeta*);
  static TypeItemInfoAcces Lire(IFormatter* f, const TClasseFormatSerialisationMeta*);
  static std::string Tracer(const TypeItemInfoAcces& e, bool, TCustomTraceur* traceur);
};

BV_DECLARER_TABLEAU(ItemInfoAcces, TMethodesItemInfoAcces)

}  // namespace brevanor
