/*
 * Turns driven values into a consistent four-sided ring and reads a Trapezium back from it. Sizes
 * first reshape side 1 or side 4, then one rule settles the remaining sides and vertices. Finish
 * reads only vertex 1 and sides 1, 3 and 4, so a rule may leave side 2 stale.
 */
#include "ParallelSketch.h"

namespace zandparts {

void ParallelSketch::Resize(std::optional<double> width, std::optional<double> height) {
  if (given.Width()) given.MarkSide(1);
  if (given.Height()) given.MarkSide(4);
  if (height) {
    // The leg keeps its direction. One that lies along the base has to stand up to give any height.
    const zdVector2D along = side[1].Unit();
    const double sine = std::abs(Cross(side[4].Unit(), along));
    const zdVector2D down = mBefore.windedness == 1 ? along.Left() : along.Right();
    // Height is leg length times sine: for a height of 2 at a sine of 0.5, the leg becomes 4 long.
    side[4] = IsNearZero(sine) ? *height * down : Along(side[4], *height / sine);
  }
  if (width) side[1] = Along(side[1], *width);
}

Trapezium ParallelSketch::Finish() const {
  // A top too short to have a direction cannot show whether the legs cross, so the earlier
  // windedness decides.
  const bool crossed = HasDirection(side[3]) ? Dot(side[1].Unit(), side[3]) >= 0
                                             : mBefore.windedness == Trapezium::kCrossed;
  const std::int32_t turning = Cross(side[1], side[4]) > 0 ? 1 : 0;
  return {.corner = vertex[1],
          .base = side[1],
          .leg = side[4],
          .topLength = Length(3),
          .windedness = crossed ? Trapezium::kCrossed : turning};
}

// Rules

void ParallelSketch::KeepLegAngle(int k) {
  const int leader = SegmentAt(AlongLeg(k));
  side[leader] = Span(leader);
  const zdVector2D heading = Heading(leader).Unit();
  const zdVector2D leg =
      zdTurn::Onto(mBefore.base.Unit(), heading)(mBefore.GetSide(LegAt(k)).Unit());
  if (const std::optional<zdVector2D> meeting = Meet(k, leg, heading)) {
    vertex[k] = *meeting;
  } else {
    // A flat leg never gets there. The vertex goes above its foot, or beside it on an upright line.
    const zdVector2D gap = vertex[AlongLeg(k)] - vertex[AlongSegment(k)];
    // For a gap of (3, 1) and a heading of (0.6, 0.8), the distance is 3 / 0.6 = 5, which moves
    // the vertex by (3, 4).
    const double distance = IsNearZero(heading.x) ? gap.y / heading.y : gap.x / heading.x;
    vertex[k] = vertex[AlongSegment(k)] + distance * heading;
  }
  JoinVertices();
}

void ParallelSketch::CarrySegments() {
  if (const int k = given.Anchor(); given.Vertex(k + 2)) {
    const zdTurn turn = zdTurn::Between(mBefore.GetVector(k, k + 2), vertex[k + 2] - vertex[k]);
    for (const int i : {1, 3}) side[i] = turn(side[i]);
  }
  LaySegments();
}

void ParallelSketch::FollowSegment() {
  AlignWith(given.Side(1) ? 1 : 3);
  if (given.EitherEnd(1) && given.EitherEnd(3)) return LaySegments();
  CloseRing();
}

void ParallelSketch::FitBetweenLegs() {
  for (const int k : {2, 4}) {
    if (given.Vertices(k, k + 1)) side[k] = Span(k);
  }
  const zdVector2D legs = side[2] + side[4];
  if (!legs.IsTiny()) {
    const zdVector2D turned = TurnedTo(side[1], mBefore.TopSense() * legs);
    // The flip keeps the base from reversing when the legs' sum changes sign.
    side[1] = Dot(turned, side[1]) < 0 ? -turned : turned;
  }
  // The four sides must sum to zero: a base of (10, 0) with legs summing to (-4, 0) gives a top of
  // (-6, 0).
  side[3] = -(side[1] + legs);
  PlaceRing();
}

void ParallelSketch::CloseRing() {
  const int k = given.Side(4) ? 2 : 4;
  side[k] = -(side[k + 2] + side[3] + side[1]);
  PlaceRing();
}

// Steps

void ParallelSketch::LaySegments() {
  Lay(1);
  Lay(3);
  side[4] = Span(4);
}

void ParallelSketch::PlaceRing() {
  // From vertex 3, side 3 must place vertex 4 before side 4 can place vertex 1. An anchor at
  // vertex 1 needs no step.
  const int k = given.Anchor();
  if (k == 2) LayStart(1);
  if (k == 3) LayEnd(3);
  if (k >= 3) LayEnd(4);
}

void ParallelSketch::JoinVertices() {
  for (int k = 1; k <= 4; ++k) side[k] = Span(k);
}

zdVector2D ParallelSketch::Heading(int k) const {
  if (HasDirection(side[k])) return side[k];
  return Along(mBefore.base, k == 1 ? 1 : mBefore.TopSense());
}

std::optional<zdVector2D> ParallelSketch::Meet(int k, zdVector2D leg, zdVector2D heading) const {
  const double sine = Cross(leg, heading);
  if (IsNearZero(sine)) return std::nullopt;
  const zdVector2D start = vertex[AlongSegment(k)];
  // With start (0, 0), heading (1, 0), leg (0, 1) and the leg's far vertex at (3, 2), the quotient
  // is -3 / -1 = 3, so they meet at (3, 0).
  return start + Cross(leg, vertex[AlongLeg(k)] - start) / sine * heading;
}

// Gives 4 without testing vertex 4, so at least one vertex must be free.
int ParallelSketch::FirstFreeVertex() const {
  int k = 1;
  while (k < 4 && given.Vertex(k)) ++k;
  return k;
}

}  // namespace zandparts
