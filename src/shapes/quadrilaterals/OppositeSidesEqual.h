// What the parallelogram, the rectangle and the rhombus share.
#pragma once

#include "figure/zdFigure.h"
#include "figure/zdSketch.h"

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

  /// Positive when the vertices run anticlockwise.
  double GetArea() const { return Cross(this->Self().Back(), this->Self().base); }
};

/// A sketch in which opposite sides are kept equal and opposite.
struct OppositeSidesSketch : zdSketch<4> {
  using zdSketch::zdSketch;

  void SetSide(int k, zdVector2D vector) {
    side[k] = vector;
    side[k + 2] = -vector;
  }

  void Apply(const zdDriver& driver) {
    zdSketch::Apply(driver);
    if (driver.IsSide()) SetSide(driver.VertexIndex(), side[driver.VertexIndex()]);
  }

  double SignedArea() const { return Cross(side[4], side[1]); }
};

}  // namespace zandparts
