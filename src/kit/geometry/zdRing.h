// Vertices and sides are numbered from 1, round and round: side k runs from vertex k to k + 1.
#pragma once

#include <array>

namespace zandparts {

/// The number from 1 to `count` that an index stands for, so 0 is `count` and `count` + 1 is 1.
constexpr int RingIndex(int index, int count) {
  const int rest = index % count;
  return rest > 0 ? rest : rest + count;
}

/// One thing for each vertex or side, under any index.
template <class T, int Count>
class zdRing {
 public:
  T& operator[](int index) { return mItems[RingIndex(index, Count) - 1]; }
  const T& operator[](int index) const { return mItems[RingIndex(index, Count) - 1]; }

  auto begin() const { return mItems.begin(); }
  auto end() const { return mItems.end(); }

 private:
  std::array<T, Count> mItems{};
};

}  // namespace zandparts
