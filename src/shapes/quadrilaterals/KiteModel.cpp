#include "KiteModel.h"

namespace zandparts {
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

KiteModel::KiteModel() : zdModel(MakeGeometry(KiteDrag), /*constraintLimit=*/3) {}

bool KiteModel::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const {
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

void KiteModel::ChooseHeld(zdDrivingList& driving) const {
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

}  // namespace zandparts
