#include "RegularPolygonModel.h"

namespace zandparts {

zdRPModel::zdRPModel(int vertexCount)
    : zdModel(MakeGeometry(RegularPolygonDrag, RegularPolygon(vertexCount)),
              /*constraintLimit=*/2) {}

void zdRPModel::DeclareVariables(zdDeclarer& declare) const {
  declare.VertexRing();
  declare.Pairs();
  declare.WidthHeight();
  declare.MouseMove();
  declare.PivotLine();
  declare.Windedness();
  declare.Bounds();
}

// The width determines the height, so they cannot be driven as a pair.
bool zdRPModel::IsHidden(const zdRole& role) const {
  return zdModel::IsHidden(role) || (role.IsSize() && role.IsWhole());
}

// There is nothing left to refuse: a size together with a side is over the constraint limit.
bool zdRPModel::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const {
  const auto setsSize = [](const zdRole* role) { return role->IsSide() || role->IsSize(); };
  if (std::ranges::any_of(fixed, setsSize)) free.RemoveSizes();
  return true;
}

void zdRPModel::ChooseHeld(zdDrivingList& driving) const {
  const int count = VertexCount();
  const int first = driving.First().VertexIndex();
  const bool isAlone = driving.Driven().size() == 1;
  if (isAlone && driving.VertexCount() == 1) {
    // With no vertex opposite to stretch against, the polygon is carried along.
    if (count % 2 == 1) return driving.HoldSide(1, 2);
    driving.HoldVertex(RingIndex(first + count / 2, count));
  } else if (isAlone && driving.SideCount() == 1) {
    driving.HoldVertex(first);
  } else if (driving.HasSize() && driving.VertexCount() == 0) {
    driving.HoldVertex(1);
  }
}

}  // namespace zandparts
