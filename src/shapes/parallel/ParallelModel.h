#pragma once

#include "model/zdModel.h"

namespace zandparts {

/// The parallel lines and the trapezium have the same variables, and accept nearly the same sets.
class ParallelModel : public zdModel {
 protected:
  explicit ParallelModel(std::shared_ptr<const zdGeometry> geometry)
      : zdModel(std::move(geometry), /*constraintLimit=*/3) {}

  bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const override;

 private:
  void DeclareVariables(zdDeclarer& declare) const final;
};

}  // namespace zandparts
