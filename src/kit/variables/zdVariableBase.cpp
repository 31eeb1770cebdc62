/*
 * Answers the host's calls on a variable and looks variables up by pointer or by role. SetInputs
 * stores the handle set and what the variable reads of it, which Compute then passes to the
 * geometry together with the last known value. Detach drops the handles, and no new ones are taken
 * after it.
 */
#include "variables/zdVariableBase.h"

#include <algorithm>

#include "figure/zdGeometry.h"
#include "variables/zdHostList.h"
#include "zdStateSystem.h"

namespace zandparts {

zdVariableBase* zdVariableBase::Sibling(nsISupports* face) const {
  return mGeometry->Roster().Find(face);
}

// A component follows the link of the variable that mSource leads to; null if there is none.
zdVariableBase* zdVariableBase::NextVertex() const {
  const zdVariableBase* point = IsWhole() ? this : Sibling(mSource);
  return point ? point->Link() : nullptr;
}

NS_IMETHODIMP zdVariableBase::GetName(nsAString& name) {
  return NS_Guard([&] {
    name.assign(mName.begin(), mName.end());
    return NS_OK;
  });
}

NS_IMETHODIMP zdVariableBase::Compute(zdIValueMap* handles, zdIValue** value) {
  NS_TRY(NS_Answer(value, nullptr));
  // A mouse move succeeds with a null value, even without handles or inputs.
  if (IsMouseMove()) return NS_OK;
  NS_ENSURE_ARG_POINTER(handles);
  NS_ENSURE_TRUE(mInputs, NS_ERROR_FAILURE);
  zdStateSystem service;
  NS_TRY(FindStateSystemByClass(service));
  return NS_Guard([&] {
    return mGeometry->Compute(*this, *mInputs, mReads, *service, *handles, mKnown, value);
  });
}

NS_IMETHODIMP zdVariableBase::SetInputs(zdIVariableList* handles) {
  NS_ENSURE_TRUE(!handles || !mDetached, NS_ERROR_FAILURE);
  return NS_Guard([&] {
    zdVariables variables;
    // The whole list is read before anything is stored, so a foreign entry leaves the old inputs
    // in force.
    if (handles) NS_TRY(ReadHostList(*handles, *mGeometry, variables));
    SetInputs(handles ? std::make_shared<zdHandleSet>(*mGeometry, variables) : nullptr);
    return NS_OK;
  });
}

void zdVariableBase::SetInputs(std::shared_ptr<const zdHandleSet> inputs) {
  mInputs = std::move(inputs);
  // ReadsFor looks at the new set, so mInputs must be assigned first.
  mReads = mInputs ? mGeometry->ReadsFor(*this, *mInputs) : 0;
  mKnown = {};  // Its count is of the old handles.
}

NS_IMETHODIMP_(void) zdVariableBase::Detach() {
  mDetached = true;
  mLink = nullptr;
  mSource = nullptr;
  mInputs = nullptr;
}

namespace {

zdIStateVariable* Identity(zdVariableBase* variable) { return variable; }

}  // namespace

void zdRoster::Enrol(const zdVariables& variables) {
  mMembers.assign(variables.begin(), variables.end());
  // Find's binary search relies on this order, by the address of the zdIStateVariable face.
  std::ranges::sort(mMembers, std::less<>(), Identity);
}

zdVariableBase* zdRoster::Find(nsISupports* face) const {
  const nsCOMPtr<zdIStateVariable> identity = do_QueryInterface<zdIStateVariable>(face);
  const auto found = std::ranges::lower_bound(mMembers, identity.get(), std::less<>(), Identity);
  // The search gives the first member not below the address, which may be a different one, hence
  // the comparison.
  return found != mMembers.end() && Identity(*found) == identity ? *found : nullptr;
}

// Compares the component too, so a whole does not match its own components; the first match wins.
zdVariableBase* FindByRole(const zdVariables& variables, const zdRole& role) {
  const auto found =
      std::ranges::find_if(variables, [&](const zdRole* variable) { return *variable == role; });
  return found == variables.end() ? nullptr : found->get();
}

}  // namespace zandparts
