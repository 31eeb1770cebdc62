#pragma once

#include "nsISupports.h"

#define NS_TIMER_CONTRACTID "@mozilla.org/timer;1"

class nsITimer;

class nsITimerCallback : public nsISupports {
 public:
  static constexpr nsIID kIID = "A796816D-7D47-4348-9AB8-C7AEB3216A7D"_id;

  /// Called at the end of every period; the result is ignored.
  NS_IMETHOD Notify(nsITimer* timer) = 0;
};

/// A repeating timer. It fires on the host's thread, while the host is in NS_RunEventLoop. Delays
/// are in milliseconds, and one of 0 gives NS_ERROR_INVALID_ARG.
class nsITimer : public nsISupports {
 public:
  static constexpr nsIID kIID = "29EE628E-A3EA-471F-965D-DC9F11D1C183"_id;

  /// Each period starts when the last was due, so a host that is late catches up on every one.
  static constexpr std::uint32_t TYPE_REPEATING_PRECISE = 2;

  /// Starts the timer afresh. It and its callback are kept until Cancel or shutdown.
  /// NS_ERROR_NOT_IMPLEMENTED for any other type; NS_ERROR_NOT_INITIALIZED after shutdown.
  NS_IMETHOD InitWithCallback(nsITimerCallback* callback, std::uint32_t delay,
                              std::uint32_t type) = 0;
  /// Starts a period of the new length now or, from within the callback, when that call was due.
  /// The delay that the timer has already changes nothing.
  NS_IMETHOD SetDelay(std::uint32_t delay) = 0;
  /// Stops the timer, if it is running, and releases its callback.
  NS_IMETHOD Cancel() = 0;
};
