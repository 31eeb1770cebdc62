#pragma once

#include "Trapezium.h"
#include "model/zdFigureModel.h"

namespace zandparts {

//     4-----3
//                    A trapezium without its legs.
//   1---------2
struct PLines : Trapezium {
  static constexpr bool kRescalesByArea = false;
};

struct PLinesRules;
using PLinesModel = zdFigureModel<PLines, PLinesRules>;

}  // namespace zandparts
