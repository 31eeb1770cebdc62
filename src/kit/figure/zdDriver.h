#pragma once

#include <optional>

#include "variables/zdQuantity.h"
#include "variables/zdVariableBase.h"

namespace zandparts {

/// A variable of the driving list, with the value that the host wants for it. A value that is
/// missing or of the wrong type changes nothing, but the variable still counts as given.
class zdDriver : public zdRole {
 public:
  zdDriver(zdVariableBase& variable, zdIValueMap& driven);

  /// The two numbers of the whole, as far as this driver gives them: "WH" gives both, "Width" the
  /// first, "Height" the second.
  std::optional<double> First() const { return mFirst; }
  std::optional<double> Second() const { return mSecond; }
  /// The same as lengths, of which one near zero counts as kTiny.
  std::optional<double> FirstLength() const { return AsLength(mFirst); }
  std::optional<double> SecondLength() const { return AsLength(mSecond); }

  /// Gives a point or a vector its driven value or component. Neither "L" nor "T" leaves a vector
  /// shorter than kTiny, so they can come in either order.
  void ApplyTo(zdVector2D& v) const;

 private:
  static std::optional<double> AsLength(std::optional<double> number) {
    return number ? NonZero(*number) : number;
  }

  std::optional<double> mFirst;
  std::optional<double> mSecond;
};

}  // namespace zandparts
