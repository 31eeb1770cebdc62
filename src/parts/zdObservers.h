#pragma once

#include <zandparts/zdIVariable.h>

#include "zdObjectArray.h"

namespace zandparts {

/// The observers of a variable. The variable owns this list, and is kept alive while they are
/// called, for one of them may drop the last reference to it.
class zdObservers {
 public:
  /// Keeps the observer, even a null one, and calls it at once.
  nsresult Add(zdIVariableObserver* observer, zdIVariable* variable) {
    return NS_Guard([&] {
      mObservers.Append(observer);
      if (observer) nsCOMPtr(observer)->OnVariableChanged(nsCOMPtr(variable));
      return NS_OK;
    });
  }

  /// NS_ERROR_INVALID_ARG if the observer is not here.
  nsresult Remove(const zdIVariableObserver* observer) { return mObservers.Remove(observer); }

  void Notify(zdIVariable* variable) const {
    const nsCOMPtr<zdIVariable> alive = variable;
    mObservers.ForEach([&](zdIVariableObserver& observer) { observer.OnVariableChanged(alive); });
  }

 private:
  zdObjectArray<zdIVariableObserver> mObservers;
};

}  // namespace zandparts
