#include "UserPolygonModel.h"

#include "UserPolygonGeometry.h"

namespace zandparts {

zdUPModel::zdUPModel(int vertexCount)
    : zdModel(std::make_shared<UserPolygonGeometry>(UserPolygonDrag, UserPolygon(vertexCount)),
              /*constraintLimit=*/vertexCount) {}

void zdUPModel::DeclareVariables(zdDeclarer& declare) const {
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
void zdUPModel::ChooseHeld(zdDrivingList& driving) const {
  const int count = VertexCount();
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

}  // namespace zandparts
