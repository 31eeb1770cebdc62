#pragma once

#include <optional>

#include "geometry/zdVector2D.h"

namespace zandparts {

struct zdSegment {
  zdVector2D start;
  zdVector2D end;

  zdVector2D At(double fraction) const {
    return fraction == 1 ? end : start + fraction * (end - start);
  }

  /// How far along the segment a point lies, from 0 at the start to 1 at the end. It is measured
  /// in x, or in y if the point has the x of the end. A point that is off to the side of an
  /// upright or level segment can have no answer.
  std::optional<double> FractionOf(zdVector2D point) const {
    const zdVector2D behind = point - start;
    const zdVector2D ahead = end - point;
    if (IsNearZero(ahead.x) && IsNearZero(ahead.y)) return 1;
    const double ratio = IsNearZero(ahead.x) ? behind.y / ahead.y : behind.x / ahead.x;
    if (IsNearZero(ratio + 1)) return std::nullopt;
    return ratio / (ratio + 1);
  }
};

}  // namespace zandparts
