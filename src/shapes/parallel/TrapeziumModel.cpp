/*
 * Supplies the drag function, and holds the other segment for a lone vertex even under the mouse.
 */
#include "TrapeziumModel.h"

#include "TwoSegments.h"

namespace zandparts {

TrapeziumModel::TrapeziumModel() : ParallelModel(MakeGeometry(TrapeziumDrag)) {}

void TrapeziumModel::ChooseHeld(zdDrivingList& driving) const {
  HoldTwoSegments(driving, {.mouseSwings = false, .keepsMean = true});
}

}  // namespace zandparts
