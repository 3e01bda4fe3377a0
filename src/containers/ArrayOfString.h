#pragma once
// Arrays of 8-bit texts (UTF-8 in memory, Windows-1252 in streams), compared in the
// user's locale with letter case ignored.
#include <cstdint>
#include <string>

#include "containers/ArrayTemplate.h"
#include "containers/LectureElements.h"
#include "platform/Collation.h"

namespace brevanor {

class TArrayOfString;

struct TMethodesString : TMethodesDonnees<std::string, TArrayOfString> {
  static constexpr bool AvecIterateur = true;
  static std::int8_t Comparer(const std::string& a, const std::string& b, std::int32_t, TObject*) {
    return static_cast<std::int8_t>(platform::ComparerTexteLocale(a, b));
  }
  static void Ecrire(const std::string& e, IFormatter* f, const TClasseFormatSerialisationMeta*) {
    f->EcrireChaine(e);
  }
  static std::string Lire(IFormatter* f, const TClasseFormatSerialisationMeta*) {
    return detail::LireChaineEntiere(f);
  }
  static std::string Tracer(const std::string& e, bool, TCustomTraceur* traceur) {
    return TracerValeurElement(traceur, "STRING", e);
  }
};

BV_DECLARER_TABLEAUX(String, TMethodesString)

using TArrayIteratorOfString = TArrayIteratorOf<TMethodesString>;

// Registers the module's array classes by name.
void InitialiserArrayOfString();

}  // namespace brevanor
