#pragma once

#include "geometry/zdScalar.h"

namespace zandparts {

/// A point or a vector of the plane. The zero vector points along the x axis.
struct zdVector2D {
  double x = 0;
  double y = 0;

  void SetPolar(double length, double angle) {
    *this = {length * std::cos(angle), length * std::sin(angle)};
  }

  double Length() const {
    // hypot is slow, and is needed only where the squares overflow or vanish.
    const double square = x * x + y * y;
    if (std::isnormal(square)) [[likely]] {
      return std::sqrt(square);
    }
    return std::hypot(x, y);
  }

  /// From -π to π. Adding zero clears the sign of a -0, which would give -π for π.
  double Angle() const { return std::atan2(y + 0.0, x + 0.0); }

  zdVector2D Unit() const {
    const double length = Length();
    return length == 0 ? zdVector2D{1, 0} : zdVector2D{x / length, y / length};
  }

  /// A quarter turn anticlockwise, and one clockwise.
  constexpr zdVector2D Left() const { return {-y, x}; }
  constexpr zdVector2D Right() const { return {y, -x}; }

  /// A vector that was given the length kTiny is not tiny, however its components were rounded.
  constexpr bool IsTiny() const { return IsShorterThan(kTiny * (1 - 1e-12)); }
  constexpr bool IsShorterThan(double length) const { return x * x + y * y < length * length; }
  bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }
};

constexpr zdVector2D operator+(zdVector2D a, zdVector2D b) { return {a.x + b.x, a.y + b.y}; }
constexpr zdVector2D operator-(zdVector2D a, zdVector2D b) { return {a.x - b.x, a.y - b.y}; }
constexpr zdVector2D operator-(zdVector2D v) { return {-v.x, -v.y}; }
constexpr zdVector2D operator*(double k, zdVector2D v) { return {k * v.x, k * v.y}; }
constexpr zdVector2D operator/(zdVector2D v, double k) { return {v.x / k, v.y / k}; }
constexpr zdVector2D& operator+=(zdVector2D& a, zdVector2D b) { return a = a + b; }

constexpr double Dot(zdVector2D a, zdVector2D b) { return a.x * b.x + a.y * b.y; }
/// Positive when b lies anticlockwise of a.
constexpr double Cross(zdVector2D a, zdVector2D b) { return a.x * b.y - a.y * b.x; }
constexpr zdVector2D Midpoint(zdVector2D a, zdVector2D b) { return 0.5 * (a + b); }
inline double Distance(zdVector2D a, zdVector2D b) { return (b - a).Length(); }

inline zdVector2D Polar(double length, double angle) {
  zdVector2D v;
  v.SetPolar(length, angle);
  return v;
}

/// The vector of that length in that direction. A negative length points the other way.
inline zdVector2D Along(zdVector2D direction, double length) { return length * direction.Unit(); }

/// The vector, turned into that direction.
inline zdVector2D TurnedTo(zdVector2D v, zdVector2D direction) {
  return Along(direction, v.Length());
}

/// The part of the vector that runs along the line of that direction.
inline zdVector2D Project(zdVector2D v, zdVector2D direction) {
  const zdVector2D unit = direction.Unit();
  return Dot(v, unit) * unit;
}

/// The vector's image in the line of that direction.
inline zdVector2D Mirrored(zdVector2D v, zdVector2D direction) {
  return 2 * Project(v, direction) - v;
}

/// The vector or, if it is tiny, one of length kTiny in that direction.
inline zdVector2D NonZero(zdVector2D v, zdVector2D direction) {
  return v.IsTiny() ? Along(direction, kTiny) : v;
}

}  // namespace zandparts
