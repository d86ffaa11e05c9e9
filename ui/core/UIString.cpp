/*
 * Keeps one zero-terminated text behind data_, which points either at inline_ or at a malloc
 * block; comparing that pointer with inline_ is the only record of which. Neither length nor
 * capacity is stored, so Length scans for the terminator on each call. Assignment, formatting and
 * replacement store their text through Assign, and the += operators go through Append; these two
 * choose between the storages. Head, Slice and Tail return independent copies.
 */
#include "ui/core/UIString.h"

#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "win32/kernel.h"

namespace SkinUI {
namespace {

constexpr WCHAR kEmpty[] = u"";

// Length of `text`, looking at no more than `limit` characters.
int BoundedLength(LPCWSTR text, int limit) {
  // The limit is tested before the character, so text[limit] is never read and the text needs no
  // terminator within the limit.
  int n = 0;
  while (n < limit && text[n] != u'\0') ++n;
  return n;
}

// The block must come from malloc, because FreeHeap releases it with std::free and Append resizes
// it with std::realloc.
LPWSTR AllocateChars(int count) {
  return static_cast<LPWSTR>(std::malloc(static_cast<std::size_t>(count) * sizeof(WCHAR)));
}

// Source and target may overlap, as when a string is assigned a later part of its own text, so
// memcpy would not do.
void CopyChars(LPWSTR dest, LPCWSTR src, int count) {
  std::memmove(dest, src, static_cast<std::size_t>(count) * sizeof(WCHAR));
}

}  // namespace

CUIString::CUIString() : data_(inline_) { inline_[0] = u'\0'; }

CUIString::CUIString(WCHAR ch) : data_(inline_) {
  inline_[0] = ch;
  inline_[1] = u'\0';
}

CUIString::CUIString(LPCWSTR text, int length) : data_(inline_) {
  // Assign leaves the string as it is when memory runs out, so it must already be a valid empty
  // text.
  inline_[0] = u'\0';
  Assign(text, length);
}

CUIString::CUIString(const CUIString& other) : data_(inline_) {
  inline_[0] = u'\0';
  Assign(other.data_);
}

CUIString::~CUIString() { FreeHeap(); }

CUIString& CUIString::operator=(const CUIString& other) {
  if (this != &other) Assign(other.data_);
  return *this;
}

CUIString& CUIString::operator=(LPCWSTR text) {
  Assign(text);
  return *this;
}

int CUIString::Length() const { return lstrlenW(data_); }

WCHAR CUIString::CharAt(int index) const {
  assert(index >= 0);
  return data_[index];
}

// Afterwards inline_ may still hold an old text from before the move to the heap, so a caller must
// write it, have written it already, or point data_ elsewhere.
void CUIString::FreeHeap() {
  if (!IsInline()) std::free(data_);
  data_ = inline_;
}

bool CUIString::OwnsPointer(LPCWSTR p) const {
  // Any text inside the current storage, terminator included.
  const auto address = reinterpret_cast<std::uintptr_t>(p);
  // The addresses are compared as integers because ordering pointers into unrelated objects has no
  // specified result.
  const auto begin = reinterpret_cast<std::uintptr_t>(data_);
  const auto end = reinterpret_cast<std::uintptr_t>(data_ + Length());
  return address >= begin && address <= end;
}

void CUIString::Clear() {
  FreeHeap();
  inline_[0] = u'\0';
}

bool CUIString::Assign(LPCWSTR text, int length) {
  if (text == nullptr) text = kEmpty;
  // Counting only up to `length` keeps the storage rule tied to the text
  // actually copied and never reads past `length` characters.
  const int n = length < 0 ? lstrlenW(text) : BoundedLength(text, length);
  if (n <= kMaxInlineLength) {
    // Copy first: `text` may lie in the heap block about to be freed.
    CopyChars(inline_, text, n);
    inline_[n] = u'\0';
    FreeHeap();
    return true;
  }
  // The block's true size is unknown, but it holds at least Length() characters and a terminator.
  // A 100-character text therefore takes 80 new characters in place, while a following 90 gets a
  // new block, since only 80 are then certain to fit.
  if (!IsInline() && Length() >= n) {
    CopyChars(data_, text, n);
    data_[n] = u'\0';
    return true;
  }
  LPWSTR block = AllocateChars(n + 1);
  if (block == nullptr) return false;
  CopyChars(block, text, n);
  block[n] = u'\0';
  // The old block goes last: `text` may lie inside it, and a failed allocation above must leave
  // the string unchanged.
  FreeHeap();
  data_ = block;
  return true;
}

bool CUIString::Append(LPCWSTR text) {
  if (text == nullptr || text[0] == u'\0') return true;
  if (OwnsPointer(text)) {
    // Growing may move the storage `text` points into.
    const CUIString copy(text);
    return Append(copy.data_);
  }
  const int old_length = Length();
  const int added = lstrlenW(text);
  // The extra 1 keeps total + 1, the size with the terminator, within the range of int.
  if (added > INT32_MAX - 1 - old_length) return false;
  const int total = old_length + added;
  if (total <= kMaxInlineLength) {
    if (!IsInline()) {
      // A heap text shortened in place through Data() moves back inline.
      CopyChars(inline_, data_, old_length);
      std::free(data_);
      data_ = inline_;
    }
    CopyChars(inline_ + old_length, text, added);
    inline_[total] = u'\0';
    return true;
  }
  if (IsInline()) {
    LPWSTR block = AllocateChars(total + 1);
    if (block == nullptr) return false;
    CopyChars(block, inline_, old_length);
    data_ = block;
  } else {
    void* grown = std::realloc(data_, static_cast<std::size_t>(total + 1) * sizeof(WCHAR));
    // The old block survives a failed realloc, so data_ changes only after this check.
    if (grown == nullptr) return false;
    data_ = static_cast<LPWSTR>(grown);
  }
  CopyChars(data_ + old_length, text, added);
  data_[total] = u'\0';
  return true;
}

bool CUIString::Append(const CUIString& text) { return Append(text.data_); }

bool CUIString::Append(WCHAR ch) {
  const WCHAR text[2] = {ch, u'\0'};
  return Append(text);
}

CUIString& CUIString::operator+=(LPCWSTR text) {
  Append(text);
  return *this;
}

CUIString& CUIString::operator+=(const CUIString& text) {
  Append(text.data_);
  return *this;
}

CUIString& CUIString::operator+=(WCHAR ch) {
  Append(ch);
  return *this;
}

// When one text is shorter, its terminator differs from the other's character at that index, so
// the loop stops before reading past either end.
bool CUIString::operator==(LPCWSTR text) const {
  if (text == nullptr) return IsEmpty();
  for (int i = 0;; ++i) {
    if (data_[i] != text[i]) return false;
    if (data_[i] == u'\0') return true;
  }
}

// The platform compares by the user's locale, so the order is not that of the code units.
int CUIString::CompareIgnoringCase(LPCWSTR text) const {
  return lstrcmpiW(data_, text != nullptr ? text : kEmpty);
}

void CUIString::ToLowerInPlace() { CharLowerW(data_); }

CUIString CUIString::Head(int n) const {
  const int length = Length();
  // A negative count must become 0 here, because the constructor takes a negative length to mean
  // the whole text.
  if (n < 0) n = 0;
  if (n > length) n = length;
  return CUIString(data_, n);
}

CUIString CUIString::Slice(int start, int n) const {
  const int length = Length();
  if (start < 0) start = 0;
  if (start >= length) return CUIString();
  // Comparing with the remainder avoids an overflow in start + n. For "abcdef", Slice(2, 10) has 4
  // characters left and gives "cdef".
  if (n < 0 || n > length - start) n = length - start;
  if (n <= 0) return CUIString();
  return CUIString(data_ + start, n);
}

CUIString CUIString::Tail(int n) const {
  const int length = Length();
  if (n <= 0) return CUIString();
  if (n >= length) return *this;
  return CUIString(data_ + length - n, n);
}

int CUIString::Find(WCHAR ch, int start) const {
  const int length = Length();
  if (start < 0 || start >= length || ch == u'\0') return -1;
  for (int i = start; i < length; ++i) {
    if (data_[i] == ch) return i;
  }
  return -1;
}

int CUIString::Find(LPCWSTR text, int start) const {
  const int length = Length();
  if (start < 0 || start > length) return -1;
  // lstrlenW gives 0 for null, so a null text is found at `start` just like an empty one.
  const int needle = lstrlenW(text);
  if (needle == 0) return start;
  for (int i = start; i + needle <= length; ++i) {
    if (std::memcmp(data_ + i, text, static_cast<std::size_t>(needle) * sizeof(WCHAR)) == 0) return i;
  }
  return -1;
}

int CUIString::FindLast(WCHAR ch) const {
  if (ch == u'\0') return -1;
  for (int i = Length() - 1; i >= 0; --i) {
    if (data_[i] == ch) return i;
  }
  return -1;
}

int CUIString::ReplaceAll(LPCWSTR old_text, LPCWSTR new_text) {
  // An empty old text would match everywhere, for ever.
  const int old_length = lstrlenW(old_text);
  if (old_length == 0) return 0;
  if (new_text == nullptr) new_text = kEmpty;
  // Private copies: either text may point into this string.
  const CUIString needle(old_text);
  const CUIString replacement(new_text);
  const int new_length = replacement.Length();
  int count = 0;
  // Each round rebuilds the string as head, replacement and rest, then searches on behind the
  // inserted text. Replacing "a" by "aa" in "aaa" finds matches at 0, 2 and 4 and ends with six
  // characters and a count of 3.
  for (int p = Find(needle.data_, 0); p >= 0; p = Find(needle.data_, p + new_length)) {
    CUIString result(data_, p);
    if (!result.Append(replacement) || !result.Append(data_ + p + old_length)) break;
    if (!Assign(result.data_)) break;
    ++count;
  }
  return count;
}

int CUIString::FormatInto(int max_length, LPCWSTR format, va_list args) {
  // The output is built apart from the string, so the format and its arguments may point into this
  // string's own text. `max_length` must not exceed kMaxFormatLength, which sizes the buffer.
  WCHAR buffer[kMaxFormatLength + 1];
  int length = wvnsprintfW(buffer, max_length + 1, format, args);
  if (length < 0) length = 0;
  Assign(buffer, length);
  return Length();
}

int CUIString::FormatV(LPCWSTR format, va_list args) { return FormatInto(kMaxFormatLength, format, args); }

// An output of the full 63 characters is one over the inline limit and goes to the heap; up to 62
// stay inline.
int CUIString::FormatShortV(LPCWSTR format, va_list args) {
  return FormatInto(kMaxShortFormatLength, format, args);
}

int CUIString::Format(LPCWSTR format, ...) {
  va_list args;
  va_start(args, format);
  const int length = FormatV(format, args);
  va_end(args);
  return length;
}

int CUIString::FormatShort(LPCWSTR format, ...) {
  va_list args;
  va_start(args, format);
  const int length = FormatShortV(format, args);
  va_end(args);
  return length;
}

}  // namespace SkinUI
