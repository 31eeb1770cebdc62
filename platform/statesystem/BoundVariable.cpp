#include "BoundVariable.h"

#include "Value.h"

namespace statesystem {
namespace {

// A text reads back to the same bits, so equal texts are equal values. Those of this state system
// are compared by their numbers, which says the same in less time.
bool AreEqual(zdIValue* a, zdIValue* b) {
  if (!a || !b || a == b) return a == b;
  const auto ours = do_QueryInterface<NumberedValue>(a);
  const auto theirs = ours ? do_QueryInterface<NumberedValue>(b) : nullptr;
  if (theirs) {
    if (const std::optional<bool> equal = ours->HasTextOf(*theirs)) return *equal;
  }
  nsString aText;
  nsString bText;
  return NS_SUCCEEDED(a->GetText(aText)) && NS_SUCCEEDED(b->GetText(bText)) && aText == bText;
}

}  // namespace

NS_IMETHODIMP BoundVariable::AttachParticipant(zdIParticipant* participant, std::int32_t,
                                               std::int32_t, std::int32_t, PRBool* attached) {
  NS_TRY(NS_Answer(attached, PR_FALSE));
  NS_ENSURE_TRUE(participant == mParticipant, NS_ERROR_INVALID_ARG);
  if (mState->IsHeld(mVariable)) return NS_OK;

  mHoldBeforeTrial = mHold;
  SetHold({.turn = mState->NextTurn()});
  const nsresult result = NS_Guard([this] {
    NS_TRY(mState->PrepareSolver());
    // A value that has overflowed cannot be held, but can still be set.
    const nsresult read = GetCurrentValue(getter_AddRefs(mHold.valueWhenFixed));
    return read == NS_ERROR_FAILURE ? NS_OK : read;
  });
  if (NS_SUCCEEDED(result)) return NS_Answer(attached, PR_TRUE);
  CancelChange();
  return result == NS_ERROR_FAILURE ? NS_OK : result;  // A refusal is an answer, not an error.
}

NS_IMETHODIMP BoundVariable::DetachParticipant(zdIParticipant* participant, PRBool* released) {
  NS_TRY(NS_Answer(released, PR_FALSE));
  NS_ENSURE_TRUE(participant == mParticipant, NS_ERROR_INVALID_ARG);
  if (!IsFixed()) return NS_OK;
  mHoldBeforeTrial = mHold;
  SetHold({});
  return NS_Answer(released, PR_TRUE);
}

NS_IMETHODIMP BoundVariable::CommitChange() {
  mHoldBeforeTrial.reset();
  return NS_OK;
}

NS_IMETHODIMP BoundVariable::CancelChange() {
  if (mHoldBeforeTrial) SetHold(*std::exchange(mHoldBeforeTrial, std::nullopt));
  return NS_OK;
}

NS_IMETHODIMP BoundVariable::ApplyChange() {
  NS_ENSURE_TRUE(IsFixed(), NS_ERROR_FAILURE);
  // A setter that could not read its text announces a change all the same. Solving again might
  // move the figure, and a failed call must not.
  if (PendingValue() == mHold.lastApplied) return NS_OK;
  return NS_Guard([this] { return mState->Apply(); });
}

NS_IMETHODIMP BoundVariable::GetCurrentValue(zdIValue** value) {
  NS_ENSURE_ARG_POINTER(value);
  const Known& known = mState->IsTelling() ? Recall() : Compute();
  NS_TRY(NS_HandOut(value, known.value));
  return known.result;
}

nsresult BoundVariable::GetWantedValue(zdIValue** value) const {
  const nsCOMPtr<zdIValue> pending = PendingValue();
  return NS_HandOut(value, pending ? pending : mHold.valueWhenFixed);
}

void BoundVariable::OnSolved() {
  if (IsFixed()) mHold.lastApplied = PendingValue();
  mChanged |= !AreEqual(std::exchange(mValueBefore, nullptr), Compute().value);
}

bool BoundVariable::TellIfChanged() {
  if (!std::exchange(mChanged, false)) return false;
  nsCOMPtr(mParticipant)->OnValueChanged();
  return true;
}

const BoundVariable::Known& BoundVariable::Compute() {
  mKnown.result = mState->Compute(mVariable, getter_AddRefs(mKnown.value));
  mKnown.changes = mState->Changes();
  return mKnown;
}

const BoundVariable::Known& BoundVariable::Recall() {
  const std::optional<std::uint64_t> changes = mState->Changes();
  return changes && changes == mKnown.changes ? mKnown : Compute();
}

nsCOMPtr<zdIValue> BoundVariable::PendingValue() const {
  nsCOMPtr<zdIValue> value;
  mParticipant->GetPendingValue(getter_AddRefs(value));
  return value;
}

void BoundVariable::SetHold(Hold hold) {
  mHold = std::move(hold);
  mState->OnFixedSetChanged();
}

}  // namespace statesystem
