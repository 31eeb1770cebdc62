#pragma once

#include <nsISupports.h>
#include <nsString.h>
#include <zandparts/zdValueType.h>

class zdIValue;
class zdIValueMap;

/// A named quantity of a model, and the calculator of its value.
class zdIStateVariable : public nsISupports {
 public:
  static constexpr nsIID kIID = "91D6D3F5-C7DF-41A4-88A1-B3AF1AB69D81"_id;

  /// The name by which the model finds it, such as "X1-2L".
  NS_IMETHOD GetName(nsAString& name) = 0;
  /// The type of the value that drives it.
  NS_IMETHOD GetValueType(zdValueType* type) = 0;
  /// A code that follows from the variable's kind and mode, and whose meaning is the host's.
  NS_IMETHOD GetCategory(std::int32_t* category) = 0;
  /// The value for the handle values in the map; null for "MouseMove". The first handle that
  /// cannot be read counts as zero, and so do those after it. Fails once the model is gone, without
  /// a state system, and for a value that is not finite.
  NS_IMETHOD Compute(zdIValueMap* handles, zdIValue** value) = 0;
};
