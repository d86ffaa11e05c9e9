/*
 * Converts test strings between UTF-16 and UTF-8. Utf8 decodes surrogate pairs itself and encodes
 * one code point at a time, while Utf16 relies on MultiByteToWideChar.
 */
#include "tests/support/TestText.h"

#include <cstdint>

#include "win32/kernel.h"

namespace test_support {

namespace {

// The thresholds are the largest values that fit one, two and three bytes, plus one: 0xE9 takes
// two and becomes C3 A9.
void AppendCodePoint(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string Utf8(std::u16string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    const bool pair = unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                      text[i + 1] < 0xE000;
    if (pair) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600; the extra step then skips the
      // low half.
      AppendCodePoint(out, 0x10000 + ((static_cast<std::uint32_t>(unit) - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      // A surrogate without its partner lands here too and takes three bytes, D800 becoming ED A0
      // 80.
      AppendCodePoint(out, unit);
    }
  }
  return out;
}

std::string Utf8(const char16_t* text) { return text == nullptr ? std::string() : Utf8(std::u16string_view(text)); }

std::u16string Utf16(std::string_view text) {
  const int size = static_cast<int>(text.size());
  // The first call only measures; as the size is passed explicitly, no terminator is counted.
  // Empty text measures 0 and yields an empty string.
  const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
  std::u16string out(static_cast<std::size_t>(length > 0 ? length : 0), u'\0');
  if (length > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), size, out.data(), length);
  return out;
}

}  // namespace test_support
