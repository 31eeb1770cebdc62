#pragma once

#include <nsEventLoop.h>

#include <algorithm>

#include "Host.h"

namespace test {

/// A clock that leaps to the time that the event loop waits for, so that no test sleeps.
class ManualClock final : public nsImplements<nsIClock> {
 public:
  static nsCOMPtr<ManualClock> Install() {
    nsCOMPtr<ManualClock> clock = new ManualClock;
    Require(NS_SetClock(clock));
    return clock;
  }

  NS_IMETHOD_(Time) Now() override { return mNow; }
  NS_IMETHOD_(void) WaitUntil(Time time) override { mNow = std::max(mNow, time); }

  /// Lets time pass outside the loop, as it does for a busy host.
  void Advance(int milliseconds) { mNow += std::chrono::milliseconds(milliseconds); }
  std::int64_t Milliseconds() const { return (mNow - Time()) / std::chrono::milliseconds(1); }

 private:
  Time mNow;
};

}  // namespace test
