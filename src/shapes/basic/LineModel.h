#pragma once

#include "Line.h"
#include "model/zdModel.h"

namespace zandparts {

std::optional<Line> LineDrag(const Line& before, zdDrivers drivers);

class LineModel : public zdModel {
 public:
  LineModel();

 private:
  void DeclareVariables(zdDeclarer& declare) const override;
  bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const override;
  void ChooseHeld(zdDrivingList& driving) const override;
};

}  // namespace zandparts
