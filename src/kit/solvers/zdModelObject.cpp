/*
 * Runs a solver's SolveFor under NS_Guard, giving it a fresh zdHandleUpdate and drivers that pair
 * the stored driving variables with `driven`.
 */
#include "solvers/zdModelObject.h"

#include "zdStateSystem.h"

namespace zandparts {

NS_IMETHODIMP zdModelObject::Solve(zdIValueMap* handles, zdIValueMap* driven) {
  NS_ENSURE_ARG_POINTER(handles && driven);
  zdStateSystem service;
  NS_TRY(FindStateSystemByClass(service));
  return NS_Guard([&] {
    zdHandleUpdate values(*mInputs.handles);
    return SolveFor({mInputs.driving, *driven}, values, *service, *handles);
  });
}

}  // namespace zandparts
