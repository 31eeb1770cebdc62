/*
 * Reads a part's handles out of the host's map into numbers indexed by slot, and for a solve turns
 * changed numbers back into values. Read also keeps the source value when mKept is set. Write
 * needs those kept values to undo a partial write, so the slots it covers must be read first.
 */
#include "handles/zdHandleValues.h"

#include <algorithm>

namespace zandparts {

zdHandleValues::zdHandleValues(const zdHandleSet& handles)
    : mHandles(handles), mNumbers(handles.SlotCount()) {}

bool zdHandleValues::Read(const zdHandleSet::Handle& handle, zdIValueMap& map) {
  nsCOMPtr<zdIValue> value = ValueOf(handle.variable, map);
  ++mReadCount;
  const bool read = mHandles.Read(handle, value, mNumbers[handle.slot]);
  if (mKept) (*mKept)[handle.slot] = std::move(value);
  return read;
}

bool zdHandleValues::ReadFirst(zdIValueMap& map, int count) {
  return std::ranges::all_of(std::span(mHandles.Handles()).first(count),
                             [&](const zdHandleSet::Handle& handle) { return Read(handle, map); });
}

zdHandleUpdate::zdHandleUpdate(const zdHandleSet& handles)
    : zdHandleValues(handles), mRead(handles.SlotCount()), mMade(handles.SlotCount()) {
  mKept = &mRead;
}

nsresult zdHandleUpdate::Write(zdIStateSystemService& service, zdIValueMap& map, int first,
                               zdSharedHandle last) {
  const zdHandleSet& handles = Handles();
  const int end = handles.SlotOf(last) + 1;
  // Every value is made before the first is stored, so a failure in this loop leaves the map
  // untouched.
  for (int i = first; i < end; ++i) {
    if (const zdHandleSet::Handle* handle = handles.InSlot(i)) {
      NS_TRY(MakeValue(service, {handle->type, (*this)[i]}, getter_AddRefs(mMade[i])));
    }
  }
  for (int i = first; i < end; ++i) {
    const zdHandleSet::Handle* handle = handles.InSlot(i);
    const nsresult result = handle ? map.SetValueOf(handle->variable, mMade[i]) : NS_OK;
    if (NS_FAILED(result)) {
      // Slot i itself was refused, so only earlier slots are put back: with first 2 and a failure
      // at 4, slots 2 and 3.
      Restore(map, first, i);
      return result;
    }
  }
  return NS_OK;
}

void zdHandleUpdate::Restore(zdIValueMap& map, int first, int end) const {
  for (int i = first; i < end; ++i) {
    if (const zdHandleSet::Handle* handle = Handles().InSlot(i)) {
      map.SetValueOf(handle->variable, mRead[i]);
    }
  }
}

}  // namespace zandparts
