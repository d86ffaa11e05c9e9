/*
 * Splits formatted text into pieces: plain text, escaped characters, line feeds, and opening and
 * closing tags. Read keeps no state between calls; the caller passes the position and the raw
 * flag, and goes on at the piece's next. The free functions parse tag arguments and expect text
 * that ends in a null.
 */
#include "ui/render/TextTagReader.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace SkinUI {

namespace {

bool IsOpeningBracket(WCHAR c) { return c == u'<' || c == u'{'; }
bool IsClosingBracket(WCHAR c) { return c == u'>' || c == u'}'; }
bool IsTagLetter(WCHAR c) { return c >= u'a' && c <= u'z'; }

// The character "<{>", "<}>", "{<}" and "{>}" stand for, or 0.
WCHAR EscapedCharacter(WCHAR open, WCHAR middle, WCHAR close) {
  if (open == u'<' && close == u'>' && (middle == u'{' || middle == u'}')) return middle;
  if (open == u'{' && close == u'}' && (middle == u'<' || middle == u'>')) return middle;
  return 0;
}

bool IsDigit(WCHAR c) { return c >= u'0' && c <= u'9'; }

}  // namespace

LPCWSTR SkipTagBlanks(LPCWSTR p) {
  while (*p == u' ') ++p;
  return p;
}

LPCWSTR SkipTagWord(LPCWSTR p) {
  while (*p != u'\0' && *p != u' ') ++p;
  return p;
}

// Moves *p past the whole word, digits or not: "12px 3" gives 12 and leaves *p at the blank before
// the 3. A word without digits after its optional sign gives the fallback, unsigned.
int ReadTagNumber(LPCWSTR* p, int fallback) {
  LPCWSTR q = SkipTagBlanks(*p);
  const bool negative = *q == u'-';
  if (*q == u'-' || *q == u'+') ++q;
  int result = fallback;
  if (IsDigit(*q)) {
    std::int64_t value = 0;
    // Holding the value at INT_MAX + 1 keeps long digit strings from overflowing, yet still lets a
    // negative number reach INT_MIN.
    for (; IsDigit(*q); ++q) value = std::min<std::int64_t>(value * 10 + (*q - u'0'), std::int64_t{INT_MAX} + 1);
    result = static_cast<int>(std::clamp<std::int64_t>(negative ? -value : value, INT_MIN, INT_MAX));
  }
  *p = SkipTagWord(q);
  return result;
}

// Without a closing bracket this is the text's end, so an unfinished tag takes all the text that
// is left.
int TextTagReader::ArgumentEnd(int position) const {
  while (position < length_ && !IsClosingBracket(text_[position])) ++position;
  return position;
}

// Unlike other tags, this one must close with the bracket that matches its opening one.
bool TextTagReader::IsRawEnd(int position) const {
  if (position + 3 >= length_) return false;
  const WCHAR open = text_[position];
  const WCHAR close = open == u'<' ? u'>' : u'}';
  return IsOpeningBracket(open) && text_[position + 1] == u'/' && text_[position + 2] == u'r' &&
         text_[position + 3] == close;
}

// Must accept exactly what ReadMarkup accepts at an opening bracket. If it missed a form, Read
// would swallow that tag into the text before it.
bool TextTagReader::StartsMarkup(int position) const {
  if (position + 2 >= length_) return false;
  const WCHAR second = text_[position + 1];
  const WCHAR third = text_[position + 2];
  if (EscapedCharacter(text_[position], second, third) != 0) return true;
  if (second == u'/') return IsTagLetter(third);
  return IsTagLetter(second) && (third == u' ' || IsClosingBracket(third));
}

bool TextTagReader::ReadMarkup(int position, TextPiece* piece) const {
  if (position + 2 >= length_) return false;
  const WCHAR open = text_[position];
  const WCHAR second = text_[position + 1];
  const WCHAR third = text_[position + 2];
  if (EscapedCharacter(open, second, third) != 0) {
    *piece = {TextPieceKind::kEscape, position + 1, position + 2, 0, position + 3};
    return true;
  }
  if (second == u'/' && IsTagLetter(third)) {
    // Whatever stands between the letter and the bracket is skipped, so "</bold>" closes "b".
    const int end = ArgumentEnd(position + 3);
    *piece = {TextPieceKind::kClosingTag, end, end, third, end < length_ ? end + 1 : end};
    return true;
  }
  if (!IsTagLetter(second)) return false;
  if (IsClosingBracket(third)) {
    *piece = {TextPieceKind::kTag, position + 2, position + 2, second, position + 3};
    return true;
  }
  if (third != u' ') return false;
  // For "<f 2>" at position 0 the arguments are [3, 4) and reading goes on at 5.
  const int end = ArgumentEnd(position + 3);
  *piece = {TextPieceKind::kTag, position + 3, end, second, end < length_ ? end + 1 : end};
  return true;
}

TextPiece TextTagReader::Read(int position, bool raw) const {
  TextPiece piece;
  if (position >= length_) {
    piece.start = piece.end = piece.next = length_;
    return piece;
  }
  // Tested before raw mode, so line feeds break raw text too.
  if (text_[position] == u'\n') return {TextPieceKind::kLineFeed, position, position + 1, 0, position + 1};
  if (raw && IsRawEnd(position)) return {TextPieceKind::kClosingTag, position + 3, position + 3, u'r', position + 4};
  if (!raw && IsOpeningBracket(text_[position]) && ReadMarkup(position, &piece)) return piece;

  // Ordinary text up to whatever is special next; the first character is
  // ordinary even when it is a bracket that begins nothing.
  int end = position + 1;
  while (end < length_ && text_[end] != u'\n') {
    // In raw mode only the closing "r" tag stops the run; other markup stays in it as text.
    if (IsOpeningBracket(text_[end]) && (raw ? IsRawEnd(end) : StartsMarkup(end))) break;
    ++end;
  }
  return {TextPieceKind::kText, position, end, 0, end};
}

}  // namespace SkinUI
