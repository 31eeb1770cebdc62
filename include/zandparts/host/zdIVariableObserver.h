#pragma once

#include <nsISupports.h>

class zdIVariable;

class zdIVariableObserver : public nsISupports {
 public:
  /// Called when the observer is added and after every change; the result is ignored. It may add
  /// and remove observers, and may drop the last reference to the variable.
  NS_IMETHOD OnVariableChanged(zdIVariable* variable) = 0;
};
