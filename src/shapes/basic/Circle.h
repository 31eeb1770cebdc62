/*
 * Describes a circle by its centre and one point on the rim. Radius, bounds, area and perimeter
 * are worked out from the two on each call, so moving one point alone can change them all.
 */
#pragma once

#include "TwoPoint.h"
#include "model/zdFigureModel.h"

namespace zandparts {

//     .---.
//    /     r
//   |   c   |      The centre is vertex 1, the point on the rim vertex 2.
//    '.___.'
struct Circle : TwoPointFigure<Circle> {
  zdVector2D centre;
  zdVector2D rim;

  static constexpr std::tuple kHandles{zdHandle{"Xc", &Circle::centre},
                                       zdHandle{"Xr", &Circle::rim}};

  double Radius() const { return Distance(centre, rim); }

  zdVector2D GetVertex(int index) const { return index == 1 ? centre : rim; }
  zdVector2D GetMean() const { return centre; }
  zdBox GetBounds() const { return zdBox::Around(centre, {Radius(), Radius()}); }
  double GetArea() const { return kPi * Radius() * Radius(); }
  double GetPerimeter() const { return kTwoPi * Radius(); }

  // The diameter's angle is a quarter turn ahead: a rim 3 to the right of the centre gives radius
  // 3 at angle 0, or diameter 6 at kHalfPi.
  zdQuantity GetSizePair(zdSizePairMode mode) const {
    const double angle = (rim - centre).Angle();
    return mode == zdSizePairMode::LengthAngle ? MagnitudeAngle(Radius(), angle)
                                               : MagnitudeAngle(2 * Radius(), angle + kHalfPi);
  }
};

struct CircleRules;
using CircleModel = zdFigureModel<Circle, CircleRules>;

}  // namespace zandparts
