#include "TwoArms.h"

namespace zandparts {

TwoArmsSketch::TwoArmsSketch(const TwoArms& arms)
    : origin(arms.origin),
      firstArm(arms.firstArm),
      secondArm(arms.SecondArm()),
      firstEnd(origin + firstArm),
      secondEnd(origin + secondArm),
      before(arms) {}

void TwoArmsSketch::MovePoint(int place, const zdDriver& point) {
  point.ApplyTo(place == 0 ? origin : place == 1 ? firstEnd : secondEnd);
  given.origin |= place == 0;
  given.firstEnd |= place == 1;
  given.secondEnd |= place == 2;
}

void TwoArmsSketch::Resize(const zdDriver& size, double share) {
  if (const auto width = size.First()) firstArm = Along(firstArm, NonZero(share * *width));
  if (const auto height = size.Second()) {
    secondArm = Along(SecondDirection(), NonZero(share * *height));
  }
  given.firstArm |= !size.IsSecond();
  given.secondArm |= size.IsWhole() || size.IsSecond();
}

bool TwoArmsSketch::MouseHasOnePoint() const {
  return given.mouse && !given.firstArm && !given.secondArm &&
         given.origin + given.firstEnd + given.secondEnd == 1;
}

void TwoArmsSketch::JoinPoints() {
  if (given.origin && given.firstEnd) {
    firstArm = firstEnd - origin;
    given.firstArm = true;
  } else if (given.origin && given.secondEnd) {
    secondArm = secondEnd - origin;
    given.secondArm = true;
  } else if (given.firstEnd && given.secondEnd) {
    FitBetweenEnds(secondEnd - firstEnd);
  }
}

void TwoArmsSketch::FitBetweenEnds(zdVector2D span) {
  firstArm = -Project(span, firstArm);
  secondArm = firstArm + span;
}

void TwoArmsSketch::SquareUp() {
  // Of two given arms the first leads, unless the figure hangs from the end of the second.
  if (given.secondArm && (!given.firstArm || given.secondEnd)) {
    firstArm = TurnedTo(firstArm, -before.Across(SecondDirection()));
  } else if (given.firstArm) {
    secondArm = TurnedTo(secondArm, before.Across(firstArm.Unit()));
  }
}

void TwoArmsSketch::PlaceOrigin() {
  if (given.origin) return;
  if (given.firstEnd) {
    origin = firstEnd - firstArm;
  } else if (given.secondEnd) {
    origin = secondEnd - secondArm;
  }
}

zdVector2D TwoArmsSketch::SecondDirection() const {
  return secondArm.x == 0 && secondArm.y == 0 ? before.Across(firstArm.Unit()) : secondArm;
}

TwoArms TwoArmsSketch::Finish() const {
  TwoArms arms = {origin, firstArm, secondArm.Length(), before.windedness};
  if (secondArm.IsTiny()) return arms;  // Only rounding could put it on one side or the other.
  // The first arm carries the direction of both, so it keeps a sliver of length.
  arms.firstArm = NonZero(firstArm, -before.Across(secondArm));
  UpdateWindedness(Cross(arms.firstArm, secondArm), SenseOf(before.windedness), arms.windedness);
  return arms;
}

}  // namespace zandparts
