#include "ApexSketch.h"
#include "Arc.h"
#include "model/zdRules.h"

namespace zandparts {

/// An arc has no area to tell: its legs turn it over, or where they coincide its sweep.
struct ArcRules : zdWindedByRules {
  static constexpr int kConstraintLimit = 2;

  static bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free);
  static void ChooseHeld(zdDrivingList& driving);

  class Drag;
};

// Which sets can be fixed, and what stays still

bool ArcRules::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) {
  return CheckSizesAgainstSides(fixed, free);
}

void ArcRules::ChooseHeld(zdDrivingList& driving) {
  if (driving.VertexCount() == 0) {
    if (driving.SideCount() == 0 || !driving.HasMouseMove()) driving.HoldVertex(3);
  } else if (driving.Driven().size() == 1) {
    if (driving.First().IsVertex(3)) return driving.HoldSide(1, 2);
    driving.HoldVertex(3);
  }
}

// How it follows a drag

/// An arc never turns over: where a triangle would, it sweeps past a half or a full circle.
class ArcRules::Drag : ApexSketch {
 public:
  explicit Drag(const Arc& before)
      : ApexSketch(before), mWidthIsDiameter(before.WidthIsDiameter()) {}

  void Apply(const zdDriver& driver) {
    ApexSketch::Apply(driver);
    if (driver.IsSide(kChord) && driver.IsLength()) mArcLength = driver.FirstLength();
  }

  Arc Solve() {
    if (given.Height()) {
      OpenToHeight(mWidthIsDiameter && given.Width());
    } else if (given.Width() && mWidthIsDiameter) {
      OpenToSweep(mOldMiddle, side[kChord].Length() / 2, mBefore.sweep);
    } else if (mArcLength) {
      OpenToLength(*mArcLength);
    }
    Reconcile();
    return Finish();
  }

 private:
  void Reconcile() {
    if (ChordLeads()) return FollowChord();
    if (given.Vertices(1, 2)) return KeepEndsOnCircle();
    if (const int end = GivenEnd()) return FollowEnd(end);
    if (given.Vertex(kApex)) FollowCentre();
  }

  void FollowEnd(int end) {
    if (end == 2 && given.Side(kArriving) && given.Mouse()) return SwingTo(end);
    if (given.SideCount() == 0 && (given.Vertex(kApex) || given.Mouse())) {
      Reach(end);
      return MatchLeg(LegOf(end));
    }
    MatchGivenLeg();
    HangFrom(end);
  }

  void FollowCentre() {
    if (given.Side(kLeaving) && given.Mouse()) return SwingStartInsteadOfCentre();
    if (given.Width()) return FitWidth(side[kChord].Length());
    if (given.Side(kChord)) return FitChord();
    if (given.SideCount() == 0 && given.Mouse()) return Bend();
    MatchGivenLeg();
  }

  void KeepEndsOnCircle() {
    SwingTo(1);
    SwingTo(2);
  }

  // An end goes round the old circle, as near to where it is wanted as it can.
  void SwingTo(int end) { side[LegOf(end)] = TurnedTo(mBefore.leg, Span(LegOf(end))); }

  // The mouse drags the whole first radius, but the centre stays.
  void SwingStartInsteadOfCentre() {
    vertex[1] += vertex[kApex] - mBefore.apex;
    vertex[kApex] = mBefore.apex;
    SwingTo(1);
  }

  // The arc grows to the width. Ends that coincide cannot be parted that way, so they move round
  // the circle, and the drag fails if the circle is too small.
  void FitWidth(double width) {
    const double sweep = mBefore.ReducedSweep();
    if (kTiny <= sweep && sweep < kTwoPi) {
      side[kLeaving] = Along(side[kLeaving], width / 2 / std::sin(sweep / 2));
    } else if (width > 0) {
      const double half = mBefore.Sense() * std::asin(width / 2 / mBefore.Radius());
      side[kLeaving] = Rotated(side[kLeaving], -half);
      side[kArriving] = Rotated(side[kArriving], half);
    }
  }

  // The radii run from the centre to the old ends, and then turn and grow as the chord has.
  void FitChord() {
    const zdTurn turn = mOldChord.IsTiny() ? zdTurn() : zdTurn::Onto(mOldChord, side[kChord]);
    for (const int end : {1, 2}) {
      Reach(end);
      side[LegOf(end)] = turn(side[LegOf(end)]);
    }
  }

  // The arc keeps its length and its middle point. Where it would overlap itself, it just moves.
  void Bend() {
    const zdVector2D toMiddle = mBefore.apex + mBefore.Radius() * mOldMiddle - vertex[kApex];
    const double radius = toMiddle.Length();
    const double sweep = mBefore.Radius() * mBefore.ReducedSweep() / radius;
    if (sweep <= kTwoPi) OpenToSweep(toMiddle.Unit(), radius, sweep);
  }

  // The radius stays, and the axis turns as the chord has.
  void OpenToLength(double length) {
    mAfter.sweep = ReduceSweep(length / mBefore.Radius());
    OpenToSweep(zdTurn::Between(mOldChord, side[kChord])(mOldMiddle), mBefore.Radius(),
                mAfter.sweep);
  }

  void OpenToSweep(zdVector2D middle, double radius, double sweep) {
    const auto [height, halfChord] = Polar(radius, sweep / 2);
    Open(middle, 2 * halfChord, height);
  }

  const bool mWidthIsDiameter;
  std::optional<double> mArcLength;
};

template class zdFigureModel<Arc, ArcRules>;

}  // namespace zandparts
