// Reading image strings: the pair syntax and the field values.
#include "ui/render/ImageString.h"

#include <algorithm>
#include <cstdint>

namespace SkinUI {

namespace {

// Code 0 is not a blank, which is what stops the skipping loops at the end of the text.
bool IsBlank(WCHAR c) { return c >= 1 && c <= 32; }

bool IsNumberSpace(WCHAR c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// 99 is above both bases in use, so a character that is no digit or letter gives -1. So does a
// digit too large for the base: "g" is 16 and fails in base 16.
int DigitValue(WCHAR c, int base) {
  int digit = 99;
  if (c >= u'0' && c <= u'9') digit = c - u'0';
  if (c >= u'a' && c <= u'z') digit = c - u'a' + 10;
  if (c >= u'A' && c <= u'Z') digit = c - u'A' + 10;
  return digit < base ? digit : -1;
}

// As the C library reads a number: leading white space, a sign and (base
// 16) a "0x" prefix; `*end` is where reading stopped, `text` itself when
// there are no digits. The magnitude saturates at `limit`.
std::uint64_t ReadMagnitude(LPCWSTR text, int base, std::uint64_t limit, bool* negative, LPCWSTR* end) {
  LPCWSTR p = text;
  while (IsNumberSpace(*p)) ++p;
  *negative = false;
  if (*p == u'+' || *p == u'-') *negative = *p++ == u'-';
  // The prefix is skipped only when a hexadecimal digit follows. "0x1F" reads as 31, but "0xg"
  // reads as 0 and stops at the "x".
  if (base == 16 && p[0] == u'0' && (p[1] == u'x' || p[1] == u'X') && DigitValue(p[2], 16) >= 0) p += 2;
  if (DigitValue(*p, base) < 0) {
    *end = text;
    return 0;
  }
  std::uint64_t value = 0;
  for (int digit; (digit = DigitValue(*p, base)) >= 0; ++p) {
    // Capping at every step keeps the next multiplication within 64 bits however long the number
    // is. The remaining digits are still consumed, so `*end` lands after them.
    value =
        std::min<std::uint64_t>(value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit), limit);
  }
  *end = p;
  return value;
}

// A signed 32-bit decimal, saturating.
LONG ReadDecimal(LPCWSTR text, LPCWSTR* end) {
  bool negative = false;
  // The limit is one above the largest LONG so that -2147483648 can be read; positive values are
  // cut to 2147483647 below.
  const std::uint64_t magnitude = ReadMagnitude(text, 10, 0x80000000ull, &negative, end);
  if (negative) return static_cast<LONG>(-static_cast<std::int64_t>(magnitude));
  return static_cast<LONG>(std::min<std::uint64_t>(magnitude, 0x7FFFFFFFull));
}

bool IsTrue(LPCWSTR value) { return CUIString(value) == u"true"; }

// base + offset, saturating: skin numbers may be anything.
LONG Moved(LONG base, LONG offset) {
  const std::int64_t sum = std::int64_t{base} + offset;
  return static_cast<LONG>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

// Right and bottom count from the item's left and top, not from its far edges. For the item
// 10,10,110,60, "0,0,200,20" becomes 10,10,110,30.
CUIRect DestInItem(const CUIRect& relative, const RECT& item) {
  return {Moved(item.left, relative.left), Moved(item.top, relative.top),
          std::min(item.right, Moved(item.left, relative.right)),
          std::min(item.bottom, Moved(item.top, relative.bottom))};
}

}  // namespace

bool ImageStringReader::Next(CUIString* key, CUIString* value) {
  while (ReadPair(key, value)) {
    if (!value->IsEmpty()) return true;
  }
  return false;
}

// `key` and `value` are assigned only once the closing quote is found, so a broken pair leaves
// them as they were. The last pair still returns true; the null cursor ends the reading on the
// next call.
bool ImageStringReader::ReadPair(CUIString* key, CUIString* value) {
  if (cursor_ == nullptr) return false;
  LPCWSTR p = cursor_;
  cursor_ = nullptr;  // until a whole pair followed by a blank is read
  while (IsBlank(*p)) ++p;
  LPCWSTR key_start = p;
  while (*p != u'=' && *p >= 33) ++p;
  LPCWSTR key_end = p;
  while (IsBlank(*p)) ++p;
  if (*p++ != u'=') return false;
  while (IsBlank(*p)) ++p;
  if (*p++ != u'\'') return false;
  LPCWSTR value_start = p;
  while (*p != u'\'' && *p != u'\0') ++p;
  if (*p != u'\'') return false;
  key->Assign(key_start, static_cast<int>(key_end - key_start));
  value->Assign(value_start, static_cast<int>(p - value_start));
  ++p;
  // The cursor stays on the blank, which the next call skips. A tab, comma or end of text here
  // leaves it null.
  if (*p == u' ') cursor_ = p;
  return true;
}

bool ApplyImageStringField(ImageDrawSpec& spec, const CUIString& key, LPCWSTR value, const RECT& item) {
  if (key == u"dest") {
    spec.dest = DestInItem(ReadImageStringRect(value), item);
  } else if (key == u"source") {
    spec.source = ReadImageStringRect(value);
  } else if (key == u"corner") {
    spec.corners = ReadImageStringRect(value);
  } else if (key == u"mask") {
    spec.mask = ReadImageStringColor(value);
  } else if (key == u"fade") {
    LPCWSTR end = nullptr;
    // Only the low byte is kept, so 256 becomes 0 and -1 becomes 255.
    spec.fade = static_cast<BYTE>(ReadDecimal(value, &end));
  } else if (key == u"hole") {
    spec.hole = IsTrue(value);
  } else if (key == u"xtiled") {
    spec.tile_x = IsTrue(value);
  } else if (key == u"ytiled") {
    spec.tile_y = IsTrue(value);
  } else {
    return false;
  }
  return true;
}

CUIRect ReadImageStringRect(LPCWSTR value) {
  LONG numbers[4] = {0, 0, 0, 0};
  LPCWSTR p = value != nullptr ? value : u"";
  for (LONG& number : numbers) {
    if (*p == u'\0') break;
    LPCWSTR end = nullptr;
    number = ReadDecimal(p, &end);
    // Steps over one separator, whatever it is, but not past the terminator. Where no digits were
    // read, `end` equals `p`, so the number is 0 and this step still moves on by one character.
    p = *end != u'\0' ? end + 1 : end;
  }
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

DWORD ReadImageStringColor(LPCWSTR value) {
  LPCWSTR p = value != nullptr ? value : u"";
  if (*p == u'#') ++p;
  bool negative = false;
  LPCWSTR end = nullptr;
  const auto magnitude = static_cast<DWORD>(ReadMagnitude(p, 16, 0xFFFFFFFFull, &negative, &end));
  // A minus sign gives the two's complement, so "-1" is 0xFFFFFFFF.
  return negative ? static_cast<DWORD>(0u - magnitude) : magnitude;
}

}  // namespace SkinUI
