#pragma once

#include <span>

#include "figure/zdDriver.h"

namespace zandparts {

/// The drivers in the order of the driving list. Each is read from the map when it is reached.
class zdDrivers {
 public:
  using Variables = std::span<const nsCOMPtr<zdVariableBase>>;

  struct Iterator {
    Variables::iterator place;
    zdIValueMap* driven;

    zdDriver operator*() const { return {**place, *driven}; }
    void operator++() { ++place; }
    bool operator==(const Iterator&) const = default;
  };

  zdDrivers(Variables variables, zdIValueMap& driven) : mVariables(variables), mDriven(&driven) {}

  Iterator begin() const { return {mVariables.begin(), mDriven}; }
  Iterator end() const { return {mVariables.end(), mDriven}; }

 private:
  Variables mVariables;
  zdIValueMap* mDriven;
};

}  // namespace zandparts
