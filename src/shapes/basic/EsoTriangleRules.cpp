#include "ApexSketch.h"
#include "EsoTriangle.h"
#include "model/zdRules.h"

namespace zandparts {

/// The legs tell which way the triangle runs, and a flat one keeps its way.
struct EsoTriangleRules : zdWindedByRules {
  static constexpr int kConstraintLimit = 3;

  static bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free);
  static void ChooseHeld(zdDrivingList& driving);

  class Drag;
};

// Which sets can be fixed, and what stays still

namespace {

/// The apex has to give way to the other two vertices, so it must be the last to be fixed.
bool AreThreeVerticesEndingInApex(const zdVariables& fixed) {
  int coordinates = 0;
  for (const zdRole* variable : fixed) {
    if (variable->IsVertex()) coordinates += variable->IsWhole() ? 2 : 1;
  }
  return coordinates == 6 && fixed.back()->IsVertex(3) && fixed.back()->IsWhole();
}

}  // namespace

bool EsoTriangleRules::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) {
  const zdGiven<3> given(fixed);
  const int constraints = given.VertexCount() + given.SideCount() + (given.Size() ? 1 : 0);
  return CheckSizesAgainstSides(fixed, free) &&
         (constraints < 3 || AreThreeVerticesEndingInApex(fixed));
}

void EsoTriangleRules::ChooseHeld(zdDrivingList& driving) {
  if (driving.VertexCount() == 0) {
    if (driving.SideCount() == 0 || !driving.HasMouseMove()) driving.HoldVertex(3);
  } else if (driving.VertexCount() == 1 && driving.SideCount() == 0) {
    if (driving.First().IsVertex(1) || driving.First().IsVertex(2)) driving.HoldVertex(3);
  }
}

// How it follows a drag

class EsoTriangleRules::Drag : ApexSketch {
 public:
  explicit Drag(const EsoTriangle& before) : ApexSketch(before), mOldOrientation(Orientation()) {}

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
  // The first rule that fits decides. A base given with an end or the leaving leg keeps its
  // direction, where the end alone would only carry the figure along; two ends keep the base
  // between them, and the apex gives way to them even when it is given too.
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

template class zdFigureModel<EsoTriangle, EsoTriangleRules>;

}  // namespace zandparts
