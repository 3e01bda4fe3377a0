#pragma once
// Columns of UTF-16 texts, compared as the text columns; the text of a value is what the
// system's code page can hold of it.
#include <array>
#include <cstdint>
#include <string>

#include "containers/ArrayTemplate.h"
#include "kernel/ChampTemplate.h"

namespace brevanor {

// Element hooks of the value arrays of UTF-16 text columns.
struct TMethodesChampWideString : TMethodesDonnees<std::u16string, TPlainArrayOf<TMethodesChampWideString>> {
  static std::int8_t Comparer(const std::u16string& a, const std::u16string& b, std::int32_t, TObject*);
  static void Ecrire(const std::u16string& e, IFormatter* f, const TClasseFormatSerialisationMeta*) {
    f->EcrireChaineUnicode(e);
  }
  static std::u16string Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
    std::u16string v;
    f->LireChaineUnicode(v);
    return v;
  }
  static std::string Tracer(const std::u16string& e, bool, TCustomTraceur* traceur);
};

struct TTraitsChampWideString {
  using TMethodes = TMethodesChampWideString;
  using TParametre = TParametreWideString;
  static constexpr std::array Mots{"WideString"};
  static std::string Texte(const std::u16string& v);
};

BV_DECLARER_CHAMP(TChampWideString, TTraitsChampWideString)

}  // namespace brevanor
