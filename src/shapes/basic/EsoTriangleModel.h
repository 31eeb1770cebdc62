/*
 * Declares the drag function of the isosceles triangle and the model that supplies its check of
 * fixed inputs and held parts.
 */
#pragma once

#include "EsoTriangle.h"
#include "model/zdModel.h"

namespace zandparts {

std::optional<EsoTriangle> EsoTriangleDrag(const EsoTriangle& before, zdDrivers drivers);

class EsoTriangleModel : public zdModel {
 public:
  EsoTriangleModel();

 private:
  bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const override;
  void ChooseHeld(zdDrivingList& driving) const override;
};

}  // namespace zandparts
