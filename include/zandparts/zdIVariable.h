// The variables that a host reads, watches, fixes and sets.
#pragma once

#include <nsString.h>
#include <zandparts/host/zdIVariableObserver.h>
#include <zandparts/zdValueType.h>

/// A variable of a part, a property or a timer. This describes a part's; zdIPropertyTable and
/// zdITimerVariable say how the other two differ.
class zdIVariable : public nsISupports {
 public:
  static constexpr nsIID kIID = "0A7671EF-EE3D-4E7A-B781-7B34EA2AFB04"_id;

  /// Keeps the observer and calls it, at once and after every change.
  NS_IMETHOD AddObserver(zdIVariableObserver* observer) = 0;
  /// NS_ERROR_INVALID_ARG if the observer was not added.
  NS_IMETHOD RemoveObserver(zdIVariableObserver* observer) = 0;
  /// The type of the value, and so the typed face that reads it.
  NS_IMETHOD GetType(zdValueType* type) = 0;
  /// The flags that the state system gives the variable.
  NS_IMETHOD GetFlags(std::int32_t* flags) = 0;

  /// Sets a fixed variable from a text such as "3", "2.5" or "(1, 2)", and has the figure follow.
  /// Fails, changing nothing, if this object has not fixed the variable, a number is missing, out
  /// of range or not finite, the type is MagnitudeAngle, or the figure cannot take the value.
  NS_IMETHOD SetValueText(const nsAString& text) = 0;
  /// Fails if the variable has no value, as "MouseMove" has not.
  NS_IMETHOD GetValueText(nsAString& text) = 0;

  /// Holds the variable at its value, so that it can be set. Answers false if it is held already
  /// or is determined by the variables that are.
  NS_IMETHOD Fix(PRBool* fixed) = 0;
  /// Releases the variable. Fails if this object has not fixed it.
  NS_IMETHOD Unfix() = 0;
  /// True if this object has fixed the variable, or could not.
  NS_IMETHOD IsFixed(PRBool* fixed) = 0;
};

// A part's variable has all of the typed faces below. A getter fails if the value is of another
// type. A setter fails as SetValueText does; the figure ignores a value of the wrong type.

class zdIIntegerVariable : public zdIVariable {
 public:
  using Extends = zdIVariable;
  static constexpr nsIID kIID = "2D3AF446-8D9E-4C7E-8285-8CF143EAC85B"_id;

  NS_IMETHOD GetInt(std::int32_t* value) = 0;
};

class zdIRealVariable : public zdIVariable {
 public:
  using Extends = zdIVariable;
  static constexpr nsIID kIID = "41BB817F-8D75-4CDD-B00F-1C61E96EDBF8"_id;

  NS_IMETHOD GetReal(double* value) = 0;
  NS_IMETHOD SetReal(double value) = 0;
};

class zdIPointVariable : public zdIVariable {
 public:
  using Extends = zdIVariable;
  static constexpr nsIID kIID = "CFBD2C1B-3617-41AC-A712-393769A8B0AE"_id;

  NS_IMETHOD GetX(double* x) = 0;
  NS_IMETHOD GetY(double* y) = 0;
  /// Also sets a pair such as "WH" or "AR".
  NS_IMETHOD SetPoint(double x, double y) = 0;
};

class zdILengthVariable : public zdIVariable {
 public:
  using Extends = zdIVariable;
  static constexpr nsIID kIID = "1F94C428-4AB0-4E77-8C5F-C3532BEDBA34"_id;

  NS_IMETHOD GetLength(double* length) = 0;
  NS_IMETHOD SetLength(double length) = 0;
};

class zdIIntPairVariable : public zdIVariable {
 public:
  using Extends = zdIVariable;
  static constexpr nsIID kIID = "2389D1F9-173B-4BE1-93CD-69957AE18C24"_id;

  /// Both getters give NS_ERROR_NOT_IMPLEMENTED; the pair is read as text.
  NS_IMETHOD GetFirst(std::int32_t* first) = 0;
  NS_IMETHOD GetSecond(std::int32_t* second) = 0;
  NS_IMETHOD SetPair(std::int32_t first, std::int32_t second) = 0;
};
