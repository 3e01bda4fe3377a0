#pragma once
// The conversion runs of the tests on base 0 of a context, as if the base had been written by
// version a.b.r.v: the load conversion, and the treatments after the read with their option byte.
#include <cstdint>

#include "model/conversion/ConversionBasesAnciennes.h"
#include "netbase/ContexteApplication.h"
#include "netbase/NetBase.h"

namespace brevanor::test {

inline TBilanConversion ConvertirDepuisVersion(TContexteApplication& contexte, std::uint32_t a, std::uint32_t b,
                                               std::uint32_t r, std::uint32_t v) {
  contexte.BaseExistante(0)->PrendreEnteteFichier(TVersionLogiciel::Nouvelle("ZOK", a, b, r, v));
  TBilanConversion bilan;
  ConvertirBaseAncienne(contexte, 0, &bilan);
  return bilan;
}

inline TBilanConversion ApresLectureDepuisVersion(TContexteApplication& contexte, std::uint32_t a, std::uint32_t b,
                                                  std::uint32_t r, std::uint32_t v, std::uint8_t options = 0) {
  TBilanConversion bilan;
  (void)TraiterApresLectureBase(contexte, 0, TVersionLogiciel::Nouvelle("ZOK", a, b, r, v), options, {}, false,
                                &bilan);
  return bilan;
}

}  // namespace brevanor::test
