#pragma once

#include <nsISupports.h>
#include <zandparts/zdValueType.h>

class zdIParticipant;
class zdIValue;

/// One variable of one part, as the host's state offers it to a participant.
class zdIBoundVariable : public nsISupports {
 public:
  /// Fixes the variable at the participant's value, or answers false. The library passes 0, -1
  /// and -1, whose meaning is the host's.
  NS_IMETHOD AttachParticipant(zdIParticipant* participant, std::int32_t, std::int32_t,
                               std::int32_t, PRBool* attached) = 0;
  /// Releases the variable, or answers false.
  NS_IMETHOD DetachParticipant(zdIParticipant* participant, PRBool* released) = 0;
  /// False if the variable cannot be fixed at all.
  NS_IMETHOD CanAttach(PRBool* canAttach) = 0;
  /// Keeps the last attach or detach.
  NS_IMETHOD CommitChange() = 0;
  /// Undoes the last attach or detach.
  NS_IMETHOD CancelChange() = 0;

  /// A participant with a new pending value calls BeginChange, ApplyChange and EndChange, in that
  /// order. ApplyChange fails if the figure cannot take the value.
  NS_IMETHOD BeginChange() = 0;
  NS_IMETHOD EndChange() = 0;
  NS_IMETHOD ApplyChange() = 0;

  /// The variable's present value; null if it has none.
  NS_IMETHOD GetCurrentValue(zdIValue** value) = 0;
};

/// A second face of a bound variable.
class zdIVariableInfo : public nsISupports {
 public:
  static constexpr nsIID kIID = "5A5ECE71-9BD2-4170-8D3B-65863BAB9B47"_id;

  NS_IMETHOD GetValueType(zdValueType* type) = 0;
  /// Flags whose meaning is the host's.
  NS_IMETHOD GetFlags(std::int32_t* flags) = 0;
};
