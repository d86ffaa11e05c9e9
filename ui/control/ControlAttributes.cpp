// The attribute value syntax.
#include "ui/control/ControlAttributes.h"

#include <cstdint>
#include <limits>

namespace SkinUI {

namespace {

bool IsWhiteSpace(WCHAR ch) { return ch == u' ' || (ch >= u'\t' && ch <= u'\r'); }

// The -1 also covers the terminating zero, which is what ends the digit loop in
// ParseAttributeColor at the end of the text.
int HexDigitValue(WCHAR ch) {
  if (ch >= u'0' && ch <= u'9') return ch - u'0';
  if (ch >= u'a' && ch <= u'f') return ch - u'a' + 10;
  if (ch >= u'A' && ch <= u'F') return ch - u'A' + 10;
  return -1;
}

}  // namespace

int ParseAttributeInteger(LPCWSTR text, LPCWSTR* end) {
  // Set before anything is skipped, so the early returns report that nothing was read, even after
  // white space or a sign.
  if (end != nullptr) *end = text;
  if (text == nullptr) return 0;
  LPCWSTR p = text;
  while (IsWhiteSpace(*p)) ++p;
  bool negative = false;
  if (*p == u'+' || *p == u'-') {
    negative = *p == u'-';
    ++p;
  }
  if (*p < u'0' || *p > u'9') return 0;
  // Accumulated as a magnitude, clamped once it leaves the 32-bit range.
  constexpr std::int64_t kLimit = static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1;
  // The limit is one above the largest int, so that the smallest int, -2147483648, can still be
  // reached. Clamping after each digit keeps the multiplication far inside 64 bits however long
  // the number is; "99999999999" ends as 2147483647.
  std::int64_t magnitude = 0;
  for (; *p >= u'0' && *p <= u'9'; ++p) {
    magnitude = magnitude * 10 + (*p - u'0');
    if (magnitude > kLimit) magnitude = kLimit;
  }
  if (end != nullptr) *end = p;
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  return static_cast<int>(value);
}

void ParseAttributeIntegers(LPCWSTR text, int* values, int count) {
  LPCWSTR p = text;
  for (int i = 0; i < count; ++i) {
    if (p == nullptr || *p == u'\0') {
      // A null position marks the text as used up, so the remaining values become 0: "10,20" read
      // as four numbers gives 10, 20, 0, 0.
      values[i] = 0;
      p = nullptr;
      continue;
    }
    LPCWSTR end = p;
    // Without digits the end stays at the start, and the step below still moves one character on.
    // An empty field thus counts as 0, and ",5" gives 0 and then 5.
    values[i] = ParseAttributeInteger(p, &end);
    // The separator after the number; at the end of the text nothing is left.
    p = *end == u'\0' ? nullptr : end + 1;
  }
}

CUIRect ParseAttributeRect(LPCWSTR text) {
  int v[4];
  ParseAttributeIntegers(text, v, 4);
  return CUIRect(v[0], v[1], v[2], v[3]);
}

DWORD ParseAttributeColor(LPCWSTR text, bool skip_leading_controls) {
  if (text == nullptr) return 0;
  LPCWSTR p = text;
  if (skip_leading_controls) {
    while (*p >= 1 && *p <= 32) ++p;
  }
  if (*p == u'#') ++p;
  std::uint64_t value = 0;
  for (int digit = HexDigitValue(*p); digit >= 0; digit = HexDigitValue(*++p)) {
    // Digits fill from the right, so "#FF0000" gives 0x00FF0000 with a zero alpha byte. Saturation
    // goes by value, so leading zeros do not trigger it.
    value = (value << 4) | static_cast<std::uint64_t>(digit);
    if (value > 0xFFFFFFFFu) value = 0xFFFFFFFFu;
  }
  return static_cast<DWORD>(value);
}

bool ParseAttributeBoolean(LPCWSTR text) { return AttributeNameIs(text, u"true"); }

bool AttributeNameIs(LPCWSTR name, LPCWSTR expected) {
  if (name == nullptr || expected == nullptr) return false;
  while (*name != u'\0' && *name == *expected) {
    ++name;
    ++expected;
  }
  // Equal only if both texts ended together; a mere prefix leaves a character on one side.
  return *name == *expected;
}

}  // namespace SkinUI
