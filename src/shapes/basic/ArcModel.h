/*
 * Declares the arc's drag function and the model that gives zdModel its input check and held
 * parts.
 */
#pragma once

#include "Arc.h"
#include "model/zdModel.h"

namespace zandparts {

std::optional<Arc> ArcDrag(const Arc& before, zdDrivers drivers);

class ArcModel : public zdModel {
 public:
  ArcModel();

 private:
  bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const override;
  void ChooseHeld(zdDrivingList& driving) const override;
};

}  // namespace zandparts
