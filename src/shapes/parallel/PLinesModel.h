#pragma once

#include "PLines.h"
#include "ParallelModel.h"

namespace zandparts {

std::optional<PLines> PLinesDrag(const PLines& before, zdDrivers drivers);

class PLinesModel : public ParallelModel {
 public:
  PLinesModel();

 private:
  void ChooseHeld(zdDrivingList& driving) const override;
};

}  // namespace zandparts
