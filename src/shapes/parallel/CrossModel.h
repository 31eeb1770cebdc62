#pragma once

#include "Cross.h"
#include "model/zdModel.h"

namespace zandparts {

std::optional<CrossFigure> CrossDrag(const CrossFigure& before, zdDrivers drivers);

class CrossModel : public zdModel {
 public:
  CrossModel();

 private:
  void DeclareVariables(zdDeclarer& declare) const override;
  bool IsHidden(const zdRole& role) const override;
  bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const override;
  void ChooseHeld(zdDrivingList& driving) const override;
};

}  // namespace zandparts
