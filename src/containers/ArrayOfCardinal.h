#pragma once
// Arrays of 32-bit cardinals, the system's most used container, and the arrays of record
// numbers (TArrayOfNumero) that selections and array orders carry.
#include <cstdint>
#include <string>
#include <vector>

#include "containers/ArrayTemplate.h"

namespace brevanor {

class TArrayOfCardinal;

struct TMethodesCardinal : TMethodesDonnees<std::uint32_t, TArrayOfCardinal> {
  static constexpr bool AvecIterateur = true;
  static std::int8_t Comparer(std::uint32_t a, std::uint32_t b, std::int32_t, TObject*) {
    return a < b ? -1 : (a > b ? 1 : 0);
  }
  static void Ecrire(std::uint32_t e, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->EcrireCardinal(e); }
  static std::uint32_t Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
    std::uint32_t v = 0;
    f->LireCardinal(v);
    return v;
  }
  static std::string Tracer(std::uint32_t e, bool, TCustomTraceur* traceur) {
    return TracerValeurElement(traceur, "CARDINAL", std::to_string(e));
  }
};

BV_DECLARER_TABLEAUX(Cardinal, TMethodesCardinal)

using TArrayIteratorOfCardinal = TArrayIteratorOf<TMethodesCardinal>;

// Record numbers: 32 slots a page, dynamic, not owning.
class TArrayOfNumero : public TArrayOfCardinal {
  BV_CLASSE(TArrayOfNumero)

 public:
  explicit TArrayOfNumero(bool avecDoublons = true, bool toujoursTrie = false) : TArrayOfCardinal(32, true, false) {
    FAvecDoublons = avecDoublons;
    FToujoursTrie = toujoursTrie;
  }
};

// The elements in index order into a growable array sized to them.
void VersTableauDynamique(const TCustomArrayOf<TMethodesCardinal>& tableau, std::vector<std::uint32_t>& resultat);

// Registers the module's array classes by name.
void InitialiserArrayOfCardinal();

}  // namespace brevanor
