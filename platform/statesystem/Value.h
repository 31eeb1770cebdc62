// Immutable values, and their texts: `3`, `2.5`, `(1, 2)`.
#pragma once

#include <nsCOMPtr.h>
#include <nsImplements.h>
#include <zandparts/host/zdIValue.h>
#include <zandparts/zdValueType.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <optional>
#include <typeinfo>

namespace statesystem {

/// The face by which this state system knows its own values, so that it can compare two of them
/// by their numbers, without writing their texts.
class NumberedValue : public nsISupports {
 public:
  static constexpr nsIID kIID = "3C9D2E71-5B0A-4F6E-9A47-0D81C5E2B6F3"_id;

  /// Whether the two texts would be equal; nothing if the other value is of another class.
  virtual std::optional<bool> HasTextOf(const NumberedValue& other) const = 0;
};

/// Holds the numbers of a value and writes them in the shortest form that reads back exactly.
template <class Face, class NumberType, std::size_t Count>
class Value : public nsImplements<zdIValue, Face, NumberedValue> {
 public:
  using Number = NumberType;
  using Numbers = std::array<Number, Count>;

  explicit Value(const Numbers& numbers) : mNumbers(numbers) {}

  std::optional<bool> HasTextOf(const NumberedValue& other) const final {
    if (typeid(other) != typeid(*this)) return std::nullopt;
    return std::ranges::equal(mNumbers, static_cast<const Value&>(other).mNumbers, &HaveOneText);
  }

  NS_IMETHOD GetText(nsAString& text) override {
    return NS_Guard([&] {
      text.clear();
      if constexpr (Count == 1) {
        Append(text, mNumbers[0]);
      } else {
        Append(text += u'(', mNumbers[0]);
        Append(text += u", ", mNumbers[1]);
        text += u')';
      }
      return NS_OK;
    });
  }

 protected:
  const Numbers mNumbers;

 private:
  /// Each number has a text of its own, but for the NaNs, which have one for each sign.
  static bool HaveOneText(Number a, Number b) {
    if constexpr (std::is_floating_point_v<Number>) {
      if (std::isnan(a) || std::isnan(b)) {
        return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
      }
      return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
    }
    return a == b;
  }

  static void Append(nsAString& text, Number number) {
    std::array<char, 32> digits;
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    text.append(digits.data(), end);
  }
};

template <class Face, class Number>
class SingleValue final : public Value<Face, Number, 1> {
 public:
  using Value<Face, Number, 1>::Value;

  NS_IMETHOD GetValue(Number* value) override { return NS_Answer(value, this->mNumbers[0]); }
};

template <class Face, class Number>
class PairValue final : public Value<Face, Number, 2> {
 public:
  using Value<Face, Number, 2>::Value;

  NS_IMETHOD GetFirst(Number* first) override { return NS_Answer(first, this->mNumbers[0]); }
  NS_IMETHOD GetSecond(Number* second) override { return NS_Answer(second, this->mNumbers[1]); }
};

class PointValue final : public Value<zdIPointValue, double, 2> {
 public:
  using Value::Value;

  NS_IMETHOD GetX(double* x) override { return NS_Answer(x, mNumbers[0]); }
  NS_IMETHOD GetY(double* y) override { return NS_Answer(y, mNumbers[1]); }
};

using IntegerValue = SingleValue<zdIIntegerValue, std::int32_t>;
using RealValue = SingleValue<zdIRealValue, double>;
using LengthValue = SingleValue<zdILengthValue, double>;
using IntegerPairValue = PairValue<zdIIntegerPairValue, std::uint32_t>;
using SizePairValue = PairValue<zdISizePairValue, double>;
using MagnitudeAngleValue = PairValue<zdIMagnitudeAngleValue, double>;

template <class Class, class... Number>
nsresult NewValue(zdIValue** value, Number... numbers) {
  using Numbers = typename Class::Numbers;
  return NS_New<Class>(value, Numbers{numbers...});
}

/// The value whose numbers are zero. NS_ERROR_INVALID_ARG for a type that has no values.
nsresult NewDefaultValue(zdValueType type, zdIValue** value);

/// The value that the text stands for. Null unless it is, but for blanks, exactly a text of that
/// type, with finite numbers and no negative length.
nsresult NewValueFromText(zdValueType type, const nsAString& text, zdIValue** value);

}  // namespace statesystem
