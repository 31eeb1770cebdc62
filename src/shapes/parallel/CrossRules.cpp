#include "Cross.h"
#include "TwoSegments.h"
#include "figure/zdSketch.h"
#include "model/zdRules.h"

namespace zandparts {

/// A cross encloses no area: the turn from one arm to the other tells its way.
struct CrossRules : zdWindedByRules {
  static constexpr int kConstraintLimit = 3;

  static void DeclareVariables(zdDeclarer& declare);
  static bool IsHidden(const zdRole& role);
  static bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free);
  static void ChooseHeld(zdDrivingList& driving);

  class Drag;
};

// Which sets can be fixed, and what stays still

// A cross encloses nothing, so it has no interior angles, area or perimeter.
void CrossRules::DeclareVariables(zdDeclarer& declare) {
  declare.RingVertices(/*withInteriorAngles=*/false);
  declare.Position();
  declare.Pivot();
  declare.RingVectors();
  declare.Mean();
  declare.Pairs({});
  declare.WidthHeight();
  declare.PivotLine();
  declare.Windedness();
  declare.MouseMove();
  declare.Bounds();
}

bool CrossRules::IsHidden(const zdRole& role) {
  return role.IsSide() && !role.IsSide(1, 2) && !role.IsSide(3, 4);
}

bool CrossRules::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) {
  return CheckTwoSegments(fixed, free);
}

void CrossRules::ChooseHeld(zdDrivingList& driving) {
  HoldTwoSegments(driving, {.mouseSwings = true, .keepsMean = false});
}

// How it follows a drag

namespace {

/// An arm that was made kTiny long may measure a little less, and has not collapsed.
bool IsCollapsed(zdVector2D arm) { return arm.IsShorterThan(0.999 * kTiny); }

}  // namespace

/// The arms are sides 1 and 3 of the sketch.
class CrossRules::Drag : zdSketch<4> {
 public:
  explicit Drag(const Crossing& before)
      : zdSketch(before), mOldOrientation(Orientation()), mWindedness(before.windedness) {}

  void Apply(const zdDriver& driver) {
    zdSketch::Apply(driver);
    if (given.Width()) given.MarkSide(1);
    if (given.Height()) given.MarkSide(3);
    if (!driver.IsSize()) return;
    if (const auto height = driver.SecondLength()) {
      side[3] = Along(HasDirection(side[3]) ? side[3] : Across(side[1]), *height);
    }
    if (const auto width = driver.FirstLength()) side[1] = Along(side[1], *width);
  }

  Crossing Solve() {
    Reconcile();
    if (IsCollapsed(side[1])) RestoreFirstArm();
    if (Orientation() != 0) mWindedness = Orientation() < 0 ? 1 : 0;
    return {.firstStart = vertex[1],
            .firstArm = side[1],
            .secondStart = vertex[3],
            .secondLength = side[3].Length(),
            .windedness = mWindedness};
  }

 private:
  void Reconcile() {
    if (given.Mouse() && PinnedAlone(1) && !Leads(1)) FollowMouse(1);
    if (given.Mouse() && PinnedAlone(3)) FollowMouse(3);
    // A size beside both ends of the second arm is too much to ask. Vertex 3 gives way to a width
    // that starts from vertex 1, and to a height while the first arm is loose.
    if (given.Vertices(3, 4) && (given.Vertex(1) ? given.Width() : given.Height())) LayStart(3);
    for (const int k : {1, 3}) {
      if (given.Vertices(k, k + 1)) side[k] = Span(k);
    }
    SquareUp();
    for (const int k : {1, 3}) {
      if (given.Vertex(k + 1) && !given.Vertex(k)) LayStart(k);
      if (given.Side(k)) LayEnd(k);
    }
  }

  // The mouse draws one end of arm k round the other, and the other arm swings along.
  void FollowMouse(int k) {
    Swing(k + 2, vertex[given.Vertex(k) ? k + 1 : k], side[k], Span(k));
    side[k] = Span(k);
  }

  // Arm k turns as the other's line has, by the smaller angle: it does not follow a reversal.
  void Swing(int k, zdVector2D centre, zdVector2D from, zdVector2D to) {
    if (from.Length() <= kTiny || to.Length() <= kTiny) return;
    const double sine = Cross(from.Unit(), to.Unit());
    if (IsNearZero(sine)) return;
    if (Dot(from, to) < 0 || (Dot(from, to) == 0 && sine < 0)) to = -to;
    const zdTurn turn = zdTurn::Between(from, to);
    for (const int i : {k, k + 1}) vertex[i] = RotatePointAbout(vertex[i], turn, centre);
    side[k] = Span(k);
  }

  // The arm that follows takes the nearer of the two directions that are square to the leader.
  void SquareUp() {
    const bool bothPinned = given.EitherEnd(1) && given.EitherEnd(3);
    if (!bothPinned && IsNearZero(Dot(side[3], side[1].Unit()))) return;
    if (Leads(1)) {
      UpdateWindedness(Orientation(), mOldOrientation, mWindedness);
      side[3] = TurnedTo(side[3], Across(side[1]));
    } else if (Leads(3) && HasDirection(side[3])) {
      UpdateWindedness(Orientation(), mOldOrientation, mWindedness);
      side[1] = TurnedTo(side[1], -Across(side[3]));
    }
  }

  // The first arm carries the direction of both, so it must not vanish.
  void RestoreFirstArm() {
    if (IsCollapsed(side[3])) {
      side[1] = Span(1) + zdVector2D{kTiny, 0};
      side[3] = Span(3) + zdVector2D{0, kTiny};
    } else {
      side[1] = Along(side[3].Left(), kTiny);
    }
  }

  bool PinnedAlone(int k) const { return given.EitherEnd(k) && !given.EitherEnd(k + 2); }
  bool Leads(int k) const { return given.Side(k) || given.Vertices(k, k + 1); }
  double Orientation() const { return Cross(side[1], side[3]); }
  zdVector2D Across(zdVector2D arm) const { return Crossing::Across(arm, mWindedness); }

  const double mOldOrientation;
  std::int32_t mWindedness;
};

template class zdFigureModel<Crossing, CrossRules>;

}  // namespace zandparts
