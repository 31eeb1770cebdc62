/*
 * Declares the shared variables, and refuses a size given beside two or more vertices.
 */
#include "ParallelModel.h"

#include "TwoSegments.h"

namespace zandparts {

void ParallelModel::DeclareVariables(zdDeclarer& declare) const {
  declare.VertexRing();
  declare.Pairs();
  declare.MouseMove();
  declare.WidthHeight();
  declare.PivotLine();
  declare.Windedness();
  declare.Bounds();
}

bool ParallelModel::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const {
  const zdGiven<4> given(fixed);
  // CheckTwoSegments comes first, so it trims the free list even if the size test then refuses.
  return CheckTwoSegments(fixed, free) && !(given.Size() && given.VertexCount() > 1);
}

}  // namespace zandparts
