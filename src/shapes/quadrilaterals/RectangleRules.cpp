#include "OppositeSidesRules.h"
#include "OppositeSidesSketch.h"
#include "Rectangle.h"

namespace zandparts {

/// The rules turn the rectangle over as they go, since each later step lays its sides out by the
/// way that it winds.
struct RectangleRules : zdWindedByRules {
  static constexpr int kConstraintLimit = 3;

  static bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free);
  static void ChooseHeld(zdDrivingList& driving);

  class Drag;
};

// Which sets can be fixed

namespace {

/// Both ends of side k are fixed. That determines the opposite side and one of the two sizes.
bool CheckFixedEnds(int k, const zdGiven<4>& given, zdFreeList& free) {
  const bool isHeight = k % 2 == 0;
  free.RemoveVectorsFrom(RingIndex(k + 2, 4));
  free.RemoveIf([isHeight](const zdRole& role) {
    return role.IsSize() && (role.IsWhole() || role.IsSecond() == isHeight);
  });
  return !given.Side(k + 2) && !(isHeight ? given.Height() : given.Width());
}

}  // namespace

bool RectangleRules::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) {
  const zdGiven<4> given(fixed);
  if (!CheckOppositeSides(given, free)) return false;
  for (int k = 1; k <= 4; ++k) {
    if (given.Vertices(k, k + 1) && !CheckFixedEnds(k, given, free)) return false;
  }
  if (given.Vertices(1, 3) || given.Vertices(2, 4)) {
    free.RemoveSides();
    free.RemoveSizes();
    return given.SideCount() == 0 && !given.Size();
  }
  return CheckSizesAgainstSides(fixed, free);
}

// What stays still

void RectangleRules::ChooseHeld(zdDrivingList& driving) {
  if (driving.VertexCount() == 0) return HoldCornerForSideOrSize(driving);
  if (driving.VertexCount() > 1 || driving.SideCount() > 0 || driving.HasSize()) return;
  // The opposite corner, once for the dragged one and once for each entry after it.
  int dragged = 0;
  for (const zdRole* entry : zdVariables(driving.Entries())) {
    if (entry->IsVertex()) dragged = entry->VertexIndex();
    if (dragged != 0) driving.HoldVertex(RingIndex(dragged + 2, 4));
  }
}

// How it follows a drag

/// Each rule settles the sides, and then lays the vertices out from one that it keeps.
class RectangleRules::Drag : OppositeSidesSketch {
 public:
  explicit Drag(const Rectangle& before)
      : OppositeSidesSketch(before), mWindedness(before.windedness) {
    // A flat rectangle gets a sliver of each side, so that it has directions and an orientation.
    SetSide(1, NonZero(side[1], side[1]));
    SetSide(4, NonZero(side[4], Arriving(side[1])));
    mOldBack = side[4];
    mOldArea = SignedArea();
  }

  void Apply(const zdDriver& driver) {
    OppositeSidesSketch::Apply(driver);
    if (!driver.IsSize()) return;
    if (const auto width = driver.FirstLength()) SetSide(1, Along(side[1], *width));
    if (const auto height = driver.SecondLength()) SetSide(4, Along(side[4], *height));
  }

  Rectangle Solve() {
    Reconcile();
    const zdVector2D back = NonZero(side[4], mOldBack);
    return {.corner = vertex[1],
            .base = NonZero(side[1], Leaving(back)),
            .height = back.Length(),
            .windedness = mWindedness};
  }

 private:
  // The first rule that fits decides. Three corners come first, as they leave nothing else to be
  // given. A corner given with the side that leaves it, and a neighbour, turns the figure there;
  // at most one such rule can fit, and it goes before corner 1's own. Then the lowest given corner
  // stays, and chooses the rule.
  void Reconcile() {
    if (given.VertexCount() == 3) return FitThreeCorners();
    if (given.VertexAndSide(2) && given.EitherEnd(4)) return TurnAt(2);
    if (given.VertexAndSide(3) && given.EitherEnd(1)) return TurnAt(3);
    if (given.VertexAndSide(4) && given.EitherEnd(2)) return TurnAt(4);
    if (given.Vertex(1)) return ChooseForFirstCorner();
    if (given.Vertex(2)) return ChooseForSecondCorner();
    if (given.Vertex(3)) return ChooseForThirdCorner();
    if (given.Vertex(4)) return ChooseForFourthCorner();
    FitSides();
  }

  // In each of these, a given side that leads is the first in its list; two can be given only
  // where they meet, and then the earlier one turns the figure and the later one is turned.

  // A side that does not meet corner 1 gives the rectangle its directions, and vertex 4, which
  // could only pull side 4 round, gives way to it.
  void ChooseForFirstCorner() {
    if (given.Side(1) || given.Vertex(2)) return TurnAt(1);
    if (given.Vertex(3)) return StretchAlongDiagonal(1);
    if (given.Side(2) || given.Side(3)) return FollowSide(1, {2, 3});
    if (given.Vertex(4)) SetSide(4, Span(4));
    if (given.Vertex(4) || given.Side(4)) {
      FlipIfTurnedOver();
      SquareUpTo(4);
    }
  }

  void ChooseForSecondCorner() {
    if (given.Vertex(3) || given.Side(2)) {
      if (given.Side(1)) {
        LayStart(1);
        SetSide(1, NonZero(side[1], Leaving(side[4])));
      }
      return TurnAt(2);
    }
    if (given.Vertex(4)) return StretchAlongDiagonal(2);
    FollowSide(2, {1, 3, 4});
  }

  // The side that arrives at corner 3 leads even where the one that leaves it is given too.
  void ChooseForThirdCorner() {
    if (!given.Side(2) && (given.Vertex(4) || given.Side(3))) return TurnAt(3);
    FollowSide(3, {2, 1, 4});
  }

  // Only the side that leaves corner 4 turns the figure there. Of the others, the base leads over
  // side 2, and side 2 over the side that arrives here.
  void ChooseForFourthCorner() {
    if (given.Side(4)) return TurnAt(4);
    FollowSide(4, {1, 2, 3});
  }

  // No corner is given: two sides keep the corner between them, and one side keeps vertex 1.
  // Opposite sides are refused, so at most two sides are given, and no order is needed.
  void FitSides() {
    for (int k = 1; k <= 4; ++k) {
      if (given.Sides(k - 1, k)) {
        FlipIfTurnedOver();
        return FollowFrom(k);
      }
    }
    for (int k = 1; k <= 4; ++k) {
      if (given.Side(k)) SquareUpTo(k);
    }
    FollowFrom(1);
  }

  // The first corner that moved has to give way to the other two: an outer one slides along its
  // side, and the middle one goes round Thales' circle. If vertex 1 is held, it stays.
  void FitThreeCorners() {
    int middle = 0;
    int mover = 0;
    for (int k = 1; k <= 4; ++k) {
      if (!given.Vertex(k + 2)) middle = k;
      if (given.Vertex(k) && (mover == 0 || !HasMoved(mover))) mover = k;
    }
    if (mover == middle) {
      const zdVector2D centre = Midpoint(vertex[middle - 1], vertex[middle + 1]);
      vertex[middle] = centre - Along(centre - vertex[middle], Distance(centre, oldVertex[middle]));
      SetSide(middle - 1, Span(middle - 1));
      SetSide(middle, Span(middle));
    } else {
      const int k = RingIndex(mover + 1, 4) == middle ? mover : middle;
      SetSide(k, Project(Span(k), side[k]));
    }
    FlipIfTurnedOver();
    FollowFrom(given.Vertex(1) && mover != 1 ? 1 : middle);
  }

  // A corner dragged against its opposite: the sides keep their directions and share the diagonal.
  void StretchAlongDiagonal(int k) {
    const zdVector2D diagonal = vertex[k + 2] - vertex[k];
    SetSide(k, Project(diagonal, side[k]));
    SetSide(k + 1, diagonal - side[k]);
    FlipIfTurnedOver();
    FollowFrom(k);
  }

  // The side that leaves corner k leads, and the one that arrives turns to meet it. With the mouse
  // the leading side slides: its corner moves along the arriving side, whose far end stays.
  void TurnAt(int k) {
    const bool slides = given.Mouse() && given.Side(k);
    if (slides) {
      vertex[k] = vertex[k - 1] + Project(Span(k - 1), side[k - 1]);
      SetSide(k - 1, TurnedTo(side[k - 1], Span(k - 1)));
    }
    if (given.Vertex(k + 1)) SetSide(k, Span(k));
    SetSide(k, NonZero(side[k], Leaving(side[k - 1])));
    FlipIfTurnedOver();
    const zdVector2D track = side[k - 1].Unit();
    SquareUpTo(k);
    if (slides) {
      // A side of no length keeps the direction it was squared to, not the fallback x axis.
      const double length = Span(k - 1).Length() * Dot(track, side[k - 1].Unit());
      SetSide(k - 1, Along(Arriving(side[k]), NonZero(length)));
    }
    FollowFrom(k);
  }

  // The rectangle turns with the first of these sides that is given, and keeps this corner.
  void FollowSide(int corner, std::initializer_list<int> leaders) {
    const auto* leader = std::ranges::find_if(leaders, [this](int k) { return given.Side(k); });
    if (leader != leaders.end()) SquareUpTo(*leader);
    FollowFrom(corner);
  }

  void SquareUpTo(int k) {
    SetSide(k, NonZero(side[k], Leaving(side[k - 1])));
    SetSide(k - 1, TurnedTo(side[k - 1], Arriving(side[k])));
  }

  void FlipIfTurnedOver() { UpdateWindedness(SignedArea(), mOldArea, mWindedness); }

  /// At any corner: the direction of the side that leaves from the one that arrives, and back.
  zdVector2D Leaving(zdVector2D arriving) const { return Inward(arriving, mWindedness); }
  zdVector2D Arriving(zdVector2D leaving) const { return -Inward(leaving, mWindedness); }

  zdVector2D mOldBack;
  double mOldArea;
  std::int32_t mWindedness;
};

template class zdFigureModel<Rectangle, RectangleRules>;

}  // namespace zandparts
