/*
 * Declares a model for parallel lines whose fixed-input rule is final, while its choice of held
 * variables stays overridable.
 */
#pragma once

#include "PLines.h"
#include "ParallelModel.h"

namespace zandparts {

std::optional<PLines> PLinesDrag(const PLines& before, zdDrivers drivers);

class PLinesModel : public ParallelModel {
 public:
  PLinesModel();

 private:
  bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const final;
  void ChooseHeld(zdDrivingList& driving) const override;
};

}  // namespace zandparts
