// The tag language of formatted text, read one piece at a time.
//
// Tags stand in angle brackets or braces with the same meaning ("<b>" is
// "{b}"): the bracket, one lower-case ASCII letter, then a blank, ">" or
// "}"; the arguments after the blank run to the next ">" or "}". A closing
// tag is the bracket, "/" and the letter; whatever follows up to the next
// ">" or "}" goes with it. "<{>", "<}>", "{<}" and "{>}" stand for the
// bracket character in their middle. Any other bracket is ordinary text.
// Inside raw text only a line feed and "</r>" or "{/r}" are special.
#pragma once

#include "win32/types.h"

namespace SkinUI {

enum class TextPieceKind {
  kEnd,         // no text left
  kText,        // ordinary characters [start, end)
  kLineFeed,    // one line feed character
  kEscape,      // a bracket character drawn as itself, at `start`
  kTag,         // `letter` opens; its arguments are [start, end)
  kClosingTag,  // `letter` closes
};

struct TextPiece {
  TextPieceKind kind = TextPieceKind::kEnd;
  int start = 0;
  int end = 0;
  WCHAR letter = 0;
  int next = 0;  // where the piece after this one begins
};

class TextTagReader {
 public:
  // `text` holds `length` code units and must outlive the reader.
  TextTagReader(LPCWSTR text, int length) : text_(text), length_(length) {}

  // The piece that begins at `position`. Text pieces stop before the next
  // line feed and before the next tag, closing tag or escape (in `raw`
  // mode: before the raw end tag), so they are never empty.
  TextPiece Read(int position, bool raw) const;

  LPCWSTR Text() const { return text_; }
  int Length() const { return length_; }

 private:
  // A tag, closing tag or escape at `position` (a bracket), else false.
  bool ReadMarkup(int position, TextPiece* piece) const;
  // The same test without reading the arguments.
  bool StartsMarkup(int position) const;
  bool IsRawEnd(int position) const;
  // The index of the first ">" or "}" at or after `position`, or the length.
  int ArgumentEnd(int position) const;

  LPCWSTR text_;
  int length_;
};

// Argument words of tags are separated by blanks (code 32).
LPCWSTR SkipTagBlanks(LPCWSTR p);
LPCWSTR SkipTagWord(LPCWSTR p);
// A decimal word with an optional sign, saturating at the 32-bit range;
// `fallback` when the word at `*p` (after blanks) does not begin with one.
// Moves `*p` past the word.
int ReadTagNumber(LPCWSTR* p, int fallback);

}  // namespace SkinUI
