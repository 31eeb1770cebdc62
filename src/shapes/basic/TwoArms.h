// What the ellipse and the right-angled triangle share: a point with two perpendicular arms.
#pragma once

#include "figure/zdDrivers.h"
#include "figure/zdFigure.h"

namespace zandparts {

//   second end
//       |                   The second arm has only a length of its own. It stands to the left
//       |                   of the first when the windedness is 0, and otherwise to the right.
//    origin-------first end
struct TwoArms {
  zdVector2D origin;
  zdVector2D firstArm;
  double secondLength = 0;
  std::int32_t windedness = 0;

  /// The quarter turn that leads from the first arm to the second.
  zdVector2D Across(zdVector2D v) const { return Inward(v, windedness); }

  /// Known even when the arm has no length.
  zdVector2D SecondDirection() const { return Across(firstArm.Unit()); }
  zdVector2D SecondArm() const { return secondLength * SecondDirection(); }
};

/// Two arms taken apart for a drag. The drivers move the points and the arms one by one, heedless
/// of each other; the rules then make a right angle of them again.
class TwoArmsSketch {
 public:
  explicit TwoArmsSketch(const TwoArms& arms);

 protected:
  // The drivers

  /// `place` is 0 for the origin, and 1 or 2 for the end of that arm.
  void MovePoint(int place, const zdDriver& point);
  /// Each arm gets this share of its size.
  void Resize(const zdDriver& size, double share);

  bool HasPoint() const { return given.origin || given.firstEnd || given.secondEnd; }
  /// The mouse drags one point, and nothing else is given. Each figure has its own rules for that.
  bool MouseHasOnePoint() const;

  // The rules

  /// Two given points settle what lies between them.
  void JoinPoints();
  /// The arms keep their lines, and share out the way from the first end to the second.
  void FitBetweenEnds(zdVector2D span);
  /// The arm that is given leads, and the other turns to meet it.
  void SquareUp();
  /// Unless the origin is given, it follows an end that is.
  void PlaceOrigin();

  /// The second arm or, if it has no length, the direction in which it would grow.
  zdVector2D SecondDirection() const;

  /// Keeps the length of the second arm, and the side of the first on which it lies.
  TwoArms Finish() const;

  zdVector2D origin;
  zdVector2D firstArm;
  zdVector2D secondArm;
  zdVector2D firstEnd;
  zdVector2D secondEnd;
  struct {
    bool origin, firstArm, secondArm, firstEnd, secondEnd, mouse;
  } given{};
  const TwoArms before;
};

}  // namespace zandparts
