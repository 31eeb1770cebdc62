// The drag rules that the parallelogram, the rectangle and the rhombus share.
#pragma once

#include "Pgram.h"
#include "figure/zdSketch.h"

namespace zandparts {

/// A sketch in which opposite sides are kept equal and opposite.
struct OppositeSidesSketch : zdSketch<4> {
  /// Goes by way of a parallelogram, so that the figure works out its back only once.
  template <class Figure>
  explicit OppositeSidesSketch(const Figure& figure)
      : zdSketch(Pgram{.corner = figure.corner, .base = figure.base, .back = figure.Back()}) {}

  void SetSide(int k, zdVector2D vector) {
    side[k] = vector;
    side[k + 2] = -vector;
  }

  void Apply(const zdDriver& driver) {
    zdSketch::Apply(driver);
    if (driver.IsSide()) SetSide(driver.VertexIndex(), side[driver.VertexIndex()]);
  }

  double SignedArea() const { return Cross(side[4], side[1]); }

  /// Stretches the slanted sides until the figure has that height. A flat figure stays as it is:
  /// no stretching would do.
  void StretchToHeight(double height, std::int32_t windedness) {
    const double sine = Cross(side[4].Unit(), side[1].Unit());
    if (!IsNearZero(sine)) SetSide(4, Along(side[4], height / (windedness == 1 ? -sine : sine)));
  }

  /// Sides 1 and 4 stand for their opposites.
  static constexpr int BaseOrBack(int k) { return k % 2 == 1 ? 1 : 4; }
};

}  // namespace zandparts
