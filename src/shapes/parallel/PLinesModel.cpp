#include "PLinesModel.h"

#include "TwoSegments.h"

namespace zandparts {

PLinesModel::PLinesModel() : ParallelModel(MakeGeometry(PLinesDrag)) {}

void PLinesModel::ChooseHeld(zdDrivingList& driving) const {
  HoldTwoSegments(driving, {.mouseSwings = true, .keepsMean = true});
}

}  // namespace zandparts
