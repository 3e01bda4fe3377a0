#pragma once
// The kit's rectangle as a plain value, for the window models as for the controls.

namespace brevanor {

// A rectangle (left, top, right, bottom); right and bottom are excluded.
struct TRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
  int Largeur() const { return Right - Left; }
  int Hauteur() const { return Bottom - Top; }
  bool Vide() const { return Right <= Left || Bottom <= Top; }
  bool Contient(int x, int y) const { return x >= Left && x < Right && y >= Top && y < Bottom; }
  // The rectangle shrunk by d on every side (grown when d is negative).
  TRect Reduit(int d) const { return {Left + d, Top + d, Right - d, Bottom - d}; }
  bool operator==(const TRect&) const = default;
};

}  // namespace brevanor
