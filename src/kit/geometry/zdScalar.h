// Tolerances and angles. Angles are radians, anticlockwise with x to the right and y up.
#pragma once

#include <cmath>
#include <numbers>

namespace zandparts {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = kPi + kPi;
inline constexpr double kHalfPi = 0.5 * kPi;

/// The tolerance of the solvers, and the shortest length that they give a side: a side of no
/// length would forget its direction.
inline constexpr double kTiny = 1e-6;

constexpr bool IsNearZero(double x) { return -kTiny < x && x < kTiny; }

/// The number, or kTiny if it is near zero.
constexpr double NonZero(double x) { return IsNearZero(x) ? kTiny : x; }

/// Wraps into a range that holds zero: [0, 2π) for (0, 2π), and (-π, π] for (-π, π).
inline double WrapToRange(double low, double high, double x) {
  const double width = high - low;
  const double wrapped = x - width * std::floor(x / width);
  return wrapped > high ? wrapped - width : wrapped;
}

/// The same direction, between 0 and 2π.
inline double ReduceAngle(double angle) { return WrapToRange(0, kTwoPi, angle); }

}  // namespace zandparts
