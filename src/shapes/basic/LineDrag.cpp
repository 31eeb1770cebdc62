#include "LineModel.h"

namespace zandparts {
namespace {

zdVector2D ResizeSegment(zdVector2D segment, const zdDriver& size) {
  return Resized(segment, size.FirstLength(), size.Second());
}

}  // namespace

std::optional<Line> LineDrag(const Line& before, zdDrivers drivers) {
  zdSketch<2> sketch(before);
  DragTwoPoints(sketch, drivers, ResizeSegment);
  return Line{.start = sketch.vertex[1], .end = sketch.vertex[2]};
}

}  // namespace zandparts
