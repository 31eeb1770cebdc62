#pragma once

#include "model/zdRules.h"

namespace zandparts {

/// The parallel lines and the trapezium have the same variables, and accept nearly the same sets.
/// A crossed trapezium has a windedness of its own, which the area cannot tell.
struct ParallelRules : zdWindedByRules {
  static constexpr int kConstraintLimit = 3;

  static void DeclareVariables(zdDeclarer& declare);
  static bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free);
};

}  // namespace zandparts
