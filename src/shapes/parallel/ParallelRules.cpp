/*
 * Static counterpart for rule structs: it declares the variables and narrows the two-segment
 * check, so a size passes the last test with one vertex but not with two.
 */
#include "ParallelRules.h"

#include "TwoSegments.h"

namespace zandparts {

void ParallelRules::DeclareVariables(zdDeclarer& declare) {
  declare.VertexRing();
  declare.Pairs();
  declare.MouseMove();
  declare.WidthHeight();
  declare.PivotLine();
  declare.Windedness();
  declare.Bounds();
}

bool ParallelRules::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) {
  const zdGiven<4> given(fixed);
  return CheckTwoSegments(fixed, free) && !(given.Size() && given.VertexCount() > 1);
}

}  // namespace zandparts
