#pragma once

#include <zandparts/zdIVariable.h>

class zdIState;

/// One live figure.
class zdIPart : public nsISupports {
 public:
  static constexpr nsIID kIID = "EAC255FC-D5A5-440D-A302-E988FCA089C4"_id;

  /// A new object for the variable of that name, such as "X1" or "Area". NS_ERROR_INVALID_ARG for
  /// an empty name; the state's failure for a name that the figure does not have.
  NS_IMETHOD GetVariable(const nsAString& name, zdIVariable** variable) = 0;
  /// Passes a request on to the state. NS_ERROR_INVALID_ARG for an empty name.
  NS_IMETHOD RequestByName(const nsAString& name, nsISupports* argument) = 0;
  /// The values of the figure's handles, as in "X1: (0, 0); X2: (4, 0); ...".
  NS_IMETHOD GetStateText(nsAString& text) = 0;
  /// Reads such a text back, without telling observers. It skips an entry that names no handle,
  /// has no readable value or lacks its ";". Fails only for want of a state system or of memory.
  NS_IMETHOD SetStateText(const nsAString& text) = 0;
  /// The host's state for this part.
  NS_IMETHOD GetState(zdIState** state) = 0;
};
