#include "TwoPoint.h"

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

zdVector2D Resized(zdVector2D span, std::optional<double> length, std::optional<double> angle) {
  if (angle) return Polar(length.value_or(NonZero(span.Length())), *angle);
  return length ? Along(span, *length) : span;
}

void DragTwoPoints(zdSketch<2>& sketch, zdDrivers drivers,
                   zdVector2D (*resize)(zdVector2D span, const zdDriver& size)) {
  auto& [vertex, side, given] = sketch;
  for (const zdDriver& driver : drivers) {
    sketch.Apply(driver);
    if (driver.IsSize()) side[1] = resize(side[1], driver);
  }
  if (!given.Side(1) && !given.Size()) return;
  if (given.Vertex(1)) {
    vertex[2] = vertex[1] + side[1];
  } else if (given.Vertex(2)) {
    vertex[1] = vertex[2] - side[1];
  }
}

}  // namespace zandparts
