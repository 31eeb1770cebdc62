#include "PLinesModel.h"

#include "TwoSegments.h"
#include "figure/zdGiven.h"

namespace zandparts {

PLinesModel::PLinesModel() : ParallelModel(MakeGeometry(PLinesDrag)) {}

// A leg alone shifts the top, since the lines have no legs to keep. Beside a corner of the top
// that it does not reach, it would have to leave that corner behind.
bool PLinesModel::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const {
  const zdGiven<4> given(fixed);
  if (given.Side(2)) free.RemoveWholesIf([](const zdRole& role) { return role.IsVertex(4); });
  if (given.Vertex(4)) free.RemoveVectorsFrom(2);
  return ParallelModel::CheckFixedInputs(fixed, free) && !(given.Side(2) && given.Vertex(4));
}

void PLinesModel::ChooseHeld(zdDrivingList& driving) const {
  HoldTwoSegments(driving, {.mouseSwings = true, .keepsMean = true});
}

}  // namespace zandparts
