#pragma once
// Arrays of (base, table) pairs: the tables of an article class and the bases that own
// them, as a node of the referential holds them. A pair per base: the tables are not
// compared.
#include <cstdint>
#include <string>

#include "containers/ArrayTemplate.h"
#include "core/objects/Parametre.h"

namespace brevanor {

class TCustomTable;

struct TypeBaseEtTable {
  // The base (a TBase), held as its interfaced object; nil for a table without base.
  TObjetInterfacable* Base = nullptr;
  TCustomTable* Table = nullptr;
};

class TArrayOfBaseEtTable;

struct TMethodesBaseEtTable : TMethodesDonnees<TypeBaseEtTable, TArrayOfBaseEtTable> {
  static constexpr bool AvecCreerTableau = false;
  // By the bases' addresses.
  static std::int8_t Comparer(const TypeBaseEtTable& a, const TypeBaseEtTable& b, std::int32_t, TObject*) {
    const auto x = reinterpret_cast<std::uintptr_t>(a.Base);
    const auto y = reinterpret_cast<std::uintptr_t>(b.Base);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  static void Ecrire(const TypeBaseEtTable&, IFormatter*, const TClasseFormatSerialisationMeta*) {}
  static TypeBaseEtTable Lire(IFormatter*, const TClasseFormatSerialisationMeta*) { return {}; }
  // A block "TypeBaseEtTable": the base's text and "table class de article class".
  static std::string Tracer(const TypeBaseEtTable& e, bool, TCustomTraceur* traceur);
};

BV_DECLARER_TABLEAU(BaseEtTable, TMethodesBaseEtTable)

}  // namespace brevanor
