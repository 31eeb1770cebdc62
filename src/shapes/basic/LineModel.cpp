#include "LineModel.h"

namespace zandparts {

LineModel::LineModel() : zdModel(MakeGeometry(LineDrag), /*constraintLimit=*/2) {}

void LineModel::DeclareVariables(zdDeclarer& declare) const {
  using enum zdSizeComponentMode;
  DeclareTwoPoints(declare, "1", "2");
  declare.Pairs({});
  declare.SizePair("LA", zdSizePairMode::LengthAngle, {"Angle", Angle}, {"Length", Length});
  declare.PivotLine();
  declare.MouseMove();
  declare.Bounds();
}

// The segment and its size are one thing under two names.
bool LineModel::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const {
  const zdGiven<2> given(fixed);
  if (given.Side(1)) free.RemoveSizes();
  if (given.Size()) free.RemoveFirstSide();
  return !(given.Side(1) && given.Size());
}

void LineModel::ChooseHeld(zdDrivingList& driving) const {
  if (driving.VertexCount() == 0) return HoldFirstPoint(driving);
  if (driving.VertexCount() != 1 || driving.SideCount() != 0 || driving.HasSize()) return;
  const zdVariableBase& last = *driving.Entries().back();
  if (last.IsVertex()) driving.Hold(last.NextVertex());
}

}  // namespace zandparts
