#include "Kite.h"
#include "figure/zdSketch.h"
#include "model/zdRules.h"

namespace zandparts {

struct KiteRules {
  static constexpr int kConstraintLimit = 3;

  static bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free);
  static void ChooseHeld(zdDrivingList& driving);

  class Drag;
};

// Which sets can be fixed, and what stays still

namespace {

constexpr bool IsTip(int index) { return index % 2 == 1; }
constexpr int MirrorSide(int k) { return 5 - k; }

void HoldVertices(zdDrivingList& driving, int first, int second) {
  driving.HoldVertex(first);
  driving.HoldVertex(second);
}

void HoldForOne(const zdRole& dragged, zdDrivingList& driving) {
  const bool isAlone = !driving.HasMouseMove() && !driving.HasSize();
  const bool byBothComponents = driving.VertexCount() + driving.SideCount() == 2;
  if (dragged.IsVertex() && IsTip(dragged.VertexIndex())) {
    if (byBothComponents) return driving.HoldVertex(RingIndex(dragged.VertexIndex() + 2, 4));
    if (isAlone && dragged.IsVertex(1)) return HoldVertices(driving, 2, 3);
    if (isAlone) HoldVertices(driving, 1, 4);
  } else if (isAlone) {
    HoldVertices(driving, 1, 3);
  } else if (dragged.IsSide() && byBothComponents) {
    driving.HoldVertex(1);
  }
}

void HoldForTwo(const zdRole& first, const zdRole& second, zdDrivingList& driving) {
  const int i = first.VertexIndex();
  const int j = second.VertexIndex();
  const bool areNeighbours = IsTip(i) != IsTip(j);
  if (first.IsVertex() && second.IsVertex()) {
    // A tip and a wing keep the other tip.
    if (areNeighbours) driving.HoldVertex(i == 1 || j == 1 ? 3 : 1);
  } else if (first.IsSide() && second.IsSide()) {
    // Neighbours meet at a wing, and keep it.
    const int wing = IsTip(i) ? j : i;
    driving.HoldVertex(areNeighbours ? wing : 1);
  } else if (!driving.HasMouseMove()) {
    // A side and its start keep the tip that the side does not touch.
    driving.HoldVertex(i == 1 || i == 4 ? 3 : 1);
  }
}

}  // namespace

bool KiteRules::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) {
  const zdGiven<4> given(fixed);
  for (int k = 1; k <= 4; ++k) {
    if (given.Sides(k, MirrorSide(k))) return false;
    if (given.Vertex(k) && (given.Side(k + 1) || given.Side(k + 2))) return false;
    if (given.Side(k)) free.RemoveVectorsFrom(MirrorSide(k));
    // A tip and its side place one wing, and the other may not be placed against it.
    if (IsTip(k) && given.Vertex(k) && given.Side(k)) free.RemoveVertex(RingIndex(k - 1, 4));
    // Both ends of a side take its mirror image or, at vertex 4, its opposite.
    if (given.Vertices(k, k + 1)) free.RemoveVectorsFrom(k <= 2 ? MirrorSide(k) : k - 2);
  }
  if (given.SideCount() == 0 && given.VertexCount() <= 1) {
    return CheckSizesAgainstSides(fixed, free);
  }
  free.RemoveSizes();
  return !given.Size();
}

void KiteRules::ChooseHeld(zdDrivingList& driving) {
  const auto [first, second] = driving.FirstTwo();
  if (second) {
    if (driving.VertexCount() + driving.SideCount() == 2) HoldForTwo(*first, *second, driving);
  } else if (first) {
    HoldForOne(*first, driving);
  } else if (driving.HasSize()) {
    driving.HoldVertex(1);
    driving.HoldSizePartner();
  }
}

// How it follows a drag

/// Each rule settles the axis, then the wings, and then the place.
class KiteRules::Drag : zdSketch<4> {
 public:
  explicit Drag(const Kite& before) : zdSketch(before), mOldAxis(before.axis), mKite(before) {}

  void Apply(const zdDriver& driver) {
    if (driver.IsVertex() && given.VertexCount() == 0) mAnchor = driver.VertexIndex();
    zdSketch::Apply(driver);
    if (!driver.IsSize()) return;
    if (const auto width = driver.FirstLength()) SetWidth(*width);
    const auto height = driver.SecondLength();
    SetAxis(height ? Along(mKite.axis, *height) : mKite.axis);
  }

  Kite Solve() {
    Reconcile();
    return mKite;
  }

 private:
  void Reconcile() {
    if (given.Size()) return PlaceAt(mAnchor);
    if (given.SideCount() == 2) return FitTwoSides();
    for (int k = 1; k <= 4; ++k) {
      if (given.Side(k)) return FollowSide(k);
    }
    if (given.VertexCount() == 3) return FitThreeVertices();
    for (int k = 1; k <= 4; ++k) {
      if (given.Vertices(k, k + 1)) return Carry(k, Span(k));
    }
    if (given.Vertex(1) || given.Vertex(3)) return TurnWithTips();
    if (given.Vertex(2) || given.Vertex(4)) CentreOnWings();
  }

  // Sides

  void FitTwoSides() {
    if (given.Sides(1, 2)) SetAxis(side[1] + side[2]);
    if (given.Sides(3, 4)) SetAxis(-(side[3] + side[4]));
    if (given.Sides(1, 3)) FitAxisBetween(side[1], side[3]);
    if (given.Sides(2, 4)) FitAxisBetween(-side[4], -side[2]);
    const int k = given.Side(1) ? 1 : 4;
    SetSide(k, side[k]);
    PlaceAt(mAnchor);
  }

  // From the nose to one wing, and from the tail to the other. The two reach equally far to either
  // side of the axis, so their sum lies along it.
  void FitAxisBetween(zdVector2D fromNose, zdVector2D fromTail) {
    const zdVector2D heading = Heading(fromNose + fromTail);
    mKite.axis = NonZero(Dot(fromNose - fromTail, heading)) * heading;
  }

  // With two vertices the side leaves both tips known. Without even its start, as can happen under
  // the mouse, only the first side takes effect.
  void FollowSide(int k) {
    if (given.VertexCount() == 2) {
      if (given.Vertex(k)) LayEnd(k);
      JoinTips(k, side[k]);
    } else if (given.Vertex(k) || k == 1) {
      Carry(k, side[k]);
    }
  }

  // Vertices

  // With both wings and a tip, a tip that has moved slides and the wings stay; else one wing goes
  // round the tip, wing 2 if it has moved, and the other wing is its mirror image.
  void FitThreeVertices() {
    if (!given.Vertex(4)) return JoinTips(1, Span(1));
    if (!given.Vertex(2)) return JoinTips(4, Span(4));
    const int tip = given.Vertex(1) ? 1 : 3;
    if (HasMoved(tip)) return SlideTip(tip);
    SwingWing(tip, HasMoved(2) ? 2 : 4);
  }

  // Between two given wings a tip can only run along the axis.
  void SlideTip(int tip) {
    SetAxis(Project(vertex[3] - vertex[1], mOldAxis));
    if (tip == 3) return;
    mKite.nose = vertex[3] - mKite.axis;
    mKite.edge = vertex[2] - mKite.nose;
  }

  // The wing goes round the given tip. The other tip stays as far beyond the line of the wings as
  // it was, or in a dart as far short of it.
  void SwingWing(int tip, int wing) {
    if (wing == tip + 1) {
      vertex[wing] = vertex[tip] + TurnedTo(side[tip], Span(tip));
    } else {
      vertex[wing] = vertex[tip] - TurnedTo(side[wing], Span(wing));
    }
    const zdVector2D oldMiddle = Midpoint(oldVertex[2], oldVertex[4]);
    const zdVector2D middle = Midpoint(vertex[2], vertex[4]);
    const double beyond = Dot(oldVertex[tip + 2] - oldMiddle, Heading(oldMiddle - oldVertex[tip]));
    vertex[tip + 2] = middle + beyond * Heading(middle - vertex[tip]);
    JoinTips(1, Span(1));
  }

  // The wings turn with the line of the axis about the tip that stayed, and the shorter way round:
  // a tip that passes the other does not take them with it.
  void TurnWithTips() {
    zdVector2D axis = vertex[3] - vertex[1];
    if (axis.Length() <= kTiny) {
      axis = Along(vertex[4] - vertex[2], kTiny).Right();
    } else if (mOldAxis.Length() > kTiny) {
      const zdTurn turn = zdTurn::Between(Dot(mOldAxis, axis) < 0 ? -mOldAxis : mOldAxis, axis);
      vertex[2] = RotatePointAbout(vertex[2], turn, vertex[HasMoved(1) ? 3 : 1]);
    }
    mKite.nose = vertex[1];
    mKite.edge = Span(1);
    mKite.axis = axis;
  }

  // The axis turns the shorter way to stand square between the wings, and is crossed by them where
  // it was before. An axis of no length has no such place, and the kite comes out undefined.
  void CentreOnWings() {
    const zdVector2D across = vertex[4] - vertex[2];
    const double crossing = Dot(mKite.edge, mOldAxis.Unit()) / mOldAxis.Length();
    if (across.Length() > kTiny) {
      mKite.axis = TurnedTo(mOldAxis, Cross(across, mOldAxis) > 0 ? across.Left() : across.Right());
    }
    mKite.nose = Midpoint(vertex[2], vertex[4]) - crossing * mKite.axis;
    mKite.edge = vertex[2] - mKite.nose;
  }

  // Steps that the rules share

  /// The kite with both tips where they are, and this for side k.
  void JoinTips(int k, zdVector2D vector) {
    SetAxis(vertex[3] - vertex[1]);
    SetSide(k, vector);
    PlaceAt(1);
  }

  /// The kite with vertex k where it is, and this for side k. The axis is carried along unturned.
  void Carry(int k, zdVector2D vector) {
    SetSide(k, vector);
    PlaceAt(k);
  }

  void SetAxis(zdVector2D axis) { mKite.axis = NonZero(axis, mOldAxis); }

  void SetSide(int k, zdVector2D vector) {
    const zdVector2D onFirstHalf = k <= 2 ? vector : -Mirrored(vector, mKite.axis);
    mKite.edge = k == 1 || k == 4 ? onFirstHalf : mKite.axis - onFirstHalf;
  }

  // A flat kite opens to the side that its windedness names.
  void SetWidth(double width) {
    const zdVector2D opening = Inward(mKite.axis.Unit(), mKite.windedness);
    const zdVector2D across = NonZero(mKite.GetVector(2, 4), opening);
    mKite.edge = Project(mKite.edge, mKite.axis) - Along(across, width / 2);
  }

  void PlaceAt(int k) { mKite.nose = vertex[k] - mKite.FromNose(k); }

  /// The vector's direction or, if it is too short to have one, that of the axis.
  zdVector2D Heading(zdVector2D v) const { return (v.IsTiny() ? mOldAxis : v).Unit(); }

  const zdVector2D mOldAxis;
  Kite mKite;
  int mAnchor = 1;  // The first vertex in the list: one that is driven comes before those held.
};

template class zdFigureModel<Kite, KiteRules>;

}  // namespace zandparts
