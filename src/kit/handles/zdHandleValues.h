#pragma once

#include <array>
#include <span>
#include <vector>

#include "handles/zdHandleSet.h"
#include "variables/zdQuantity.h"

namespace zandparts {

/// One entry for each slot of a part's handles: in place for the few that most figures have.
template <class Entry>
class zdPerSlot {
 public:
  explicit zdPerSlot(int count) {
    if (count <= std::ssize(mInline)) return;
    mOverflow.resize(count);
    mEntries = mOverflow;
  }
  zdPerSlot(const zdPerSlot&) = delete;
  zdPerSlot& operator=(const zdPerSlot&) = delete;

  Entry& operator[](int slot) { return mEntries[slot]; }
  const Entry& operator[](int slot) const { return mEntries[slot]; }

 private:
  std::array<Entry, 8> mInline{};  // Enough for all figures but the larger user polygons.
  std::vector<Entry> mOverflow;
  std::span<Entry> mEntries = mInline;
};

/// The numbers of one part's handles during one call. They are zero until they are read.
class zdHandleValues {
 public:
  explicit zdHandleValues(const zdHandleSet& handles);
  zdHandleValues(const zdHandleValues&) = delete;
  zdHandleValues& operator=(const zdHandleValues&) = delete;

  const zdHandleSet& Handles() const { return mHandles; }

  zdVector2D& operator[](int slot) { return mNumbers[slot]; }
  zdVector2D operator[](int slot) const { return mNumbers[slot]; }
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
  /// How many handles have been read.
  int ReadCount() const { return mReadCount; }

 protected:
  /// Where a solver keeps each value that it reads; none for a compute.
  zdPerSlot<nsCOMPtr<zdIValue>>* mKept = nullptr;

 private:
  const zdHandleSet& mHandles;
  int mReadCount = 0;
  zdPerSlot<zdVector2D> mNumbers;
};

/// The numbers of a part's handles during a solve, and the values that they were read from. This
/// is the only way in which a solver writes into a part, and it writes everything or nothing.
class zdHandleUpdate : public zdHandleValues {
 public:
  explicit zdHandleUpdate(const zdHandleSet& handles);

  /// Stores the slots from `first` to `last`, which have been read from this map. If a number is
  /// not finite or the host fails, the map is left as it was.
  nsresult Write(zdIStateSystemService& service, zdIValueMap& map, int first, zdSharedHandle last);

 private:
  void Restore(zdIValueMap& map, int first, int end) const;

  zdPerSlot<nsCOMPtr<zdIValue>> mRead;
  zdPerSlot<nsCOMPtr<zdIValue>> mMade;
};

}  // namespace zandparts
