/*
 * Builds the arc's model around ArcDrag and decides what a drag leaves in place.
 */
#include "ArcModel.h"

namespace zandparts {

ArcModel::ArcModel() : zdModel(MakeGeometry(ArcDrag), /*constraintLimit=*/2) {}

bool ArcModel::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const {
  return CheckSizesAgainstSides(fixed, free);
}

void ArcModel::ChooseHeld(zdDrivingList& driving) const {
  if (driving.VertexCount() == 0) {
    // A side driven together with the mouse holds nothing here, while a side without it holds
    // vertex 3.
    if (driving.SideCount() == 0 || !driving.HasMouseMove()) driving.HoldVertex(3);
  } else if (driving.Driven().size() == 1) {
    if (driving.First().IsVertex(3)) return driving.HoldSide(1, 2);
    driving.HoldVertex(3);
  }
}

}  // namespace zandparts
