#pragma once

#include "geometry/zdVector2D.h"

namespace zandparts {

/// A rotation kept as its cosine and sine, so that an angle can be measured between two vectors and
/// handed on to others without trigonometry.
struct zdTurn {
  double cosine = 1;
  double sine = 0;

  /// The turn that takes the one direction into the other.
  static zdTurn Between(zdVector2D from, zdVector2D to) {
    const zdVector2D a = from.Unit();
    const zdVector2D b = to.Unit();
    return {Dot(a, b), Cross(a, b)};
  }

  constexpr zdVector2D Apply(zdVector2D v) const { return cosine * v + sine * v.Left(); }
  constexpr zdVector2D Undo(zdVector2D v) const { return cosine * v + sine * v.Right(); }
};

}  // namespace zandparts
