#include "figure/zdDrivers.h"

namespace zandparts {
namespace {

/// A size or an area comes with an angle or a second size. A host has no setter for such pairs but
/// SetPoint, so any two reals will do.
std::optional<zdVector2D> ReadDriven(zdIValue* value, zdValueType type) {
  using enum zdValueType;
  std::optional<zdVector2D> numbers = ReadValue(value, type);
  if (type == SizePair || type == MagnitudeAngle) {
    if (!numbers) numbers = ReadValue(value, Point);
    if (!numbers) numbers = ReadValue(value, type == SizePair ? MagnitudeAngle : SizePair);
  }
  return numbers;
}

}  // namespace

zdDriver::zdDriver(zdVariableBase& variable, zdIValueMap& driven) : zdRole(variable) {
  if (IsMouseMove()) return;
  const std::optional<zdVector2D> numbers = ReadDriven(ValueOf(&variable, driven), ValueType());
  if (!numbers) return;
  (IsSecond() ? mSecond : mFirst) = numbers->x;
  if (IsWhole()) mSecond = numbers->y;
}

void zdDriver::ApplyTo(zdVector2D& v) const {
  if (IsLength()) {
    if (mFirst) v = Along(v, NonZero(*mFirst));
  } else if (IsDirection()) {
    if (mSecond) v.SetPolar(NonZero(v.Length()), *mSecond);
  } else {
    v = {mFirst.value_or(v.x), mSecond.value_or(v.y)};
  }
}

}  // namespace zandparts
