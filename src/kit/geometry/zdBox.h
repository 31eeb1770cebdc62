#pragma once

#include <algorithm>

#include "geometry/zdVector2D.h"

namespace zandparts {

/// An upright bounding box.
struct zdBox {
  zdVector2D bottomLeft;
  zdVector2D topRight;

  static zdBox Around(zdVector2D centre, zdVector2D halfSize = {}) {
    return {centre - halfSize, centre + halfSize};
  }

  /// The box of the points `point(1)` to `point(count)`, of which there is at least one.
  template <class Point>
  static zdBox Of(int count, Point point) {
    zdBox box = Around(point(1));
    for (int i = 2; i <= count; ++i) box.Include(point(i));
    return box;
  }

  void Include(zdVector2D point) {
    bottomLeft = {std::min(bottomLeft.x, point.x), std::min(bottomLeft.y, point.y)};
    topRight = {std::max(topRight.x, point.x), std::max(topRight.y, point.y)};
  }
};

}  // namespace zandparts
