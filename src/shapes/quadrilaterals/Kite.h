#pragma once

#include "figure/zdFigure.h"
#include "model/zdFigureModel.h"

namespace zandparts {

//      4 .
//     /     ' .         Vertices 1 and 3 are the tips, and the axis runs between them. Vertices 2
//    1 - - - - - 3      and 4 are the wings, each the mirror image of the other. They may lie
//     \     . '         beyond either tip, which makes the kite a dart.
//      2 '
struct Kite : zdFigure<Kite> {
  zdVector2D nose;
  zdVector2D edge;
  zdVector2D axis;
  std::int32_t windedness = 0;

  static constexpr int kVertexCount = 4;
  static constexpr std::tuple kHandles{zdHandle{"X1", &Kite::nose}, zdHandle{"X1-2", &Kite::edge},
                                       zdHandle{"X1-3", &Kite::axis}};

  zdVector2D FromNose(int index) const {
    if (index == 1) return {};
    if (index == 3) return axis;
    return index == 2 ? edge : Mirrored(edge, axis);
  }

  zdVector2D GetVertex(int index) const { return nose + FromNose(index); }
  zdVector2D GetVector(int from, int to) const { return FromNose(to) - FromNose(from); }
  zdVector2D GetSide(int index) const { return GetVector(index, RingIndex(index + 1, 4)); }

  /// Positive when the vertices run anticlockwise.
  double GetArea() const { return Cross(edge, axis); }
  double GetPerimeter() const { return 2 * (edge.Length() + GetSide(2).Length()); }

  /// The width is taken from wing to wing, and the height from tip to tip.
  zdQuantity GetSizePair(zdSizePairMode) const {
    return SizePair(2 * std::abs(Cross(edge, axis.Unit())), axis.Length());
  }

  /// Measured on one half, so that the wings agree even where a side has no length.
  double GetInteriorAngle(int index) const {
    const auto turn = [](zdVector2D from, zdVector2D to) { return to.Angle() - from.Angle(); };
    if (index == 1) return InteriorAngle(2 * turn(edge, axis), windedness);
    if (index == 3) return InteriorAngle(2 * turn(axis, GetSide(2)), windedness);
    return InteriorAngle(kPi - turn(edge, GetSide(2)), windedness);
  }
};

struct KiteRules;
using KiteModel = zdFigureModel<Kite, KiteRules>;

}  // namespace zandparts
