#include "PgramModel.h"

namespace zandparts {
namespace {

/// A side keeps its start, unless that is the vertex that is dragged with it.
int HeldForVertexAndSide(const zdDrivingList& driving) {
  auto [vertex, side] = driving.FirstTwo();
  if (vertex->IsSide()) std::swap(vertex, side);
  const int start = side->VertexIndex();
  constexpr std::array kInsteadOfStart = {3, 1, 1, 2};
  return vertex->VertexIndex() == start ? kInsteadOfStart[start - 1] : start;
}

/// Two sides keep the corner between them, and the two components of one side keep its end.
int HeldForTwoSides(const zdDrivingList& driving) {
  const auto [first, second] = driving.FirstTwo();
  const bool meetAtStart = second && second->EndIndex() == first->VertexIndex();
  return meetAtStart ? first->VertexIndex() : first->EndIndex();
}

/// Side k is fixed, so either end of the opposite side determines the other.
bool CheckFarEnds(int k, const zdGiven<4>& given, zdFreeList& free) {
  if (given.Vertex(k + 2)) free.RemoveVertex(RingIndex(k + 3, 4));
  if (given.Vertex(k + 3)) free.RemoveVertex(RingIndex(k + 2, 4));
  return !given.Vertices(k + 2, k + 3);
}

}  // namespace

PgramModel::PgramModel() : zdModel(MakeGeometry(PgramDrag), /*constraintLimit=*/3) {}

bool PgramModel::CheckFixedInputs(const zdVariables& fixed, zdFreeList& free) const {
  const zdGiven<4> given(fixed);
  for (int k = 1; k <= 4; ++k) {
    if (given.Side(k) && !CheckFarEnds(k, given, free)) return false;
  }
  // Sizes go with one vertex at most, and with no side.
  if (given.SideCount() > 0 || given.VertexCount() > 1) {
    free.RemoveSizes();
    return !given.Size() && CheckOppositeSides(given, free);
  }
  if (given.Size() && given.VertexCount() == 1) free.RemoveVertices();
  return CheckSizesAgainstSides(fixed, free);
}

// "MouseMove" and "XM" hold nothing still: they tell the drag which of its rules to use.
void PgramModel::ChooseHeld(zdDrivingList& driving) const {
  const int vertices = driving.VertexCount();
  const int sides = driving.SideCount();
  if (vertices == 1 && sides == 0 && !driving.HasSize() && !driving.HasMouseMove()) {
    driving.Hold(zdRole(zdKind::MouseMove));
  } else if (vertices == 2 && sides == 0) {
    driving.Hold(zdRole(zdKind::Point, zdPointMode::Mean));
  } else if (vertices == 1 && sides == 1) {
    driving.HoldVertex(HeldForVertexAndSide(driving));
  } else if (vertices == 0 && sides == 1 && !driving.HasMouseMove()) {
    const int start = driving.First().VertexIndex();
    driving.HoldSide(RingIndex(start - 1, 4), start);
    driving.HoldVertex(start);
  } else if (vertices == 0 && sides == 2) {
    driving.HoldVertex(HeldForTwoSides(driving));
  } else if (vertices == 0 && driving.HasSize()) {
    driving.HoldVertex(1);
    driving.HoldSizePartner();
  }
}

}  // namespace zandparts
