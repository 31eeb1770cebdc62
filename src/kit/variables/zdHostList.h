// Between the host's variable lists and the library's own.
#pragma once

#include <zandparts/host/zdIStateSystemService.h>

#include "variables/zdVariableBase.h"

namespace zandparts {

/// NS_ERROR_FAILURE unless every entry is a variable of the model that has this geometry.
nsresult ReadHostList(zdIVariableList& list, const zdGeometry& geometry, zdVariables& variables);

nsresult FillHostList(zdIVariableList& list, const zdVariables& variables);

/// A new, empty list from the state system.
nsresult NewHostList(nsCOMPtr<zdIVariableList>& list);

}  // namespace zandparts
