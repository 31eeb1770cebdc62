#pragma once

#include "RATriangle.h"
#include "model/zdModel.h"

namespace zandparts {

std::optional<RATriangle> RATriangleDrag(const RATriangle& before, zdDrivers drivers);

class RATriangleModel : public zdModel {
 public:
  RATriangleModel();

 private:
  bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const override;
  void ChooseHeld(zdDrivingList& driving) const override;
};

}  // namespace zandparts
