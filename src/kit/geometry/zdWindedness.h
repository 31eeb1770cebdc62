// "Windedness" is 0 when the vertices run anticlockwise and 1 when they run clockwise.
#pragma once

#include <cstdint>

#include "geometry/zdVector2D.h"

namespace zandparts {

constexpr std::int32_t Flipped(std::int32_t windedness) { return windedness == 1 ? 0 : 1; }

/// The sign of a turn the way that the figure winds: 1 anticlockwise, -1 clockwise.
constexpr double SenseOf(std::int32_t windedness) { return windedness == 0 ? 1 : -1; }

/// A quarter turn the way that the figure winds: from a side towards the inside.
constexpr zdVector2D Inward(zdVector2D side, std::int32_t windedness) {
  return windedness == 0 ? side.Left() : side.Right();
}

/// An interior angle, from what it would be if the vertices ran anticlockwise.
inline double InteriorAngle(double ifAnticlockwise, std::int32_t windedness) {
  const double angle = ReduceAngle(ifAnticlockwise);
  return windedness == 1 ? kTwoPi - angle : angle;
}

/// The windedness of a figure with that area. A flat figure keeps the one that it had.
constexpr std::int32_t WindednessOf(double signedArea, std::int32_t before) {
  constexpr double kFlat = 1e-9;
  if (signedArea > kFlat) return 0;
  return signedArea < -kFlat ? 1 : before;
}

/// Flips the windedness if the figure has turned over: its orientation, some cross product of its
/// sides, has the other sign than before.
constexpr void UpdateWindedness(double orientation, double before, std::int32_t& windedness) {
  if (orientation * before < 0) windedness = Flipped(windedness);
}

}  // namespace zandparts
