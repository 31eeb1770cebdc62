// The geometry that the line and the circle share: each is held by two points.
#pragma once

#include "figure/zdFigure.h"

namespace zandparts {

template <class Figure>
struct TwoPointFigure : zdFigure<Figure> {
  static constexpr int kVertexCount = 2;

  /// There is one side, from the first point to the second. Off it the pivot goes to the mean.
  std::optional<zdSegment> GetPivotSide(zdPivotLine line) const {
    return line.from == 1 ? zdFigure<Figure>::GetPivotSide(line) : std::nullopt;
  }
  std::optional<zdVector2D> GetPivotHome(zdPivotLine) const { return this->Self().GetMean(); }
};

}  // namespace zandparts
