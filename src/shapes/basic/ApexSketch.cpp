/*
 * Works out where a drag leaves the apex and the two legs. The sides run head to tail, from vertex
 * 1 to 2, on to the apex and back to 1, so they add up to nothing and any two give the third.
 * Apply comes first, since it stores the height that OpenToHeight needs, and Finish comes last,
 * turning the sides into a leg and a sweep.
 */
#include "ApexSketch.h"

namespace zandparts {

void ApexSketch::Apply(const zdDriver& driver) {
  zdSketch::Apply(driver);
  if (!driver.IsSize()) return;
  given.MarkSide(kChord);
  // A closed chord has no direction to lose, and a sliver would open a full circle.
  const bool mayVanish = driver.IsWhole() || mOldChord.IsTiny();
  if (const auto width = mayVanish ? driver.First() : driver.FirstLength()) {
    side[kChord] = Along(ChordDirection(), *width);
  }
  if (driver.Second()) mHeight = driver.IsWhole() ? driver.Second() : driver.SecondLength();
}

int ApexSketch::GivenEnd() const {
  if (given.Vertex(1)) return 1;
  return given.Vertex(2) ? 2 : 0;
}

// A side of no length has the direction that the old sweep would give it.

zdVector2D ApexSketch::ChordDirection() const {
  return side[kChord].IsTiny() ? mBefore.Across() : side[kChord];
}

zdVector2D ApexSketch::ArrivingDirection() const {
  if (side[kArriving].Length() > 0) return side[kArriving];
  // The old leg to vertex 2, reversed because this side runs towards the apex.
  return -Rotated(mBefore.leg.Unit(), mBefore.Sense() * mBefore.sweep);
}

zdVector2D ApexSketch::LeavingDirection() const {
  if (side[kLeaving].Length() > 0) return side[kLeaving];
  // Turns back by the old sweep, from the leg to vertex 2 to the leg to vertex 1.
  return Rotated(-side[kArriving], -mBefore.Sense() * mBefore.sweep);
}

void ApexSketch::MatchLeg(int leg) {
  if (leg == kLeaving) {
    side[kArriving] = TurnedTo(side[kLeaving], ArrivingDirection());
  } else {
    side[kLeaving] = TurnedTo(side[kArriving], LeavingDirection());
  }
}

// The leaving leg carries the radius, so of two given legs it leads.
void ApexSketch::MatchGivenLeg() {
  if (given.Side(kLeaving)) return MatchLeg(kLeaving);
  if (given.Side(kArriving)) MatchLeg(kArriving);
}

void ApexSketch::Reach(int end) { side[LegOf(end)] = Span(LegOf(end)); }

void ApexSketch::HangFrom(int end) { end == 1 ? LayStart(kLeaving) : LayEnd(kArriving); }

void ApexSketch::StandOn(zdVector2D start) {
  side[kLeaving] = start - vertex[kApex];
  CloseTriangle();
}

void ApexSketch::CentreOver(zdVector2D start) {
  // Only the part of the offset along the chord counts, so the height is kept. With a chord from
  // (0, 0) to (4, 0), an apex at (1, 3) moves to (2, 3), and the legs become equal.
  vertex[kApex] += Project(start + side[kChord] / 2 - vertex[kApex], ChordDirection());
  StandOn(start);
}

void ApexSketch::Open(zdVector2D middle, double chord, double height) {
  side[kChord] = mBefore.Sense() * chord * middle.Left();
  // A negative height puts the chord behind the apex. A chord of 6 at height 4 gives legs of
  // length 5.
  side[kLeaving] = height * middle - side[kChord] / 2;
  CloseTriangle();
  given.MarkSide(kChord);
  given.MarkSide(kLeaving);
}

void ApexSketch::OpenToHeight(bool widthIsDiameter) {
  if (!mHeight) return;
  const double height = *mHeight;
  const double width = side[kChord].Length();
  const double sweep = ReduceAngle(mBefore.sweep);
  const zdVector2D middle = Rotated(mBefore.leg.Unit(), mBefore.Sense() * sweep / 2);
  // Past a half turn the chord lies behind the apex, hence the negative heights below.
  const bool isMajor = sweep > kPi + kTiny;
  if (isMajor && !widthIsDiameter) return Open(middle, width, -height);
  if (isMajor && width > 2 * height) {
    // Here the width is twice the radius, so the chord follows from Pythagoras: width 10 and
    // height 3 give a chord of 8 and a radius of 5. A width of at most twice the height leaves no
    // such chord, and the legs open forwards instead.
    return Open(middle, std::sqrt(width * width - 4 * height * height), -height);
  }
  Open(middle, width, height);
}

bool ApexSketch::ChordLeads() const {
  return given.Side(kChord) && (given.Side(kLeaving) || GivenEnd() != 0);
}

void ApexSketch::FollowChord() {
  const zdVector2D chord = side[kChord];
  if (given.Side(kLeaving)) {
    CloseTriangle();
    if (const int end = GivenEnd()) HangFrom(end);
  } else if (given.Vertex(2)) {
    CentreOver(vertex[2] - chord);
  } else if (given.Mouse()) {  // The apex stays, and the chord slides along the axis.
    // Moving along the old axis keeps the chord's middle in line with the apex.
    StandOn(vertex[kApex] + Project(vertex[1] + chord / 2 - vertex[kApex], mOldMiddle) - chord / 2);
  } else {
    CentreOver(vertex[1]);
  }
}

const SweptLeg& ApexSketch::Finish() {
  mAfter.apex = vertex[kApex];
  mAfter.leg = side[kLeaving];
  // SweepOf still sees the old sweep here. If the legs coincide, an old sweep above a half turn
  // becomes a full turn, and a smaller one becomes 0.
  mAfter.sweep =
      mAfter.SweepOf(zdTurn::Between(side[kLeaving], -ArrivingDirection().Unit()).Angle());
  return mAfter;
}

}  // namespace zandparts
