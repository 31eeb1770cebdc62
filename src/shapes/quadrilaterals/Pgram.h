/*
 * Keeps a parallelogram as one corner and two side vectors, from which the base class derives the
 * other vertices.
 */
#pragma once

#include "OppositeSidesEqual.h"
#include "model/zdFigureModel.h"

namespace zandparts {

//     4-----------3
//    /           /     A parallelogram.
//   1-----------2
struct Pgram : OppositeSidesEqual<Pgram> {
  zdVector2D corner;
  zdVector2D base;
  zdVector2D back;
  std::int32_t windedness = 0;

  static constexpr std::tuple kHandles{zdHandle{"X1", &Pgram::corner},
                                       zdHandle{"X1-2", &Pgram::base},
                                       zdHandle{"X4-1", &Pgram::back}};

  // Runs from vertex 4 to vertex 1, so vertex 4 is `corner - back`.
  zdVector2D Back() const { return back; }
};

struct PgramRules;
using PgramModel = zdFigureModel<Pgram, PgramRules>;

}  // namespace zandparts
