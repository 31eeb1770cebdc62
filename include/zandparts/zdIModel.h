#pragma once

#include <nsISupports.h>
#include <nsString.h>

class zdIModelObject;
class zdIStateVariable;
class zdIVariableList;

/// A kind of figure: its variables, and the ways to change them. A model keeps no values, so one
/// serves any number of parts. Without a state system, a method that hands out a list or an
/// object fails as the look-up did.
class zdIModel : public nsISupports {
 public:
  static constexpr nsIID kIID = "3694D711-91D6-4550-A980-A7B26CAF496B"_id;

  /// A new list of the independent variables, from which all others are computed.
  NS_IMETHOD GetHandles(zdIVariableList** handles) = 0;
  /// A new list of the variables that the figure publishes.
  NS_IMETHOD GetUsableVariables(zdIVariableList** usable) = 0;
  /// The variable of exactly that name, published or not. NS_ERROR_INVALID_ARG for an empty name,
  /// NS_ERROR_FAILURE for an unknown one.
  NS_IMETHOD GetParameter(const nsAString& name, zdIStateVariable** variable) = 0;
  /// NS_ERROR_INVALID_ARG for an empty name.
  NS_IMETHOD HasParameter(const nsAString& name, PRBool* found) = 0;
  /// The solver that gives these variables new values. NS_ERROR_FAILURE if the list is empty,
  /// holds anything but this model's variables, mixes moving the pivot with rescaling or
  /// reshaping, or over-determines the figure.
  NS_IMETHOD CreateModelInput(zdIVariableList* driven, zdIModelObject** object) = 0;
  /// A new list of what stays free while these variables are fixed. NS_ERROR_FAILURE if they
  /// cannot be fixed together.
  NS_IMETHOD GetFreeVariables(zdIVariableList* fixed, zdIVariableList** free) = 0;
  /// Always 2.
  NS_IMETHOD GetModelType(std::uint16_t* type) = 0;
};
