#include "RATriangleModel.h"

namespace zandparts {
namespace {

class RATriangleDragState : TwoArmsSketch {
 public:
  using TwoArmsSketch::TwoArmsSketch;

  void Apply(const zdDriver& driver) {
    given.mouse |= driver.IsMouseMove();
    if (driver.IsVertex()) MovePoint(driver.VertexIndex() - 1, driver);
    if (driver.IsSize()) Resize(driver, /*share=*/1);
    if (driver.IsSide(1)) {
      driver.ApplyTo(firstArm);
      given.firstArm = true;
    } else if (driver.IsSide(2)) {
      mHypotenuse = mHypotenuse.value_or(secondArm - firstArm);
      driver.ApplyTo(*mHypotenuse);
    } else if (driver.IsSide(3)) {
      zdVector2D side = -secondArm;  // It runs towards the right angle.
      driver.ApplyTo(side);
      secondArm = -side;
      given.secondArm = true;
    }
  }

  RATriangle Solve() {
    if (mHypotenuse) {
      FitToHypotenuse(*mHypotenuse);
    } else if (!MouseHasOnePoint()) {
      FollowLegs();
    } else if (given.origin) {
      SpinAboutHypotenuse();
    } else {
      FitToHypotenuse(secondEnd - firstEnd);
    }
    return {{}, Finish()};
  }

 private:
  // The legs keep their lines. With no vertex given, the start of the hypotenuse stays.
  void FitToHypotenuse(zdVector2D hypotenuse) {
    FitBetweenEnds(hypotenuse);
    given.firstEnd |= !HasPoint();
    PlaceOrigin();
  }

  // With no vertex given, the right angle stays. A leg that collapses onto it keeps a sliver.
  void FollowLegs() {
    given.origin |= !HasPoint();
    JoinPoints();
    if (given.origin && given.secondArm) secondArm = NonZero(secondArm, before.SecondDirection());
    SquareUp();
    PlaceOrigin();
  }

  // The triangle keeps its shape, and turns and grows about the middle of the hypotenuse.
  void SpinAboutHypotenuse() {
    const zdVector2D oldMedian = Midpoint(firstArm, secondArm);
    if (oldMedian.IsTiny()) return;  // A point has no shape to keep, and just moves.
    const zdTurn spin = zdTurn::Onto(oldMedian, Midpoint(firstEnd, secondEnd) - origin);
    firstArm = spin(firstArm);
    secondArm = spin(secondArm);
  }

  std::optional<zdVector2D> mHypotenuse;  // If it is given.
};

}  // namespace

std::optional<RATriangle> RATriangleDrag(const RATriangle& before, zdDrivers drivers) {
  return Drag<RATriangleDragState>(before, drivers);
}

}  // namespace zandparts
