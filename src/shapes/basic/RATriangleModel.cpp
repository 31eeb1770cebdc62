#include "RATriangleModel.h"

namespace zandparts {

RATriangleModel::RATriangleModel() : zdModel(MakeGeometry(RATriangleDrag), /*constraintLimit=*/2) {}

bool RATriangleModel::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const {
  return CheckSizesAgainstSides(fixed, free);
}

void RATriangleModel::ChooseHeld(zdDrivingList& driving) const {
  const int vertices = driving.VertexCount();
  const int sides = driving.SideCount();
  const zdRole& first = driving.First();
  if (vertices == 1 && sides == 0 && !driving.HasSize()) {
    // With the mouse first nothing is held, which leaves the vertex to the rules of the mouse.
    if (first.IsVertex(1)) driving.HoldSide(2, 3);
    if (first.IsVertex(2)) driving.HoldVertex(3);
    if (first.IsVertex(3)) driving.HoldVertex(2);
  } else if (vertices == 0 && sides == 1 && !driving.HasMouseMove()) {
    driving.HoldVertex(first.IsSide(2) ? 2 : 1);
  } else if (vertices == 0 && sides == 0 && driving.HasSize()) {
    driving.HoldVertex(1);
  }
}

}  // namespace zandparts
