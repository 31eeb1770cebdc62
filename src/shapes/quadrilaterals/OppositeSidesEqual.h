// The geometry that the parallelogram, the rectangle and the rhombus share.
#pragma once

#include "figure/zdFigure.h"

namespace zandparts {

//     4-------3
//    /       /       The figure has the members `corner` (vertex 1) and `base` (side 1), and
//   1-------2        gives `Back()` (side 4).
template <class Figure>
struct OppositeSidesEqual : zdFigure<Figure> {
  static constexpr int kVertexCount = 4;

  zdVector2D GetVertex(int index) const {
    const Figure& self = this->Self();
    const zdVector2D onBase = index == 2 || index == 3 ? self.corner + self.base : self.corner;
    return index <= 2 ? onBase : onBase - self.Back();
  }

  zdVector2D GetSide(int index) const {
    const zdVector2D side = index % 2 == 1 ? this->Self().base : this->Self().Back();
    return index == 2 || index == 3 ? -side : side;
  }

  zdVector2D GetMean() const {
    return this->Self().corner + 0.5 * (this->Self().base - this->Self().Back());
  }

  /// Positive when the vertices run anticlockwise.
  double GetArea() const { return Cross(this->Self().Back(), this->Self().base); }

  double GetInteriorAngle(int index) const {
    const double turn = this->Self().Back().Angle() - this->Self().base.Angle();
    return InteriorAngle(index % 2 == 1 ? turn + kPi : -turn, this->Self().windedness);
  }

  /// The base, and the height over it.
  zdQuantity GetSizePair(zdSizePairMode) const {
    const zdVector2D base = this->Self().base;
    return SizePair(base.Length(), std::abs(Cross(base.Unit(), this->Self().Back())));
  }
};

}  // namespace zandparts
