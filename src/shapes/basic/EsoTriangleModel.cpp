#include "EsoTriangleModel.h"

namespace zandparts {
namespace {

/// The apex has to give way to the other two vertices, so it must be the last to be fixed.
bool AreThreeVerticesEndingInApex(const zdVariables& fixed) {
  int coordinates = 0;
  for (const zdRole* variable : fixed) {
    if (variable->IsVertex()) coordinates += variable->IsWhole() ? 2 : 1;
  }
  return coordinates == 6 && fixed.back()->IsVertex(3) && fixed.back()->IsWhole();
}

}  // namespace

EsoTriangleModel::EsoTriangleModel()
    : zdModel(MakeGeometry(EsoTriangleDrag), /*constraintLimit=*/3) {}

bool EsoTriangleModel::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const {
  const zdGiven<3> given(fixed);
  const int constraints = given.VertexCount() + given.SideCount() + (given.Size() ? 1 : 0);
  return CheckSizesAgainstSides(fixed, free) &&
         (constraints < 3 || AreThreeVerticesEndingInApex(fixed));
}

void EsoTriangleModel::ChooseHeld(zdDrivingList& driving) const {
  if (driving.VertexCount() == 0) {
    if (driving.SideCount() == 0 || !driving.HasMouseMove()) driving.HoldVertex(3);
  } else if (driving.VertexCount() == 1 && driving.SideCount() == 0) {
    if (driving.First().IsVertex(1) || driving.First().IsVertex(2)) driving.HoldVertex(3);
  }
}

}  // namespace zandparts
