#include "Timermanager.h"

#include <nsXPCOM.h>

#include <numeric>

namespace zandparts {

NS_IMETHODIMP Timermanager::GetTimer(std::uint32_t interval, zdITimerVariable** variable) {
  NS_TRY(NS_Answer(variable, nullptr));
  if (interval == 0) interval = 1;
  const nsCOMPtr shared =
      mVariables.Find([=](const zdTimerVariable* known) { return known->Interval() == interval; });
  if (shared) return NS_HandOut(variable, shared);
  return NS_Guard([&] { return AddVariable(interval, variable); });
}

nsresult Timermanager::AddVariable(std::uint32_t interval, zdITimerVariable** variable) {
  const nsCOMPtr added = new (std::nothrow) zdTimerVariable(interval);
  NS_ENSURE_TRUE(added, NS_ERROR_FAILURE);
  mVariables.Append(added);  // First, for this can be undone and a change of period cannot.
  if (const nsresult result = RunTimerAt(std::gcd(mPeriod, interval)); NS_FAILED(result)) {
    mVariables.Remove(added);
    return result;
  }
  return NS_HandOut(variable, added);
}

nsresult Timermanager::RunTimerAt(std::uint32_t period) {
  if (!mTimer) {
    nsresult created = NS_OK;
    const auto timer = do_CreateInstance<nsITimer>(NS_TIMER_CONTRACTID, &created);
    NS_TRY(created);
    NS_TRY(timer->InitWithCallback(this, period, nsITimer::TYPE_REPEATING_PRECISE));
    mTimer = timer;  // It runs now, so a later request sets the period of this one.
  }
  NS_TRY(mTimer->SetDelay(period));
  mPeriod = period;
  return NS_OK;
}

NS_IMETHODIMP Timermanager::ReleaseTimer(zdITimerVariable* variable) {
  const zdTimerVariable* own =
      mVariables.Find([=](const zdTimerVariable* known) { return known == variable; });
  return own ? mVariables.Remove(own) : NS_ERROR_FAILURE;
}

NS_IMETHODIMP Timermanager::Notify(nsITimer*) {
  const nsCOMPtr<Timermanager> alive = this;
  // An observer may shorten the period, but it is this one that has passed for every variable.
  mVariables.ForEach([period = mPeriod](zdTimerVariable& variable) { variable.Tick(period); });
  return NS_OK;
}

}  // namespace zandparts
