#include "RATriangle.h"
#include "model/zdRules.h"

namespace zandparts {

/// The windedness says on which side of the first arm the second lies.
struct RATriangleRules : zdWindedByRules {
  static constexpr int kConstraintLimit = 2;

  static bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free);
  static void ChooseHeld(zdDrivingList& driving);

  class Drag;
};

// Which sets can be fixed, and what stays still

bool RATriangleRules::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) {
  return CheckSizesAgainstSides(fixed, free);
}

void RATriangleRules::ChooseHeld(zdDrivingList& driving) {
  const int vertices = driving.VertexCount();
  const int sides = driving.SideCount();
  const zdRole& first = driving.First();
  if (vertices == 1 && sides == 0 && !driving.HasSize()) {
    // With the mouse first nothing is held, which leaves the vertex to the rules of the mouse.
    if (first.IsVertex(1)) driving.HoldSide(2, 3);
    if (first.IsVertex(2)) driving.HoldVertex(3);
    if (first.IsVertex(3)) driving.HoldVertex(2);
  } else if (vertices == 0 && sides == 1 && !driving.HasMouseMove()) {
    driving.HoldVertex(first.IsSide(2) ? 2 : 1);
  } else if (vertices == 0 && sides == 0 && driving.HasSize()) {
    driving.HoldVertex(1);
  }
}

// How it follows a drag

class RATriangleRules::Drag : TwoArmsSketch {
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

  // A vertex dragged before the mouse holds the hypotenuse, and the triangle then keeps it: a
  // given hypotenuse leads even under the mouse.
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

template class zdFigureModel<RATriangle, RATriangleRules>;

}  // namespace zandparts
