/*
 * Checks the platform's repeating timer on a ManualClock, to the millisecond. Start makes a timer
 * whose callback notes its name and the time in a shared string, and RunFor runs the event loop
 * and returns what was noted meanwhile. Some callbacks advance the clock, change the delay, cancel
 * timers or shut the runtime down from inside the loop, so the order of firing and of these calls
 * is what counts.
 */
#include <nsITimer.h>

#include "ManualClock.h"

namespace test {
namespace {

constexpr std::uint32_t kPrecise = nsITimer::TYPE_REPEATING_PRECISE;

class Callback final : public nsImplements<nsITimerCallback> {
 public:
  explicit Callback(std::function<void(nsITimer&)> action) : mAction(std::move(action)) {}

  NS_IMETHOD Notify(nsITimer* timer) override {
    mAction(*timer);
    return NS_OK;
  }

 private:
  std::function<void(nsITimer&)> mAction;
};

class Timer : public testing::Test {
 protected:
  /// A timer that does what it is told, and then writes down its name and the time it fired.
  nsCOMPtr<nsITimer> Start(
    const char* name, std::uint32_t delay, const std::function<void(nsITimer&)>& action = {}) {
    const nsCOMPtr callback = new Callback([this, name, action](nsITimer& timer) {
      // Read before the action, which may advance the clock itself.
      const std::int64_t now = clock->Milliseconds();
      if (action) action(timer);
      fired += name + std::to_string(now) + ' ';
    });
    auto timer = do_CreateInstance<nsITimer>(NS_TIMER_CONTRACTID);
    Require(timer->InitWithCallback(callback, delay, kPrecise));
    return timer;
  }

  std::string RunFor(std::uint32_t milliseconds) {
    Require(NS_RunEventLoop(milliseconds));
    // Empties the record, so that each call returns only what fired during it.
    return std::exchange(fired, "");
  }

  nsCOMPtr<ManualClock> clock = ManualClock::Install();
  std::string fired;
};

TEST_F(Timer, FiresInTheOrderDueForAsLongAsTheLoopRuns) {
  // The returned pointers are dropped at once; a running timer needs no reference from its user.
  Start("a", 30);
  Start("b", 20);
  EXPECT_EQ(RunFor(19), "");
  // Both are due at 60, and a goes first: its period began at 30, that of b at 40.
  EXPECT_EQ(RunFor(41), "b20 a30 b40 a60 b60 ");
}

TEST_F(Timer, CatchesUpWithoutDrift) {
  Start("a", 10, [&](nsITimer&) { clock->Advance(3); });
  EXPECT_EQ(RunFor(25), "a10 a20 ");
  clock->Advance(17);
  // The clock stands at 42 and the firings due at 30 and 40 are outstanding. The first comes at 42
  // and takes 3 ms, the second follows at 45, and then the timer is back on its multiples of 10.
  EXPECT_EQ(RunFor(20), "a42 a45 a50 a60 ");
}

TEST_F(Timer, StartsAPeriodWhenItsDelayChanges) {
  const auto timer = Start("a", 100);
  EXPECT_EQ(RunFor(70), "");
  // Setting the delay that is already in force starts no new period: the timer still fires at 100.
  // The change to 20 made at 150 does, and gives 170.
  EXPECT_OK(timer->SetDelay(100));
  EXPECT_EQ(RunFor(80), "a100 ");
  EXPECT_OK(timer->SetDelay(20));
  EXPECT_EQ(RunFor(40), "a170 a190 ");
}

TEST_F(Timer, LosesNoTimeWhenALateCallbackChangesTheDelay) {
  Start("a", 100, [](nsITimer& timer) { timer.SetDelay(20); });
  clock->Advance(105);
  // The new delay counts from 100, when the callback was due, and not from 105, when it ran. The
  // next firing is thus at 120, not 125.
  EXPECT_EQ(RunFor(35), "a105 a120 a140 ");
}

TEST_F(Timer, MayBeStoppedFromACallback) {
  const auto victim = Start("v", 20);
  Start("a", 10, [&](nsITimer& timer) {
    EXPECT_EQ(NS_RunEventLoop(10), NS_ERROR_UNEXPECTED);
    timer.Cancel();
    victim->Cancel();
  });
  // c is due at the same moment but does not fire after the shutdown, while the callback in
  // progress still finishes and notes b30.
  Start("b", 30, [](nsITimer&) { NS_ShutdownXPCOM(); });
  Start("c", 30);
  EXPECT_EQ(RunFor(100), "a10 b30 ");
  EXPECT_EQ(NS_RunEventLoop(10), NS_ERROR_NOT_INITIALIZED);
}

TEST_F(Timer, HoldsItsCallbackUntilItIsRestartedOrShutDown) {
  const auto token = std::make_shared<int>();
  const auto timer = Start("a", 10, [token](nsITimer&) {});
  const auto other = Start("b", 10, [token](nsITimer&) {});
  // One count is the test's own, and each of the two callbacks holds a copy.
  EXPECT_EQ(token.use_count(), 3);

  const nsCOMPtr second = new Callback([&](nsITimer&) { fired += "second "; });
  EXPECT_OK(timer->InitWithCallback(second, 15, kPrecise));
  EXPECT_EQ(RunFor(20), "b10 second b20 ");
  // Restarting with another callback released the first one. The shutdown below releases that of
  // b, although the test still holds both timers.
  EXPECT_EQ(token.use_count(), 2);

  EXPECT_OK(NS_ShutdownXPCOM());
  EXPECT_EQ(token.use_count(), 1);
  EXPECT_EQ(timer->InitWithCallback(second, 15, kPrecise), NS_ERROR_NOT_INITIALIZED);
}

TEST_F(Timer, RunsOnAfterWhatItRefuses) {
  const auto timer = Start("a", 10);
  const nsCOMPtr callback = new Callback([](nsITimer&) {});
  EXPECT_EQ(timer->InitWithCallback(nullptr, 5, kPrecise), NS_ERROR_NULL_POINTER);
  EXPECT_EQ(timer->InitWithCallback(callback, 0, kPrecise), NS_ERROR_INVALID_ARG);
  EXPECT_EQ(timer->InitWithCallback(callback, 5, 0), NS_ERROR_NOT_IMPLEMENTED);
  EXPECT_EQ(timer->SetDelay(0), NS_ERROR_INVALID_ARG);
  EXPECT_EQ(NS_SetClock(nsCOMPtr(new ManualClock)), NS_ERROR_UNEXPECTED);
  // None of the refused calls disturbed the running timer.
  EXPECT_EQ(RunFor(20), "a10 a20 ");
}

}  // namespace
}  // namespace test
