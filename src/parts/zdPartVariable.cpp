/*
 * Ties one variable of a part to the host's binding, mBound, and lets callers watch, read, fix and
 * set it. Reads ask the binding for its current value each time. Writes need a hold: Fix attaches
 * to the binding, the setters then make a value that Change puts through, and Unfix gives the hold
 * up. The host supplies the binding through BindForAttach or BindForDetach, and until one of them
 * has run there is nothing to read or fix.
 */
#include "zdPartVariable.h"

#include "zdStateSystem.h"
#include "zdValueText.h"

namespace zandparts {

// Watching

NS_IMETHODIMP zdPartVariable::AddObserver(zdIVariableObserver* observer) {
  return mObservers.Add(observer, AsVariable());
}

NS_IMETHODIMP zdPartVariable::RemoveObserver(zdIVariableObserver* observer) {
  return mObservers.Remove(observer);
}

NS_IMETHODIMP zdPartVariable::OnValueChanged() {
  // An observer added during this round is left out of the walk, as AddObserver has already called
  // it.
  mObservers.Notify(AsVariable());
  return NS_OK;
}

// Reading

nsCOMPtr<zdIValue> zdPartVariable::CurrentValue() const {
  nsCOMPtr<zdIValue> value;
  if (mBound) mBound->GetCurrentValue(getter_AddRefs(value));
  return value;
}

// Reads one number through the interface named by Face, without conversion: GetX fails if the
// current value has no zdIPointValue face, or if there is no value.
template <class Face, class Owner, class Number>
nsresult zdPartVariable::Get(nsresult (NS_STDCALL Owner::*getter)(Number*), Number* number) const {
  NS_ENSURE_ARG_POINTER(number);
  const nsCOMPtr<Face> face = do_QueryInterface<Face>(CurrentValue());
  return face ? (*face.*getter)(number) : NS_ERROR_FAILURE;
}

NS_IMETHODIMP zdPartVariable::GetInt(std::int32_t* value) {
  return Get<zdIIntegerValue>(&zdIIntegerValue::GetValue, value);
}

NS_IMETHODIMP zdPartVariable::GetReal(double* value) {
  return Get<zdIRealValue>(&zdIRealValue::GetValue, value);
}

NS_IMETHODIMP zdPartVariable::GetX(double* x) {
  return Get<zdIPointValue>(&zdIPointValue::GetX, x);
}

NS_IMETHODIMP zdPartVariable::GetY(double* y) {
  return Get<zdIPointValue>(&zdIPointValue::GetY, y);
}

NS_IMETHODIMP zdPartVariable::GetLength(double* length) {
  return Get<zdILengthValue>(&zdILengthValue::GetValue, length);
}

NS_IMETHODIMP zdPartVariable::GetValueText(nsAString& text) {
  const nsCOMPtr<zdIValue> value = CurrentValue();
  return value ? value->GetText(text) : NS_ERROR_FAILURE;
}

NS_IMETHODIMP zdPartVariable::GetType(zdValueType* type) {
  NS_ENSURE_ARG_POINTER(type);
  // The type comes from the binding, so it can be known while there is no value.
  const auto info = do_QueryInterface<zdIVariableInfo>(mBound);
  return info ? info->GetValueType(type) : NS_ERROR_FAILURE;
}

NS_IMETHODIMP zdPartVariable::GetFlags(std::int32_t* flags) {
  NS_ENSURE_ARG_POINTER(flags);
  const auto info = do_QueryInterface<zdIVariableInfo>(mBound);
  return info ? info->GetFlags(flags) : NS_ERROR_FAILURE;
}

// Setting

nsresult zdPartVariable::Change(nsCOMPtr<zdIValue> value) {
  const nsCOMPtr<zdPartVariable> alive = this;  // An observer may drop the last reference.
  // Held apart from mBound, since an observer may bring about a new binding midway and EndChange
  // must reach the one that got BeginChange.
  const nsCOMPtr<zdIBoundVariable> bound = mBound;
  const nsCOMPtr<zdIValue> earlier = std::exchange(mPending, std::move(value));
  bound->BeginChange();
  const nsresult result = bound->ApplyChange();
  bound->EndChange();
  // A refused value gives way to the earlier one, but not if the hold was lost during the change,
  // for Unfix has then cleared mPending and it must stay so.
  if (NS_FAILED(result) && mFixed) mPending = earlier;
  return result;
}

nsresult zdPartVariable::Set(zdValueType type, double first, double second) {
  NS_ENSURE_TRUE(mFixed && mBound, NS_ERROR_FAILURE);
  zdStateSystem service;
  NS_ENSURE_TRUE(NS_SUCCEEDED(FindStateSystemByContract(service)), NS_ERROR_FAILURE);
  nsCOMPtr<zdIValue> value;
  NS_TRY(MakeValueFromNumbers(*service, type, first, second, getter_AddRefs(value)));
  return Change(value);
}

NS_IMETHODIMP zdPartVariable::SetReal(double value) { return Set(zdValueType::Real, value); }

NS_IMETHODIMP zdPartVariable::SetPoint(double x, double y) { return Set(zdValueType::Point, x, y); }

NS_IMETHODIMP zdPartVariable::SetLength(double length) { return Set(zdValueType::Length, length); }

NS_IMETHODIMP zdPartVariable::SetPair(std::int32_t first, std::int32_t second) {
  // A double holds each 32-bit integer exactly, so the pair loses nothing on its way through Set.
  return Set(zdValueType::IntegerPair, first, second);
}

NS_IMETHODIMP zdPartVariable::SetValueText(const nsAString& text) {
  NS_ENSURE_TRUE(mFixed && mBound, NS_ERROR_FAILURE);
  zdStateSystem service;
  NS_ENSURE_TRUE(NS_SUCCEEDED(FindStateSystemByContract(service)), NS_ERROR_FAILURE);
  nsCOMPtr<zdIValue> value;
  const nsresult parsed = NS_Guard([&] {
    zdValueType type{};
    NS_TRY(GetType(&type));
    return MakeValueFromText(*service, type, text, getter_AddRefs(value));
  });
  if (NS_SUCCEEDED(parsed)) return Change(value);
  Change(mPending);  // The host hears of every attempt, so that it can show the old value again.
  return parsed;
}

// Fixing

bool zdPartVariable::CanAttach() const {
  PRBool canAttach = PR_FALSE;
  return mBound && NS_SUCCEEDED(mBound->CanAttach(&canAttach)) && canAttach;
}

NS_IMETHODIMP zdPartVariable::Fix(PRBool* fixed) {
  NS_TRY(NS_Answer(fixed, PR_FALSE));
  // The answer tells whether this call made the hold, so a variable that is already fixed gets
  // PR_FALSE with NS_OK.
  if (mFixed) return NS_OK;
  NS_ENSURE_TRUE(CanAttach(), NS_ERROR_FAILURE);
  PRBool attached = PR_FALSE;
  // A refusal without an error returns a success code, so the caller must look at the flag as well
  // as the result.
  if (const nsresult result = Attach(&attached); NS_FAILED(result) || !attached) {
    mBound->CancelChange();
    return result;
  }
  // Set before the commit, so that whatever the commit calls back finds the variable fixed.
  mFixed = true;
  mBound->CommitChange();
  return NS_Answer(fixed, PR_TRUE);
}

NS_IMETHODIMP zdPartVariable::Unfix() {
  NS_ENSURE_TRUE(mFixed && CanAttach(), NS_ERROR_FAILURE);
  PRBool released = PR_FALSE;
  if (NS_FAILED(mBound->DetachParticipant(this, &released)) || !released) {
    mBound->CancelChange();
    return NS_ERROR_FAILURE;
  }
  mPending = nullptr;
  mFixed = false;
  mBound->CommitChange();
  return NS_OK;
}

NS_IMETHODIMP zdPartVariable::IsFixed(PRBool* fixed) {
  NS_ENSURE_ARG_POINTER(fixed);
  if (mFixed) return NS_Answer(fixed, PR_TRUE);
  NS_ENSURE_TRUE(CanAttach(), NS_ERROR_FAILURE);
  // Without a hold of its own, the variable tries to attach and then cancels. PR_TRUE therefore
  // also means that the binding would not let it be fixed, while a trial that attaches answers
  // PR_FALSE.
  PRBool attached = PR_FALSE;
  const nsresult trial = Attach(&attached);
  *fixed = !attached;
  mBound->CancelChange();
  return trial;
}

NS_IMETHODIMP zdPartVariable::BindForAttach(zdIBoundVariable* variable, std::int32_t, std::int32_t,
                                            std::int32_t, PRBool* unfixed) {
  NS_ENSURE_ARG_POINTER(unfixed);
  // A hold belongs to the binding that made it. Let go of it, or the handle would stay fixed on a
  // binding that holds nothing, and could be neither set nor released.
  if (mFixed && variable != mBound) {
    // Unfix works on the old mBound, so it must run before the new one is stored. Its result is
    // ignored, and the two lines after it drop the hold even if it stopped early.
    Unfix();
    mPending = nullptr;
    mFixed = false;
  }
  *unfixed = !mFixed;
  mBound = variable;
  return NS_OK;
}

// Unlike BindForAttach, this keeps the hold when the binding is a different one, and answers with
// the hold as it stands.
NS_IMETHODIMP zdPartVariable::BindForDetach(zdIBoundVariable* variable, PRBool* fixed) {
  NS_TRY(NS_Answer(fixed, mFixed));
  mBound = variable;
  return NS_OK;
}

}  // namespace zandparts
