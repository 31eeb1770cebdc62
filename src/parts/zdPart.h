#pragma once

#include <zandparts/host/zdIState.h>
#include <zandparts/host/zdIValueMap.h>
#include <zandparts/zdIPart.h>

#include "zdObject.h"

namespace zandparts {

/// The values of one figure's handles, and the host's state over them. The state holds the model.
class zdPart final : public zdGuardedObject<zdIPart> {
 public:
  zdPart(zdIState* state, zdIValueMap* values) : mState(state), mValues(values) {}

  NS_IMETHOD GetVariable(const nsAString& name, zdIVariable** variable) override;
  NS_IMETHOD RequestByName(const nsAString& name, nsISupports* argument) override;
  NS_IMETHOD GetStateText(nsAString& text) override;
  NS_IMETHOD SetStateText(const nsAString& text) override;
  NS_IMETHOD GetState(zdIState** state) override { return NS_HandOut(state, mState); }

 private:
  nsresult AppendEntry(std::uint32_t index, nsAString& text) const;

  const nsCOMPtr<zdIState> mState;
  const nsCOMPtr<zdIValueMap> mValues;
};

}  // namespace zandparts
