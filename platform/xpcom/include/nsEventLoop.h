// The loop in which timers fire. Both functions give NS_ERROR_NOT_INITIALIZED while the runtime is
// not running.
#pragma once

#include <chrono>

#include "nsISupports.h"

/// Fires the timers in the order in which they fall due, for that long or until one of them shuts
/// the runtime down, and sleeps in between. NS_ERROR_UNEXPECTED from within a timer's callback.
NS_EXPORT nsresult NS_RunEventLoop(std::uint32_t milliseconds);

/// Where the loop gets its time from.
class nsIClock : public nsISupports {
 public:
  using Time = std::chrono::steady_clock::time_point;

  NS_IMETHOD_(Time) Now() = 0;
  /// Returns at once if that time has passed.
  NS_IMETHOD_(void) WaitUntil(Time time) = 0;
};

/// Replaces the system's monotonic clock until shutdown, for a host that moves time by hand.
/// NS_ERROR_UNEXPECTED while a timer is running.
NS_EXPORT nsresult NS_SetClock(nsIClock* clock);
