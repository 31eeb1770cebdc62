#include "figure/zdDriver.h"

namespace zandparts {
namespace {

/// A size or an area comes with an angle or a second size. A host has no setter for such pairs but
/// SetPoint, so any two reals will do.
bool ReadDriven(zdIValue* value, zdValueType type, zdVector2D& numbers) {
  using enum zdValueType;
  if (ReadValue(value, type, numbers)) return true;
  if (type != SizePair && type != MagnitudeAngle) return false;
  return ReadValue(value, Point, numbers) ||
         ReadValue(value, type == SizePair ? MagnitudeAngle : SizePair, numbers);
}

}  // namespace

zdDriver::zdDriver(zdVariableBase& variable, zdIValueMap& driven) : zdRole(variable) {
  zdVector2D numbers;
  if (IsMouseMove() || !ReadDriven(ValueOf(&variable, driven), ValueType(), numbers)) return;
  (IsSecond() ? mSecond : mFirst) = numbers.x;
  if (IsWhole()) mSecond = numbers.y;
}

void zdDriver::ApplyTo(zdVector2D& v) const {
  if (IsLength()) {
    if (const auto length = FirstLength()) v = Along(v, *length);
  } else if (IsDirection()) {
    if (mSecond) v.SetPolar(NonZero(v.Length()), *mSecond);
  } else {
    v = {mFirst.value_or(v.x), mSecond.value_or(v.y)};
  }
}

}  // namespace zandparts
