/*
 * Moves a figure's handle numbers through a similarity, and derives a component's number from its
 * whole, each by the kind of the handle or role.
 */
#include "figure/zdGeometryOf.h"

namespace zandparts {

void TransformHandles(zdHandleValues& values, const zdSimilarity& similarity) {
  for (const auto& [handle, type, slot] : values.Handles().Handles()) {
    zdVector2D& numbers = values[slot];
    if (handle->IsVertex()) {
      numbers = similarity.Point(numbers);
    } else if (handle->IsLength()) {
      numbers.x = similarity.Length(numbers.x);
    } else if (handle->IsDirection()) {
      numbers.x = similarity.Direction(numbers.x);
    } else if (handle->IsSide()) {
      // A side has no position, so it is scaled and turned but never shifted.
      numbers = similarity.Vector(numbers);
    }
  }
}

zdQuantity TakeComponent(const zdRole& role, const zdQuantity& whole) {
  if (role.IsWhole()) return whole;
  const zdVector2D numbers = whole.numbers;
  // From (3, 4) this gives 5, where the last line gives 4 or 3.
  if (role.IsLength()) return {role.ValueType(), {numbers.Length()}};
  if (role.IsDirection()) return {role.ValueType(), {numbers.Angle()}};
  return {role.ValueType(), {role.IsSecond() ? numbers.y : numbers.x}};
}

}  // namespace zandparts
