#pragma once
// The one place where print lengths change units: device pixels of a target, centimetres,
// inches, points, tenths of a millimetre, millimetres and screen pixels. Results are rounded
// to the nearest integer, halves to even, unless said otherwise.
#include <cstdint>

#include "core/objects/Classe.h"

namespace brevanor {

// Rounded to the nearest integer, halves to even, bounded to the 32-bit range (a value that
// is not a number gives 0).
std::int32_t ArrondiImp(double x);

inline constexpr double PoucesParCentimetre = 0.39370078740157480316;
// The screen's resolution: layout never depends on the screen, which counts as 96 dpi.
inline constexpr std::int32_t ResolutionEcranImp = 96;

struct TResolutionsImp {
  std::int32_t X = ResolutionEcranImp, Y = ResolutionEcranImp;
};

class TConvertisseurUnitesImp : public TObject {
  BV_CLASSE(TConvertisseurUnitesImp)

 public:
  // The device's resolutions and the screen's, in dots per inch; a resolution below 1 counts
  // as 1 (no conversion divides by zero).
  TConvertisseurUnitesImp(std::int32_t peripheriqueX, std::int32_t peripheriqueY,
                          TResolutionsImp ecran = ResolutionEcran());

  std::int32_t ResolutionX() const { return peripheriqueX_; }
  std::int32_t ResolutionY() const { return peripheriqueY_; }
  std::int32_t EcranX() const { return ecranX_; }
  std::int32_t EcranY() const { return ecranY_; }

  std::int32_t CentimetresEnPixelsX(double x) const;
  std::int32_t CentimetresEnPixelsY(double x) const;
  std::int32_t PoucesEnPixelsX(double x) const;
  std::int32_t PoucesEnPixelsY(double x) const;
  // 1/72 inch per point, at the vertical resolution.
  std::int32_t PointsEnPixels(double x) const;
  // Not rounded.
  double PixelsXEnDixiemesMm(double p) const;
  double PixelsYEnDixiemesMm(double p) const;
  std::int32_t MillimetresEnPixelsEcranX(double x) const;
  std::int32_t MillimetresEnPixelsEcranY(double x) const;
  // Not rounded.
  double PixelsEcranXEnMillimetres(double p) const;
  double PixelsEcranYEnMillimetres(double p) const;
  std::int32_t PixelsVersEcranX(double p) const;
  std::int32_t PixelsVersEcranY(double p) const;
  // Rounded down.
  std::int32_t EcranVersPixelsX(double p) const;

  static TResolutionsImp ResolutionEcran() { return {}; }

 private:
  std::int32_t peripheriqueX_, peripheriqueY_, ecranX_, ecranY_;
};

}  // namespace brevanor
