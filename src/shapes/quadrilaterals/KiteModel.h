/*
 * Pairs a kite's drag function with the model that checks fixed inputs and picks what stays held.
 */
#pragma once

#include "Kite.h"
#include "model/zdModel.h"

namespace zandparts {

std::optional<Kite> KiteDrag(const Kite& before, zdDrivers drivers);

class KiteModel : public zdModel {
 public:
  KiteModel();

 private:
  // May already have pruned free when it returns false.
  bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const override;
  void ChooseHeld(zdDrivingList& driving) const override;
};

}  // namespace zandparts
