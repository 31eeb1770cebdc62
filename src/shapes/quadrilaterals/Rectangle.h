#pragma once

#include "OppositeSidesEqual.h"

namespace zandparts {

//   4-----------3
//   |           |
//   1-----------2
struct Rectangle : OppositeSidesEqual<Rectangle> {
  zdVector2D corner;
  zdVector2D base;
  double height = 0;
  std::int32_t windedness = 0;

  static constexpr std::tuple kHandles{zdHandle{"X1", &Rectangle::corner},
                                       zdHandle{"X1-2", &Rectangle::base},
                                       zdHandle{"X4-1L", &Rectangle::height}};

  zdVector2D Back() const { return -height * Inward(base.Unit(), windedness); }

  double GetInteriorAngle(int) const { return kHalfPi; }
  zdQuantity GetSizePair(zdSizePairMode) const { return SizePair(base.Length(), std::abs(height)); }
};

}  // namespace zandparts
