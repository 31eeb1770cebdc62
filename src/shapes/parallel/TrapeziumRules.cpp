#include "ParallelRules.h"
#include "ParallelSketch.h"
#include "Trapezium.h"
#include "TwoSegments.h"

namespace zandparts {

struct TrapeziumRules : ParallelRules {
  static void ChooseHeld(zdDrivingList& driving);

  class Drag;
};

// What stays still

void TrapeziumRules::ChooseHeld(zdDrivingList& driving) {
  HoldTwoSegments(driving, {.mouseSwings = false, .keepsMean = true});
}

// How it follows a drag

class TrapeziumRules::Drag : ParallelSketch {
 public:
  explicit Drag(const Trapezium& before) : ParallelSketch(before) {}

  void Apply(const zdDriver& driver) {
    zdSketch::Apply(driver);
    if (driver.IsSize()) Resize(driver.FirstLength(), driver.SecondLength());
  }

  Trapezium Solve() {
    Reconcile();
    return Finish();
  }

 private:
  // The first rule that fits decides. A given base or top turns the other parallel to it even
  // under the mouse, which would otherwise slide a corner along its own line.
  void Reconcile() {
    if (given.VertexCount() == 3) return FitCorner(FirstFreeVertex());
    if (HasCornersOnly()) return FollowCorners();
    if (given.Side(1) || given.Side(3)) return FollowSegment();
    if (!given.Side(2) && !given.Side(4)) return CloseRing();
    if (given.EitherEnd(2) && given.EitherEnd(4)) return FollowLeg(given.Side(2) ? 2 : 4);
    if (Knows(2) && Knows(4)) return FitBetweenLegs();
    if (given.Mouse() && given.VertexCount() > 0) return Slide(given.Anchor());
    CloseRing();
  }

  void FollowCorners() {
    if (given.EitherEnd(1) && given.EitherEnd(3)) return CarrySegments();
    if (given.Vertex(3)) return FitCorner(HasMoved(3) ? 2 : 1);
    if (!given.Vertices(1, 2)) return CloseRing();
    side[1] = Span(1);
    side[4] = Span(4);
  }

  void FitCorner(int k) {
    KeepLegAngle(k);
    KeepSliverOfLeg(LegAt(k));
  }

  // A leg is given with a corner of each leg. The other one keeps its direction, and its free
  // corner goes where the base and the top are parallel.
  void FollowLeg(int leg) {
    Lay(leg);
    const int other = RingIndex(leg + 2, 4);
    const int k = given.Vertex(other) ? AlongLeg(other) : other;
    const int leader = SegmentAt(AlongLeg(k));
    side[leader] = Span(leader);
    vertex[k] =
        Meet(k, side[other].Unit(), Heading(leader).Unit()).value_or(vertex[AlongSegment(k)]);
    JoinVertices();
    KeepSliverOfLeg(other);
  }

  // The two legs add up to a vector along the base, which turns to it and keeps its length.
  void FitBetweenLegs() {
    for (const int k : {2, 4}) {
      if (given.Vertices(k, k + 1)) side[k] = Span(k);
    }
    const zdVector2D legs = side[2] + side[4];
    if (!legs.IsTiny()) {
      const zdVector2D turned = TurnedTo(side[1], mBefore.TopSense() * legs);
      side[1] = Dot(turned, side[1]) < 0 ? -turned : turned;
    }
    side[3] = -(side[1] + legs);
    PlaceRing();
  }

  // Corner k moves along its segment, and takes its leg with it.
  void Slide(int k) {
    const int segment = SegmentAt(k);
    side[segment] = Project(Span(segment), Heading(segment));
    if (k == segment) {
      LayStart(segment);
      LayStart(LegAt(k));
    } else {
      LayEnd(segment);
      LayEnd(LegAt(k));
    }
    side[segment + 2] = Span(segment + 2);
  }

  // A leg of no length would forget its angle.
  void KeepSliverOfLeg(int leg) {
    if (!side[leg].IsTiny()) return;
    side[leg] = Along(mBefore.GetSide(leg), kTiny);
    if (leg == 2) side[4] = -(side[1] + side[2] + side[3]);
  }

  bool Knows(int leg) const { return given.Side(leg) || given.Vertices(leg, leg + 1); }
};

template class zdFigureModel<Trapezium, TrapeziumRules>;

}  // namespace zandparts
