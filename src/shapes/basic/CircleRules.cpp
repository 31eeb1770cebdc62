#include "CircleModel.h"

namespace zandparts {
namespace {

class CircleDragState : TwoPointSketch {
 public:
  explicit CircleDragState(const Circle& before) : TwoPointSketch(before) {}

  void Apply(const zdDriver& driver) {
    zdSketch::Apply(driver);
    if (!driver.IsSize()) return;
    // A whole pair brings its own angle, so there is no direction to lose at length zero.
    std::optional<double> length = driver.IsWhole() ? driver.First() : driver.FirstLength();
    std::optional<double> angle = driver.Second();
    if (driver.Is(zdSizePairMode::DiameterAngle)) {
      if (length) *length /= 2;
      if (angle) *angle -= kHalfPi;
    }
    Resize(length, angle);
  }

  Circle Solve() {
    Reconcile();
    return {.centre = vertex[1], .rim = vertex[2]};
  }
};

}  // namespace

std::optional<Circle> CircleDrag(const Circle& before, zdDrivers drivers) {
  return Drag<CircleDragState>(before, drivers);
}

}  // namespace zandparts
