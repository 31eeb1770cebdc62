/*
 * A text variable with observers and a fixed flag, which serves as the value behind a property
 * table's key. Fixing does not nest: one Unfix clears the flag after however many calls to Fix.
 */
#pragma once

#include "zdObject.h"
#include "zdObservers.h"

namespace zandparts {

/// The value of one property.
class zdStringVariable final : public zdGuardedObject<zdIVariable> {
 public:
  // A reference to the live text, so it shows later changes.
  const nsString& Text() const { return mText; }

  NS_IMETHOD AddObserver(zdIVariableObserver* observer) override;
  NS_IMETHOD RemoveObserver(zdIVariableObserver* observer) override;
  NS_IMETHOD GetType(zdValueType* type) override { return NS_Answer(type, zdValueType::String); }
  NS_IMETHOD GetFlags(std::int32_t* flags) override { return NS_Answer(flags, 15); }
  NS_IMETHOD SetValueText(const nsAString& text) override;
  NS_IMETHOD GetValueText(nsAString& text) override;
  NS_IMETHOD Fix(PRBool* fixed) override;
  NS_IMETHOD Unfix() override;
  NS_IMETHOD IsFixed(PRBool* fixed) override { return NS_Answer(fixed, mFixed); }

 private:
  nsString mText;
  bool mFixed = false;
  zdObservers mObservers;
};

}  // namespace zandparts
