/*
 * Turns a value type known only at run time into a value object, made from zeros or from text.
 * WithClassOf maps the type to a class and hands it to a generic lambda; for text, the size of
 * that class's number array then picks the Scanner overload, one bare number or two in
 * parentheses. Both entry points null the out-parameter first, so a later failure leaves it null.
 */
#include "Value.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace statesystem {
namespace {

/// Takes a value's text apart from left to right, passing over blanks.
class Scanner {
 public:
  // Drops leading blanks. Each later step drops the blanks after it, so the rest starts at a token
  // or is empty.
  explicit Scanner(std::string_view text) : mRest(text) { Skip(0); }

  template <class Number>
  bool Read(std::array<Number, 1>& numbers) {
    return ReadNumber(numbers[0]) && mRest.empty();
  }

  template <class Number>
  bool Read(std::array<Number, 2>& numbers) {
    return ReadMark('(') && ReadNumber(numbers[0]) && ReadMark(',') && ReadNumber(numbers[1]) &&
           ReadMark(')') && mRest.empty();
  }

 private:
  bool ReadMark(char mark) {
    if (!mRest.starts_with(mark)) return false;
    Skip(1);
    return true;
  }

  template <class Number>
  bool ReadNumber(Number& number) {
    // For floating-point types from_chars also reads inf and nan, which isfinite turns away. An
    // integer read of 2.5 stops at the point, and the leftover .5 fails the caller's check for an
    // empty rest.
    const auto [end, error] = std::from_chars(mRest.data(), mRest.data() + mRest.size(), number);
    Skip(static_cast<std::size_t>(end - mRest.data()));
    return error == std::errc() && std::isfinite(number);
  }

  void Skip(std::size_t count) {
    // If only blanks remain, the search gives npos, which min cuts to the remaining size.
    mRest.remove_prefix(std::min(mRest.find_first_not_of(" \t\r\n", count), mRest.size()));
  }

  std::string_view mRest;
};

/// Calls `use` with the class of the type's values.
template <class Use>
nsresult WithClassOf(zdValueType type, Use use) {
  switch (type) {
    case zdValueType::Integer: return use(std::type_identity<IntegerValue>());
    case zdValueType::Real: return use(std::type_identity<RealValue>());
    case zdValueType::Length: return use(std::type_identity<LengthValue>());
    case zdValueType::IntegerPair: return use(std::type_identity<IntegerPairValue>());
    case zdValueType::Point: return use(std::type_identity<PointValue>());
    case zdValueType::SizePair: return use(std::type_identity<SizePairValue>());
    case zdValueType::MagnitudeAngle: return use(std::type_identity<MagnitudeAngleValue>());
    default: return NS_ERROR_INVALID_ARG;
  }
}

}  // namespace

nsresult NewDefaultValue(zdValueType type, zdIValue** value) {
  NS_TRY(NS_Answer(value, nullptr));
  // With no numbers passed, the braces in NewValue zero the whole array.
  return WithClassOf(
      type, [value]<class Class>(std::type_identity<Class>) { return NewValue<Class>(value); });
}

nsresult NewValueFromText(zdValueType type, const nsAString& text, zdIValue** value) {
  NS_TRY(NS_Answer(value, nullptr));
  // Scanner keeps only a view, so the converted text needs a local that outlives it.
  const nsCString narrow = NS_LossyConvertUTF16toASCII(text);
  return WithClassOf(type, [&]<class Class>(std::type_identity<Class>) {
    typename Class::Numbers numbers{};
    if (!Scanner(narrow).Read(numbers)) return NS_OK;
    if constexpr (std::is_same_v<Class, LengthValue>) {
      // -1 ends here with a null value; -0 passes, as it does not compare below zero.
      if (numbers[0] < 0) return NS_OK;
    }
    return NS_New<Class>(value, numbers);
  });
}

}  // namespace statesystem
