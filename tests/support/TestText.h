// Between the platform's UTF-16 text and the UTF-8 that tests compare and
// print.
#pragma once

#include <string>
#include <string_view>

namespace test_support {

// A lone surrogate becomes the three bytes it would be as a code point, so
// that a failure still shows where it was.
std::string Utf8(std::u16string_view text);
// Null is the empty text.
std::string Utf8(const char16_t* text);
// Read as the platform's MultiByteToWideChar reads UTF-8.
std::u16string Utf16(std::string_view text);

}  // namespace test_support
