#pragma once

#include <zandparts/host/zdIBoundVariable.h>
#include <zandparts/host/zdIValue.h>
#include <zandparts/zdIParticipant.h>

#include "State.h"

namespace statesystem {

/// One participant's tie to one variable. The participant owns it and must be its only owner: it
/// is not owned in return, so that dropping a participant frees the variable.
class BoundVariable final : public nsImplements<zdIBoundVariable, zdIVariableInfo> {
 public:
  BoundVariable(State* state, zdIStateVariable* variable, zdIParticipant* participant)
      : mState(state), mVariable(variable), mParticipant(participant) {}

  NS_IMETHOD AttachParticipant(zdIParticipant* participant, std::int32_t, std::int32_t,
                               std::int32_t, PRBool* attached) override;
  NS_IMETHOD DetachParticipant(zdIParticipant* participant, PRBool* released) override;
  /// Always true: it is the company that decides whether a variable can be fixed.
  NS_IMETHOD CanAttach(PRBool* canAttach) override { return NS_Answer(canAttach, PR_TRUE); }
  NS_IMETHOD CommitChange() override;
  NS_IMETHOD CancelChange() override;
  NS_IMETHOD BeginChange() override { return NS_OK; }
  NS_IMETHOD EndChange() override { return NS_OK; }
  NS_IMETHOD ApplyChange() override;
  NS_IMETHOD GetCurrentValue(zdIValue** value) override;

  NS_IMETHOD GetValueType(zdValueType* type) override { return mVariable->GetValueType(type); }
  /// The flags of this state system are the variable's category.
  NS_IMETHOD GetFlags(std::int32_t* flags) override { return mVariable->GetCategory(flags); }

  zdIStateVariable* Variable() const { return mVariable; }
  bool IsFixed() const { return mHold.turn != 0; }
  std::uint64_t Turn() const { return mHold.turn; }
  /// The pending value, or else the value that the variable had when it was fixed.
  nsresult GetWantedValue(zdIValue** value) const;

  /// Before and after a solve: together they find out whether the value changed.
  void NoteValue() { mValueBefore = Recall().value; }
  void OnSolved();
  /// Tells the participant of a change that it has not heard of. That may destroy this object.
  bool TellIfChanged();

 private:
  struct Hold {
    std::uint64_t turn = 0;  // Orders the fixed variables; 0 while this one is free.
    nsCOMPtr<zdIValue> valueWhenFixed;
    nsCOMPtr<zdIValue> lastApplied;
  };

  /// A value computed, and the map as it was then.
  struct Known {
    nsresult result = NS_ERROR_FAILURE;
    nsCOMPtr<zdIValue> value;
    std::optional<std::uint64_t> changes;  // Nothing if nobody can tell that the map is the same.
  };

  ~BoundVariable() override { mState->Forget(this); }

  /// Computes the value and keeps it.
  const Known& Compute();
  /// The value kept, if the map has not changed since it was computed; else a new one.
  const Known& Recall();
  nsCOMPtr<zdIValue> PendingValue() const;
  void SetHold(Hold hold);

  const nsCOMPtr<State> mState;
  const nsCOMPtr<zdIStateVariable> mVariable;
  zdIParticipant* const mParticipant;
  Hold mHold;
  std::optional<Hold> mHoldBeforeTrial;
  Known mKnown;
  nsCOMPtr<zdIValue> mValueBefore;
  bool mChanged = false;
};

}  // namespace statesystem
