#include "UserPolygon.h"
#include "UserPolygonGeometry.h"
#include "model/zdRules.h"

namespace zandparts {

struct UserPolygonRules {
  static void DeclareVariables(zdDeclarer& declare);
  /// The polygon has no shape to keep, and so no rule of its own.
  static bool CheckFixedInputs(const zdVariables&, zdFreeList&) { return true; }
  static void ChooseHeld(zdDrivingList& driving, int count);

  class Drag;
  using Geometry = UserPolygonGeometry;
};

// Which sets can be fixed, and what stays still

void UserPolygonRules::DeclareVariables(zdDeclarer& declare) {
  declare.VertexRing();
  declare.Pairs({zdPairMode::Perimeter, zdPairMode::Area});
  declare.PivotLine();
  declare.MouseMove();
  declare.BoundsCorner(zdCornerMode::TopRight);
  declare.Windedness();
  declare.BoundsCorner(zdCornerMode::BottomLeft);
}

// Every vertex that the drag does not determine is held. A run of dragged sides hangs from a
// dragged vertex if it has one, and else from its start.
void UserPolygonRules::ChooseHeld(zdDrivingList& driving, int count) {
  std::vector<bool> endsDraggedSide(count + 1);
  for (const zdRole* driven : driving.Driven()) {
    if (driven->IsSide()) endsDraggedSide[driven->EndIndex()] = true;
  }
  std::vector<bool> isDetermined = endsDraggedSide;
  for (const zdRole* driven : driving.Driven()) {
    if (!driven->IsVertex()) continue;
    int start = driven->VertexIndex();
    // No accepted set has all the sides, so the run has a start.
    while (endsDraggedSide[start]) start = RingIndex(start - 1, count);
    isDetermined[start] = true;
  }
  // The vertices are declared first, so finding one never passes over the n² vectors.
  for (int i = count; i >= 1; --i) {
    if (!isDetermined[i]) driving.HoldVertex(i);
  }
}

// How it follows a drag

/// The vertices among the drivers, dragged or held, are anchors. All others hang from an anchor by
/// a run of dragged sides.
class UserPolygonRules::Drag : public UserPolygon {
 public:
  explicit Drag(const UserPolygon& before)
      : UserPolygon(before), mBefore(before), mJoints(VertexCount()) {}

  void Apply(const zdDriver& driver) {
    const int k = driver.VertexIndex();
    if (driver.IsVertex()) {
      driver.ApplyTo(Vertex(k));
      At(k).isAnchor = true;
      mAnchor = k;
    } else if (driver.IsSide()) {
      mDraggedSides.push_back(k);
      Joint& joint = At(k);
      if (!joint.side) {
        joint.side = mBefore.GetSide(k);
        joint.dragOrder = mDraggedSides.size();
      }
      driver.ApplyTo(*joint.side);
    }
  }

  UserPolygon Solve() {
    if (!mDraggedSides.empty()) FollowRuns();
    for (const int k : mDraggedSides) Hang(k);
    return std::move(*this);
  }

 private:
  /// A vertex, with the side that leaves it.
  struct Joint {
    bool isAnchor = false;
    std::optional<zdVector2D> side;  // If it is dragged...
    std::size_t dragOrder = 0;       // ...and how early among the drivers.
    /// Where the vertex would be if it hung from the nearest anchor behind it, or ahead of it.
    std::optional<zdVector2D> fromBehind;
    std::optional<zdVector2D> fromAhead;
  };

  // Once round the ring each way, from an anchor so that no run is entered in the middle.
  void FollowRuns() {
    int k = mAnchor;
    do {
      const Joint& last = At(Before(k));
      if (last.side && last.fromBehind) At(k).fromBehind = *last.fromBehind + *last.side;
      if (At(k).isAnchor) At(k).fromBehind = Vertex(k);
    } while ((k = After(k)) != mAnchor);
    do {
      const Joint& last = At(After(k));
      Joint& joint = At(k);
      if (joint.side && last.fromAhead) joint.fromAhead = *last.fromAhead - *joint.side;
      if (joint.isAnchor) joint.fromAhead = Vertex(k);
    } while ((k = Before(k)) != mAnchor);
  }

  // Side k places the end that lies away from its anchor.
  void Hang(int k) {
    const int end = After(k);
    if (HangsFromBehind(k)) {
      Vertex(end) = At(end).fromBehind.value_or(Vertex(end));
    } else {
      Vertex(k) = At(k).fromAhead.value_or(Vertex(k));
    }
  }

  // A run between two anchors cannot meet both. Its outer sides hang from the anchor that they
  // touch, and an inner one goes with the neighbour that was driven first.
  bool HangsFromBehind(int k) {
    const Joint& start = At(k);
    const Joint& end = At(After(k));
    if (start.isAnchor || !end.fromAhead) return true;
    if (end.isAnchor || !start.fromBehind) return false;
    return At(Before(k)).dragOrder < end.dragOrder;
  }

  zdVector2D& Vertex(int index) { return vertices[index - 1]; }
  Joint& At(int index) { return mJoints[index - 1]; }

  const UserPolygon& mBefore;
  std::vector<Joint> mJoints;
  std::vector<int> mDraggedSides;  // In the order of the drivers.
  int mAnchor = 1;                 // Any one of them.
};

template class zdFigureModel<UserPolygon, UserPolygonRules>;

}  // namespace zandparts
