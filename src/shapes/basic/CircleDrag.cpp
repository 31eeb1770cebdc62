#include "CircleModel.h"

namespace zandparts {
namespace {

zdVector2D ResizeRadius(zdVector2D radius, const zdDriver& size) {
  // A whole pair brings its own angle, so there is no direction to lose at length zero.
  std::optional<double> length = size.IsWhole() ? size.First() : size.FirstLength();
  std::optional<double> angle = size.Second();
  if (size.Is(zdSizePairMode::DiameterAngle)) {
    if (length) *length /= 2;
    if (angle) *angle -= kHalfPi;
  }
  return Resized(radius, length, angle);
}

}  // namespace

std::optional<Circle> CircleDrag(const Circle& before, zdDrivers drivers) {
  zdSketch<2> sketch(before);
  DragTwoPoints(sketch, drivers, ResizeRadius);
  return Circle{.centre = sketch.vertex[1], .rim = sketch.vertex[2]};
}

}  // namespace zandparts
