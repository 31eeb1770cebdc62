#pragma once

#include <nsITimer.h>

#include "zdObjectArray.h"
#include "zdTimerVariable.h"

namespace zandparts {

/// Drives its variables from one platform timer, which holds the manager until shutdown cancels it.
class Timermanager final : public zdGuardedObject<zdITimermanager, nsITimerCallback> {
 public:
  NS_IMETHOD GetTimer(std::uint32_t interval, zdITimerVariable** variable) override;
  NS_IMETHOD ReleaseTimer(zdITimerVariable* variable) override;
  NS_IMETHOD Notify(nsITimer* timer) override;

 private:
  nsresult AddVariable(std::uint32_t interval, zdITimerVariable** variable);
  nsresult RunTimerAt(std::uint32_t period);

  zdObjectArray<zdTimerVariable> mVariables;
  nsCOMPtr<nsITimer> mTimer;
  std::uint32_t mPeriod = 0;  // 0 until there is a timer, and gcd(0, n) is n.
};

}  // namespace zandparts
