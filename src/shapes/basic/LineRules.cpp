#include "Line.h"
#include "TwoPointRules.h"
#include "TwoPointSketch.h"

namespace zandparts {

struct LineRules {
  static constexpr int kConstraintLimit = 2;

  static void DeclareVariables(zdDeclarer& declare);
  static bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free);
  static void ChooseHeld(zdDrivingList& driving);

  class Drag;
};

// Which sets can be fixed, and what stays still

void LineRules::DeclareVariables(zdDeclarer& declare) {
  using enum zdSizeComponentMode;
  DeclareTwoPoints(declare, "1", "2");
  declare.Pairs({});
  declare.SizePair("LA", zdSizePairMode::LengthAngle, {"Angle", Angle}, {"Length", Length});
  declare.PivotLine();
  declare.MouseMove();
  declare.Bounds();
}

// The segment and its size are one thing under two names.
bool LineRules::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) {
  const zdGiven<2> given(fixed);
  if (given.Side(1)) free.RemoveSizes();
  if (given.Size()) free.RemoveFirstSide();
  return !(given.Side(1) && given.Size());
}

void LineRules::ChooseHeld(zdDrivingList& driving) {
  if (driving.VertexCount() == 0) return HoldFirstPoint(driving);
  if (driving.VertexCount() != 1 || driving.SideCount() != 0 || driving.HasSize()) return;
  const zdVariableBase& last = *driving.Entries().back();
  if (last.IsVertex()) driving.Hold(last.NextVertex());
}

// How it follows a drag

class LineRules::Drag : TwoPointSketch {
 public:
  explicit Drag(const Line& before) : TwoPointSketch(before) {}

  void Apply(const zdDriver& driver) {
    zdSketch::Apply(driver);
    if (driver.IsSize()) Resize(driver.FirstLength(), driver.Second());
  }

  Line Solve() {
    Reconcile();
    return {.start = vertex[1], .end = vertex[2]};
  }
};

template class zdFigureModel<Line, LineRules>;

}  // namespace zandparts
