#include "RhombusModel.h"

namespace zandparts {

RhombusModel::RhombusModel() : zdModel(MakeGeometry(RhombusDrag), /*constraintLimit=*/2) {}

// A drag by size keeps the angles, so it cannot meet a width and a height as a pair, whether
// they come as one variable or as two.
bool RhombusModel::IsHidden(const zdRole& role) const {
  return zdModel::IsHidden(role) || (role.IsSize() && role.IsWhole());
}

bool RhombusModel::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const {
  const zdGiven<4> given(fixed);
  if (given.SideCount() > 0 || given.Size()) free.RemoveSizes();
  return CheckSizesAgainstSides(fixed, free) && !(given.Width() && given.Height());
}

void RhombusModel::ChooseHeld(zdDrivingList& driving) const {
  if (driving.VertexCount() == 0) return HoldCornerForSideOrSize(driving);
  const bool isLoneVertex = driving.Driven().size() == 1;
  if (isLoneVertex) driving.HoldVertex(RingIndex(driving.First().VertexIndex() + 2, 4));
}

}  // namespace zandparts
