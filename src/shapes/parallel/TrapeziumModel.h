/*
 * Declares a trapezium model that overrides only the held choice and inherits its fixed-input
 * check from ParallelModel.
 */
#pragma once

#include "ParallelModel.h"
#include "Trapezium.h"

namespace zandparts {

std::optional<Trapezium> TrapeziumDrag(const Trapezium& before, zdDrivers drivers);

class TrapeziumModel : public ParallelModel {
 public:
  TrapeziumModel();

 private:
  void ChooseHeld(zdDrivingList& driving) const override;
};

}  // namespace zandparts
