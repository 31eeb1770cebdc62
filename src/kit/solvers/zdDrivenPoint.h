#pragma once

#include "figure/zdDrivers.h"

namespace zandparts {

/// Gathers a point from its drivers. A coordinate holds over the whole, whichever comes first.
class zdDrivenPoint {
 public:
  void Take(const zdDriver& driver) {
    Take(mX, driver.First(), driver.IsComponent());
    Take(mY, driver.Second(), driver.IsComponent());
  }

  bool IsComplete() const { return mX && mY; }
  zdVector2D Or(zdVector2D present) const {
    return {mX.value_or(present.x), mY.value_or(present.y)};
  }

 private:
  static void Take(std::optional<double>& number, std::optional<double> driven, bool overrides) {
    if (driven && (overrides || !number)) number = driven;
  }

  std::optional<double> mX;
  std::optional<double> mY;
};

}  // namespace zandparts
