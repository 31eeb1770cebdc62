#pragma once

#include <nsCOMPtr.h>

#include <algorithm>
#include <vector>

namespace zandparts {

/// Owned objects in order. The array may be changed while it is being walked.
template <class T>
class zdObjectArray {
 public:
  // The array is empty by the time its objects die, for they may try to remove themselves.
  ~zdObjectArray() { const std::vector<Entry> dying = std::exchange(mEntries, {}); }

  void Append(T* object) { mEntries.push_back({++mLastTicket, object}); }

  /// The first object that matches, without a new reference; null if none does.
  template <class Matches>
  T* Find(Matches matches) const {
    const auto found = std::ranges::find_if(mEntries, matches, &Entry::object);
    return found == mEntries.end() ? nullptr : found->object.get();
  }

  /// Removes the first entry that is this object; NS_ERROR_INVALID_ARG if there is none.
  nsresult Remove(const T* object) {
    const auto found =
        std::ranges::find(mEntries, object, [](const Entry& entry) { return entry.object.get(); });
    NS_ENSURE_TRUE(found != mEntries.end(), NS_ERROR_INVALID_ARG);
    const nsCOMPtr<T> removed = found->object;  // Its destructor must find the array in order.
    mEntries.erase(found);
    return NS_OK;
  }

  /// Visits, once each, the objects that are here now and are still here when their turn comes.
  /// The caller keeps the array alive.
  template <class Visit>
  void ForEach(Visit visit) const {
    const std::uint64_t lastTicket = mLastTicket;
    for (std::uint64_t ticket = 0;;) {
      const auto next = std::ranges::upper_bound(mEntries, ticket, {}, &Entry::ticket);
      if (next == mEntries.end() || next->ticket > lastTicket) return;
      ticket = next->ticket;
      if (const nsCOMPtr<T> object = next->object) visit(*object);
    }
  }

 private:
  struct Entry {
    std::uint64_t ticket;  // Rises along the array, and so finds a walk its place again.
    nsCOMPtr<T> object;
  };

  std::vector<Entry> mEntries;
  std::uint64_t mLastTicket = 0;
};

}  // namespace zandparts
