#include "handles/zdHandleSet.h"

#include "figure/zdGeometry.h"

namespace zandparts {

zdHandleSet::zdHandleSet(const zdGeometry& geometry, const zdVariables& variables)
    : mBySlot(geometry.OwnHandleCount() + kSharedHandleCount) {
  for (zdVariableBase* variable : variables) {
    if (const std::optional<int> slot = FindSlot(geometry, *variable)) {
      mBySlot[*slot] = static_cast<int>(mHandles.size());
      mHandles.push_back({variable, variable->ValueType(), *slot});
    }
  }
}

std::optional<int> zdHandleSet::FindSlot(const zdGeometry& geometry,
                                         const zdVariableBase& variable) const {
  if (variable.IsWhole()) {
    if (variable.Is(zdPairMode::Scale)) return SlotOf(zdSharedHandle::ScaleRotation);
    if (variable.Is(zdKind::PivotLine)) return SlotOf(zdSharedHandle::PivotLine);
    if (variable.Is(zdPointMode::Pivot)) return SlotOf(zdSharedHandle::Pivot);
    if (variable.Is(zdKind::Windedness) && geometry.KeepsWindedness()) {
      return SlotOf(zdSharedHandle::Windedness);
    }
  }
  return geometry.OwnSlotOf(variable.Name(), variable);
}

zdVariables zdHandleSet::Variables() const {
  zdVariables variables;
  for (const Handle& handle : mHandles) variables.push_back(handle.variable);
  return variables;
}

}  // namespace zandparts
