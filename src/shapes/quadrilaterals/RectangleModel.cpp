#include "RectangleModel.h"

namespace zandparts {
namespace {

/// Both ends of side k are fixed. That determines the opposite side and one of the two sizes.
bool CheckFixedEnds(int k, const zdGiven<4>& given, zdFreeList& free) {
  const bool isHeight = k % 2 == 0;
  free.RemoveVectorsFrom(RingIndex(k + 2, 4));
  free.RemoveIf([isHeight](const zdRole& role) {
    return role.IsSize() && (role.IsWhole() || role.IsSecond() == isHeight);
  });
  return !given.Side(k + 2) && !(isHeight ? given.Height() : given.Width());
}

}  // namespace

RectangleModel::RectangleModel() : zdModel(MakeGeometry(RectangleDrag), /*constraintLimit=*/3) {}

bool RectangleModel::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const {
  const zdGiven<4> given(fixed);
  if (!CheckOppositeSides(given, free)) return false;
  for (int k = 1; k <= 4; ++k) {
    if (given.Vertices(k, k + 1) && !CheckFixedEnds(k, given, free)) return false;
  }
  if (given.Vertices(1, 3) || given.Vertices(2, 4)) {
    free.RemoveSides();
    free.RemoveSizes();
    return given.SideCount() == 0 && !given.Size();
  }
  return CheckSizesAgainstSides(fixed, free);
}

void RectangleModel::ChooseHeld(zdDrivingList& driving) const {
  if (driving.VertexCount() == 0) return HoldCornerForSideOrSize(driving);
  if (driving.VertexCount() > 1 || driving.SideCount() > 0 || driving.HasSize()) return;
  // The opposite corner, once for the dragged one and once for each entry after it.
  int dragged = 0;
  for (const zdRole* entry : zdVariables(driving.Entries())) {
    if (entry->IsVertex()) dragged = entry->VertexIndex();
    if (dragged != 0) driving.HoldVertex(RingIndex(dragged + 2, 4));
  }
}

}  // namespace zandparts
