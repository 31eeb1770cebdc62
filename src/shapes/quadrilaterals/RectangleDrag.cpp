#include "OppositeSidesSketch.h"
#include "RectangleModel.h"

namespace zandparts {
namespace {

/// Each rule settles the sides, and then lays the vertices out from one that it keeps.
class RectangleDragState : OppositeSidesSketch {
 public:
  explicit RectangleDragState(const Rectangle& before)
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
  void Reconcile() {
    if (given.VertexCount() == 3) return FitThreeCorners();
    if (Turns(2) && given.EitherEnd(4)) return TurnAt(2);
    if (Turns(3) && given.EitherEnd(1)) return TurnAt(3);
    if (Turns(4) && given.EitherEnd(2)) return TurnAt(4);
    if (given.Vertex(1)) return KeepFirstCorner();
    if (given.Vertex(2)) return KeepSecondCorner();
    if (given.Vertex(3)) return KeepThirdCorner();
    if (given.Vertex(4)) return KeepFourthCorner();
    FitSides();
  }

  void KeepFirstCorner() {
    if (given.Side(1) || given.Vertex(2)) return TurnAt(1);
    if (given.Vertex(3)) return StretchAlongDiagonal(1);
    if (given.Side(2) || given.Side(3)) return FollowSide(1, {2, 3});
    if (given.Vertex(4)) SetSide(4, Span(4));
    if (given.Vertex(4) || given.Side(4)) {
      FlipIfTurnedOver();
      SquareUpTo(4);
    }
  }

  void KeepSecondCorner() {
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

  void KeepThirdCorner() {
    if (!given.Side(2) && (given.Vertex(4) || given.Side(3))) return TurnAt(3);
    FollowSide(3, {2, 1, 4});
  }

  void KeepFourthCorner() {
    if (given.Side(4)) return TurnAt(4);
    FollowSide(4, {1, 2, 3});
  }

  // No corner is given: two sides keep the corner between them, and one side keeps vertex 1.
  void FitSides() {
    for (int k = 1; k <= 4; ++k) {
      if (given.Sides(k - 1, k)) {
        FlipIfTurnedOver();
        return FollowFrom(k);
      }
    }
    FollowSide(1, {1, 2, 3, 4});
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
  void FollowSide(int corner, std::initializer_list<int> sides) {
    const auto* leader = std::ranges::find_if(sides, [this](int k) { return given.Side(k); });
    if (leader != sides.end()) SquareUpTo(*leader);
    FollowFrom(corner);
  }

  void SquareUpTo(int k) {
    SetSide(k, NonZero(side[k], Leaving(side[k - 1])));
    SetSide(k - 1, TurnedTo(side[k - 1], Arriving(side[k])));
  }

  void FlipIfTurnedOver() { UpdateWindedness(SignedArea(), mOldArea, mWindedness); }

  bool Turns(int k) const { return given.Vertex(k) && given.Side(k); }

  /// At any corner: the direction of the side that leaves from the one that arrives, and back.
  zdVector2D Leaving(zdVector2D arriving) const { return Inward(arriving, mWindedness); }
  zdVector2D Arriving(zdVector2D leaving) const { return -Inward(leaving, mWindedness); }

  zdVector2D mOldBack;
  double mOldArea;
  std::int32_t mWindedness;
};

}  // namespace

std::optional<Rectangle> RectangleDrag(const Rectangle& before, zdDrivers drivers) {
  return Drag<RectangleDragState>(before, drivers);
}

}  // namespace zandparts
