// The drag rules that the line and the circle share.
#pragma once

#include "figure/zdSketch.h"

namespace zandparts {

/// Side 1 is the span from the first point to the second.
class TwoPointSketch : protected zdSketch<2> {
 public:
  using zdSketch::zdSketch;

 protected:
  /// Gives the span a new length, a new angle, or both.
  void Resize(std::optional<double> length, std::optional<double> angle);
  /// A given span hangs from a given point.
  void Reconcile();
};

}  // namespace zandparts
