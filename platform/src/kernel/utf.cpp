/*
 * Decodes UTF-8 one sequence at a time and builds whole-string conversions on the header's sink
 * templates. DecodeUtf8Sequence returns how many bytes to skip for valid and invalid input alike,
 * so a caller's loop keeps advancing.
 */
#include "kernel/utf.h"

namespace plat {
namespace {

bool IsContinuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
  return byte >= low && byte <= high;
}

}  // namespace

std::size_t DecodeUtf8Sequence(const unsigned char* src, std::size_t length, char32_t* code_point,
                               bool* valid) {
  const unsigned char lead = src[0];
  *valid = true;
  if (lead < 0x80) {
    *code_point = lead;
    return 1;
  }
  // The lead byte fixes the sequence length and the range of the second
  // byte, which excludes overlong forms, surrogates and values past U+10FFFF.
  std::size_t needed = 0;
  unsigned char second_low = 0x80;
  unsigned char second_high = 0xBF;
  char32_t cp = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    needed = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    needed = 3;
    cp = lead & 0x0F;
    if (lead == 0xE0) second_low = 0xA0;
    if (lead == 0xED) second_high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    needed = 4;
    cp = lead & 0x07;
    if (lead == 0xF0) second_low = 0x90;
    if (lead == 0xF4) second_high = 0x8F;
  } else {
    *valid = false;
    return 1;
  }
  std::size_t taken = 1;
  for (; taken < needed; ++taken) {
    const bool ok = taken < length && (taken == 1 ? IsContinuation(src[taken], second_low, second_high)
                                                  : IsContinuation(src[taken]));
    if (!ok) {
      *valid = false;
      // The offending byte is not counted, so decoding resumes at it: E2 82 41 returns 2 and 0x41
      // is then read by itself. Input that ends too early also leaves here.
      return taken;
    }
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    cp = (cp << 6) | (src[taken] & 0x3F);
  }
  *code_point = cp;
  return taken;
}

std::u16string Utf8ToUtf16String(std::string_view utf8) {
  std::u16string out;
  // Enough for any input, since no byte yields more than one unit.
  out.reserve(utf8.size());
  Utf8ToUtf16(utf8.data(), utf8.size(), false, [&out](char16_t unit) { out.push_back(unit); });
  return out;
}

std::string Utf16ToUtf8String(std::u16string_view utf16) {
  std::string out;
  // Only a starting size: one unit can need three bytes.
  out.reserve(utf16.size());
  Utf16ToUtf8(utf16.data(), utf16.size(), false, [&out](char byte) { out.push_back(byte); });
  return out;
}

}  // namespace plat
