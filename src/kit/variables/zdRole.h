#pragma once

#include <zandparts/zdIModelVariable.h>
#include <zandparts/zdValueType.h>

namespace zandparts {

/// What a variable means to its figure: the small typed view that all rules are written over.
///
/// A component answers for its whole, so "X1-2L" is a side, and "X3Y" is vertex 3. IsWhole() and
/// its like tell them apart.
class zdRole {
 public:
  /// A whole variable. A point and an interior angle have one index, a vector has two.
  template <class Mode = int>
  explicit constexpr zdRole(zdKind kind, Mode mode = {}, int index = 0, int endIndex = 0)
      : mWholeKind(static_cast<std::int8_t>(kind)),
        mWholeMode(static_cast<std::int8_t>(mode)),
        mIndex(static_cast<std::int16_t>(index)),
        mEndIndex(static_cast<std::int16_t>(endIndex)) {}

  /// One number of this whole.
  template <class Mode>
  constexpr zdRole Component(Mode mode) const {
    zdRole component = *this;
    component.mComponentMode = static_cast<std::int8_t>(mode);
    return component;
  }

  constexpr zdRole Whole() const { return Component(kWhole); }
  constexpr zdKind WholeKind() const { return static_cast<zdKind>(mWholeKind); }
  template <class Mode>
  constexpr Mode WholeMode() const {
    return static_cast<Mode>(mWholeMode);
  }
  template <class Mode>
  constexpr Mode ComponentMode() const {
    return static_cast<Mode>(mComponentMode);
  }

  // What the variable is, or is a component of.

  constexpr bool Is(zdKind kind) const { return WholeKind() == kind; }
  constexpr bool Is(zdPointMode mode) const { return Is(zdKind::Point) && Has(mode); }
  constexpr bool Is(zdVectorMode mode) const { return Is(zdKind::Vector) && Has(mode); }
  constexpr bool Is(zdPairMode mode) const { return Is(zdKind::Pair) && Has(mode); }
  constexpr bool Is(zdSizePairMode mode) const { return Is(zdKind::SizePair) && Has(mode); }

  constexpr bool IsVertex() const { return Is(zdPointMode::Vertex); }
  constexpr bool IsVertex(int index) const { return IsVertex() && mIndex == index; }
  /// Any vector from a vertex to a vertex.
  constexpr bool IsSide() const { return Is(zdVectorMode::BetweenVertices); }
  constexpr bool IsSide(int from) const { return IsSide() && mIndex == from; }
  constexpr bool IsSide(int from, int to) const { return IsSide(from) && mEndIndex == to; }
  constexpr bool IsSize() const { return Is(zdKind::SizePair); }
  constexpr bool IsMouseMove() const { return Is(zdKind::MouseMove); }

  /// The vertex of a point or an interior angle, or the one where a vector starts; else 0.
  constexpr int VertexIndex() const { return mIndex; }
  /// The vertex where a vector ends.
  constexpr int EndIndex() const { return mEndIndex; }

  // Which part of the whole it is.

  constexpr bool IsWhole() const { return mComponentMode == kWhole; }
  constexpr bool IsComponent() const { return !IsWhole(); }
  /// The "L" and the "T" of a vector.
  constexpr bool IsLength() const { return Is(zdVectorComponentMode::Length); }
  constexpr bool IsDirection() const { return Is(zdVectorComponentMode::Direction); }
  constexpr bool IsRotation() const {
    return Is(zdKind::Pair) &&
           ComponentMode<zdPairComponentMode>() == zdPairComponentMode::Rotation;
  }
  /// True for the second of two partners: a "Y", a "T", a "Height", an angle.
  constexpr bool IsSecond() const {
    return Is(zdKind::Pair) ? IsRotation() : IsComponent() && mComponentMode % 2 == 1;
  }

  // What the host is told.

  zdKind Kind() const;
  zdValueType ValueType() const;
  std::int32_t Category() const;

  friend constexpr bool operator==(const zdRole&, const zdRole&) = default;

 private:
  static constexpr std::int8_t kWhole = -1;

  template <class Mode>
  constexpr bool Has(Mode mode) const {
    return WholeMode<Mode>() == mode;
  }
  constexpr bool Is(zdVectorComponentMode mode) const {
    return Is(zdKind::Vector) && ComponentMode<zdVectorComponentMode>() == mode;
  }

  std::int8_t mWholeKind;
  std::int8_t mWholeMode;
  std::int8_t mComponentMode = kWhole;
  std::int16_t mIndex;
  std::int16_t mEndIndex;
};

}  // namespace zandparts
