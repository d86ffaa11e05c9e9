// UTF-8 <-> UTF-16 conversion shared by the code-page functions, file paths
// and formatting. Invalid input is either refused (strict) or replaced by
// U+FFFD, one replacement per maximal invalid subsequence.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the sequence at the start of `src` (`length` > 0). Returns the
// bytes it takes (at least 1) and stores the code point, or returns the
// length of the invalid subsequence with `*valid` false.
std::size_t DecodeUtf8Sequence(const unsigned char* src, std::size_t length, char32_t* code_point,
                               bool* valid);

// Calls `sink(char16_t)` for each output unit. False when `strict` and the
// input is invalid (the sink may have seen part of the output).
template <typename Sink>
bool Utf8ToUtf16(const char* src, std::size_t length, bool strict, Sink&& sink) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(src);
  std::size_t i = 0;
  while (i < length) {
    char32_t cp = 0;
    bool valid = true;
    i += DecodeUtf8Sequence(bytes + i, length - i, &cp, &valid);
    if (!valid) {
      if (strict) return false;
      cp = kReplacementChar;
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      sink(static_cast<char16_t>(0xD800 + (cp >> 10)));
      sink(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      sink(static_cast<char16_t>(cp));
    }
  }
  return true;
}

// Calls `sink(char)` for each output byte. A lone surrogate is invalid.
template <typename Sink>
bool Utf16ToUtf8(const char16_t* src, std::size_t length, bool strict, Sink&& sink) {
  for (std::size_t i = 0; i < length; ++i) {
    char32_t cp = src[i];
    if (cp >= 0xD800 && cp <= 0xDFFF) {
      const bool paired = cp <= 0xDBFF && i + 1 < length && src[i + 1] >= 0xDC00 && src[i + 1] <= 0xDFFF;
      if (paired) {
        cp = 0x10000 + ((cp - 0xD800) << 10) + (src[i + 1] - 0xDC00);
        ++i;
      } else if (strict) {
        return false;
      } else {
        cp = kReplacementChar;
      }
    }
    if (cp < 0x80) {
      sink(static_cast<char>(cp));
    } else if (cp < 0x800) {
      sink(static_cast<char>(0xC0 | (cp >> 6)));
      sink(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      sink(static_cast<char>(0xE0 | (cp >> 12)));
      sink(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      sink(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      sink(static_cast<char>(0xF0 | (cp >> 18)));
      sink(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      sink(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      sink(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return true;
}

// Lenient conversions of whole texts.
std::u16string Utf8ToUtf16String(std::string_view utf8);
std::string Utf16ToUtf8String(std::u16string_view utf16);

}  // namespace plat
