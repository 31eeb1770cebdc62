/*
 * Settles which sides may be fixed together, and which vertex a dragged side or size leaves in
 * place.
 */
#include "OppositeSidesRules.h"

namespace zandparts {

bool CheckOppositeSides(const zdGiven<4>& given, zdFreeList& free) {
  for (int k = 1; k <= 4; ++k) {
    if (given.Side(k)) free.RemoveVectorsFrom(RingIndex(k + 2, 4));
  }
  // By now `free` has lost its entries even if the set is refused.
  return !given.Sides(1, 3) && !given.Sides(2, 4);
}

void HoldCornerForSideOrSize(zdDrivingList& driving) {
  if (driving.SideCount() == 1 && !driving.HasMouseMove()) {
    driving.HoldVertex(driving.First().VertexIndex());
  } else if (driving.HasSize()) {
    driving.HoldVertex(1);
  }
}

}  // namespace zandparts
