#include "CircleModel.h"

namespace zandparts {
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

CircleModel::CircleModel() : zdModel(MakeGeometry(CircleDrag), /*constraintLimit=*/2) {}

void CircleModel::DeclareVariables(zdDeclarer& declare) const {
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
bool CircleModel::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const {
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

void CircleModel::ChooseHeld(zdDrivingList& driving) const {
  if (driving.VertexCount() == 0) return HoldFirstPoint(driving);
  if (driving.VertexCount() != 1 || driving.SideCount() != 0) return;
  // The other point is held once for each entry, so a coordinate and its partner hold it twice.
  for (const zdVariableBase* entry : zdVariables(driving.Entries())) {
    if (entry->IsVertex()) driving.Hold(entry->NextVertex());
  }
}

}  // namespace zandparts
