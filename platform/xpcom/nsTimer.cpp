/*
 * Runs repeating timers on the thread that calls NS_RunEventLoop, which picks the earliest due
 * timer, waits on the clock and fires it. gSchedule holds the clock and the running timers, and
 * exists only between StartTimers and StopTimers. gFiring marks the timer whose callback is being
 * run.
 */
#include "nsTimer.h"

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

#include "nsEventLoop.h"
#include "nsITimer.h"
#include "nsImplements.h"

namespace {

using Time = nsIClock::Time;
using Milliseconds = std::chrono::milliseconds;

class nsMonotonicClock final : public nsImplements<nsIClock> {
 public:
  NS_IMETHOD_(Time) Now() override { return std::chrono::steady_clock::now(); }
  NS_IMETHOD_(void) WaitUntil(Time time) override { std::this_thread::sleep_until(time); }
};

class nsTimer final : public nsImplements<nsITimer> {
 public:
  NS_IMETHOD InitWithCallback(nsITimerCallback* callback, std::uint32_t delay,
                              std::uint32_t type) override;
  NS_IMETHOD SetDelay(std::uint32_t delay) override;
  NS_IMETHOD Cancel() override;

  Time Due() const { return mPeriodStart + Milliseconds(mDelay); }
  void Fire();

 private:
  nsCOMPtr<nsITimerCallback> mCallback;  // Null unless the timer is running.
  Time mPeriodStart;
  std::uint32_t mDelay = 0;
};

struct Schedule {
  /// The timer to fire next, the oldest among equals; null if none is due by then.
  nsCOMPtr<nsTimer> FirstDueBy(Time end) const {
    const auto first = std::ranges::min_element(running, {}, &nsTimer::Due);
    return first != running.end() && (*first)->Due() <= end ? *first : nullptr;
  }

  nsCOMPtr<nsIClock> clock = new nsMonotonicClock;
  std::vector<nsCOMPtr<nsTimer>> running;
};

Schedule* gSchedule = nullptr;
const nsTimer* gFiring = nullptr;

NS_IMETHODIMP nsTimer::InitWithCallback(nsITimerCallback* callback, std::uint32_t delay,
                                        std::uint32_t type) {
  NS_ENSURE_ARG_POINTER(callback);
  NS_ENSURE_TRUE(delay != 0, NS_ERROR_INVALID_ARG);
  NS_ENSURE_TRUE(type == TYPE_REPEATING_PRECISE, NS_ERROR_NOT_IMPLEMENTED);
  NS_ENSURE_TRUE(gSchedule, NS_ERROR_NOT_INITIALIZED);
  return NS_Guard([&] {
    // A timer that is already running is only restarted, so it is not listed twice.
    if (!mCallback) gSchedule->running.emplace_back(this);
    mPeriodStart = gSchedule->clock->Now();
    mDelay = delay;
    mCallback = callback;
    return NS_OK;
  });
}

NS_IMETHODIMP nsTimer::SetDelay(std::uint32_t delay) {
  NS_ENSURE_TRUE(delay != 0, NS_ERROR_INVALID_ARG);
  // A new delay counts from now: a period begun at 0 and set to 50 at time 30 ends at 80. Inside
  // the timer's own callback, Fire has already begun the new period, which is kept.
  if (gSchedule && delay != mDelay && gFiring != this) mPeriodStart = gSchedule->clock->Now();
  mDelay = delay;
  return NS_OK;
}

NS_IMETHODIMP nsTimer::Cancel() {
  // The list may hold the last reference, so this one keeps the timer alive until the method ends.
  const nsCOMPtr<nsTimer> alive = this;
  if (gSchedule) std::erase(gSchedule->running, this);
  mCallback = nullptr;
  return NS_OK;
}

void nsTimer::Fire() {
  // Counting from the due time keeps lateness from adding up: with a delay of 100, a timer due at
  // 100 but fired at 130 is next due at 200.
  mPeriodStart = Due();
  gFiring = this;
  // The temporary pointer keeps the callback alive even if Cancel clears mCallback.
  NS_Guard([this] { return nsCOMPtr(mCallback)->Notify(this); });  // It may cancel the timer.
  gFiring = nullptr;
}

}  // namespace

constexpr nsModuleComponentInfo kTimerComponent = {
    "nsTimer", "E174B2E4-A4E0-4C92-AF6E-912AD316B358"_id, NS_TIMER_CONTRACTID,
    NS_GenericConstructor<nsTimer>};

void StartTimers() { gSchedule = new Schedule; }

void StopTimers() {
  // Taken away first, so that a dying callback cannot start another timer.
  const std::unique_ptr<Schedule> schedule(std::exchange(gSchedule, nullptr));
  if (!schedule) return;
  // With gSchedule null, Cancel does not erase from the list being walked here.
  for (nsTimer* timer : schedule->running) timer->Cancel();
}

nsresult NS_RunEventLoop(std::uint32_t milliseconds) {
  NS_ENSURE_TRUE(gSchedule, NS_ERROR_NOT_INITIALIZED);
  NS_ENSURE_TRUE(!gFiring, NS_ERROR_UNEXPECTED);
  const nsCOMPtr<nsIClock> clock = gSchedule->clock;
  const Time end = clock->Now() + Milliseconds(milliseconds);
  // The end is fixed beforehand and included: a delay of 100 in a run of 200 fires at 100 and 200.
  // The pointer holds the timer even if its callback cancels it.
  while (const nsCOMPtr<nsTimer> timer = gSchedule->FirstDueBy(end)) {
    clock->WaitUntil(timer->Due());
    timer->Fire();
    // The callback may have shut the manager down.
    if (!gSchedule) return NS_OK;
  }
  clock->WaitUntil(end);
  return NS_OK;
}

nsresult NS_SetClock(nsIClock* clock) {
  NS_ENSURE_ARG_POINTER(clock);
  NS_ENSURE_TRUE(gSchedule, NS_ERROR_NOT_INITIALIZED);
  // Running timers hold period starts taken from the old clock, which would mean nothing on
  // another.
  NS_ENSURE_TRUE(gSchedule->running.empty(), NS_ERROR_UNEXPECTED);
  gSchedule->clock = clock;
  return NS_OK;
}
