/*
 * Derives what the host is told about a variable from its role. Kind turns a component into the
 * component kind of its whole, and ValueType and Category switch on that result. A change to Kind
 * therefore changes the other two as well.
 */
#include "variables/zdRole.h"

#include <array>

namespace zandparts {
namespace {

// Only meaningful for a component of a size, since ComponentMode casts the stored number without
// asking what the whole is.
bool IsSizeAngle(const zdRole& role) {
  const auto mode = role.ComponentMode<zdSizeComponentMode>();
  return mode == zdSizeComponentMode::Angle || mode == zdSizeComponentMode::OrthoAngle;
}

}  // namespace

zdKind zdRole::Kind() const {
  if (IsWhole()) return WholeKind();
  if (Is(zdKind::Point)) return zdKind::Coordinate;
  if (Is(zdKind::Vector)) return zdKind::VectorComponent;
  if (Is(zdKind::Pair)) return zdKind::PairComponent;
  // A component of any other whole is taken for a bounds coordinate.
  return IsSize() ? zdKind::SizeComponent : zdKind::BoundsCoordinate;
}

zdValueType zdRole::ValueType() const {
  using enum zdValueType;
  switch (Kind()) {
    case zdKind::Point:
    case zdKind::Vector:
    case zdKind::BoundsCorner: return Point;
    // The scale pair travels as a point, with the scale in x and the rotation in y.
    case zdKind::Pair: return Is(zdPairMode::Scale) ? Point : MagnitudeAngle;
    case zdKind::SizePair: return Is(zdSizePairMode::WidthHeight) ? SizePair : MagnitudeAngle;
    case zdKind::VectorComponent: return IsLength() ? Length : Real;
    case zdKind::PairComponent: return Is(zdPairMode::Scale) ? Real : Length;
    case zdKind::SizeComponent: return IsSizeAngle(*this) ? Real : Length;
    case zdKind::InteriorAngle: return Length;
    case zdKind::PivotLine: return IntegerPair;
    case zdKind::Windedness:
    case zdKind::MouseMove: return Integer;
    default: return Real;
  }
}

// The codes are the host's own; the library only passes them on.
std::int32_t zdRole::Category() const {
  switch (Kind()) {
    case zdKind::Point: return Is(zdPointMode::VertexCopy) ? 7 : 3;
    case zdKind::Vector: return 2;
    // The mode is the index, unchecked: the codes must stay in the order of zdPairMode's numbers,
    // and a mode of 3 would read past the end.
    case zdKind::Pair: return std::array{8, 9, 7}[mWholeMode];
    case zdKind::SizePair:
      return Is(zdSizePairMode::LengthAngle) || Is(zdSizePairMode::DiameterAngle) ? 9 : 0;
    // A whole's mode of -1 cannot get here, because Kind names this kind for components only.
    case zdKind::VectorComponent: return std::array{2, 2, 0, 4}[mComponentMode];
    case zdKind::PairComponent: return std::array{1, 0, 10, 4}[mComponentMode];
    case zdKind::SizeComponent: return IsSizeAngle(*this) ? 4 : 0;
    case zdKind::InteriorAngle: return 4;
    case zdKind::PivotLine: return 6;
    case zdKind::Windedness: return 11;
    case zdKind::MouseMove: return 12;
    default: return 3;
  }
}

}  // namespace zandparts
