/*
 * Works out the pivot and its line from the drivers and writes them to the map, without reading
 * the other handles' values.
 */
#include "solvers/zdDrivenPoint.h"
#include "solvers/zdModelObject.h"

namespace zandparts {
namespace {

/// Reads the pivot and its line. Of the other handles it is enough that they are in the map.
bool ReadPivot(zdHandleValues& values, zdIValueMap& map) {
  for (const zdHandleSet::Handle& handle : values.Handles().Handles()) {
    zdVariableBase* variable = handle.variable;
    if (variable->Is(zdPointMode::Pivot) || variable->Is(zdKind::PivotLine)) {
      if (!values.Read(handle, map)) return false;
    } else if (std::int32_t index = -1; NS_FAILED(map.IndexOf(variable, &index)) || index < 0) {
      // A failed lookup and a negative index both mean a missing handle, which fails the solve
      // before anything is written.
      return false;
    }
  }
  return true;
}

}  // namespace

nsresult zdMoveObject::SolveFor(zdDrivers drivers, zdHandleUpdate& values,
                                zdIStateSystemService& service, zdIValueMap& map) const {
  using enum zdSharedHandle;
  NS_ENSURE_TRUE(ReadPivot(values, map), NS_ERROR_FAILURE);
  zdDrivenPoint pivot;
  for (const zdDriver& driver : drivers) {
    if (driver.Is(zdPointMode::Pivot)) pivot.Take(driver);
    if (driver.Is(zdKind::PivotLine)) driver.ApplyTo(values[PivotLine]);
  }
  // A coordinate that no driver gave stays: with only x driven to 5, a pivot at (2, 3) becomes (5,
  // 3).
  values[Pivot] = pivot.Or(values[Pivot]);
  return values.Write(service, map, values.Handles().SlotOf(PivotLine), Pivot);
}

}  // namespace zandparts
