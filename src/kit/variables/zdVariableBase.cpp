#include "variables/zdVariableBase.h"

#include <algorithm>

#include "figure/zdGeometry.h"
#include "variables/zdHostList.h"
#include "zdStateSystem.h"

namespace zandparts {

zdVariableBase* zdVariableBase::From(nsISupports* face) {
  return do_QueryInterface<zdVariableBase>(face);
}

zdVariableBase* zdVariableBase::Sibling(nsISupports* face) const {
  zdVariableBase* other = From(face);
  return other && other->mGeometry == mGeometry ? other : nullptr;
}

zdVariableBase* zdVariableBase::NextVertex() const {
  const zdVariableBase* point = IsWhole() ? this : Sibling(mSource);
  return point ? point->Link() : nullptr;
}

void* zdVariableBase::FindFace(const nsIID& iid) {
  return iid == kIID ? this : zdObject::FindFace(iid);
}

NS_IMETHODIMP zdVariableBase::GetName(nsAString& name) {
  return NS_Guard([&] {
    name.assign(mName.begin(), mName.end());
    return NS_OK;
  });
}

NS_IMETHODIMP zdVariableBase::Compute(zdIValueMap* handles, zdIValue** value) {
  NS_TRY(NS_Answer(value, nullptr));
  if (IsMouseMove()) return NS_OK;
  NS_ENSURE_ARG_POINTER(handles);
  NS_ENSURE_TRUE(mInputs, NS_ERROR_FAILURE);
  zdStateSystem service;
  NS_TRY(FindStateSystemByClass(service));
  return NS_Guard(
      [&] { return mGeometry->Compute(*this, *mInputs, mReads, *service, *handles, value); });
}

NS_IMETHODIMP zdVariableBase::SetInputs(zdIVariableList* handles) {
  return NS_Guard([&] {
    zdVariables variables;
    if (handles) NS_TRY(ReadHostList(*handles, *mGeometry, variables));
    SetInputs(handles ? std::make_shared<zdHandleSet>(*mGeometry, variables) : nullptr);
    return NS_OK;
  });
}

void zdVariableBase::SetInputs(std::shared_ptr<const zdHandleSet> inputs) {
  mInputs = std::move(inputs);
  mReads = mInputs ? mGeometry->ReadsFor(*this, *mInputs) : 0;
}

NS_IMETHODIMP_(void) zdVariableBase::Detach() {
  mLink = nullptr;
  mSource = nullptr;
  mInputs = nullptr;
}

zdVariableBase* FindByRole(const zdVariables& variables, const zdRole& role) {
  const auto found =
      std::ranges::find_if(variables, [&](const zdRole* variable) { return *variable == role; });
  return found == variables.end() ? nullptr : found->get();
}

}  // namespace zandparts
