#include "zdValueText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "zdStateSystem.h"

namespace zandparts {
namespace {

constexpr int kBaseByPrefix = 0;  // Decimal, hexadecimal after "0x", octal after "0".
constexpr int kDecimal = 10;

/// What strtod and strtoll allow before the digits: spaces and one sign.
struct Signed {
  explicit Signed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) text.remove_prefix(1);
    if (!text.starts_with('-')) digits = text;  // std::from_chars would take a second sign.
  }

  bool isNegative;
  std::string_view digits;  // Empty if there are none.
};

/// Reads what strtoll would, alike with every C library: not all of them read "0x" as the number 0
/// followed by an "x". Whatever its size: whether a value can hold it is for the type to say.
std::optional<double> ParseCount(std::string_view text, int base) {
  const Signed signedText(text);
  std::string_view digits = signedText.digits;
  if (base == kBaseByPrefix) {
    const bool isHex = (digits.starts_with("0x") || digits.starts_with("0X")) &&
                       digits.size() > 2 && std::isxdigit(static_cast<unsigned char>(digits[2]));
    base = isHex ? 16 : digits.starts_with('0') ? 8 : kDecimal;
    if (isHex) digits.remove_prefix(2);
  }
  long long number = 0;
  const char* end = digits.data() + digits.size();
  if (std::from_chars(digits.data(), end, number, base).ec != std::errc()) return std::nullopt;
  return static_cast<double>(signedText.isNegative ? -number : number);
}

/// The numbers that a value of the type can hold, whether they were typed or given as numbers.
bool Admits(zdValueType type, double first, double second) {
  const auto isCount = [](double number) {
    return number >= 0 && number <= std::numeric_limits<std::int32_t>::max();
  };
  switch (type) {
    case zdValueType::Integer: return isCount(first);
    case zdValueType::IntegerPair: return isCount(first) && isCount(second);
    case zdValueType::Length: return std::isfinite(first) && first >= 0;
    case zdValueType::Real: return std::isfinite(first);
    case zdValueType::Point:
    case zdValueType::SizePair: return std::isfinite(first) && std::isfinite(second);
    default: return false;
  }
}

/// Reads what strtod would, but with a decimal point whatever the host's locale is: that is how
/// values are written.
std::optional<double> ParseReal(std::string_view text) {
  const Signed signedText(text);
  text = signedText.digits;
  double number = 0;
  const auto read = [&number](std::string_view digits, std::chars_format format) {  // No sign.
    const char* end = digits.data() + digits.size();
    return !digits.starts_with('-') &&
           std::from_chars(digits.data(), end, number, format).ec == std::errc();
  };
  // Without a hexadecimal digit after it, "0x" is the number 0 followed by an "x".
  const bool isHex = text.starts_with("0x") || text.starts_with("0X");
  if (!(isHex && read(text.substr(2), std::chars_format::hex)) &&
      !read(text, std::chars_format::general)) {
    return std::nullopt;
  }
  if (!std::isfinite(number)) return std::nullopt;
  return signedText.isNegative ? -number : number;
}

}  // namespace

nsresult MakeValueFromNumbers(zdIStateSystemService& service, zdValueType type, double first,
                              double second, zdIValue** value) {
  NS_ENSURE_TRUE(Admits(type, first, second), NS_ERROR_FAILURE);
  return CreateValue(service, type, first, second, value);
}

nsresult MakeValueFromText(zdIStateSystemService& service, zdValueType type, const nsAString& text,
                           zdIValue** value) {
  const nsCString narrow = NS_LossyConvertUTF16toASCII(text);
  std::string_view rest = narrow;
  const auto nextToken = [&rest] { return nsCString(nsCRT::strtok(rest, "() ,")); };

  std::optional<double> first;
  std::optional<double> second = 0;
  switch (type) {
    case zdValueType::Integer: first = ParseCount(narrow, kBaseByPrefix); break;
    case zdValueType::Real:
    case zdValueType::Length: first = ParseReal(narrow); break;
    case zdValueType::IntegerPair:
      first = ParseCount(nextToken(), kDecimal);
      second = ParseCount(nextToken(), kDecimal);
      break;
    case zdValueType::Point:
    case zdValueType::SizePair:
      first = ParseReal(nextToken());
      second = ParseReal(nextToken());
      break;
    default: return NS_ERROR_FAILURE;
  }
  NS_ENSURE_TRUE(first && second, NS_ERROR_FAILURE);
  return MakeValueFromNumbers(service, type, *first, *second, value);
}

}  // namespace zandparts
