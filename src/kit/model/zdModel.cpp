/*
 * Answers the host's questions about a figure: which variables it has, which can still be fixed
 * beside a given set, and which solver object fits a set of driven ones. Initialize fills the
 * lists that the other methods work from. Variables named by the host are read into a local list
 * and checked, and results go into a newly made host list.
 */
#include "model/zdModel.h"

#include <cstdio>

#include "solvers/zdModelObject.h"
#include "variables/zdHostList.h"
#include "zdStateSystem.h"

namespace zandparts {

void zdModel::Initialize() {
  // Without a state system the model stays empty, and Find and NewList then report failure.
  if (zdStateSystem service; NS_FAILED(FindStateSystemByContract(service))) return;
  zdDeclarer declare(mGeometry, mVariables);
  DeclareVariables(declare);
  mGeometry->Roster().Enrol(mVariables);
  mHandles = std::make_shared<zdHandleSet>(*mGeometry, mVariables);
  for (zdVariableBase* variable : mVariables) {
    variable->SetInputs(mHandles);
    // Hidden variables get their inputs too, but are left out here. The declared order is kept,
    // because zdFreeList::RemoveWholesIf expects components straight after their whole.
    if (!IsHidden(*variable)) mUsable.push_back(variable);
  }
}

void zdModel::ClearVariables() {
  mGeometry->Roster().Clear();
  for (zdVariableBase* variable : mVariables) variable->Detach();
}

// A side counts as a chord unless it ends at the next vertex round the ring. In a triangle "X3-1"
// is an edge, but "X1-3", which joins the same vertices the other way, is a chord.
bool IsChord(const zdRole& role, int vertexCount) {
  return role.IsSide() && role.EndIndex() != RingIndex(role.VertexIndex() + 1, vertexCount);
}

bool zdModel::IsHidden(const zdRole& role) const { return IsChord(role, VertexCount()); }

// Lists

nsresult zdModel::NewList(nsCOMPtr<zdIVariableList>& list) const {
  if (const nsresult result = NewHostList(list); NS_FAILED(result)) {
    std::fputs("Failed to get service", stdout);
    return result;
  }
  // A model with no variables fails even though the list itself was made.
  return mVariables.empty() ? NS_ERROR_FAILURE : NS_OK;
}

nsresult zdModel::Publish(const zdVariables& variables, zdIVariableList** list) const {
  NS_ENSURE_ARG_POINTER(list);
  nsCOMPtr<zdIVariableList> made;
  NS_TRY(NewList(made));
  NS_TRY(FillHostList(*made, variables));
  return NS_HandOut(list, made);
}

NS_IMETHODIMP zdModel::GetHandles(zdIVariableList** handles) {
  return NS_Guard(
      [&] { return Publish(mHandles ? mHandles->Variables() : zdVariables(), handles); });
}

NS_IMETHODIMP zdModel::GetUsableVariables(zdIVariableList** usable) {
  return Publish(mUsable, usable);
}

// Names

nsresult zdModel::Find(const nsAString& name, zdVariableBase*& variable) const {
  NS_ENSURE_TRUE(!name.empty(), NS_ERROR_INVALID_ARG);
  NS_ENSURE_TRUE(!mVariables.empty(), NS_ERROR_FAILURE);
  const auto found = std::ranges::find_if(mVariables, [&](const zdVariableBase* candidate) {
    return std::ranges::equal(candidate->Name(), name);
  });
  // An unknown name is a success with null. HasParameter can then answer false, while GetParameter
  // turns the null into a failure.
  variable = found == mVariables.end() ? nullptr : found->get();
  return NS_OK;
}

NS_IMETHODIMP zdModel::GetParameter(const nsAString& name, zdIStateVariable** variable) {
  NS_ENSURE_ARG_POINTER(variable);
  zdVariableBase* found = nullptr;
  NS_TRY(Find(name, found));
  return found ? NS_HandOut(variable, nsCOMPtr(found)) : NS_ERROR_FAILURE;
}

NS_IMETHODIMP zdModel::HasParameter(const nsAString& name, PRBool* found) {
  NS_ENSURE_ARG_POINTER(found);
  zdVariableBase* variable = nullptr;
  NS_TRY(Find(name, variable));
  return NS_Answer(found, variable != nullptr);
}

// Fixing and driving

std::optional<zdFreeList> zdModel::FindFree(const zdVariables& fixed) const {
  zdFreeList free(mUsable);
  // The free list starts as a copy of the usable variables, so fixing a hidden one is refused:
  // RemoveDetermined does not find it. The figure's own rule runs second and sees what is left
  // after the common rules.
  if (RemoveDetermined(fixed, mConstraintLimit, free) && CheckFixedInputs(fixed, free)) return free;
  return std::nullopt;
}

NS_IMETHODIMP zdModel::GetFreeVariables(zdIVariableList* fixed, zdIVariableList** free) {
  NS_ENSURE_ARG_POINTER(fixed && free);
  return NS_Guard([&] {
    // The list to hand out is made first, so that a host without a state system hears of it even
    // when it asks about a set that would be refused.
    nsCOMPtr<zdIVariableList> made;
    NS_TRY(NewList(made));
    zdVariables variables;
    NS_TRY(ReadHostList(*fixed, *mGeometry, variables));
    const std::optional<zdFreeList> found = FindFree(variables);
    // An empty list is still a valid answer, meaning that nothing more can be fixed. Only a
    // refused set fails here.
    NS_ENSURE_TRUE(found, NS_ERROR_FAILURE);
    NS_TRY(FillHostList(*made, found->Variables()));
    return NS_HandOut(free, made);
  });
}

NS_IMETHODIMP zdModel::CreateModelInput(zdIVariableList* driven, zdIModelObject** object) {
  NS_ENSURE_ARG_POINTER(driven && object);
  return NS_Guard([&] {
    zdSolverInputs inputs = {mGeometry, mHandles};
    zdVariables variables;
    NS_TRY(NewHostList(inputs.drivingList));
    NS_TRY(ReadHostList(*driven, *mGeometry, variables));
    // zdDrivingList::First reads the front entry, so an empty set must not get past this point.
    NS_ENSURE_TRUE(!variables.empty(), NS_ERROR_FAILURE);
    NS_TRY(GetHandles(getter_AddRefs(inputs.handleList)));

    // Partners are looked up among all the model's variables, not just the usable ones, so a
    // hidden chord can be held although it cannot be fixed.
    zdDrivingList driving(mVariables, variables);
    const std::optional<zdSolverKind> kind = driving.SolverKind();
    // Moving the pivot leaves the figure alone, and so cannot over-determine it.
    NS_ENSURE_TRUE(kind && (kind == zdSolverKind::Move || FindFree(variables)), NS_ERROR_FAILURE);
    // The figure's hold rule has to run before the host list is filled, or the host would not
    // supply the values of what it adds. The other two solvers have been given their partners by
    // the constructor: driving "Xpi" alone has already added "PivotLine".
    if (kind == zdSolverKind::Reshape) ChooseHeld(driving);
    NS_TRY(FillHostList(*inputs.drivingList, driving.Entries()));
    inputs.driving = driving.Entries();

    if (kind == zdSolverKind::Move) return NS_New<zdMoveObject>(object, std::move(inputs));
    if (kind == zdSolverKind::Rescale) return NS_New<zdShapeObject>(object, std::move(inputs));
    return NS_New<zdDragObject>(object, std::move(inputs));
  });
}

}  // namespace zandparts
