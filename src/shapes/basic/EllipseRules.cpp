#include "EllipseModel.h"

namespace zandparts {
namespace {

/// A semi-axis that is given no length keeps twice as much as a side would.
void DriveArm(const zdDriver& driver, zdVector2D& arm) {
  const std::optional<double> length = driver.IsLength() ? driver.First() : std::nullopt;
  if (length) {
    arm = Along(arm, 2 * NonZero(*length / 2));
  } else {
    driver.ApplyTo(arm);
  }
}

class EllipseDragState : TwoArmsSketch {
 public:
  using TwoArmsSketch::TwoArmsSketch;

  void Apply(const zdDriver& driver) {
    given.mouse |= driver.IsMouseMove();
    if (driver.IsVertex()) MovePoint(driver.VertexIndex() - Ellipse::kCentre, driver);
    if (driver.IsSize()) Resize(driver, /*share=*/0.5);
    if (driver.IsSide()) {
      const bool isFirst = driver.EndIndex() == Ellipse::kFirstEnd;
      DriveArm(driver, isFirst ? firstArm : secondArm);
      (isFirst ? given.firstArm : given.secondArm) = true;
    }
  }

  Ellipse Solve() {
    if (MouseHasOnePoint()) {
      FollowMouse();
    } else if (HasPoint() || given.secondArm) {
      // A first arm on its own leaves the second behind, and turns the figure over if it passes it.
      JoinPoints();
      SquareUp();
      PlaceOrigin();
    }
    return {{}, Finish()};
  }

 private:
  void FollowMouse() {
    if (given.origin) return ScaleAgainstChord();
    if (given.secondEnd) return SwingSecondArm();
    firstArm = firstEnd - origin;
  }

  // The ellipse keeps its shape and the lines of its arms, whose ends slide along the old chord.
  void ScaleAgainstChord() {
    const zdVector2D chord = (secondArm - firstArm).Unit();
    const zdVector2D axis = firstArm.Unit();
    if (IsNearZero(Cross(chord, axis)) || IsNearZero(Dot(chord, axis))) return;  // It is flat.
    const double factor = Cross(chord, firstEnd - origin) / Cross(chord, firstArm);
    firstArm = factor * firstArm;
    secondArm = factor * secondArm;
  }

  // The second arm goes to the mouse, and the first turns by as little as squares it up.
  void SwingSecondArm() {
    secondArm = secondEnd - origin;
    if (secondArm.IsTiny()) return;
    const bool isToTheLeft = Cross(firstArm, secondArm) > 0;
    firstArm = TurnedTo(firstArm, isToTheLeft ? secondArm.Right() : secondArm.Left());
  }
};

}  // namespace

std::optional<Ellipse> EllipseDrag(const Ellipse& before, zdDrivers drivers) {
  return Drag<EllipseDragState>(before, drivers);
}

}  // namespace zandparts
