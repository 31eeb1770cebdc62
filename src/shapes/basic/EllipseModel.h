/*
 * Declares the ellipse's drag function and the model that supplies its variables, hidden roles and
 * held parts.
 */
#pragma once

#include "Ellipse.h"
#include "model/zdModel.h"

namespace zandparts {

std::optional<Ellipse> EllipseDrag(const Ellipse& before, zdDrivers drivers);

class EllipseModel : public zdModel {
 public:
  EllipseModel();

 private:
  void DeclareVariables(zdDeclarer& declare) const override;
  bool IsHidden(const zdRole& role) const override;
  // Accepts every set of fixed inputs and strikes nothing off the free list.
  bool CheckFixedInputs(const zdVariables&, zdFreeList&) const override { return true; }
  void ChooseHeld(zdDrivingList& driving) const override;
};

}  // namespace zandparts
