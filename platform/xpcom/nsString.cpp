/*
 * Converts between UTF-16 and narrow strings, and cuts tokens that are views into the caller's
 * text, valid only as long as that text.
 */
#include "nsString.h"

#include <algorithm>

namespace {

constexpr bool IsLeadSurrogate(char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; }
constexpr bool IsTrailSurrogate(char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; }

// U+20AC has two trailing bytes: the lead mark's low byte is 0xE0, and the bytes come out as E2 82
// AC.
void AppendUTF8(nsCString& out, char32_t code) {
  if (code < 0x80) return out.push_back(static_cast<char>(code));
  const int trailing = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  const char32_t lead = 0xFF80U >> trailing;
  out.push_back(static_cast<char>(lead | code >> (6 * trailing)));
  for (int shift = 6 * (trailing - 1); shift >= 0; shift -= 6) {
    out.push_back(static_cast<char>(0x80 | (code >> shift & 0x3F)));
  }
}

}  // namespace

nsString NS_ConvertASCIItoUTF16(std::string_view text) {
  nsString wide(text.size(), u'\0');
  // Taking the byte as unsigned keeps 0x80 and above from being sign-extended.
  std::ranges::transform(text, wide.begin(), [](unsigned char byte) -> char16_t { return byte; });
  return wide;
}

nsCString NS_LossyConvertUTF16toASCII(std::u16string_view text) {
  nsCString narrow(text.size(), '\0');
  std::ranges::transform(text, narrow.begin(), [](char16_t unit) {
    return unit < 0x100 ? static_cast<char>(unit) : '?';
  });
  return narrow;
}

nsCString NS_ConvertUTF16toUTF8(std::u16string_view text) {
  nsCString narrow;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t code = text[i];
    if (IsLeadSurrogate(code) && i + 1 < text.size() && IsTrailSurrogate(text[i + 1])) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600; the increment consumes the trail unit.
      code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00U);
    } else if (IsLeadSurrogate(code) || IsTrailSurrogate(code)) {
      code = 0xFFFD;
    }
    AppendUTF8(narrow, code);
  }
  return narrow;
}

std::string_view nsCRT::strtok(std::string_view& rest, std::string_view delimiters) {
  // The minimum turns "not found" into the whole length. With delimiters ", ", the text " a,b"
  // yields "a" and leaves "b".
  rest.remove_prefix(std::min(rest.find_first_not_of(delimiters), rest.size()));
  const std::string_view token = rest.substr(0, rest.find_first_of(delimiters));
  rest.remove_prefix(std::min(token.size() + 1, rest.size()));
  return token;
}
