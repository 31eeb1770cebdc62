#include "LineModel.h"

namespace zandparts {
namespace {

class LineDragState : TwoPointSketch {
 public:
  explicit LineDragState(const Line& before) : TwoPointSketch(before) {}

  void Apply(const zdDriver& driver) {
    zdSketch::Apply(driver);
    if (driver.IsSize()) Resize(driver.FirstLength(), driver.Second());
  }

  Line Solve() {
    Reconcile();
    return {.start = vertex[1], .end = vertex[2]};
  }
};

}  // namespace

std::optional<Line> LineDrag(const Line& before, zdDrivers drivers) {
  return Drag<LineDragState>(before, drivers);
}

}  // namespace zandparts
