/*
 * Stores a rhombus as a corner, a base vector and the bare angle of its back side. The back
 * borrows its length from the base, so no stored value can make the two differ.
 */
#pragma once

#include "OppositeSidesEqual.h"
#include "model/zdFigureModel.h"

namespace zandparts {

//     4-----3
//    /     /
//   1-----2
struct Rhombus : OppositeSidesEqual<Rhombus> {
  zdVector2D corner;
  zdVector2D base;
  double backDirection = 0;
  std::int32_t windedness = 0;

  static constexpr std::tuple kHandles{zdHandle{"X1", &Rhombus::corner},
                                       zdHandle{"X1-2", &Rhombus::base},
                                       zdHandle{"X4-1T", &Rhombus::backDirection}};

  zdVector2D Back() const { return Polar(base.Length(), backDirection); }

  double GetPerimeter() const { return 4 * base.Length(); }
};

struct RhombusRules;
using RhombusModel = zdFigureModel<Rhombus, RhombusRules>;

}  // namespace zandparts
