#pragma once

#include <zandparts/host/zdIBoundVariable.h>
#include <zandparts/host/zdIValue.h>
#include <zandparts/zdIParticipant.h>

#include "zdObject.h"
#include "zdObservers.h"

namespace zandparts {

/// The host's grip on one variable of a part. The state binds it to the variable; once it has
/// fixed the variable, a value set here waits as the pending value for the state to fetch.
class zdPartVariable final
    : public zdObject<zdIParticipant, zdIIntegerVariable, zdIRealVariable, zdIPointVariable,
                      zdILengthVariable, zdIIntPairVariable> {
 public:
  zdIVariable* AsVariable() { return static_cast<zdIIntegerVariable*>(this); }

  // zdIVariable
  NS_IMETHOD AddObserver(zdIVariableObserver* observer) override;
  NS_IMETHOD RemoveObserver(zdIVariableObserver* observer) override;
  NS_IMETHOD GetType(zdValueType* type) override;
  NS_IMETHOD GetFlags(std::int32_t* flags) override;
  NS_IMETHOD SetValueText(const nsAString& text) override;
  NS_IMETHOD GetValueText(nsAString& text) override;
  NS_IMETHOD Fix(PRBool* fixed) override;
  NS_IMETHOD Unfix() override;
  NS_IMETHOD IsFixed(PRBool* fixed) override;

  // The typed faces
  NS_IMETHOD GetInt(std::int32_t* value) override;
  NS_IMETHOD GetReal(double* value) override;
  NS_IMETHOD SetReal(double value) override;
  NS_IMETHOD GetX(double* x) override;
  NS_IMETHOD GetY(double* y) override;
  NS_IMETHOD SetPoint(double x, double y) override;
  NS_IMETHOD GetLength(double* length) override;
  NS_IMETHOD SetLength(double length) override;
  NS_IMETHOD GetFirst(std::int32_t*) override { return NS_ERROR_NOT_IMPLEMENTED; }
  NS_IMETHOD GetSecond(std::int32_t*) override { return NS_ERROR_NOT_IMPLEMENTED; }
  NS_IMETHOD SetPair(std::int32_t first, std::int32_t second) override;

  // zdIParticipant
  NS_IMETHOD GetParticipantClass(std::int32_t* answer) override { return NS_Answer(answer, 3); }
  NS_IMETHOD GetParticipantOptions(std::int32_t* options) override { return NS_Answer(options, 0); }
  NS_IMETHOD BindForAttach(zdIBoundVariable* variable, std::int32_t, std::int32_t, std::int32_t,
                           PRBool* unfixed) override;
  NS_IMETHOD BindForDetach(zdIBoundVariable* variable, PRBool* fixed) override;
  NS_IMETHOD IsParticipantActive(PRBool* active) override { return NS_Answer(active, PR_TRUE); }
  NS_IMETHOD OnNotification1() override { return NS_OK; }
  NS_IMETHOD OnNotification2() override { return NS_OK; }
  NS_IMETHOD OnNotification3() override { return NS_OK; }
  NS_IMETHOD OnNotification4() override { return NS_OK; }
  NS_IMETHOD OnValueChanged() override;
  NS_IMETHOD OnNotification5() override { return NS_OK; }
  NS_IMETHOD GetPendingValue(zdIValue** value) override { return NS_HandOut(value, mPending); }

 private:
  nsCOMPtr<zdIValue> CurrentValue() const;
  bool CanAttach() const;
  nsresult Attach(PRBool* attached) { return mBound->AttachParticipant(this, 0, -1, -1, attached); }

  template <class Face, class Owner, class Number>
  nsresult Get(nsresult (NS_STDCALL Owner::*getter)(Number*), Number* number) const;
  /// Sets a value that its text could have given.
  nsresult Set(zdValueType type, double first, double second = 0);
  nsresult Change(nsCOMPtr<zdIValue> value);

  zdObservers mObservers;
  nsCOMPtr<zdIValue> mPending;
  bool mFixed = false;
  // Last, and so released first: the state must have let go of this object before a dying
  // observer gets the chance to change the part.
  nsCOMPtr<zdIBoundVariable> mBound;
};

}  // namespace zandparts
