#include "OppositeSidesRules.h"
#include "OppositeSidesSketch.h"
#include "Pgram.h"
#include "model/zdRules.h"

namespace zandparts {

struct PgramRules {
  static constexpr int kConstraintLimit = 3;

  static bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free);
  static void ChooseHeld(zdDrivingList& driving);

  class Drag;
};

// Which sets can be fixed, and what stays still

namespace {

/// The vertex with the lowest number that is not on side k.
int FirstVertexOff(int k) {
  int vertex = 1;
  while (vertex == k || vertex == RingIndex(k + 1, 4)) ++vertex;
  return vertex;
}

/// A side keeps its start, unless that is the vertex that is dragged with it. Then no vertex of the
/// side can stay, and of the two across from it the one with the lower number does.
int HeldForVertexAndSide(const zdDrivingList& driving) {
  auto [vertex, side] = driving.FirstTwo();
  if (vertex->IsSide()) std::swap(vertex, side);
  const int start = side->VertexIndex();
  return vertex->VertexIndex() == start ? FirstVertexOff(start) : start;
}

/// Two sides keep the corner between them, and the two components of one side keep its end.
int HeldForTwoSides(const zdDrivingList& driving) {
  const auto [first, second] = driving.FirstTwo();
  const bool meetAtStart = second && second->EndIndex() == first->VertexIndex();
  return meetAtStart ? first->VertexIndex() : first->EndIndex();
}

/// Side k is fixed, so either end of the opposite side determines the other.
bool CheckFarEnds(int k, const zdGiven<4>& given, zdFreeList& free) {
  if (given.Vertex(k + 2)) free.RemoveVertex(RingIndex(k + 3, 4));
  if (given.Vertex(k + 3)) free.RemoveVertex(RingIndex(k + 2, 4));
  return !given.Vertices(k + 2, k + 3);
}

}  // namespace

bool PgramRules::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) {
  const zdGiven<4> given(fixed);
  for (int k = 1; k <= 4; ++k) {
    if (given.Side(k) && !CheckFarEnds(k, given, free)) return false;
  }
  // Sizes go with one vertex at most, and with no side.
  if (given.SideCount() > 0 || given.VertexCount() > 1) {
    free.RemoveSizes();
    return !given.Size() && CheckOppositeSides(given, free);
  }
  if (given.Size() && given.VertexCount() == 1) free.RemoveVertices();
  return CheckSizesAgainstSides(fixed, free);
}

// "MouseMove" and "XM" hold nothing still: they tell the drag which of its rules to use.
void PgramRules::ChooseHeld(zdDrivingList& driving) {
  const int vertices = driving.VertexCount();
  const int sides = driving.SideCount();
  if (vertices == 1 && sides == 0 && !driving.HasSize() && !driving.HasMouseMove()) {
    driving.Hold(zdRole(zdKind::MouseMove));
  } else if (vertices == 2 && sides == 0) {
    driving.Hold(zdRole(zdKind::Point, zdPointMode::Mean));
  } else if (vertices == 1 && sides == 1) {
    driving.HoldVertex(HeldForVertexAndSide(driving));
  } else if (vertices == 0 && sides == 1 && !driving.HasMouseMove()) {
    const int start = driving.First().VertexIndex();
    driving.HoldSide(RingIndex(start - 1, 4), start);
    driving.HoldVertex(start);
  } else if (vertices == 0 && sides == 2) {
    driving.HoldVertex(HeldForTwoSides(driving));
  } else if (vertices == 0 && driving.HasSize()) {
    driving.HoldVertex(1);
    driving.HoldSizePartner();
  }
}

// How it follows a drag

/// The rules settle the sides; the vertices are then laid out from the first that is given.
class PgramRules::Drag : OppositeSidesSketch {
 public:
  explicit Drag(const Pgram& before)
      : OppositeSidesSketch(before), mWindedness(before.windedness) {}

  void Apply(const zdDriver& driver) {
    OppositeSidesSketch::Apply(driver);
    if (!driver.IsSize()) return;
    if (const auto height = driver.SecondLength()) StretchToHeight(*height, mWindedness);
    if (const auto width = driver.FirstLength()) SetSide(1, Along(side[1], *width));
  }

  Pgram Solve() {
    if (given.VertexCount() == 1) FollowOneCorner(given.Anchor());
    if (given.VertexCount() > 1) FollowCorners();
    FollowFrom(given.Anchor());
    return {.corner = vertex[1], .base = side[1], .back = side[4]};
  }

 private:
  // Unless one of these rules applies, the corner carries the figure along.
  void FollowOneCorner(int k) {
    if (given.Size() || given.SideCount() > 0) return;
    if (given.Mean()) {
      if (k == 3) TurnWithSide(3);
    } else if (given.Mouse()) {
      StretchAlongDiagonal(k % 2 == 1 ? 1 : 2);
    }
  }

  void FollowCorners() {
    for (int k = 1; k <= 4; ++k) {
      if (!given.Vertices(k, k + 1)) continue;
      if (given.Mean()) return TurnWithSide(k);
      SetSide(k, Span(k));
    }
    const int k = given.Anchor();
    if (given.VertexCount() > 2 || !given.Vertex(k + 2)) return;
    if (given.Mean()) return StretchAlongDiagonal(k);
    ShearToDiagonal(k);
  }

  // Side k joins its vertices, and its neighbours keep their length and their angle to it.
  void TurnWithSide(int k) {
    const int leader = BaseOrBack(k);
    const int follower = BaseOrBack(k + 1);
    const zdVector2D old = side[leader];
    SetSide(k, Span(k));
    SetSide(follower, zdTurn::Between(old, side[leader])(side[follower]));
  }

  // The sides stay on their lines and share the diagonal from vertex k, which is 1 or 2. Those of a
  // flat figure cannot.
  void StretchAlongDiagonal(int k) {
    const zdVector2D base = side[1].Unit();
    const zdVector2D back = side[4].Unit();
    const double sine = Cross(back, base);
    if (IsNearZero(sine)) return;
    const zdVector2D diagonal = vertex[k + 2] - vertex[k];
    const double sense = k == 1 ? 1 : -1;
    SetSide(1, NonZero(sense * Cross(back, diagonal) / sine) * base);
    SetSide(4, sense * NonZero(sense * Cross(base, diagonal) / sine) * back);
  }

  // One pair of sides stays, and the other closes the gap to the diagonal from vertex k. The base
  // gives way unless it is given itself.
  void ShearToDiagonal(int k) {
    const zdVector2D diagonal = vertex[k + 2] - vertex[k];
    const int baseOrTop = k == 1 ? 1 : 3;  // With side 2, it spans the diagonal.
    if (given.Side(1) || given.Side(3)) {
      SetSide(2, diagonal - side[baseOrTop]);
    } else {
      SetSide(baseOrTop, diagonal - side[2]);
    }
  }

  const std::int32_t mWindedness;
};

template class zdFigureModel<Pgram, PgramRules>;

}  // namespace zandparts
