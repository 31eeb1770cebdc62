// The 128-bit identifiers of interfaces and classes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>

struct nsID {
  std::uint32_t m0;
  std::uint16_t m1;
  std::uint16_t m2;
  std::array<std::uint8_t, 8> m3;

  friend bool operator==(const nsID& a, const nsID& b) {
    // Comparing raw bytes is valid because the fields fill the struct without padding: 4 + 2 + 2 +
    // 8 = 16, as asserted below.
    return std::memcmp(&a, &b, sizeof(nsID)) == 0;
  }
};
static_assert(sizeof(nsID) == 16);

using nsIID = nsID;
using nsCID = nsID;

/// "01234567-89AB-CDEF-0123-456789ABCDEF"_id. A malformed identifier does not compile.
consteval nsID operator""_id(const char* text, std::size_t length) {
  if (length != 36) throw std::invalid_argument("an identifier has 36 characters");
  // Reads one group and moves text forward, so calls must follow the order of the identifier. A
  // dash is passed over only at the start of a group.
  const auto read = [&text](int digits) {
    if (*text == '-') ++text;
    std::uint32_t number = 0;
    for (int i = 0; i < digits; ++i) {
      // Only uppercase letters are in the table, so a lowercase digit stops compilation.
      const std::size_t digit = std::string_view("0123456789ABCDEF").find(*text++);
      if (digit == std::string_view::npos) throw std::invalid_argument("not a hexadecimal digit");
      // For the digits 1A: 1, then 1 * 16 + 10 = 26.
      number = number * 16 + static_cast<std::uint32_t>(digit);
    }
    return number;
  };
  // Braces evaluate their initializers from left to right, which these calls rely on.
  nsID id{read(8), static_cast<std::uint16_t>(read(4)), static_cast<std::uint16_t>(read(4)), {}};
  for (std::uint8_t& byte : id.m3) byte = static_cast<std::uint8_t>(read(2));
  return id;
}
