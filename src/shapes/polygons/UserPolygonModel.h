#pragma once

#include "UserPolygon.h"
#include "model/zdModel.h"

namespace zandparts {

std::optional<UserPolygon> UserPolygonDrag(const UserPolygon& before, zdDrivers drivers);

class zdUPModel : public zdModel {
 public:
  explicit zdUPModel(int vertexCount);

 private:
  void DeclareVariables(zdDeclarer& declare) const override;
  /// The polygon has no shape to keep, and so no rule of its own.
  bool CheckFixedInputs(const zdVariables&, zdFreeList&) const override { return true; }
  void ChooseHeld(zdDrivingList& driving) const override;
};

}  // namespace zandparts
