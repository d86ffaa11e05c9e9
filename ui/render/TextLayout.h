// TextLayout: lays formatted text out line by line. It reads the tags,
// keeps the font, colour and paragraph stacks, wraps and cuts runs of text,
// places inline images, and records where links lie; TextLayoutPainter then
// draws what it placed. Coordinates are 64-bit so that no skin number can
// overflow them; they are cut back to the platform's range when drawn.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/core/UIRect.h"
#include "ui/core/UIString.h"
#include "ui/render/TextTagReader.h"
#include "win32/types.h"

namespace SkinUI {

class IRenderResources;
class TextFontSet;
struct SkinImage;
struct TextFont;

using TextCoord = std::int64_t;

struct TextLayoutOptions {
  LPCWSTR text = nullptr;  // `length` code units
  int length = 0;
  CUIRect rect;
  UINT format = 0;  // DrawText flags
  DWORD color = 0;  // 0xAARRGGBB of text outside colour tags
  // Link rectangles to record at most.
  int link_capacity = 0;
  // Links with this text show in the hover colour; null: none is hovered.
  const CUIString* hovered_link = nullptr;
  // Moves each line by DT_CENTER or DT_RIGHT within the rectangle.
  bool align_lines = false;
};

enum class TextItemKind { kText, kEllipsis, kImage };

struct TextItem {
  TextItemKind kind = TextItemKind::kText;
  TextCoord x = 0;
  TextCoord y = 0;  // top of the text's cell or of the image frame
  // kText: code units of the laid-out text.
  int start = 0;
  int length = 0;
  // kText and kEllipsis.
  const TextFont* font = nullptr;
  DWORD color = 0;
  bool selected = false;
  // kImage: the frame of `image` to draw.
  const SkinImage* image = nullptr;
  int frame_left = 0;
  int frame_width = 0;
  int frame_height = 0;
};

struct TextLine {
  TextCoord top = 0;
  TextCoord height = 0;
  TextCoord right = 0;  // the largest x the pen reached on the line
  std::vector<TextItem> items;
};

struct TextLink {
  CUIRect rect;
  CUIString text;
};

class TextLayout {
 public:
  // `fonts` and `resources` are not owned and must outlive the layout; so
  // must the text of `options`.
  TextLayout(TextFontSet* fonts, IRenderResources* resources, const TextLayoutOptions& options);
  TextLayout(const TextLayout&) = delete;
  TextLayout& operator=(const TextLayout&) = delete;

  // Lays the whole text out, down to the first line that starts at or
  // below the rectangle's bottom.
  void Run();

  const std::vector<TextLine>& Lines() const { return lines_; }
  // The links recorded, at most the capacity, in text order.
  const std::vector<TextLink>& Links() const { return links_; }
  // The rectangle DT_CALCRECT reports: right cut back to the widest x
  // reached, bottom at the end of the last line or the last image.
  CUIRect Extent() const;

 private:
  // What the tags have set, kept from line to line.
  struct LinkState {
    bool open = false;
    CUIString text;
    bool hovered = false;
    TextCoord start = 0;  // x where its part on the current line begins
  };

  // ---- Lines (TextLayout.cpp) -------------------------------------------------
  void StartLine();
  // Places pieces until the line ends.
  void WalkLine();
  void FinishLine();
  // Places the text [start, end) at the pen; `next` is where reading goes
  // on when all of it fits. True when the line goes on after it.
  bool PlaceRun(int start, int end, int next);
  // The width of [start, end) in `font`, and the first character that does
  // not fit in `available` ([overflow, overflow_end)), or -1 when all fit.
  void MeasureRun(const TextFont* font, int start, int end, TextCoord available, TextCoord* width, int* overflow,
                  int* overflow_end);
  // Where a run that overflowed at the character [overflow, overflow_end)
  // is cut.
  int CutOverflowingRun(int start, int overflow, int overflow_end) const;
  // True when the line goes on after the image of tag `piece`.
  bool PlaceImage(const TextPiece& piece);
  void AddTextItem(TextItemKind kind, int start, int length);
  void RecordLinkPart(TextCoord end);
  bool AtLineStart() const { return pen_ <= left_; }
  bool SingleLine() const;

  // ---- Tags (TextLayoutTags.cpp) ----------------------------------------------
  // Applies an opening or closing tag; false when it ends the line.
  bool ApplyTag(const TextPiece& piece);
  bool ApplyClosingTag(const TextPiece& piece);
  void OpenLink(const TextPiece& piece);
  // Pushes the current font's variant with these styles, or the current
  // font again when it `has_style` already, so that the closing tag pops
  // what this one pushed.
  void PushStyle(bool has_style, bool bold, bool underline, bool italic);
  void PushNamedFont(const TextPiece& piece);
  void PopFont();
  void PopColor();
  // False when a paragraph tag ends the line: the pen has left the line's
  // start (single-line text never breaks).
  bool BreakForParagraph();
  CUIString Arguments(const TextPiece& piece) const;
  const TextFont* CurrentFont() const;
  DWORD CurrentColor() const;
  TextCoord ParagraphExtra() const;

  TextFontSet* fonts_;
  IRenderResources* resources_;
  TextLayoutOptions options_;
  TextTagReader reader_;
  const TextFont* default_font_ = nullptr;

  std::vector<const TextFont*> font_stack_;
  std::vector<DWORD> color_stack_;
  std::vector<TextCoord> paragraph_stack_;
  bool raw_ = false;
  bool selected_ = false;
  LinkState link_;

  int position_ = 0;
  TextPiece cached_text_;  // the text piece last read, reused when a cut run goes on
  TextCoord left_ = 0;
  TextCoord right_ = 0;
  TextCoord pen_ = 0;
  TextLine* line_ = nullptr;
  std::size_t line_first_link_ = 0;
  bool consumed_on_line_ = false;
  // A line may break at the pen: the last thing placed was not a letter.
  bool break_at_pen_ = false;
  // Nothing more is laid out (single-line text has filled its line).
  bool finished_ = false;

  std::vector<TextLine> lines_;
  std::vector<TextLink> links_;
  TextCoord widest_ = 0;
  TextCoord last_image_bottom_ = 0;
  bool has_image_ = false;
};

}  // namespace SkinUI
