/*
 * Holds a text and tells observers when it changes.
 */
#include "zdStringVariable.h"

namespace zandparts {

NS_IMETHODIMP zdStringVariable::AddObserver(zdIVariableObserver* observer) {
  return mObservers.Add(observer, this);
}

NS_IMETHODIMP zdStringVariable::RemoveObserver(zdIVariableObserver* observer) {
  mObservers.Remove(observer);
  return NS_OK;
}

NS_IMETHODIMP zdStringVariable::SetValueText(const nsAString& text) {
  // Setting the same text again notifies nobody, which also ends the loop when an observer sets
  // the text it was just told of.
  if (text == mText) return NS_OK;
  return NS_Guard([&] {
    // Stored before the notification, so that observers read the new text.
    mText = text;
    mObservers.Notify(this);
    return NS_OK;
  });
}

NS_IMETHODIMP zdStringVariable::GetValueText(nsAString& text) {
  return NS_Guard([&] { return NS_Answer(&text, mText); });
}

NS_IMETHODIMP zdStringVariable::Fix(PRBool* fixed) {
  NS_TRY(NS_Answer(fixed, PR_TRUE));
  mFixed = true;
  return NS_OK;
}

NS_IMETHODIMP zdStringVariable::Unfix() {
  mFixed = false;
  return NS_OK;
}

}  // namespace zandparts
