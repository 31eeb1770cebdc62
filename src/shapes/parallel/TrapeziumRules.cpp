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
    const int start = AlongSegment(k);
    const zdVector2D heading = Heading(leader).Unit();
    if (const std::optional<zdVector2D> meeting = Meet(k, side[other].Unit(), heading)) {
      vertex[k] = *meeting;
    } else if (IsNearZero(Cross(heading, vertex[AlongLeg(k)] - vertex[start]))) {
      // A leg along the segment's own line meets it everywhere: the segment keeps its length.
      vertex[k] = vertex[start] + Project(oldVertex[k] - oldVertex[start], heading);
    } else {
      vertex[k] = vertex[start];  // One beside that line meets it nowhere, and closes the segment.
    }
    JoinVertices();
    KeepSliverOfLeg(other);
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
