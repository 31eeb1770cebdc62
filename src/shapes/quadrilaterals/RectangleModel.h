/*
 * Ties the rectangle to its drag function, with its own check on fixed inputs and its own choice
 * of held vertices.
 */
#pragma once

#include "Rectangle.h"
#include "model/zdModel.h"

namespace zandparts {

std::optional<Rectangle> RectangleDrag(const Rectangle& before, zdDrivers drivers);

class RectangleModel : public zdModel {
 public:
  RectangleModel();

 private:
  bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const override;
  void ChooseHeld(zdDrivingList& driving) const override;
};

}  // namespace zandparts
