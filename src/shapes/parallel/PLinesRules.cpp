#include "PLines.h"
#include "ParallelRules.h"
#include "ParallelSketch.h"
#include "TwoSegments.h"

namespace zandparts {

struct PLinesRules : ParallelRules {
  static bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free);
  static void ChooseHeld(zdDrivingList& driving);

  class Drag;
};

// Which sets can be fixed, and what stays still

// A leg alone shifts the top, since the lines have no legs to keep. Beside a corner of the top
// that it does not reach, it would have to leave that corner behind.
bool PLinesRules::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) {
  const zdGiven<4> given(fixed);
  if (given.Side(2)) free.RemoveWholesIf([](const zdRole& role) { return role.IsVertex(4); });
  if (given.Vertex(4)) free.RemoveVectorsFrom(2);
  return ParallelRules::CheckFixedInputs(fixed, free) && !(given.Side(2) && given.Vertex(4));
}

void PLinesRules::ChooseHeld(zdDrivingList& driving) {
  HoldTwoSegments(driving, {.mouseSwings = true, .keepsMean = true});
}

// How it follows a drag

class PLinesRules::Drag : ParallelSketch {
 public:
  explicit Drag(const PLines& before) : ParallelSketch(before) {}

  void Apply(const zdDriver& driver) {
    zdSketch::Apply(driver);
    if (!driver.IsSize()) return;
    // "WH" may close the lines up altogether; "Width" and "Height" leave a sliver.
    if (driver.IsWhole()) return Resize(driver.First(), driver.Second());
    Resize(driver.FirstLength(), driver.SecondLength());
  }

  PLines Solve() {
    Reconcile();
    return {Finish()};
  }

 private:
  // The first rule that fits decides. A given base or top turns the other parallel to it even
  // under the mouse, which would otherwise swing the lines about a corner.
  void Reconcile() {
    if (given.VertexCount() == 3) {
      return given.Vertex(1) ? KeepLegAngle(FirstFreeVertex()) : SwingFrom(2);
    }
    if (HasCornersOnly()) return KeepMean();
    if (given.Side(1) || given.Side(3)) return FollowSegment();
    if (given.Mouse() && given.VertexCount() > 0) return SwingFrom(given.Anchor());
    if (given.Sides(2, 4)) return FitBetweenLegs();
    CloseRing();
  }

  void KeepMean() {
    if (given.EitherEnd(1) && given.EitherEnd(3)) return CarrySegments();
    if (given.Vertices(1, 2)) return Counterbalance(1);
    if (given.Vertex(3)) return Counterbalance(3);
    CloseRing();
  }

  // The other line keeps its length, and goes as far the other way as line k has gone.
  void Counterbalance(int k) {
    side[k] = Span(k);
    AlignWith(k);
    const zdVector2D middle = 2 * mBefore.GetMean() - Midpoint(vertex[k], vertex[k + 1]);
    vertex[k + 2] = middle - 0.5 * side[k + 2];
    LayEnd(k + 2);
    side[4] = Span(4);
  }

  // Vertex k turns its own line, and the other follows about the vertex opposite k.
  void SwingFrom(int k) {
    const int line = SegmentAt(k);
    for (const int i : {1, 3}) side[i] = Span(i);
    AlignWith(line);
    if (k == line) {
      LayEnd(line + 2);
    } else {
      LayStart(line + 2);
    }
    // A driven side 4 gives way only to one of its own ends.
    if (LegAt(k) == 4 || !given.Side(4)) side[4] = Span(4);
  }
};

template class zdFigureModel<PLines, PLinesRules>;

}  // namespace zandparts
