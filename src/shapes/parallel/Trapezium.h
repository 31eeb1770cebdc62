#pragma once

#include "figure/zdFigure.h"
#include "model/zdFigureModel.h"

namespace zandparts {

//     4-----3        Sides 1 and 3, the base and the top, are parallel; 2 and 4 are the legs.
//    /       \       The top runs against the base, unless the figure is crossed.
//   1---------2
struct Trapezium : zdFigure<Trapezium> {
  zdVector2D corner;
  zdVector2D base;
  zdVector2D leg;  // From vertex 4 to vertex 1.
  double topLength = 0;
  std::int32_t windedness = 0;

  /// The windedness of a figure whose legs cross.
  static constexpr std::int32_t kCrossed = 2;

  static constexpr int kVertexCount = 4;
  static constexpr std::tuple kHandles{
      zdHandle{"X1", &Trapezium::corner}, zdHandle{"X1-2", &Trapezium::base},
      zdHandle{"X4-1", &Trapezium::leg}, zdHandle{"X3-4L", &Trapezium::topLength}};

  /// 1 if the top runs with the base, and -1 if against it.
  double TopSense() const { return windedness == kCrossed ? 1 : -1; }
  zdVector2D Top() const { return Along(base, TopSense() * topLength); }
  double Height() const { return std::abs(Cross(leg, base.Unit())); }

  zdVector2D GetVertex(int index) const {
    if (index <= 2) return index == 1 ? corner : corner + base;
    return index == 4 ? corner - leg : corner - leg - Top();
  }

  zdVector2D GetSide(int index) const {
    if (index == 1) return base;
    if (index == 4) return leg;
    return index == 3 ? Top() : -(base + leg + Top());
  }

  /// A top of no length has the direction in which it would grow.
  double GetVectorDirection(int from, int to) const {
    return (from == 3 ? Along(base, TopSense()) : GetVector(from, to)).Angle();
  }

  /// A crossed figure has the area that it would have uncrossed.
  double GetArea() const { return 0.5 * (base.Length() + std::abs(topLength)) * Height(); }
  zdQuantity GetSizePair(zdSizePairMode) const { return SizePair(base.Length(), Height()); }
};

struct TrapeziumRules;
using TrapeziumModel = zdFigureModel<Trapezium, TrapeziumRules>;

}  // namespace zandparts
