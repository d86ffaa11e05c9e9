// What the tags of formatted text do to TextLayout's state.
#include <algorithm>

#include "ui/render/ImageString.h"
#include "ui/render/RenderResources.h"
#include "ui/render/TextFontSet.h"
#include "ui/render/TextLayout.h"
#include "win32/gdi.h"

namespace SkinUI {

namespace {

bool IsDigit(WCHAR c) { return c >= u'0' && c <= u'9'; }

}  // namespace

// Only leading blanks are dropped; blanks before the closing bracket stay in the string, so they
// also count when link texts are compared.
CUIString TextLayout::Arguments(const TextPiece& piece) const {
  int start = piece.start;
  while (start < piece.end && reader_.Text()[start] == u' ') ++start;
  return CUIString(reader_.Text() + start, piece.end - start);
}

const TextFont* TextLayout::CurrentFont() const { return font_stack_.empty() ? default_font_ : font_stack_.back(); }

DWORD TextLayout::CurrentColor() const { return color_stack_.empty() ? options_.color : color_stack_.back(); }

TextCoord TextLayout::ParagraphExtra() const { return paragraph_stack_.empty() ? 0 : paragraph_stack_.back(); }

// WalkLine has already moved position_ past the tag, so returning false ends the line without the
// tag being read again on the next one.
bool TextLayout::ApplyTag(const TextPiece& piece) {
  const TextFont* font = CurrentFont();
  switch (piece.letter) {
    case u'a':
      OpenLink(piece);
      return true;
    case u'b':
      PushStyle(font->bold, true, font->underline, font->italic);
      return true;
    // Reached only for an "i" without arguments; WalkLine sends the others to PlaceImage.
    case u'i':
      PushStyle(font->italic, font->bold, font->underline, true);
      return true;
    case u'u':
      PushStyle(font->underline, font->bold, true, font->italic);
      return true;
    case u'c':
      color_stack_.push_back(ReadImageStringColor(Arguments(piece).Data()));
      return true;
    case u'f':
      PushNamedFont(piece);
      return true;
    case u'n':
      return SingleLine();
    case u'p': {
      const CUIString arguments = Arguments(piece);
      LPCWSTR p = arguments.Data();
      const TextCoord extra = std::max(0, ReadTagNumber(&p, 0));
      // Pushed before the break is decided, because when the line ends here it is StartLine that
      // adds the extra to the next line's height.
      paragraph_stack_.push_back(extra);
      if (!BreakForParagraph()) return false;
      // The line goes on, and StartLine measured it before this push. With an extra of 4 and a
      // line height of 16 it grows to 20; a line that is already taller keeps its height.
      line_->height = std::max(line_->height, extra + CurrentFont()->LineHeight());
      return true;
    }
    case u'r':
      raw_ = true;
      return true;
    case u's':
      selected_ = !selected_;
      return true;
    case u'x': {
      const CUIString arguments = Arguments(piece);
      LPCWSTR p = arguments.Data();
      // A negative number moves the pen back to the left, while the line's right keeps the largest
      // x reached.
      pen_ += ReadTagNumber(&p, 0);
      break_at_pen_ = true;
      return true;
    }
    case u'y': {
      const CUIString arguments = Arguments(piece);
      LPCWSTR p = arguments.Data();
      // Replaces the height, so it can also shrink the line. Text placed later raises it again to
      // at least its own line height: after 5, a run in a 16 high font makes it 16.
      line_->height = std::max(0, ReadTagNumber(&p, 0));
      return true;
    }
    default:
      return true;
  }
}

bool TextLayout::ApplyClosingTag(const TextPiece& piece) {
  switch (piece.letter) {
    case u'a':
      // The link's part is recorded before PopFont, which may move the pen to make room after
      // italic letters.
      if (link_.open) RecordLinkPart(pen_);
      link_.open = false;
      PopColor();
      PopFont();
      return true;
    case u'b':
    // These four share one stack, so each closing tag pops whatever font was pushed last, even if
    // another of these letters pushed it.
    case u'f':
    case u'i':
    case u'u':
      PopFont();
      return true;
    case u'c':
      PopColor();
      return true;
    case u'p': {
      // The pop below takes effect even when the line ends, so the next line starts with the outer
      // paragraph's extra.
      const bool goes_on = BreakForParagraph();
      if (!paragraph_stack_.empty()) paragraph_stack_.pop_back();
      return goes_on;
    }
    case u'r':
      raw_ = false;
      return true;
    case u's':
      selected_ = !selected_;
      return true;
    default:
      return true;
  }
}

bool TextLayout::BreakForParagraph() { return SingleLine() || AtLineStart(); }

void TextLayout::OpenLink(const TextPiece& piece) {
  // A link opened inside another ends the other's rectangle here.
  if (link_.open) RecordLinkPart(pen_);
  link_.open = true;
  link_.text = Arguments(piece);
  link_.start = pen_;
  link_.hovered = options_.hovered_link != nullptr && *options_.hovered_link == link_.text;
  color_stack_.push_back(link_.hovered ? resources_->LinkHoverTextColor() : resources_->LinkTextColor());
  const TextFont* font = CurrentFont();
  PushStyle(font->underline, font->bold, true, font->italic);
}

void TextLayout::PushStyle(bool has_style, bool bold, bool underline, bool italic) {
  const TextFont* font = CurrentFont();
  font_stack_.push_back(has_style ? font : fonts_->Variant(*font, bold, underline, italic));
}

// Takes nothing, a font index, or a face name with an optional size and styles. Each path pushes
// exactly one font, to match the one pop of the closing tag.
void TextLayout::PushNamedFont(const TextPiece& piece) {
  const CUIString arguments = Arguments(piece);
  LPCWSTR p = arguments.Data();
  if (*p == u'\0') {
    font_stack_.push_back(CurrentFont());
    return;
  }
  if (IsDigit(*p) || (*p == u'-' && IsDigit(p[1]))) {
    font_stack_.push_back(fonts_->AtIndex(ReadTagNumber(&p, -1)));
    return;
  }
  LPCWSTR face_end = SkipTagWord(p);
  const CUIString face(p, static_cast<int>(face_end - p));
  // For "Arial 12 Bold" the face is "Arial" and the rest " 12 Bold". Styles are sought in the rest
  // alone, so a face name cannot switch one on.
  CUIString styles(face_end);
  LPCWSTR size_text = SkipTagBlanks(face_end);
  // The size counts only directly after the face: "Arial bold 12" gets the default of 10.
  const int size = IsDigit(*size_text) ? ReadTagNumber(&size_text, 10) : 10;
  styles.ToLowerInPlace();
  const bool bold = styles.Find(u"bold") >= 0;
  const bool underline = styles.Find(u"underline") >= 0;
  const bool italic = styles.Find(u"italic") >= 0;
  font_stack_.push_back(fonts_->Named(face.Data(), size, bold, underline, italic, CurrentFont()));
}

void TextLayout::PopFont() {
  if (font_stack_.empty()) return;
  const TextFont* leaving = CurrentFont();
  font_stack_.pop_back();
  // Italic letters lean past their advance; the pen makes room for that.
  if (leaving->italic && !CurrentFont()->italic) pen_ += fonts_->SpaceTrailingWidth(leaving) / 2;
}

void TextLayout::PopColor() {
  // A closing tag with nothing to close is ignored.
  if (!color_stack_.empty()) color_stack_.pop_back();
}

}  // namespace SkinUI
