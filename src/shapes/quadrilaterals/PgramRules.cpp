#include "OppositeSidesSketch.h"
#include "PgramModel.h"

namespace zandparts {
namespace {

/// The rules settle the sides; the vertices are then laid out from the first that is given.
class PgramDragState : OppositeSidesSketch {
 public:
  explicit PgramDragState(const Pgram& before)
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
    return {.corner = vertex[1],
            .base = side[1],
            .back = side[4],
            .windedness = WindednessOf(SignedArea(), mWindedness)};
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

}  // namespace

std::optional<Pgram> PgramDrag(const Pgram& before, zdDrivers drivers) {
  return Drag<PgramDragState>(before, drivers);
}

}  // namespace zandparts
