// lstr* and Char* functions over the built-in character tables.
#include "kernel/unicode.h"
#include "win32/kernel.h"

namespace {

// Reduces a difference to -1, 0 or 1.
int Sign(int difference) { return difference < 0 ? -1 : (difference > 0 ? 1 : 0); }

// Compares unit by unit after folding, without any locale order. A text that is a prefix of the
// other sorts first, because its terminator is the lower value. Null equals null and sorts before
// any text, even an empty one.
template <typename Fold>
int CompareOrdinal(LPCWSTR a, LPCWSTR b, Fold fold) {
  if (a == nullptr || b == nullptr) return a == b ? 0 : (a == nullptr ? -1 : 1);
  for (;; ++a, ++b) {
    const int ca = fold(*a);
    const int cb = fold(*b);
    // Equal units end the loop only at the terminator, so neither text is read beyond its end.
    if (ca != cb || ca == 0) return Sign(ca - cb);
  }
}

// A pointer value below 0x10000 carries a character, not a text.
bool IsCharInPointer(LPCWSTR p) { return (reinterpret_cast<ULONG_PTR>(p) >> 16) == 0; }

template <typename Map>
LPWSTR MapTextOrChar(LPWSTR text_or_char, Map map) {
  // A null pointer also takes this branch, so it is never dereferenced.
  if (IsCharInPointer(text_or_char)) {
    const auto ch = static_cast<char16_t>(reinterpret_cast<ULONG_PTR>(text_or_char));
    return reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(map(ch)));
  }
  // The text is changed in place, so it must be writable and terminated.
  for (LPWSTR p = text_or_char; *p != u'\0'; ++p) *p = map(*p);
  return text_or_char;
}

// The length alone sets the range: zero units are mapped like others and do not end the work.
template <typename Map>
DWORD MapBuffer(LPWSTR text, DWORD length, Map map) {
  if (text == nullptr) return 0;
  for (DWORD i = 0; i < length; ++i) text[i] = map(text[i]);
  return length;
}

}  // namespace

int lstrlenW(LPCWSTR text) {
  if (text == nullptr) return 0;
  int length = 0;
  while (text[length] != u'\0') ++length;
  return length;
}

int lstrcmpW(LPCWSTR a, LPCWSTR b) {
  return CompareOrdinal(a, b, [](char16_t c) { return static_cast<int>(c); });
}

int lstrcmpiW(LPCWSTR a, LPCWSTR b) {
  return CompareOrdinal(a, b, [](char16_t c) { return static_cast<int>(plat::ToLowerChar(c)); });
}

// The count includes the terminator, so "abcdef" with a count of 4 is copied as "abc". A null
// source gives an empty text, and a count of 0 or less leaves the buffer untouched.
LPWSTR lstrcpynW(LPWSTR dest, LPCWSTR src, int max_count) {
  if (dest == nullptr || max_count <= 0) return dest;
  int i = 0;
  if (src != nullptr) {
    for (; i < max_count - 1 && src[i] != u'\0'; ++i) dest[i] = src[i];
  }
  dest[i] = u'\0';
  return dest;
}

LPWSTR CharLowerW(LPWSTR text_or_char) { return MapTextOrChar(text_or_char, plat::ToLowerChar); }
LPWSTR CharUpperW(LPWSTR text_or_char) { return MapTextOrChar(text_or_char, plat::ToUpperChar); }
DWORD CharLowerBuffW(LPWSTR text, DWORD length) { return MapBuffer(text, length, plat::ToLowerChar); }
DWORD CharUpperBuffW(LPWSTR text, DWORD length) { return MapBuffer(text, length, plat::ToUpperChar); }

BOOL IsCharAlphaW(WCHAR ch) { return plat::IsLetterChar(ch) ? TRUE : FALSE; }
BOOL IsCharAlphaNumericW(WCHAR ch) {
  return (plat::IsLetterChar(ch) || plat::IsDigitChar(ch)) ? TRUE : FALSE;
}
// Case is derived from the mappings: a character counts as lower case when its upper case form
// differs. One that both mappings leave alone is neither lower nor upper.
BOOL IsCharLowerW(WCHAR ch) { return plat::ToUpperChar(ch) != ch ? TRUE : FALSE; }
BOOL IsCharUpperW(WCHAR ch) { return plat::ToLowerChar(ch) != ch ? TRUE : FALSE; }
