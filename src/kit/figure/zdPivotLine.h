#pragma once

#include <cstdint>

namespace zandparts {

/// The value of "PivotLine": the two vertices of the side on which the pivot lies.
struct zdPivotLine {
  std::uint32_t from = 0;
  std::uint32_t to = 0;
};

}  // namespace zandparts
