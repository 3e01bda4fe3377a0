#pragma once
// Columns of texts, compared by the user's locale with case ignored (the comparison never
// fails: byte order decides what the collator cannot).
#include <array>
#include <cstdint>
#include <string>

#include "containers/ArrayTemplate.h"
#include "kernel/ChampTemplate.h"
#include "platform/Collation.h"

namespace brevanor {

// Element hooks of the value arrays of text columns.
struct TMethodesChampString : TMethodesDonnees<std::string, TPlainArrayOf<TMethodesChampString>> {
  static std::int8_t Comparer(const std::string& a, const std::string& b, std::int32_t, TObject*) {
    return static_cast<std::int8_t>(platform::ComparerTexteLocale(a, b));
  }
  static void Ecrire(const std::string& e, IFormatter* f, const TClasseFormatSerialisationMeta*) { f->EcrireChaine(e); }
  static std::string Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
    std::string v;
    f->LireChaine(v);
    return v;
  }
  static std::string Tracer(const std::string& e, bool, TCustomTraceur* traceur) {
    return TracerValeurElement(traceur, "STRING", e);
  }
};

struct TTraitsChampString {
  using TMethodes = TMethodesChampString;
  using TParametre = TParametreString;
  static constexpr std::array Mots{"STRING"};
  static std::string Texte(const std::string& v) { return v; }
};

BV_DECLARER_CHAMP(TChampString, TTraitsChampString)

}  // namespace brevanor
