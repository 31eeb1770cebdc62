/*
 * Declares the circle's drag function and the model that supplies its variables, its check of
 * fixed inputs and its held points.
 */
#pragma once

#include "Circle.h"
#include "model/zdModel.h"

namespace zandparts {

std::optional<Circle> CircleDrag(const Circle& before, zdDrivers drivers);

class CircleModel : public zdModel {
 public:
  CircleModel();

 private:
  void DeclareVariables(zdDeclarer& declare) const override;
  bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const override;
  void ChooseHeld(zdDrivingList& driving) const override;
};

}  // namespace zandparts
