// The two ways to the host's state system. It is looked up for each call and never kept, so the
// library holds nothing of the host's when the host shuts down.
#pragma once

#include <nsXPCOM.h>
#include <zandparts/host/zdIStateSystemService.h>

namespace zandparts {

using zdStateSystem = nsCOMPtr<zdIStateSystemService>;

/// For models, parts and their variables.
inline nsresult FindStateSystemByContract(zdStateSystem& service) {
  nsresult result = NS_OK;
  service = do_GetService<zdIStateSystemService>(ZD_STATESYSTEMSERVICE_CONTRACTID, &result);
  return result;
}

/// For Compute and Solve.
inline nsresult FindStateSystemByClass(zdStateSystem& service) {
  nsresult result = NS_OK;
  service = do_GetService<zdIStateSystemService>(kStateSystemServiceCID, &result);
  return result;
}

}  // namespace zandparts
