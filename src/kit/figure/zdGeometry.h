#pragma once

#include <string_view>

#include "figure/zdDrivers.h"
#include "geometry/zdTransform2D.h"
#include "handles/zdHandleValues.h"

namespace zandparts {

/// A figure as the plumbing sees it: functions over the numbers of its handles. zdGeometryOf makes
/// one from a figure's value type. It holds no variables, and outlives the model if they do; but
/// while the model lives, it knows them.
class zdGeometry {
 public:
  virtual ~zdGeometry() = default;

  virtual int VertexCount() const = 0;
  /// The handles other than the shared ones.
  virtual int OwnHandleCount() const = 0;
  virtual std::optional<int> OwnSlotOf(std::string_view name, const zdRole& role) const = 0;
  /// True if "Windedness" is a handle.
  virtual bool KeepsWindedness() const = 0;

  /// How many of the handles, in order, Compute reads for the variable that has this role.
  virtual int ReadsFor(const zdRole& role, const zdHandleSet& handles) const = 0;
  /// The value of the variable that has this role, from the first `reads` handles. `known` is
  /// what the variable's last compute knew.
  virtual nsresult Compute(const zdRole& role, const zdHandleSet& handles, int reads,
                           zdIStateSystemService& service, zdIValueMap& map, zdKnownValue& known,
                           zdIValue** value) const = 0;

  /// What rescaling measures the figure by.
  virtual double GetArea(const zdHandleValues& values) const = 0;
  virtual double GetPerimeter(const zdHandleValues& values) const = 0;
  virtual zdVector2D GetVertex(const zdHandleValues& values, int index) const = 0;
  /// Maps the figure's own handles.
  virtual void ApplyTransform(zdHandleValues& values, const zdSimilarity& similarity) const = 0;

  /// Reads the handles from the map, reshapes the figure by its rules, puts its pivot back and
  /// writes every handle, or none if the drivers leave the figure undefined or a number is not
  /// finite.
  virtual nsresult Drag(zdDrivers drivers, zdHandleUpdate& values, zdIStateSystemService& service,
                        zdIValueMap& map) const = 0;

  /// The model's variables, which the model enrols when it has declared them and strikes off as it
  /// dies. Each model has a geometry of its own, so this tells whose variable a face is.
  zdRoster& Roster() const { return mRoster; }

 private:
  mutable zdRoster mRoster;
};

}  // namespace zandparts
