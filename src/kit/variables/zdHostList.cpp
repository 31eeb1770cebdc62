/*
 * Turns host lists into zdVariables and back, and has the state system make new lists.
 */
#include "variables/zdHostList.h"

#include "figure/zdGeometry.h"
#include "zdStateSystem.h"

namespace zandparts {

nsresult ReadHostList(zdIVariableList& list, const zdGeometry& geometry, zdVariables& variables) {
  std::uint32_t count = 0;
  NS_TRY(list.GetCount(&count));
  for (std::uint32_t i = 0; i < count; ++i) {
    nsCOMPtr<zdIStateVariable> entry;
    NS_TRY(list.GetElementAt(i, getter_AddRefs(entry)));
    // Swaps the host's pointer for the model's own variable. A foreign entry ends the read, and
    // the variables found before it stay in `variables`.
    zdVariableBase* variable = geometry.Roster().Find(entry);
    NS_ENSURE_TRUE(variable, NS_ERROR_FAILURE);
    variables.push_back(variable);
  }
  return NS_OK;
}

nsresult FillHostList(zdIVariableList& list, const zdVariables& variables) {
  for (zdVariableBase* variable : variables) NS_TRY(list.AppendElement(variable));
  return NS_OK;
}

nsresult NewHostList(nsCOMPtr<zdIVariableList>& list) {
  zdStateSystem service;
  NS_TRY(FindStateSystemByContract(service));
  NS_TRY(service->CreateVariableList(getter_AddRefs(list)));
  // Success without a list counts as failure, so after NS_OK the list is not null.
  return list ? NS_OK : NS_ERROR_FAILURE;
}

}  // namespace zandparts
