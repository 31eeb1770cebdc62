#pragma once

#include <nsISupports.h>

class zdIBoundVariable;
class zdIValue;

/// The face of a part's variable that the host's state calls.
class zdIParticipant : public nsISupports {
 public:
  static constexpr nsIID kIID = "7DE07E4D-A9CE-4FEB-84A0-1EDEDF3A4542"_id;

  /// Always 3.
  NS_IMETHOD GetParticipantClass(std::int32_t* participantClass) = 0;
  /// Always 0.
  NS_IMETHOD GetParticipantOptions(std::int32_t* options) = 0;
  /// Keeps the bound variable, and answers whether the participant has yet to fix it. The three
  /// integers are ignored.
  NS_IMETHOD BindForAttach(zdIBoundVariable* variable, std::int32_t, std::int32_t, std::int32_t,
                           PRBool* unfixed) = 0;
  /// Keeps the bound variable, and answers whether the participant has fixed it.
  NS_IMETHOD BindForDetach(zdIBoundVariable* variable, PRBool* fixed) = 0;
  /// Always true.
  NS_IMETHOD IsParticipantActive(PRBool* active) = 0;

  /// The numbered notifications mean nothing to the library, and succeed.
  NS_IMETHOD OnNotification1() = 0;
  NS_IMETHOD OnNotification2() = 0;
  NS_IMETHOD OnNotification3() = 0;
  NS_IMETHOD OnNotification4() = 0;
  /// Calls the variable's observers.
  NS_IMETHOD OnValueChanged() = 0;
  NS_IMETHOD OnNotification5() = 0;

  /// The value last set; null if none has been since the variable was fixed.
  NS_IMETHOD GetPendingValue(zdIValue** value) = 0;
};
