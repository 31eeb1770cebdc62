#pragma once

#include <nsISupports.h>

class zdIStateVariable;

/// Variables in the order in which they were appended, told apart by identity.
class zdIVariableList : public nsISupports {
 public:
  static constexpr nsIID kIID = "5BAD7757-D63B-4E9C-9B8D-79F253EECEEB"_id;

  NS_IMETHOD GetCount(std::uint32_t* count) = 0;
  /// Fails for an index past the end.
  NS_IMETHOD GetElementAt(std::uint32_t index, zdIStateVariable** variable) = 0;
  /// The variable's first place, or -1.
  NS_IMETHOD IndexOf(zdIStateVariable* variable, std::int32_t* index) = 0;
  /// Appends the variable, even if it is listed already.
  NS_IMETHOD AppendElement(zdIStateVariable* variable) = 0;
  /// Removes the variable from its first place, if it has one.
  NS_IMETHOD RemoveElement(zdIStateVariable* variable) = 0;
  NS_IMETHOD Clear() = 0;
  /// An independent copy.
  NS_IMETHOD Clone(zdIVariableList** copy) = 0;
};
