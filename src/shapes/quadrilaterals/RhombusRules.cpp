#include "OppositeSidesRules.h"
#include "OppositeSidesSketch.h"
#include "Rhombus.h"
#include "model/zdRules.h"

namespace zandparts {

/// A diagonal that passes through its opposite turns the rhombus over before the sides are laid out
/// by it.
struct RhombusRules : zdWindedByRules {
  static constexpr int kConstraintLimit = 2;

  static bool IsHidden(const zdRole& role);
  static bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free);
  static void ChooseHeld(zdDrivingList& driving);

  class Drag;
};

// Which sets can be fixed, and what stays still

// A drag by size keeps the angles, so it cannot meet a width and a height as a pair, whether
// they come as one variable or as two.
bool RhombusRules::IsHidden(const zdRole& role) {
  return IsChord(role, 4) || (role.IsSize() && role.IsWhole());
}

bool RhombusRules::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) {
  const zdGiven<4> given(fixed);
  if (given.SideCount() > 0 || given.Size()) free.RemoveSizes();
  return CheckSizesAgainstSides(fixed, free) && !(given.Width() && given.Height());
}

void RhombusRules::ChooseHeld(zdDrivingList& driving) {
  if (driving.VertexCount() == 0) return HoldCornerForSideOrSize(driving);
  const bool isLoneVertex = driving.Driven().size() == 1;
  if (isLoneVertex) driving.HoldVertex(RingIndex(driving.First().VertexIndex() + 2, 4));
}

// How it follows a drag

/// At most two things are given: two corners, or a corner with a side or with sizes.
class RhombusRules::Drag : OppositeSidesSketch {
 public:
  explicit Drag(const Rhombus& before)
      : OppositeSidesSketch(before),
        mBaseToBack(zdTurn::Between(side[1], side[4])),
        mWindedness(before.windedness) {}

  void Apply(const zdDriver& driver) {
    if (driver.IsVertex()) mLastPlace = vertex[driver.VertexIndex()];
    OppositeSidesSketch::Apply(driver);
    if (!driver.IsSize()) return;
    if (const auto width = driver.FirstLength()) SetSide(1, Along(side[1], *width));
    if (const auto height = driver.SecondLength()) StretchToHeight(*height, mWindedness);
  }

  Rhombus Solve() {
    const int k = given.Anchor();
    if (given.VertexCount() == 0) {
      SwingSide();
    } else if (given.Mouse() && given.Side(k)) {
      SlideSide(k);
    } else {
      FollowCorner(k);
      FollowFrom(k);
    }
    return {.corner = vertex[1],
            .base = side[1],
            .backDirection = ReduceAngle(side[4].Angle()),
            .windedness = WindednessOf(SignedArea(), mWindedness)};
  }

 private:
  void FollowCorner(int k) {
    if (given.Width() || given.Side(1) || given.Side(3)) return KeepAngles(1);
    if (given.Height() || given.Side(2) || given.Side(4)) return KeepAngles(4);
    if (given.Vertex(k + 1)) return JoinCorners(k);
    if (given.Vertex(k - 1)) return JoinCorners(4);
    if (given.Vertex(k + 2)) return FoldToDiagonal(k);
    if (given.Mouse()) PullDiagonal(k);
  }

  void JoinCorners(int k) {
    SetSide(k, Span(k));
    KeepAngles(BaseOrBack(k));
  }

  // The figure turns and grows with side 1 or with side 4.
  void KeepAngles(int leader) {
    if (leader == 1) {
      SetSide(1, NonZero(side[1], BackToBase(side[4].Unit())));
      SetSide(4, BaseToBack(side[1]));
    } else {
      SetSide(4, NonZero(side[4], BaseToBack(side[1].Unit())));
      SetSide(1, BackToBase(side[4]));
    }
  }

  // With no corner given, a side swings alone: its neighbours take only its length.
  void SwingSide() {
    if (given.Side(2) || given.Side(4)) {
      SetSide(4, NonZero(side[4], BaseToBack(side[1].Unit())));
      SetSide(1, TurnedTo(side[4], side[1]));
    } else {
      SetSide(4, TurnedTo(side[1], side[4]));
    }
  }

  // Side k slides along its neighbours, and the figure grows about the middle of the opposite side.
  void SlideSide(int k) {
    const zdVector2D middle = Midpoint(vertex[k + 2], vertex[k + 3]);
    // Sides 1 and 2 are measured where they start, sides 3 and 4 where they end.
    const zdVector2D gap = k <= 2 ? Span(k - 1) : vertex[k + 2] - (vertex[k] + side[k]);
    const int track = BaseOrBack(k + 1);
    const zdVector2D direction = side[track].Unit();
    SetSide(track, NonZero(std::abs(Dot(gap, direction))) * direction);
    SetSide(BaseOrBack(k), track == 1 ? BaseToBack(side[1]) : BackToBase(side[4]));
    vertex[k + 2] = middle - 0.5 * side[k + 2];
    FollowFrom(k + 2);
  }

  // The sides keep their length and fold like a hinge to the diagonal from vertex k, which is 1
  // or 2. If they cannot reach, they lie flat and stretch.
  void FoldToDiagonal(int k) {
    const zdVector2D diagonal = vertex[k] - vertex[k + 2];
    const double half = diagonal.Length() / 2;
    const double length = side[1].Length();
    const double cosine = half < length ? half / length : 1;
    const double sine = std::sqrt((1 - cosine) * (1 + cosine));
    const bool opensClockwise = mWindedness == (k == 1 ? 0 : 1);
    const zdTurn opening = {cosine, opensClockwise ? -sine : sine};

    // The base and the back lie to either side of the diagonal.
    const zdVector2D axis = diagonal.Unit();
    const zdVector2D base = opening(k == 1 ? -axis : axis);
    mBaseToBack = zdTurn::Onto(base, opening.Back()(axis));
    SetSide(1, std::max(length, half) * base);
    KeepAngles(1);
  }

  // The mouse pulls one end of a diagonal. The other diagonal keeps its length and stays square to
  // it; its ends do not change places when the corner passes its opposite.
  void PullDiagonal(int k) {
    zdRing<zdVector2D, 2> diagonal;
    diagonal[1] = vertex[3] - vertex[1];
    diagonal[2] = vertex[4] - vertex[2];
    const zdVector2D old = k <= 2 ? vertex[k + 2] - mLastPlace : mLastPlace - vertex[k + 2];
    if (Dot(diagonal[k].Unit(), old.Unit()) < 0) mWindedness = Flipped(mWindedness);
    if (diagonal[k].Length() > kTiny) {
      const zdVector2D inward = Inward(diagonal[k], mWindedness);
      diagonal[k + 1] = TurnedTo(diagonal[k + 1], k % 2 == 1 ? inward : -inward);
    }
    SetSide(1, 0.5 * (diagonal[1] - diagonal[2]));
    SetSide(2, 0.5 * (diagonal[1] + diagonal[2]));
  }

  zdVector2D BaseToBack(zdVector2D base) const { return mBaseToBack(base); }
  zdVector2D BackToBase(zdVector2D back) const { return mBaseToBack.Back()(back); }

  zdTurn mBaseToBack;
  std::int32_t mWindedness;
  zdVector2D mLastPlace;  // Of the driven vertex, before the last driver that moved it.
};

template class zdFigureModel<Rhombus, RhombusRules>;

}  // namespace zandparts
