// Lines, runs of text and images of TextLayout.
#include "ui/render/TextLayout.h"

#include <algorithm>
#include <climits>

#include "ui/render/TextFontSet.h"
#include "ui/render/TextImageTag.h"
#include "win32/gdi.h"

namespace SkinUI {

namespace {

// Only these letters hold a word together when a line is broken; digits, punctuation and other
// scripts allow a break after them.
bool IsAsciiLetter(WCHAR c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool IsHighSurrogate(WCHAR c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(WCHAR c) { return c >= 0xDC00 && c <= 0xDFFF; }

LONG ToLong(TextCoord value) { return static_cast<LONG>(std::clamp<TextCoord>(value, INT_MIN, INT_MAX)); }

}  // namespace

TextLayout::TextLayout(TextFontSet* fonts, IRenderResources* resources, const TextLayoutOptions& options)
    : fonts_(fonts), resources_(resources), options_(options), reader_(options.text, options.length) {}

bool TextLayout::SingleLine() const { return (options_.format & DT_SINGLELINE) != 0; }

void TextLayout::Run() {
  default_font_ = fonts_->Default();
  left_ = options_.rect.left;
  right_ = options_.rect.right;
  widest_ = left_;
  TextCoord top = options_.rect.top;
  // Each pass must consume text or set `finished_`, or the same position would be laid out again
  // on the next line.
  while (!finished_ && position_ < options_.length) {
    lines_.emplace_back();
    line_ = &lines_.back();
    line_->top = top;
    StartLine();
    WalkLine();
    FinishLine();
    top += line_->height;
    // The pointer leads into `lines_`, whose next growth may move the lines, so it is not kept
    // past its own line.
    line_ = nullptr;
    // Single-line text ends with its line, whatever ended it.
    if (SingleLine() || top >= options_.rect.bottom) break;
  }
}

void TextLayout::StartLine() {
  pen_ = left_;
  line_->right = left_;
  // An empty line still takes the height of the font in force where it starts. Items placed later
  // can only raise this height.
  line_->height = std::max<TextCoord>(0, ParagraphExtra() + CurrentFont()->LineHeight());
  // Links from this index on belong to this line; FinishLine gives them their vertical extent and
  // shifts them with it.
  line_first_link_ = links_.size();
  consumed_on_line_ = false;
  break_at_pen_ = false;
  if (link_.open) link_.start = left_;
}

void TextLayout::WalkLine() {
  while (position_ < options_.length) {
    TextPiece piece;
    // After a cut or a leading blank, `position_` lies inside the piece already read. Its
    // remainder is used from there, so long wrapped text is not read anew for each line.
    if (cached_text_.kind == TextPieceKind::kText && position_ >= cached_text_.start && position_ < cached_text_.end) {
      piece = cached_text_;
      piece.start = position_;
    } else {
      piece = reader_.Read(position_, raw_);
      if (piece.kind == TextPieceKind::kText) cached_text_ = piece;
    }
    bool goes_on = true;
    switch (piece.kind) {
      case TextPieceKind::kEnd:
        return;
      case TextPieceKind::kLineFeed:
        position_ = piece.next;
        consumed_on_line_ = true;
        // In single-line text a line feed is consumed and shows nothing; elsewhere it ends the
        // line.
        goes_on = SingleLine();
        break;
      case TextPieceKind::kText:
      case TextPieceKind::kEscape:
        goes_on = PlaceRun(piece.start, piece.end, piece.next);
        break;
      case TextPieceKind::kTag:
        // Unlike the other tags, an image tag is not consumed here: PlaceImage may leave it for
        // the next line.
        if (piece.letter == u'i' && *SkipTagBlanks(Arguments(piece).Data()) != u'\0') {
          goes_on = PlaceImage(piece);
          break;
        }
        position_ = piece.next;
        consumed_on_line_ = true;
        goes_on = ApplyTag(piece);
        break;
      case TextPieceKind::kClosingTag:
        position_ = piece.next;
        consumed_on_line_ = true;
        goes_on = ApplyClosingTag(piece);
        break;
    }
    line_->right = std::max(line_->right, pen_);
    // Text that fills the width exactly also ends the line, since the pen then stands on the right
    // edge.
    if (!goes_on || pen_ >= right_) return;
  }
}

bool TextLayout::PlaceRun(int start, int end, int next) {
  LPCWSTR text = reader_.Text();
  // A blank that begins a run stands by itself.
  if (text[start] == u' ' && end - start > 1) next = end = start + 1;
  const TextFont* font = CurrentFont();
  const TextCoord available = right_ - pen_;

  TextCoord width = 0;
  int overflow = -1;
  int overflow_end = -1;
  MeasureRun(font, start, end, available, &width, &overflow, &overflow_end);
  if (overflow < 0) {
    // The item takes its x from the pen, so it must be added before the pen advances.
    AddTextItem(TextItemKind::kText, start, end - start);
    pen_ += width;
    position_ = next;
    consumed_on_line_ = true;
    break_at_pen_ = !IsAsciiLetter(text[end - 1]);
    return true;
  }

  int cut = CutOverflowingRun(start, overflow, overflow_end);
  const bool ellipsis = (options_.format & DT_END_ELLIPSIS) != 0;
  if (ellipsis) {
    int kept = 0;
    for (int i = start; i < cut; ++i) {
      if (!IsLowSurrogate(text[i]) || i == start || !IsHighSurrogate(text[i - 1])) ++kept;
    }
    // Up to two characters make way for the ellipsis, a surrogate pair counting as one. A cut
    // after "Hello" leaves "Hel"; a cut after a single character leaves the ellipsis alone.
    for (int give_up = std::min(kept, 2); give_up > 0 && cut > start; --give_up) {
      --cut;
      if (cut > start && IsLowSurrogate(text[cut]) && IsHighSurrogate(text[cut - 1])) --cut;
    }
  }
  if (cut > start) {
    AddTextItem(TextItemKind::kText, start, cut - start);
    pen_ += fonts_->Width(font, text + start, cut - start);
    consumed_on_line_ = true;
    break_at_pen_ = !IsAsciiLetter(text[cut - 1]);
    // A cut at `end` has taken the whole piece, so reading goes on at `next`, just as for a run
    // that fits.
    position_ = cut == end ? next : cut;
  }
  if (ellipsis) {
    AddTextItem(TextItemKind::kEllipsis, 0, 0);
    // The ellipsis is counted as reaching the right edge, which also extends an open link's
    // rectangle that far.
    pen_ = std::max(pen_, right_);
    // A line that took nothing before its ellipsis would be laid out again
    // and again; the text ends there instead.
    if (!consumed_on_line_) finished_ = true;
  }
  // When nothing was cut off for this line, the pen had already left the left edge. The next line
  // starts there, and CutOverflowingRun then has to yield at least one character.
  return false;
}

void TextLayout::MeasureRun(const TextFont* font, int start, int end, TextCoord available, TextCoord* width,
                            int* overflow, int* overflow_end) {
  LPCWSTR text = reader_.Text();
  const TextCoord widest_char = std::max<TextCoord>(1, font->metrics.tmMaxCharWidth);
  // No character should be wider than the font's widest, so the run is
  // measured only once that estimate reaches the right edge. A character
  // that proves wider makes the run be measured again from its start.
  for (bool trust_estimate : {true, false}) {
    *width = 0;
    bool measured = false;
    int characters = 0;
    for (int i = start; i < end;) {
      // A surrogate pair is measured and cut as one character.
      const int step = IsHighSurrogate(text[i]) && i + 1 < end && IsLowSurrogate(text[i + 1]) ? 2 : 1;
      ++characters;
      if (!measured) {
        // With a widest character of 10 and 95 available, nine characters are passed over at an
        // estimate of 90. The tenth brings it to 100, and the text up to there is measured in one
        // call; later characters are added singly.
        if (trust_estimate && widest_char * characters < available) {
          i += step;
          continue;
        }
        *width = fonts_->Width(font, text + start, i + step - start);
        measured = true;
      } else {
        *width += fonts_->Width(font, text + i, step);
      }
      if (*width > available) {
        *overflow = i;
        *overflow_end = i + step;
        return;
      }
      i += step;
    }
    // The estimate never reached the edge, so the whole run is measured at once. If it is too wide
    // after all, the second pass measures from the first character on and finds where it
    // overflows.
    if (!measured) *width = fonts_->Width(font, text + start, end - start);
    if (*width <= available) return;
  }
}

int TextLayout::CutOverflowingRun(int start, int overflow, int overflow_end) const {
  LPCWSTR text = reader_.Text();
  if ((options_.format & DT_WORDBREAK) != 0) {
    // For "one two" overflowing at the "w" (index 5), the search passes "t" and stops at the blank
    // (index 3). The cut is at 4, so "one " stays and "two" moves to the next line.
    for (int i = overflow - 1; i >= start; --i) {
      if (!IsAsciiLetter(text[i])) return i + 1;
    }
    // A word that follows a break on this line moves to the next line whole.
    if (!AtLineStart() && break_at_pen_) return start;
  }
  // A line takes at least one character, so that the text always goes on.
  if (overflow == start && AtLineStart()) return overflow_end;
  // Reached without word breaking, or when a word has no break before it on the line; the word is
  // then split at the character that overflowed.
  return overflow;
}

bool TextLayout::PlaceImage(const TextPiece& piece) {
  TextImageFrame frame;
  // A tag whose image cannot be found is consumed without taking any room.
  if (!ReadTextImageTag(resources_, reader_.Text() + piece.start, piece.end - piece.start, &frame)) {
    position_ = piece.next;
    consumed_on_line_ = true;
    return true;
  }
  // An image that does not fit begins the next line; its tag is read again.
  if (pen_ + frame.width > right_ && !AtLineStart() && !SingleLine()) return false;
  TextItem item;
  item.kind = TextItemKind::kImage;
  item.x = pen_;
  item.image = frame.image;
  item.frame_left = frame.left;
  item.frame_width = frame.width;
  item.frame_height = frame.height;
  // An image wider than the whole line is still placed when it stands at the line's start; putting
  // it off there would read the same tag forever.
  line_->items.push_back(item);
  position_ = piece.next;
  consumed_on_line_ = true;
  pen_ += frame.width;
  line_->height = std::max<TextCoord>(line_->height, frame.height);
  break_at_pen_ = true;
  return true;
}

// Font, colour and selection are copied into the item, because later tags change the current ones.
// Its y waits for FinishLine, when the line's height is final.
void TextLayout::AddTextItem(TextItemKind kind, int start, int length) {
  TextItem item;
  item.kind = kind;
  item.x = pen_;
  item.start = start;
  item.length = length;
  item.font = CurrentFont();
  item.color = CurrentColor();
  item.selected = selected_;
  line_->items.push_back(item);
  // Text in a taller font raises the line it is placed on.
  line_->height = std::max(line_->height, ParagraphExtra() + item.font->LineHeight());
}

void TextLayout::RecordLinkPart(TextCoord end) {
  end = std::min(end, right_);
  // A part where nothing of the link lies would take a slot for nothing.
  if (end <= link_.start || static_cast<int>(links_.size()) >= options_.link_capacity) return;
  // Top and bottom stay 0 until FinishLine knows the line's height.
  links_.push_back({CUIRect(ToLong(link_.start), 0, ToLong(end), 0), link_.text});
}

void TextLayout::FinishLine() {
  // A link still open goes on at the next line's left edge, in a slot of
  // its own.
  if (link_.open) RecordLinkPart(pen_);
  // Taken before the alignment below shifts the line, so the extent reports the width of the text
  // itself.
  widest_ = std::max(widest_, line_->right);
  const TextCoord bottom = line_->top + line_->height;
  for (TextItem& item : line_->items) {
    if (item.kind == TextItemKind::kImage) {
      item.y = bottom - item.frame_height;
      // A smaller image is centred in the line: with top 100, line height 20 and a frame 12 high,
      // y goes from 108 to 104.
      if (item.frame_height < line_->height) item.y -= (line_->height - item.frame_height) / 2;
      last_image_bottom_ = item.y + item.frame_height;
      has_image_ = true;
    } else {
      // Fonts of different sizes share their bottom.
      item.y = bottom - item.font->metrics.tmExternalLeading - item.font->metrics.tmHeight;
    }
  }
  for (std::size_t i = line_first_link_; i < links_.size(); ++i) {
    links_[i].rect.top = ToLong(line_->top);
    links_[i].rect.bottom = ToLong(bottom);
  }

  if (!options_.align_lines) return;
  // Negative when an image or character sticks out past the right edge; such a line is not moved.
  // With a right edge of 200 and a line ending at 140, centring shifts by 30 and right alignment
  // by 60.
  const TextCoord spare = right_ - line_->right;
  TextCoord offset = 0;
  if ((options_.format & DT_CENTER) != 0) {
    offset = spare / 2;
  } else if ((options_.format & DT_RIGHT) != 0) {
    offset = spare;
  }
  if (offset <= 0) return;
  // Link rectangles move by the same offset as the items, so that they still cover their text.
  for (TextItem& item : line_->items) item.x += offset;
  for (std::size_t i = line_first_link_; i < links_.size(); ++i) {
    links_[i].rect.left = ToLong(links_[i].rect.left + offset);
    links_[i].rect.right = ToLong(links_[i].rect.right + offset);
  }
  line_->right += offset;
}

CUIRect TextLayout::Extent() const {
  CUIRect extent = options_.rect;
  // The width is only ever cut back: a line that overhangs does not widen the rectangle.
  extent.right = ToLong(std::min<TextCoord>(options_.rect.right, widest_));
  // Text of length 0 makes no line and reports no height.
  if (lines_.empty()) {
    extent.bottom = extent.top;
    return extent;
  }
  TextCoord bottom = lines_.back().top + lines_.back().height;
  if (has_image_) bottom = std::max(bottom, last_image_bottom_);
  extent.bottom = ToLong(bottom);
  return extent;
}

}  // namespace SkinUI
