#pragma once

#include "TwoPoint.h"
#include "model/zdFigureModel.h"

namespace zandparts {

//  1-----------2
struct Line : TwoPointFigure<Line> {
  zdVector2D start;
  zdVector2D end;

  static constexpr std::tuple kHandles{zdHandle{"X1", &Line::start}, zdHandle{"X2", &Line::end}};

  zdVector2D GetVertex(int index) const { return index == 1 ? start : end; }
  double GetPerimeter() const { return Distance(start, end); }

  zdQuantity GetSizePair(zdSizePairMode) const {
    return MagnitudeAngle(Distance(start, end), (end - start).Angle());
  }
};

struct LineRules;
using LineModel = zdFigureModel<Line, LineRules>;

}  // namespace zandparts
