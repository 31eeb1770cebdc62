/*
 * Adds up ticks into whole intervals and notifies observers at each step.
 */
#include "zdTimerVariable.h"

namespace zandparts {

void zdTimerVariable::Tick(std::uint32_t period) {
  mSinceStep += period;
  if (mSinceStep < mInterval) return;
  // With an interval of 100 and a period of 50, every second tick gets here and adds 100. Both
  // counters are settled before observers can read them.
  mSinceStep = 0;
  mElapsed += mInterval;
  mObservers.Notify(this);
}

NS_IMETHODIMP zdTimerVariable::AddObserver(zdIVariableObserver* observer) {
  return mObservers.Add(observer, this);
}

NS_IMETHODIMP zdTimerVariable::RemoveObserver(zdIVariableObserver* observer) {
  mObservers.Remove(observer);
  return NS_OK;
}

NS_IMETHODIMP zdTimerVariable::GetValueText(nsAString& text) {
  return NS_Guard([&] {
    text = NS_ConvertASCIItoUTF16(std::to_string(Elapsed()));
    return NS_OK;
  });
}

}  // namespace zandparts
