/*
 * Hands the drivers and the handle values to the geometry, whose Drag does the reshaping.
 */
#include "solvers/zdModelObject.h"

namespace zandparts {

nsresult zdDragObject::SolveFor(zdDrivers drivers, zdHandleUpdate& values,
                                zdIStateSystemService& service, zdIValueMap& map) const {
  return Geometry().Drag(drivers, values, service, map);
}

}  // namespace zandparts
