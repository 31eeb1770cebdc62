/*
 * Declares the function that solves a drag of a rhombus, possibly without a result, and the model
 * that restricts which inputs combine.
 */
#pragma once

#include "Rhombus.h"
#include "model/zdModel.h"

namespace zandparts {

std::optional<Rhombus> RhombusDrag(const Rhombus& before, zdDrivers drivers);

class RhombusModel : public zdModel {
 public:
  RhombusModel();

 private:
  bool IsHidden(const zdRole& role) const override;
  bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const override;
  void ChooseHeld(zdDrivingList& driving) const override;
};

}  // namespace zandparts
