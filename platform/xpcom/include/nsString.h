// Strings cross interfaces as UTF-16. Narrow strings are for contract IDs and number parsing.
#pragma once

#include <string>
#include <string_view>

#include "nscore.h"

using nsString = std::u16string;
using nsAString = nsString;
using nsCString = std::string;

/// Widens each byte to the character of the same code.
NS_EXPORT nsString NS_ConvertASCIItoUTF16(std::string_view text);

/// Narrows each character to a byte. One that does not fit becomes '?', so that it is never
/// mistaken for the digit or delimiter in its low byte.
NS_EXPORT nsCString NS_LossyConvertUTF16toASCII(std::u16string_view text);

/// A lone surrogate becomes U+FFFD.
NS_EXPORT nsCString NS_ConvertUTF16toUTF8(std::u16string_view text);

namespace nsCRT {

/// Takes the next token off `rest`, with the delimiters before it and one after it. The token is
/// empty when none is left.
NS_EXPORT std::string_view strtok(std::string_view& rest, std::string_view delimiters);

}  // namespace nsCRT
