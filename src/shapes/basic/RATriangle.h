#pragma once

#include "TwoArms.h"
#include "model/zdFigureModel.h"

namespace zandparts {

//   3
//   | '-.         The arms are the legs, and the right angle is at vertex 1.
//   1-----'2
struct RATriangle : zdFigure<RATriangle>, TwoArms {
  static constexpr int kVertexCount = 3;

  static constexpr std::tuple kHandles{zdHandle{"X1", &RATriangle::origin},
                                       zdHandle{"X1-2", &RATriangle::firstArm},
                                       zdHandle{"X3-1L", &RATriangle::secondLength}};

  zdVector2D GetVertex(int index) const {
    if (index == 1) return origin;
    return origin + (index == 2 ? firstArm : SecondArm());
  }

  zdVector2D GetSide(int index) const {
    if (index == 1) return firstArm;
    return index == 2 ? SecondArm() - firstArm : -SecondArm();
  }

  double GetVectorDirection(int from, int to) const {
    return (from == 3 ? -SecondDirection() : GetVector(from, to)).Angle();
  }

  double GetArea() const { return 0.5 * firstArm.Length() * secondLength; }

  /// From the legs alone, so that a flat triangle still has its right angle.
  double GetInteriorAngle(int index) const {
    const double atSecond = std::atan2(std::abs(secondLength), firstArm.Length());
    const double angle = index == 2 ? atSecond : kHalfPi - (index == 3 ? atSecond : 0);
    // Any other windedness runs clockwise, but is measured as if it did not: from outside.
    return windedness == 0 || windedness == 1 ? angle : kTwoPi - angle;
  }

  zdQuantity GetSizePair(zdSizePairMode) const {
    return SizePair(firstArm.Length(), std::abs(secondLength));
  }
};

struct RATriangleRules;
using RATriangleModel = zdFigureModel<RATriangle, RATriangleRules>;

}  // namespace zandparts
