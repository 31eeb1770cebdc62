#pragma once

#include <nsISupports.h>

class zdIValueMap;
class zdIVariableList;

/// A solver for one set of driven variables. It keeps no values between calls.
class zdIModelObject : public nsISupports {
 public:
  static constexpr nsIID kIID = "78C18602-D465-45A4-891B-EED3E2A91946"_id;

  /// Writes into `handles` the figure that meets the values in `driven`. A driven value that is
  /// missing or of the wrong type is ignored. Fails, leaving `handles` as it was, if a handle's
  /// value is, if no finite figure results, or if a call to the host fails.
  NS_IMETHOD Solve(zdIValueMap* handles, zdIValueMap* driven) = 0;
  /// The variables that `handles` must hold.
  NS_IMETHOD GetHandles(zdIVariableList** handles) = 0;
  /// The variables that `driven` should hold: the driven ones, and those that the figure holds
  /// still, for which the host supplies the present values. A variable may be listed twice.
  NS_IMETHOD GetDrivingVariables(zdIVariableList** driving) = 0;
};
