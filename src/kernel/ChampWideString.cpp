#include "kernel/ChampWideString.h"

#include "platform/Collation.h"
#include "platform/Texte.h"

namespace brevanor {

BV_DEFINIR_CHAMP(TChampWideString)

std::int8_t TMethodesChampWideString::Comparer(const std::u16string& a, const std::u16string& b, std::int32_t,
                                               TObject*) {
  return static_cast<std::int8_t>(platform::ComparerTexteLocale(platform::DepuisUtf16(a), platform::DepuisUtf16(b)));
}

std::string TMethodesChampWideString::Tracer(const std::u16string& e, bool, TCustomTraceur* traceur) {
  return TracerValeurElement(traceur, "WideString", TTraitsChampWideString::Texte(e));
}

std::string TTraitsChampWideString::Texte(const std::u16string& v) {
  return platform::DepuisAnsi(platform::VersAnsi(platform::DepuisUtf16(v)));
}

}  // namespace brevanor
