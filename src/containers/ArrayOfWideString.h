#pragma once
// Arrays of UTF-16 texts, compared in the user's locale with letter case ignored.
#include <cstdint>
#include <string>

#include "containers/ArrayTemplate.h"
#include "containers/LectureElements.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace brevanor {

class TArrayOfWideString;

struct TMethodesWideString : TMethodesDonnees<std::u16string, TArrayOfWideString> {
  static std::int8_t Comparer(const std::u16string& a, const std::u16string& b, std::int32_t, TObject*) {
    return static_cast<std::int8_t>(platform::ComparerTexteLocale(platform::DepuisUtf16(a), platform::DepuisUtf16(b)));
  }
  static void Ecrire(const std::u16string& e, IFormatter* f, const TClasseFormatSerialisationMeta*) {
    f->EcrireChaineUnicode(e);
  }
  static std::u16string Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
    return detail::LireChaineUnicodeEntiere(f);
  }
  // The text as it is in 8 bits: what the code page cannot hold becomes "?".
  static std::string Tracer(const std::u16string& e, bool, TCustomTraceur* traceur) {
    return TracerValeurElement(traceur, "WideString", platform::DepuisAnsi(platform::VersAnsi(platform::DepuisUtf16(e))));
  }
};

BV_DECLARER_TABLEAUX(WideString, TMethodesWideString)

// Registers the module's array classes by name.
void InitialiserArrayOfWideString();

}  // namespace brevanor
