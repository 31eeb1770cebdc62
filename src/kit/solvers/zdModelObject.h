#pragma once

#include <zandparts/zdIModelObject.h>

#include "figure/zdGeometry.h"
#include "zdObject.h"

namespace zandparts {

/// What a model gives a solver to work with. None of it ties the solver to the model's life.
struct zdSolverInputs {
  std::shared_ptr<const zdGeometry> geometry;
  std::shared_ptr<const zdHandleSet> handles;
  zdVariables driving;
  nsCOMPtr<zdIVariableList> handleList;
  nsCOMPtr<zdIVariableList> drivingList;
};

/// The base of the three solvers: zdMoveObject, zdShapeObject and zdDragObject.
class zdModelObject : public zdObject<zdIModelObject> {
 public:
  explicit zdModelObject(zdSolverInputs inputs) : mInputs(std::move(inputs)) {}

  NS_IMETHOD Solve(zdIValueMap* handles, zdIValueMap* driven) final;
  NS_IMETHOD GetHandles(zdIVariableList** handles) final {
    return NS_HandOut(handles, mInputs.handleList);
  }
  NS_IMETHOD GetDrivingVariables(zdIVariableList** driving) final {
    return NS_HandOut(driving, mInputs.drivingList);
  }

 protected:
  const zdGeometry& Geometry() const { return *mInputs.geometry; }

 private:
  /// Reads `values` from the map, works out the new ones and writes them.
  virtual nsresult SolveFor(zdDrivers drivers, zdHandleUpdate& values,
                            zdIStateSystemService& service, zdIValueMap& map) const = 0;

  const zdSolverInputs mInputs;
};

/// Moves the pivot, or names another pivot line. The figure stays where it is.
class zdMoveObject final : public zdModelObject {
 public:
  using zdModelObject::zdModelObject;

 private:
  nsresult SolveFor(zdDrivers drivers, zdHandleUpdate& values, zdIStateSystemService& service,
                    zdIValueMap& map) const override;
};

/// Scales and turns the figure about its pivot, and carries it along with "Xp".
class zdShapeObject final : public zdModelObject {
 public:
  using zdModelObject::zdModelObject;

 private:
  nsresult SolveFor(zdDrivers drivers, zdHandleUpdate& values, zdIStateSystemService& service,
                    zdIValueMap& map) const override;
};

/// Reshapes the figure by its own drag rules.
class zdDragObject final : public zdModelObject {
 public:
  using zdModelObject::zdModelObject;

 private:
  nsresult SolveFor(zdDrivers drivers, zdHandleUpdate& values, zdIStateSystemService& service,
                    zdIValueMap& map) const override;
};

}  // namespace zandparts
