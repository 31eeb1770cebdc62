/*
 * Binds participants to a model's variables and moves the figure when one is set. Each binding is
 * a BoundVariable that its participant owns; mBound only lists it, and Forget unlists it as it
 * dies. Fixing a variable runs PrepareSolver for the whole fixed set, so the model can refuse the
 * combination. Setting one runs Apply, which solves into mValues and then tells those whose value
 * changed.
 */
#include "State.h"

#include <algorithm>

#include "BoundVariable.h"
#include "ValueMap.h"

namespace statesystem {

State::State(zdIModel* model, zdIValueMap* values)
    : mModel(model), mValues(values), mOwnValues(ValueMap::From(values)) {}

NS_IMETHODIMP State::BindParticipant(zdIParticipant* participant, const nsAString& name,
                                     nsISupports** object, std::int32_t* number) {
  NS_ENSURE_ARG_POINTER(participant);
  NS_TRY(NS_Answer(object, nullptr));
  NS_TRY(NS_Answer(number, 0));
  nsCOMPtr<zdIStateVariable> variable;
  NS_TRY(mModel->GetParameter(name, getter_AddRefs(variable)));
  return NS_Guard([&] {
    // This local reference keeps the object alive through the call. If the participant does not
    // keep it, it dies on return and is unlisted.
    const nsCOMPtr bound = new BoundVariable(this, variable, participant);
    mBound.push_back(bound);
    PRBool unfixed = PR_FALSE;
    return participant->BindForAttach(bound, 0, -1, -1, &unfixed);
  });
}

NS_IMETHODIMP State::RequestByName(const nsAString&, nsISupports*) {
  return NS_ERROR_NOT_IMPLEMENTED;
}

void State::Forget(const BoundVariable* bound) {
  std::erase(mBound, bound);
  if (bound->IsFixed()) OnFixedSetChanged();
}

nsresult State::Compute(zdIStateVariable* variable, zdIValue** value) const {
  return variable->Compute(mValues, value);
}

std::optional<std::uint64_t> State::Changes() const {
  // Without a count, BoundVariable cannot reuse a kept value and computes it anew.
  if (!mOwnValues) return std::nullopt;
  return mOwnValues->Changes();
}

bool State::IsHeld(const zdIStateVariable* variable) const {
  return std::ranges::any_of(mBound, [variable](const BoundVariable* bound) {
    return bound->IsFixed() && bound->Variable() == variable;
  });
}

std::vector<BoundVariable*> State::FixedInOrder() const {
  std::vector<BoundVariable*> fixed;
  std::ranges::copy_if(mBound, std::back_inserter(fixed), &BoundVariable::IsFixed);
  std::ranges::sort(fixed, {}, &BoundVariable::Turn);
  return fixed;
}

nsresult State::PrepareSolver() {
  if (mSolver) return NS_OK;
  const std::vector<BoundVariable*> fixed = FixedInOrder();
  nsCOMPtr<zdIVariableList> list = new VariableList;
  for (const BoundVariable* bound : fixed) NS_TRY(list->AppendElement(bound->Variable()));

  // Built aside, so a failure part way leaves mSolver unset.
  Solver solver;
  NS_TRY(mModel->CreateModelInput(list, getter_AddRefs(solver.object)));
  NS_TRY(solver.object->GetDrivingVariables(getter_AddRefs(list)));
  NS_TRY(ValueMap::Create(list, getter_AddRefs(solver.driven)));
  std::uint32_t count = 0;
  NS_TRY(list->GetCount(&count));
  for (std::uint32_t i = 0; i < count; ++i) {
    nsCOMPtr<zdIStateVariable> variable;
    NS_TRY(list->GetElementAt(i, getter_AddRefs(variable)));
    // A driver that nobody has fixed gets a null holder, and Solve then feeds it its present
    // value.
    const auto holder = std::ranges::find(fixed, variable.get(), &BoundVariable::Variable);
    solver.drivers.push_back({variable, holder == fixed.end() ? nullptr : *holder});
  }
  mSolver = std::move(solver);
  return NS_OK;
}

nsresult State::Solve() {
  NS_TRY(PrepareSolver());
  for (const auto& [variable, fixedBy] : mSolver->drivers) {
    nsCOMPtr<zdIValue> value;
    NS_TRY(fixedBy ? fixedBy->GetWantedValue(getter_AddRefs(value))
                   : Compute(variable, getter_AddRefs(value)));
    NS_TRY(mSolver->driven->SetValueOf(variable, value));
  }
  return mSolver->object->Solve(mValues, mSolver->driven);
}

nsresult State::Apply() {
  const nsCOMPtr<State> self = this;  // A participant that is told may drop the last reference.
  // Solve overwrites mValues, so old values are noted first. If it fails, nobody is told.
  for (BoundVariable* bound : mBound) bound->NoteValue();
  NS_TRY(Solve());
  for (BoundVariable* bound : mBound) bound->OnSolved();
  TellParticipants();
  return NS_OK;
}

// A participant may bind, drop and set variables when it is told, so the list can shift under the
// loop. It is gone through until a pass finds nobody left to tell.
void State::TellParticipants() {
  // A count, because a participant told here may set a variable and re-enter Apply.
  ++mTelling;
  // If the participant at index 1 drops entry 0, the old entry 2 slides to index 1 and ++i skips
  // it; the next pass reaches it.
  for (bool told = true; told;) {
    told = false;
    // NOLINTNEXTLINE(modernize-loop-convert): iterators would not survive the shifting.
    for (std::size_t i = 0; i < mBound.size(); ++i) told |= mBound[i]->TellIfChanged();
  }
  --mTelling;
}

}  // namespace statesystem
