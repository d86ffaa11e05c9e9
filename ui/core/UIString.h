// CUIString: the framework's wide string. Short texts (up to 62 code units)
// live in an inline buffer; longer ones in a heap block owned by the string.
// Lengths and indexes count 16-bit code units. Not thread-safe.
#pragma once

#include <cstdarg>

#include "win32/types.h"

namespace SkinUI {

class CUIString {
 public:
  // Texts of at most this many characters are stored inline.
  static constexpr int kMaxInlineLength = 62;
  // Output limits of Format and FormatShort, in characters.
  static constexpr int kMaxFormatLength = 1024;
  static constexpr int kMaxShortFormatLength = 63;

  CUIString();
  // A one-character string; the character 0 gives the empty string.
  explicit CUIString(WCHAR ch);
  // Copies `length` characters (stopping early at a terminator), or the
  // whole text when `length` < 0. A null text is the empty text.
  CUIString(LPCWSTR text, int length = -1);
  CUIString(const CUIString& other);
  ~CUIString();

  CUIString& operator=(const CUIString& other);
  CUIString& operator=(LPCWSTR text);

  // Characters before the terminator.
  int Length() const;
  bool IsEmpty() const { return data_[0] == u'\0'; }
  // Never null. Writable in place up to the current length.
  LPCWSTR Data() const { return data_; }
  LPWSTR Data() { return data_; }
  // `index` must be below Length().
  WCHAR CharAt(int index) const;

  void Clear();
  // As the constructor. False (string unchanged) when memory runs out.
  bool Assign(LPCWSTR text, int length = -1);

  // False (string unchanged) when memory runs out; a null text appends nothing.
  bool Append(LPCWSTR text);
  bool Append(const CUIString& text);
  bool Append(WCHAR ch);
  CUIString& operator+=(LPCWSTR text);
  CUIString& operator+=(const CUIString& text);
  CUIString& operator+=(WCHAR ch);

  // Exact comparison, code unit by code unit; null equals the empty text.
  bool operator==(LPCWSTR text) const;
  bool operator!=(LPCWSTR text) const { return !(*this == text); }
  bool operator==(const CUIString& other) const { return *this == other.data_; }
  bool operator!=(const CUIString& other) const { return !(*this == other.data_); }

  // Negative, 0 or positive, ignoring letter case.
  int CompareIgnoringCase(LPCWSTR text) const;
  void ToLowerInPlace();

  // The first `n` characters, `n` clamped to 0..Length().
  CUIString Head(int n) const;
  // `n` characters from `start` (n < 0: up to the end), cut at the end.
  // A negative `start` counts as 0.
  CUIString Slice(int start, int n = -1) const;
  // The last `n` characters; the whole string when `n` exceeds the length.
  CUIString Tail(int n) const;

  // First index at or after `start`, or -1. A character search needs
  // `start` below the length; a text search accepts `start` == Length().
  int Find(WCHAR ch, int start = 0) const;
  int Find(LPCWSTR text, int start = 0) const;
  int FindLast(WCHAR ch) const;

  // Replaces every occurrence of `old_text` left to right and never searches
  // the inserted text again. Returns the number of replacements; an empty
  // `old_text` replaces nothing.
  int ReplaceAll(LPCWSTR old_text, LPCWSTR new_text);

  // wvsprintfW-style formatting; the string becomes the output, cut at
  // kMaxFormatLength (FormatShort: kMaxShortFormatLength) characters.
  // Returns the output length.
  int Format(LPCWSTR format, ...);
  int FormatShort(LPCWSTR format, ...);
  int FormatV(LPCWSTR format, va_list args);
  int FormatShortV(LPCWSTR format, va_list args);

 private:
  friend struct CUIStringTesting;

  bool IsInline() const { return data_ == inline_; }
  bool OwnsPointer(LPCWSTR p) const;
  void FreeHeap();
  int FormatInto(int max_length, LPCWSTR format, va_list args);

  LPWSTR data_;
  WCHAR inline_[64];
};

}  // namespace SkinUI
