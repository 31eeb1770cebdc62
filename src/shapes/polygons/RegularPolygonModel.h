/*
 * Declares a regular polygon's model, whose vertex count is set at construction.
 */
#pragma once

#include "RegularPolygon.h"
#include "model/zdModel.h"

namespace zandparts {

std::optional<RegularPolygon> RegularPolygonDrag(const RegularPolygon& before, zdDrivers drivers);

class zdRPModel : public zdModel {
 public:
  explicit zdRPModel(int vertexCount);

 private:
  void DeclareVariables(zdDeclarer& declare) const override;
  bool IsHidden(const zdRole& role) const override;
  // Accepts every set, but takes sizes off the free list once a side or size is fixed.
  bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const override;
  void ChooseHeld(zdDrivingList& driving) const override;
};

}  // namespace zandparts
