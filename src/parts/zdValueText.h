#pragma once

#include <nsString.h>
#include <zandparts/host/zdIStateSystemService.h>

namespace zandparts {

/// Makes a value from numbers: NS_ERROR_FAILURE for a number that is not finite, a count that is
/// negative or beyond 32 bits, a negative length, and a type without a text.
nsresult MakeValueFromNumbers(zdIStateSystemService& service, zdValueType type, double first,
                              double second, zdIValue** value);

/// Makes a value from what a user typed, by the same rule. Unlike the state system's own parser
/// this is lenient: the brackets of a pair are optional, and what follows a number is ignored, so
/// "3px" is 3. NS_ERROR_FAILURE also for a missing number.
nsresult MakeValueFromText(zdIStateSystemService& service, zdValueType type, const nsAString& text,
                           zdIValue** value);

}  // namespace zandparts
