#include "CrossModel.h"

#include "TwoSegments.h"

namespace zandparts {

CrossModel::CrossModel() : zdModel(MakeGeometry(CrossDrag), /*constraintLimit=*/3) {}

// A cross encloses nothing, so it has no interior angles, area or perimeter.
void CrossModel::DeclareVariables(zdDeclarer& declare) const {
  declare.RingVertices(/*withInteriorAngles=*/false);
  declare.Position();
  declare.Pivot();
  declare.RingVectors();
  declare.Mean();
  declare.Pairs({});
  declare.WidthHeight();
  declare.PivotLine();
  declare.Windedness();
  declare.MouseMove();
  declare.Bounds();
}

bool CrossModel::IsHidden(const zdRole& role) const {
  return role.IsSide() && !role.IsSide(1, 2) && !role.IsSide(3, 4);
}

bool CrossModel::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const {
  return CheckTwoSegments(fixed, free);
}

void CrossModel::ChooseHeld(zdDrivingList& driving) const {
  HoldTwoSegments(driving, {.mouseSwings = true, .keepsMean = false});
}

}  // namespace zandparts
