#pragma once

#include <nsISupports.h>
#include <nsString.h>

class zdIStateVariable;
class zdIValue;

/// A fixed list of variables, each with a value or none.
class zdIValueMap : public nsISupports {
 public:
  NS_IMETHOD GetCount(std::uint32_t* count) = 0;
  /// Fails for an index past the end.
  NS_IMETHOD GetElementAt(std::uint32_t index, zdIStateVariable** variable) = 0;
  /// The variable's first place, or -1.
  NS_IMETHOD IndexOf(zdIStateVariable* variable, std::int32_t* index) = 0;
  /// The variable's value; null if it has none or is not in the map.
  NS_IMETHOD GetValueOf(zdIStateVariable* variable, zdIValue** value) = 0;
  /// Replaces the variable's value. Fails if the variable is not in the map.
  NS_IMETHOD SetValueOf(zdIStateVariable* variable, zdIValue* value) = 0;
  /// The variable of that name; null if there is none.
  NS_IMETHOD FindVariable(const nsAString& name, zdIStateVariable** variable) = 0;
};
