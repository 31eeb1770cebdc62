#pragma once

#include "Apex.h"
#include "model/zdFigureModel.h"

namespace zandparts {

//         2.
//       /   '.
//     3       |      A sector: the apex is the centre, and the arc runs from 1 to 2.
//       \   .'
//         1'
struct Arc : ApexFigure<Arc> {
  using ApexFigure::ApexFigure;

  /// From half a circle up to a full one, the arc is wider than its chord.
  bool WidthIsDiameter() const { return kPi <= sweep && sweep < kTwoPi; }

  double GetArea() const { return Dot(leg, leg) * ReducedSweep() / 2; }
  double GetPerimeter() const { return Radius() * (2 + ReducedSweep()); }

  /// The way from vertex 1 is measured along the arc.
  double GetVectorLength(int from, int /*to*/) const { return Radius() * (from == 1 ? sweep : 1); }

  zdQuantity GetSizePair(zdSizePairMode) const {
    return SizePair(WidthIsDiameter() ? 2 * Radius() : Chord().Length(), Height());
  }

  /// The vertices, and the points where the arc passes an axis through its centre.
  zdBox GetBounds() const {
    zdBox box = zdFigure::GetBounds();
    const double start = leg.Angle();
    zdVector2D spoke = {Radius(), 0};
    for (int quarter = 0; quarter < 4; ++quarter, spoke = spoke.Left()) {
      const double sweepToSpoke = ReduceAngle(Sense() * (quarter * kHalfPi - start));
      if (sweepToSpoke < ReducedSweep()) box.Include(apex + spoke);
    }
    return box;
  }

  /// A line from vertex 2 or 3 that is no side leaves the pivot alone; any other centres it.
  std::optional<zdVector2D> GetPivotHome(zdPivotLine line) const {
    if (line.from == 2 || line.from == 3) return std::nullopt;
    return apex;
  }
};

struct ArcRules;
using ArcModel = zdFigureModel<Arc, ArcRules>;

}  // namespace zandparts
