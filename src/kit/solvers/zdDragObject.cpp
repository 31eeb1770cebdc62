#include "solvers/zdModelObject.h"

namespace zandparts {

nsresult zdDragObject::SolveFor(zdDrivers drivers, zdHandleValues& values,
                                zdIStateSystemService& service, zdIValueMap& map) const {
  NS_ENSURE_TRUE(values.ReadAll(map) && Geometry().Drag(values, drivers), NS_ERROR_FAILURE);
  return values.Write(service, map, 0, zdSharedHandle::Windedness);
}

}  // namespace zandparts
