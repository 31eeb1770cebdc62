#pragma once

#include "Apex.h"
#include "model/zdFigureModel.h"

namespace zandparts {

//       3
//     /   \        An isosceles triangle: the chord is its base.
//   1-------2
struct EsoTriangle : ApexFigure<EsoTriangle> {
  using ApexFigure::ApexFigure;

  double GetArea() const { return Dot(leg, leg) * std::sin(sweep) / 2; }
  double GetPerimeter() const { return Chord().Length() + 2 * Radius(); }

  /// A base that has closed keeps its direction, so that it opens again the way it was.
  double GetVectorDirection(int from, int to) const {
    const zdVector2D vector = GetVector(from, to);
    return (vector.IsTiny() && !leg.IsTiny() ? Across() : vector).Angle();
  }

  zdQuantity GetSizePair(zdSizePairMode) const { return SizePair(Chord().Length(), Height()); }
};

struct EsoTriangleRules;
using EsoTriangleModel = zdFigureModel<EsoTriangle, EsoTriangleRules>;

}  // namespace zandparts
