#pragma once

#include <zandparts/zdContractIDs.h>
#include <zandparts/zdIVariable.h>

/// Counts milliseconds in steps of its interval, and calls its observers at each step.
///
/// It has the type Integer and the flags 14, and is always fixed: SetValueText, Fix and Unfix give
/// NS_ERROR_UNEXPECTED. RemoveObserver succeeds even if the observer was not added.
class zdITimerVariable : public zdIVariable {
 public:
  using Extends = zdIVariable;
  static constexpr nsIID kIID = "35A1EAA3-B641-41C4-9224-782205BF2756"_id;

  /// The milliseconds counted so far. After 24 days the count wraps round to negative numbers.
  NS_IMETHOD GetValue(std::int32_t* elapsed) = 0;
};

/// Hands out timer variables, under ZD_TIMERMANAGER_CONTRACTID. They count while the host runs its
/// event loop. Once it has made one, a manager lives until the runtime shuts down.
///
/// They all count whole periods of one platform timer, the greatest common divisor of the intervals
/// asked for so far. When a new interval shortens the period, the one under way is not counted.
class zdITimermanager : public nsISupports {
 public:
  static constexpr nsIID kIID = "B3006AB8-B01B-43B8-B266-EDC3E67D0F68"_id;

  /// The variable that all callers share for an interval in milliseconds; 0 is taken as 1. If the
  /// platform's timer cannot be made or started, gives its failure and changes nothing.
  NS_IMETHOD GetTimer(std::uint32_t interval, zdITimerVariable** variable) = 0;
  /// Stops the variable, for all who share it, and forgets it. NS_ERROR_FAILURE if it is not one
  /// that this manager drives.
  NS_IMETHOD ReleaseTimer(zdITimerVariable* variable) = 0;
};
