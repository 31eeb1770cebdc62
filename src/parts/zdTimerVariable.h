#pragma once

#include <zandparts/zdITimermanager.h>

#include "zdObject.h"
#include "zdObservers.h"

namespace zandparts {

class zdTimerVariable final : public zdGuardedObject<zdITimerVariable> {
 public:
  explicit zdTimerVariable(std::uint32_t interval) : mInterval(interval) {}

  std::uint32_t Interval() const { return mInterval; }
  /// Counts one period, which divides the interval, towards the next step.
  void Tick(std::uint32_t period);

  NS_IMETHOD AddObserver(zdIVariableObserver* observer) override;
  NS_IMETHOD RemoveObserver(zdIVariableObserver* observer) override;
  NS_IMETHOD GetType(zdValueType* type) override { return NS_Answer(type, zdValueType::Integer); }
  NS_IMETHOD GetFlags(std::int32_t* flags) override { return NS_Answer(flags, 14); }
  NS_IMETHOD SetValueText(const nsAString&) override { return NS_ERROR_UNEXPECTED; }
  NS_IMETHOD GetValueText(nsAString& text) override;
  NS_IMETHOD Fix(PRBool*) override { return NS_ERROR_UNEXPECTED; }
  NS_IMETHOD Unfix() override { return NS_ERROR_UNEXPECTED; }
  NS_IMETHOD IsFixed(PRBool* fixed) override { return NS_Answer(fixed, PR_TRUE); }
  NS_IMETHOD GetValue(std::int32_t* elapsed) override { return NS_Answer(elapsed, Elapsed()); }

 private:
  std::int32_t Elapsed() const { return static_cast<std::int32_t>(mElapsed); }

  const std::uint32_t mInterval;
  std::uint32_t mElapsed = 0;    // Unsigned, so that it may wrap round.
  std::uint32_t mSinceStep = 0;  // In milliseconds, so that it holds when the period changes.
  zdObservers mObservers;
};

}  // namespace zandparts
