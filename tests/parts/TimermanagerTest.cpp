/*
 * Checks the timer manager, which hands out integer variables that count elapsed milliseconds in
 * steps of their own interval. The fixture installs a ManualClock, Get asks the manager for a
 * variable, and RunFor runs the event loop for a stretch of time, after which the observers'
 * records show what was told and when. The last test puts a FaultyTimer in the place of the
 * platform timer, to see that a failed GetTimer leaves the manager working as before.
 */
#include <nsITimer.h>
#include <zandparts/zdITimermanager.h>

#include "FaultyHost.h"
#include "ManualClock.h"

namespace test {
namespace {

class Timermanager : public testing::Test {
 protected:
  nsCOMPtr<zdITimerVariable> Get(std::uint32_t interval) const {
    nsCOMPtr<zdITimerVariable> variable;
    Require(manager->GetTimer(interval, getter_AddRefs(variable)));
    return variable;
  }

  // Members are initialised in the order of declaration, so the clock is in place before the
  // manager is created.
  nsCOMPtr<ManualClock> clock = ManualClock::Install();
  nsCOMPtr<zdITimermanager> manager =
    do_CreateInstance<zdITimermanager>(ZD_TIMERMANAGER_CONTRACTID);
};

void RunFor(std::uint32_t milliseconds) { Require(NS_RunEventLoop(milliseconds)); }

TEST_F(Timermanager, StepsEachVariableByItsOwnInterval) {
  const auto quick = Observe(Get(100));
  const auto slow = Observe(Get(250));
  RunFor(499);
  EXPECT_EQ(quick->seen, "0 100 200 300 400 ");
  EXPECT_EQ(slow->seen, "0 250 ");
  RunFor(1);
  EXPECT_EQ(slow->seen, "0 250 500 ");
}

TEST_F(Timermanager, SharesAVariableUntilItIsReleased) {
  const auto first = Get(0);
  // An interval of 0 counts as 1, so both requests share one variable.
  EXPECT_EQ(Get(1), first);
  RunFor(3);
  const auto stranger = do_CreateInstance<zdITimermanager>(ZD_TIMERMANAGER_CONTRACTID);
  EXPECT_EQ(stranger->ReleaseTimer(first), NS_ERROR_FAILURE);
  EXPECT_OK(manager->ReleaseTimer(first));
  EXPECT_EQ(manager->ReleaseTimer(first), NS_ERROR_FAILURE);
  EXPECT_EQ(manager->ReleaseTimer(nullptr), NS_ERROR_FAILURE);

  const auto second = Get(1);
  RunFor(2);
  // A released variable keeps its last count, 3, and a later request for the same interval starts
  // a new one from 0.
  EXPECT_EQ(TextOf(first), "3");
  EXPECT_EQ(TextOf(second), "2");
}

TEST_F(Timermanager, KeepsALongIntervalOnTimeWhenThePeriodShrinks) {
  const auto slow = Get(100'000);
  Get(50'000);
  RunFor(50'000);
  Get(1);
  RunFor(40'000);
  Get(7);
  // The shorter intervals are asked for at 0, 50,000 and 90,000 ms. This run ends at 99,999 ms, so
  // the long interval has to fall due on the very next millisecond, with no time lost or gained by
  // the changes in between.
  RunFor(9'999);
  EXPECT_EQ(TextOf(slow), "0");
  RunFor(1);
  EXPECT_EQ(TextOf(slow), "100000");
}

TEST_F(Timermanager, WrapsItsCountRound) {
  const auto variable = Get(1'500'000'000);
  const auto observer = Observe(variable);
  RunFor(3'000'000'000);
  std::int32_t elapsed = 0;
  EXPECT_OK(variable->GetValue(&elapsed));
  // Two steps make 3,000,000,000, which is 2^32 too large for the signed count: 3,000,000,000 -
  // 4,294,967,296 = -1,294,967,296. The third step gives 4,500,000,000 - 4,294,967,296 =
  // 205,032,704.
  EXPECT_EQ(elapsed, -1'294'967'296);
  RunFor(1'500'000'000);
  EXPECT_EQ(observer->seen, "0 1500000000 -1294967296 205032704 ");
}

TEST_F(Timermanager, RemovingAnObserverSilencesNoOther) {
  const auto variable = Get(10);
  const auto stays = Observe(variable);
  const auto leaves = Observe(variable);
  EXPECT_OK(variable->RemoveObserver(leaves));
  EXPECT_OK(variable->RemoveObserver(leaves));
  RunFor(20);
  EXPECT_EQ(stays->seen, "0 10 20 ");
  EXPECT_EQ(leaves->seen, "0 ");
}

TEST_F(Timermanager, LetsAnObserverGetAndReleaseTimersDuringATick) {
  const auto first = Observe(Get(100));
  const auto kept = Observe(Get(200));
  const auto released = Observe(Get(50));
  nsCOMPtr<Observer> added;
  // Runs in the tick at 100 ms. Get returns the shared variables, so this releases the one being
  // told and the one with interval 50, which is therefore not told of 100. The new variable counts
  // from this moment: at 130 ms it has reached 30. The one with interval 200 must still step at
  // 200 ms.
  first->action = [&] {
    EXPECT_OK(manager->ReleaseTimer(Get(100)));
    EXPECT_OK(manager->ReleaseTimer(Get(50)));
    added = Observe(Get(10));
  };
  RunFor(130);
  EXPECT_EQ(added->seen, "0 10 20 30 ");
  RunFor(69);
  EXPECT_EQ(kept->seen, "0 ");
  RunFor(1);
  EXPECT_EQ(kept->seen, "0 200 ");
  EXPECT_EQ(first->seen, "0 100 ");
  EXPECT_EQ(released->seen, "0 50 ");
}

TEST_F(Timermanager, TicksOnWhenDroppedAndGoesAtShutdown) {
  const auto observer = Observe(Get(10));
  // The test's reference is not what keeps the ticking alive; shutting down the runtime is what
  // ends it.
  manager = nullptr;
  RunFor(10);
  EXPECT_EQ(observer->seen, "0 10 ");
  EXPECT_OK(NS_ShutdownXPCOM());
  observer->AddRef();
  // Release returns the count that is left. The 1 is the test's own pointer, so nothing else holds
  // the observer after shutdown.
  EXPECT_EQ(observer->Release(), 1);
}

TEST_F(Timermanager, HandsOutReadOnlyIntegers) {
  const auto variable = Get(10);
  zdValueType type = zdValueType::String;
  std::int32_t flags = 0;
  PRBool fixed = PR_FALSE;
  EXPECT_OK(variable->GetType(&type));
  EXPECT_OK(variable->GetFlags(&flags));
  EXPECT_EQ(type, zdValueType::Integer);
  EXPECT_EQ(flags, 14);
  EXPECT_EQ(variable->SetValueText(u"5"), NS_ERROR_UNEXPECTED);
  EXPECT_EQ(variable->Fix(&fixed), NS_ERROR_UNEXPECTED);
  EXPECT_EQ(variable->Unfix(), NS_ERROR_UNEXPECTED);
  // Such a variable counts as fixed from the start, although Fix and Unfix are both refused.
  EXPECT_TRUE(variable->IsFixed(&fixed) == NS_OK && fixed);
  EXPECT_EQ(AccessThrough(variable, NS_GET_IID(zdIVariable)), "AllAccess");
  EXPECT_EQ(AccessThrough(manager, NS_GET_IID(nsITimerCallback)), "AllAccess");
  EXPECT_EQ(AccessThrough(manager, NS_GET_IID(zdIVariable)), "");
}

/// Stands in front of a real timer, and fails at the chosen stage.
class FaultyTimer final : public nsImplements<nsITimer> {
 public:
  enum class Stage { None, Create, Start, SetDelay };
  // The module creates the timers through Construct, which has no room for further arguments, so
  // the stage and the real timer are static. The pointer does not own its timer; the test must
  // keep that alive.
  static inline Stage failing = Stage::None;
  static inline nsITimer* real = nullptr;

  static NS_IMETHODIMP Construct(nsISupports* outer, const nsIID& iid, void** result) {
    NS_ENSURE_TRUE(failing != Stage::Create, kHostFault);
    return NS_GenericConstructor<FaultyTimer>(outer, iid, result);
  }
  NS_IMETHOD InitWithCallback(
    nsITimerCallback* callback, std::uint32_t delay, std::uint32_t type) override {
    return failing == Stage::Start ? kHostFault : real->InitWithCallback(callback, delay, type);
  }
  NS_IMETHOD SetDelay(std::uint32_t delay) override {
    return failing == Stage::SetDelay ? kHostFault : real->SetDelay(delay);
  }
  NS_IMETHOD Cancel() override { return real->Cancel(); }
};

constexpr nsModuleComponentInfo kFaultyTimer = {
  "FaultyTimer", {}, NS_TIMER_CONTRACTID, FaultyTimer::Construct};
constexpr nsModuleInfo kFaultyModule = {NS_MODULEINFO_VERSION, "FaultyTimer", &kFaultyTimer, 1};

TEST_F(Timermanager, IsLeftAsItWasWhenThePlatformTimerFails) {
  // The real timer must be created before the module is registered. Afterwards the same contract
  // ID yields a FaultyTimer, and one that had itself as the real timer would call itself without
  // end.
  const auto real = do_CreateInstance<nsITimer>(NS_TIMER_CONTRACTID);
  FaultyTimer::real = real;
  nsCOMPtr<nsIModule> module;
  Require(NS_NewGenericModule2(&kFaultyModule, getter_AddRefs(module)));
  Require(NS_RegisterModule(module));
  // Sets the stage back at the end, so that the calls between two expected failures work normally.
  const auto expectFailureAt = [&](FaultyTimer::Stage stage) {
    FaultyTimer::failing = stage;
    nsCOMPtr<zdITimerVariable> variable;
    EXPECT_EQ(manager->GetTimer(30, getter_AddRefs(variable)), kHostFault);
    EXPECT_FALSE(variable);
    FaultyTimer::failing = FaultyTimer::Stage::None;
  };

  expectFailureAt(FaultyTimer::Stage::Create);
  expectFailureAt(FaultyTimer::Stage::Start);
  expectFailureAt(FaultyTimer::Stage::SetDelay);  // The first start sets the period too.
  const auto observer = Observe(Get(100));
  // A timer is now running for 100 ms, and the request for 30 has to shorten its period. When that
  // fails, the variable with interval 100 must go on stepping on time.
  expectFailureAt(FaultyTimer::Stage::SetDelay);
  RunFor(200);
  EXPECT_EQ(observer->seen, "0 100 200 ");
}

}  // namespace
}  // namespace test
