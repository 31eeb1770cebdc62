#include "TwoPointRules.h"
#include "TwoPointSketch.h"

namespace zandparts {

void DeclareTwoPoints(zdDeclarer& declare, const std::string& first, const std::string& second) {
  auto& start = declare.Vertex('X' + first, 1);
  auto& startCopy = declare.VertexCopy(start);
  auto& end = declare.Vertex('X' + second, 2);
  auto& endCopy = declare.VertexCopy(end);
  zdDeclarer::LinkInRing(start, end);
  zdDeclarer::LinkInRing(startCopy, endCopy);

  auto& position = declare.Position();
  declare.Pivot();
  declare.Mean();
  declare.Vector('X' + first + '-' + second, start, end);
  declare.Vector("X0-" + second, position, end);
  declare.Vector("X0-" + first, position, start);
}

void HoldFirstPoint(zdDrivingList& driving) {
  if (driving.SideCount() != 0 && driving.HasMouseMove()) return;
  driving.HoldVertex(1);
  // With two sizes driven, the partner of one would override the other.
  if (driving.SizeCount() == 1) driving.HoldSizePartner();
}

void TwoPointSketch::Resize(std::optional<double> length, std::optional<double> angle) {
  given.MarkSide(1);
  if (angle) {
    // A span of no length would forget the angle before its length arrives.
    const double present = side[1].Length();
    side[1].SetPolar(length.value_or(present == 0 ? kTiny : present), *angle);
  } else if (length) {
    side[1] = Along(side[1], *length);
  }
}

void TwoPointSketch::Reconcile() {
  if (!given.Side(1)) return;
  if (given.Vertex(1)) return LayEnd(1);
  if (given.Vertex(2)) LayStart(1);
}

}  // namespace zandparts
