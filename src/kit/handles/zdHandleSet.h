#pragma once

#include <optional>
#include <vector>

#include "variables/zdQuantity.h"
#include "variables/zdVariableBase.h"

namespace zandparts {

/// The handles that all figures have in common. Their slots follow those of the figure's own, in
/// this order, which is also the order in which a solver writes. Not all have a windedness.
enum class zdSharedHandle { ScaleRotation, PivotLine, Pivot, Windedness };
inline constexpr int kSharedHandleCount = 4;

/// A model's handles, each sorted into its slot once, so that reading them asks no questions.
class zdHandleSet {
 public:
  struct Handle {
    nsCOMPtr<zdVariableBase> variable;
    zdValueType type;
    int slot;
  };

  /// Picks the handles of the figure out of the variables.
  zdHandleSet(const zdGeometry& geometry, const zdVariables& variables);

  /// In the order of the model's variables.
  const std::vector<Handle>& Handles() const { return mHandles; }
  zdVariables Variables() const;

  /// Reads the numbers of a handle's value, which is null if the map has none; false if it has no
  /// face of the handle's type. A value never changes, and computes and solves look the handles
  /// up in maps that have mostly kept them, so each handle reads the value it met last only once.
  bool Read(const Handle& handle, zdIValue* value, zdVector2D& numbers) const;

  /// Where a reader starts, so that it can tell afterwards what happened while it read.
  struct Mark {
    std::uint64_t reads;
    std::uint64_t changes;
  };
  Mark Now() const { return {mReads, mChanges}; }
  /// How often a handle has met a value other than the one it read last, or none, as long as the
  /// `reads` reads since the mark were all the reader's own; nothing if a host read meanwhile.
  /// While the count stays, every handle holds the value that it held, and so does every value
  /// made from them.
  std::optional<std::uint64_t> ChangesSince(Mark mark, int reads) const {
    if (mReads - mark.reads != static_cast<std::uint64_t>(reads)) return std::nullopt;
    return mChanges;
  }

  int SlotCount() const { return static_cast<int>(mBySlot.size()); }
  int SlotOf(zdSharedHandle handle) const {
    return SlotCount() - kSharedHandleCount + static_cast<int>(handle);
  }
  /// Null for a slot that the model has no variable for.
  const Handle* InSlot(int slot) const {
    return mBySlot[slot] ? &mHandles[*mBySlot[slot]] : nullptr;
  }

  /// How many of the handles, in order, a value needs to be read. The reading stops at a handle
  /// that cannot be read, and counts it and those after it as zero, so a value needs every handle
  /// up to the last of those that it is made from.
  int ReadsFor(const zdRole& role) const;
  /// Reads up to the handle with this role or slot; none if there is no such handle.
  std::optional<int> ReadsTo(const zdRole& role) const;
  std::optional<int> ReadsTo(zdSharedHandle handle) const;

 private:
  std::optional<int> FindSlot(const zdGeometry& geometry, const zdVariableBase& variable) const;
  std::optional<int> ReadsForVertex(int index) const;
  std::optional<int> ReadsForVector(int from, int to) const;
  std::optional<int> ReadsForOwnHandles() const;

  /// What a handle read last. The value is held, so that no other can take its address.
  struct LastRead {
    nsCOMPtr<zdIValue> value;
    zdVector2D numbers;
    bool readable = false;
  };

  std::vector<Handle> mHandles;
  std::vector<std::optional<int>> mBySlot;
  mutable std::vector<LastRead> mLastRead;
  mutable std::uint64_t mReads = 0;
  mutable std::uint64_t mChanges = 1;
};

}  // namespace zandparts
