// Between the host's value objects and plain numbers. Whatever its type, a value is at most two
// numbers, and a double holds a 32-bit integer exactly.
#pragma once

#include <nsCOMPtr.h>
#include <zandparts/host/zdIStateSystemService.h>

#include "geometry/zdVector2D.h"

namespace zandparts {

struct zdQuantity {
  zdValueType type;
  zdVector2D numbers;  // The first in x, the second, if there is one, in y.
};

/// A variable's value as it was last worked out, and the count of its handles' changes then (see
/// zdHandleSet::ChangesSince).
struct zdKnownValue {
  std::uint64_t changes = 0;  // No count is 0.
  zdQuantity quantity{};
};

constexpr zdQuantity SizePair(double width, double height) {
  return {zdValueType::SizePair, {width, height}};
}

constexpr zdQuantity MagnitudeAngle(double magnitude, double angle) {
  return {zdValueType::MagnitudeAngle, {magnitude, angle}};
}

/// False if there is no value or it is not of that type. The host writes straight into `numbers`:
/// copying two doubles that it has only just stored would stall the processor on every handle.
bool ReadValue(zdIValue* value, zdValueType type, zdVector2D& numbers);

/// NS_ERROR_FAILURE for a number that is not finite: none ever reaches the host.
nsresult MakeValue(zdIStateSystemService& service, const zdQuantity& quantity, zdIValue** value);

/// The variable's value in the map; null if it has none.
inline nsCOMPtr<zdIValue> ValueOf(zdIStateVariable* variable, zdIValueMap& map) {
  nsCOMPtr<zdIValue> value;
  map.GetValueOf(variable, getter_AddRefs(value));
  return value;
}

}  // namespace zandparts
