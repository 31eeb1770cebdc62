#include "Circle.h"
#include "TwoPointRules.h"
#include "TwoPointSketch.h"

namespace zandparts {

struct CircleRules {
  static constexpr int kConstraintLimit = 2;

  static void DeclareVariables(zdDeclarer& declare);
  static bool CheckFixedInputs(const zdVariables& fixed, zdFreeList& free);
  static void ChooseHeld(zdDrivingList& driving);

  class Drag;
};

// Which sets can be fixed, and what stays still

namespace {

/// A fixed size leaves nothing of the rim free but its own partner.
void RemoveRim(const zdVariableBase& size, zdFreeList& free) {
  const zdRole* partner = size.Link();
  free.RemoveFirstSide();
  free.RemoveIf([partner](const zdRole& role) {
    return role.IsVertex(2) || (role.IsSize() && &role != partner);
  });
}

}  // namespace

void CircleRules::DeclareVariables(zdDeclarer& declare) {
  using enum zdSizeComponentMode;
  DeclareTwoPoints(declare, "c", "r");
  declare.Pairs();
  declare.SizePair("RA", zdSizePairMode::LengthAngle, {"Angle", Angle}, {"Radius", Length});
  declare.SizePair("DOA", zdSizePairMode::DiameterAngle, {"OrthoAngle", OrthoAngle},
                   {"Diameter", Diameter});
  declare.PivotLine();
  declare.BoundsCorner(zdCornerMode::TopRight);
  declare.MouseMove();
  declare.BoundsCorner(zdCornerMode::BottomLeft);
}

// Sizes go with the centre and with nothing else, not even "MouseMove".
bool CircleRules::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) {
  bool radiusIsFixed = false;
  for (const zdVariableBase* variable : fixed) {
    if (variable->IsSize()) {
      RemoveRim(*variable, free);
    } else if (!variable->IsVertex(1)) {
      radiusIsFixed = true;
      free.RemoveSizes();
    }
  }
  return !(radiusIsFixed && zdGiven<2>(fixed).Size());
}

void CircleRules::ChooseHeld(zdDrivingList& driving) {
  if (driving.VertexCount() == 0) return HoldFirstPoint(driving);
  if (driving.VertexCount() != 1 || driving.SideCount() != 0) return;
  // The other point is held once for each entry, so a coordinate and its partner hold it twice.
  for (const zdVariableBase* entry : zdVariables(driving.Entries())) {
    if (entry->IsVertex()) driving.Hold(entry->NextVertex());
  }
}

// How it follows a drag

class CircleRules::Drag : TwoPointSketch {
 public:
  explicit Drag(const Circle& before) : TwoPointSketch(before) {}

  void Apply(const zdDriver& driver) {
    zdSketch::Apply(driver);
    if (!driver.IsSize()) return;
    // A whole pair brings its own angle, so there is no direction to lose at length zero.
    std::optional<double> length = driver.IsWhole() ? driver.First() : driver.FirstLength();
    std::optional<double> angle = driver.Second();
    if (driver.Is(zdSizePairMode::DiameterAngle)) {
      if (length) *length /= 2;
      if (angle) *angle -= kHalfPi;
    }
    Resize(length, angle);
  }

  Circle Solve() {
    Reconcile();
    return {.centre = vertex[1], .rim = vertex[2]};
  }
};

template class zdFigureModel<Circle, CircleRules>;

}  // namespace zandparts
