/*
 * Ties the parallelogram to its drag function, and overrides the check on fixed inputs and the
 * choice of what is held.
 */
#pragma once

#include "Pgram.h"
#include "model/zdModel.h"

namespace zandparts {

std::optional<Pgram> PgramDrag(const Pgram& before, zdDrivers drivers);

class PgramModel : public zdModel {
 public:
  PgramModel();

 private:
  bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const override;
  void ChooseHeld(zdDrivingList& driving) const override;
};

}  // namespace zandparts
