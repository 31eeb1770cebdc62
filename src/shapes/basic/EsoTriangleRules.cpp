#include "ApexSketch.h"
#include "EsoTriangleModel.h"

namespace zandparts {
namespace {

class EsoTriangleDragState : ApexSketch {
 public:
  explicit EsoTriangleDragState(const EsoTriangle& before)
      : ApexSketch(before), mOldOrientation(Orientation()) {}

  using ApexSketch::Apply;

  EsoTriangle Solve() {
    OpenToHeight(/*widthIsDiameter=*/false);
    if (given.Sides(kChord, kArriving)) {
      side[kLeaving] = -side[kChord] - side[kArriving];
      given.MarkSide(kLeaving);
    }
    Reconcile();
    FlipIfTurnedOver();
    return Finish();
  }

 private:
  void Reconcile() {
    if (ChordLeads()) return FollowChord();
    if (given.Vertices(1, 2)) {
      side[kChord] = Span(kChord);
      return CentreOver(vertex[1]);
    }
    if (const int end = GivenEnd()) return FollowEnd(end);
    if (given.Vertex(kApex)) FollowApex();
  }

  void FollowEnd(int end) {
    if (given.Vertex(kApex)) {
      Reach(end);
      return MirrorLeg(LegOf(end));
    }
    if (given.SideCount() == 0 && given.Mouse()) return KeepHeight(end);
    if (given.Side(LegOf(end))) {
      MirrorLeg(LegOf(end));
    } else {
      MatchGivenLeg();
    }
    HangFrom(end);
  }

  void FollowApex() {
    if (given.Side(kChord)) return CentreBaseUnderApex();
    if (given.SideCount() == 0 && given.Mouse()) return TurnBaseToApex();
    MatchGivenLeg();
  }

  // The other leg becomes the image of this one in the old axis.
  void MirrorLeg(int leg) {
    side[leg == kLeaving ? kArriving : kLeaving] = -Mirrored(side[leg], mOldMiddle);
  }

  // The other end stays, and the apex stands over the new base, as high as it was.
  void KeepHeight(int end) {
    const zdVector2D base = Span(kChord);
    zdVector2D rise = side[kArriving] + mOldChord / 2;
    Reach(end);
    if (!base.IsTiny()) rise = TurnedTo(rise, Orientation() > 0 ? base.Left() : base.Right());
    vertex[kApex] = Midpoint(vertex[1], vertex[2]) + rise;
    side[kChord] = base;
    StandOn(vertex[1]);
  }

  // The line of the base still passes through the old vertex 1.
  void CentreBaseUnderApex() {
    StandOn(vertex[1] + Project(vertex[kApex] - side[kChord] / 2 - vertex[1], ChordDirection()));
  }

  // The base keeps its length and its middle, and turns by at most a quarter to face the apex.
  void TurnBaseToApex() {
    const zdVector2D middle = Midpoint(vertex[1], vertex[2]);
    const zdVector2D rise = vertex[kApex] - middle;
    if (rise.IsTiny()) return StandOn(vertex[1]);
    const bool hasCrossed = Dot(rise, mOldMiddle) >= kTiny;
    const bool runsRight = mBefore.windedness == (hasCrossed ? 1 : 0);
    side[kChord] = TurnedTo(side[kChord], runsRight ? rise.Right() : rise.Left());
    StandOn(middle - side[kChord] / 2);
  }

  // A flat triangle has only its windedness to say which way round it is.
  void FlipIfTurnedOver() {
    const double before = IsNearZero(mOldOrientation) ? mBefore.Sense() : mOldOrientation;
    if (!IsNearZero(Orientation())) UpdateWindedness(Orientation(), before, mAfter.windedness);
  }

  /// Positive when the vertices run anticlockwise.
  double Orientation() const { return Cross(side[kArriving], side[kLeaving]); }

  const double mOldOrientation;
};

}  // namespace

std::optional<EsoTriangle> EsoTriangleDrag(const EsoTriangle& before, zdDrivers drivers) {
  return Drag<EsoTriangleDragState>(before, drivers);
}

}  // namespace zandparts
