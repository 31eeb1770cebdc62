#pragma once

#include <zandparts/host/zdIValue.h>
#include <zandparts/host/zdIValueMap.h>
#include <zandparts/host/zdIVariableList.h>
#include <zandparts/zdContractIDs.h>
#include <zandparts/zdValueType.h>

class zdIModel;
class zdIState;

/// The service must be registered under this and under ZD_STATESYSTEMSERVICE_CONTRACTID.
inline constexpr nsCID kStateSystemServiceCID = "C8307E96-0406-463E-8378-61917F02BD33"_id;

/// The host's factory of values, lists, value maps and states.
class zdIStateSystemService : public nsISupports {
 public:
  static constexpr nsIID kIID = "97753399-A93C-4640-BC95-F96258F4BE1C"_id;

  /// Each of these makes a value that holds the numbers as they are given.
  NS_IMETHOD CreateIntegerValue(std::int32_t number, zdIValue** value) = 0;
  NS_IMETHOD CreateRealValue(double number, zdIValue** value) = 0;
  NS_IMETHOD CreateLengthValue(double length, zdIValue** value) = 0;
  NS_IMETHOD CreatePointValue(double x, double y, zdIValue** value) = 0;
  NS_IMETHOD CreateIntegerPairValue(std::int32_t first, std::int32_t second, zdIValue** value) = 0;
  NS_IMETHOD CreateSizePairValue(double width, double height, zdIValue** value) = 0;
  NS_IMETHOD CreateMagnitudeAngleValue(double magnitude, double angle, zdIValue** value) = 0;

  /// Reads a value's text. Hands out null if the text is not one of that type.
  NS_IMETHOD ParseValue(zdValueType type, const nsAString& text, zdIValue** value) = 0;
  /// The value that a new part's handle of that type starts with. Fails for a string.
  NS_IMETHOD CreateDefaultValue(zdValueType type, zdIValue** value) = 0;
  /// A map over the list's variables, in order, none of which has a value yet.
  NS_IMETHOD CreateValueList(zdIVariableList* variables, zdIValueMap** map) = 0;
  /// A new, empty list.
  NS_IMETHOD CreateVariableList(zdIVariableList** list) = 0;
  /// The state of one part: a model, and a map with the values of its handles.
  NS_IMETHOD CreateState(zdIModel* model, zdIValueMap* map, zdIState** state) = 0;
};
