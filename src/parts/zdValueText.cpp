#include "zdValueText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace zandparts {
namespace {

constexpr int kBaseByPrefix = 0;  // Decimal, hexadecimal after "0x", octal after "0".
constexpr int kDecimal = 10;

std::optional<std::int32_t> ParseCount(const nsCString& text, int base) {
  char* end = nullptr;
  const long long number = std::strtoll(text.c_str(), &end, base);
  if (end == text.c_str() || number < 0 || number > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(number);
}

/// Reads what strtod would, but with a decimal point whatever the host's locale is: that is how
/// values are written.
std::optional<double> ParseReal(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
  const bool isNegative = text.starts_with('-');
  if (isNegative || text.starts_with('+')) text.remove_prefix(1);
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
  return isNegative ? -number : number;
}

}  // namespace

nsresult MakeValueFromText(zdIStateSystemService& service, zdValueType type, const nsAString& text,
                           zdIValue** value) {
  const nsCString narrow = NS_LossyConvertUTF16toASCII(text);
  std::string_view rest = narrow;
  const auto nextToken = [&rest] { return nsCString(nsCRT::strtok(rest, "() ,")); };

  switch (type) {
    case zdValueType::Integer: {
      const auto number = ParseCount(narrow, kBaseByPrefix);
      return number ? service.CreateIntegerValue(*number, value) : NS_ERROR_FAILURE;
    }
    case zdValueType::Real: {
      const auto number = ParseReal(narrow);
      return number ? service.CreateRealValue(*number, value) : NS_ERROR_FAILURE;
    }
    case zdValueType::Length: {
      const auto length = ParseReal(narrow);
      return length && *length >= 0 ? service.CreateLengthValue(*length, value) : NS_ERROR_FAILURE;
    }
    case zdValueType::IntegerPair: {
      const auto first = ParseCount(nextToken(), kDecimal);
      const auto second = ParseCount(nextToken(), kDecimal);
      NS_ENSURE_TRUE(first && second, NS_ERROR_FAILURE);
      return service.CreateIntegerPairValue(*first, *second, value);
    }
    case zdValueType::Point:
    case zdValueType::SizePair: {
      const auto first = ParseReal(nextToken());
      const auto second = ParseReal(nextToken());
      NS_ENSURE_TRUE(first && second, NS_ERROR_FAILURE);
      return type == zdValueType::Point ? service.CreatePointValue(*first, *second, value)
                                        : service.CreateSizePairValue(*first, *second, value);
    }
    default: return NS_ERROR_FAILURE;
  }
}

}  // namespace zandparts
