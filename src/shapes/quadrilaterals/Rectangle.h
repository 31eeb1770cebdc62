/*
 * Keeps a rectangle as a corner, a base vector and a height; side 4 is worked out square to the
 * base, towards the side that `windedness` selects.
 */
#pragma once

#include "OppositeSidesEqual.h"
#include "model/zdFigureModel.h"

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

  zdVector2D Up() const { return Inward(base.Unit(), windedness); }
  // Runs down from vertex 4, hence the minus: if `Up()` is (0, 1) and the height 3, this is (0,
  // -3), and vertex 4 is `corner` + (0, 3).
  zdVector2D Back() const { return -height * Up(); }

  /// Without a height, sides 2 and 4 have the directions in which they would grow.
  double GetVectorDirection(int from, int to) const {
    if (from == 4) return (-Up()).Angle();
    return (from == 2 && to == 3 ? Up() : GetVector(from, to)).Angle();
  }

  // Hides the base version, which needs the angle of `Back()`, a zero vector when the height is 0.
  double GetInteriorAngle(int) const { return kHalfPi; }
  zdQuantity GetSizePair(zdSizePairMode) const { return SizePair(base.Length(), std::abs(height)); }
};

struct RectangleRules;
using RectangleModel = zdFigureModel<Rectangle, RectangleRules>;

}  // namespace zandparts
