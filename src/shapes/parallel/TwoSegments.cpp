#include "TwoSegments.h"

#include <iterator>

#include "figure/zdGiven.h"

namespace zandparts {
namespace {

/// The first two entries that are vertices or sides. A component is followed by its partner, so
/// the two may belong to one whole.
std::pair<zdRole, zdRole> FirstTwoPlaces(const zdVariables& entries) {
  const auto isPlace = [](const zdRole* role) { return role->IsVertex() || role->IsSide(); };
  const auto first = std::ranges::find_if(entries, isPlace);
  return {**first, **std::find_if(std::next(first), entries.end(), isPlace)};
}

void HoldOtherSegment(zdDrivingList& driving) {
  const int other = zdGiven<4>(driving.Driven()).EitherEnd(1) ? 3 : 1;
  driving.HoldVertex(other);
  driving.HoldVertex(other + 1);
}

/// Two vertices are dragged: of the two left, the one with the lower number stays.
void HoldThirdVertex(zdDrivingList& driving) {
  const auto [first, second] = FirstTwoPlaces(driving.Entries());
  if (first.Whole() == second.Whole()) return;
  int third = 1;
  while (first.IsVertex(third) || second.IsVertex(third)) ++third;
  driving.HoldVertex(third);
}

void HoldForVertexAndSide(zdDrivingList& driving) {
  const auto [first, second] = FirstTwoPlaces(driving.Entries());
  if (!first.IsSide() && !second.IsSide()) return;
  const int start = (first.IsSide() ? first : second).VertexIndex();
  if (!zdGiven<4>(driving.Driven()).Vertex(start)) return driving.HoldVertex(start);
  if (first.IsSide() && second.IsSide()) return;
  // A side goes with its start. A segment then holds the other one's; a leg moves as by the mouse.
  if (start % 2 == 1) return driving.HoldVertex(RingIndex(start + 2, 4));
  driving.Hold(zdRole(zdKind::MouseMove));
}

/// Two sides that are listed one after the other hold the vertex between them, if there is one.
void HoldForTwoSides(zdDrivingList& driving) {
  // "MouseMove" ends at 0, and there is no such vertex to hold.
  const int first = driving.Entries()[0]->EndIndex();
  const int second = driving.Entries()[1]->EndIndex();
  if (second % 4 + 1 == first) return driving.HoldVertex(second);
  driving.HoldVertex(first % 4 + 1 == second ? first : 1);
}

}  // namespace

bool CheckTwoSegments(const zdVariables& fixed, zdFreeList& free) {
  const zdGiven<4> given(fixed);
  for (const auto& [k, other] : {std::pair{1, 3}, {3, 1}}) {
    if (given.Side(k) || given.Vertices(k, k + 1)) {
      if (given.Side(other)) return false;
      free.RemoveVectorsFrom(other);
    }
    // With its direction known, one end of a segment leaves the other only a line to lie on.
    if (given.Side(other) && given.EitherEnd(k)) {
      free.RemoveWholesIf([segment = k](const zdRole& role) {
        return role.IsVertex() && SegmentAt(role.VertexIndex()) == segment;
      });
    }
  }
  if (given.SideCount() > 0 || given.VertexCount() > 1) free.RemoveSizes();
  if (given.Size() && given.VertexCount() > 0) free.RemoveVertices();
  return CheckSizesAgainstSides(fixed, free);
}

void HoldTwoSegments(zdDrivingList& driving, HoldStyle style) {
  const int vertices = driving.VertexCount();
  const int sides = driving.SideCount();
  if (vertices == 1 && sides == 0 && !driving.HasSize()) {
    if (!style.mouseSwings || !driving.HasMouseMove()) HoldOtherSegment(driving);
  } else if (vertices == 2 && sides == 0 && style.keepsMean) {
    driving.Hold(zdRole(zdKind::Point, zdPointMode::Mean));
  } else if (vertices == 2 && sides == 0) {
    HoldThirdVertex(driving);
  } else if (vertices == 1 && sides == 1) {
    HoldForVertexAndSide(driving);
  } else if (vertices == 0 && sides == 1 && !driving.HasMouseMove()) {
    const int start = driving.First().VertexIndex();
    driving.HoldVertex(RingIndex(start + 2, 4));
    driving.HoldVertex(start);
  } else if (vertices == 0 && sides == 2) {
    HoldForTwoSides(driving);
  } else if (vertices == 0 && driving.HasSize()) {
    driving.HoldVertex(1);
    driving.HoldSizePartner();
  }
}

}  // namespace zandparts
