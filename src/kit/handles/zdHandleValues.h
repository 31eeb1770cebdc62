#pragma once

#include <array>
#include <span>

#include "handles/zdHandleSet.h"
#include "variables/zdQuantity.h"

namespace zandparts {

/// The numbers of one part's handles during one call. They are zero until they are read. This is
/// the only way in which a solver writes into a part, and it writes everything or nothing.
class zdHandleValues {
 public:
  explicit zdHandleValues(const zdHandleSet& handles);
  zdHandleValues(const zdHandleValues&) = delete;
  zdHandleValues& operator=(const zdHandleValues&) = delete;

  const zdHandleSet& Handles() const { return mHandles; }

  zdVector2D& operator[](int slot) { return mSlots[slot].numbers; }
  zdVector2D operator[](int slot) const { return mSlots[slot].numbers; }
  zdVector2D& operator[](zdSharedHandle handle) { return (*this)[mHandles.SlotOf(handle)]; }
  zdVector2D operator[](zdSharedHandle handle) const { return (*this)[mHandles.SlotOf(handle)]; }

  /// False if the map has no value of the right type for the handle.
  bool Read(const zdHandleSet::Handle& handle, zdIValueMap& map);
  /// Reads the handles in order, and stops with false at the first that cannot be read.
  bool ReadAll(zdIValueMap& map) {
    return ReadFirst(map, static_cast<int>(mHandles.Handles().size()));
  }
  /// The same for so many of the first handles.
  bool ReadFirst(zdIValueMap& map, int count);

  /// Stores the slots from `first` to `last`, which have been read from this map. If a number is
  /// not finite or the host fails, the map is left as it was.
  nsresult Write(zdIStateSystemService& service, zdIValueMap& map, int first, zdSharedHandle last);

 private:
  struct Slot {
    zdVector2D numbers;
    nsCOMPtr<zdIValue> oldValue;
    nsCOMPtr<zdIValue> newValue;
  };

  void Restore(zdIValueMap& map, int first, int end) const;

  const zdHandleSet& mHandles;
  std::array<Slot, 8> mInline;  // Enough for all figures but the larger user polygons.
  std::vector<Slot> mOverflow;
  std::span<Slot> mSlots = mInline;
};

}  // namespace zandparts
