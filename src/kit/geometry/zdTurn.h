#pragma once

#include "geometry/zdVector2D.h"

namespace zandparts {

/// A rotation kept as its cosine and sine, so that an angle can be measured between two vectors and
/// handed on to others without trigonometry. With both scaled alike, it scales as it turns.
struct zdTurn {
  double cosine = 1;
  double sine = 0;

  static zdTurn By(double angle) { return {std::cos(angle), std::sin(angle)}; }

  /// The turn that takes the one direction into the other.
  static zdTurn Between(zdVector2D from, zdVector2D to) {
    const zdVector2D a = from.Unit();
    const zdVector2D b = to.Unit();
    return {Dot(a, b), Cross(a, b)};
  }

  /// The turn that takes the one vector onto the other, length and all.
  static zdTurn Onto(zdVector2D from, zdVector2D to) {
    return {Dot(from, to) / Dot(from, from), Cross(from, to) / Dot(from, from)};
  }

  double Angle() const { return std::atan2(sine, cosine); }
  constexpr zdTurn Back() const { return {cosine, -sine}; }
  constexpr zdVector2D operator()(zdVector2D v) const { return cosine * v + sine * v.Left(); }
};

inline zdVector2D Rotated(zdVector2D v, double angle) { return zdTurn::By(angle)(v); }

constexpr zdVector2D RotatePointAbout(zdVector2D point, zdTurn turn, zdVector2D centre) {
  return centre + turn(point - centre);
}

}  // namespace zandparts
