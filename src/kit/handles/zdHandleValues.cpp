#include "handles/zdHandleValues.h"

#include <algorithm>

namespace zandparts {

zdHandleValues::zdHandleValues(const zdHandleSet& handles) : mHandles(handles) {
  if (handles.SlotCount() <= std::ssize(mInline)) return;
  mOverflow.resize(handles.SlotCount());
  mSlots = mOverflow;
}

bool zdHandleValues::Read(const zdHandleSet::Handle& handle, zdIValueMap& map) {
  Slot& slot = mSlots[handle.slot];
  slot.oldValue = ValueOf(handle.variable, map);
  return ReadValue(slot.oldValue, handle.type, slot.numbers);
}

bool zdHandleValues::ReadFirst(zdIValueMap& map, int count) {
  return std::ranges::all_of(std::span(mHandles.Handles()).first(count),
                             [&](const zdHandleSet::Handle& handle) { return Read(handle, map); });
}

nsresult zdHandleValues::Write(zdIStateSystemService& service, zdIValueMap& map, int first,
                               zdSharedHandle last) {
  const int end = mHandles.SlotOf(last) + 1;
  for (int i = first; i < end; ++i) {
    if (const zdHandleSet::Handle* handle = mHandles.InSlot(i)) {
      Slot& slot = mSlots[i];
      NS_TRY(MakeValue(service, {handle->type, slot.numbers}, getter_AddRefs(slot.newValue)));
    }
  }
  for (int i = first; i < end; ++i) {
    const zdHandleSet::Handle* handle = mHandles.InSlot(i);
    const nsresult result = handle ? map.SetValueOf(handle->variable, mSlots[i].newValue) : NS_OK;
    if (NS_FAILED(result)) {
      Restore(map, first, i);
      return result;
    }
  }
  return NS_OK;
}

void zdHandleValues::Restore(zdIValueMap& map, int first, int end) const {
  for (int i = first; i < end; ++i) {
    if (const zdHandleSet::Handle* handle = mHandles.InSlot(i)) {
      map.SetValueOf(handle->variable, mSlots[i].oldValue);
    }
  }
}

}  // namespace zandparts
