// CSkinRenderer::PaintFormattedText: the device context's state around the
// layout, the alignment of the whole text and the links handed back.
#include <algorithm>
#include <climits>
#include <string>

#include "ui/core/UIRect.h"
#include "ui/core/UIString.h"
#include "ui/render/ArgbColor.h"
#include "ui/render/ClipGuard.h"
#include "ui/render/RenderResources.h"
#include "ui/render/SkinRenderer.h"
#include "ui/render/TextFontSet.h"
#include "ui/render/TextLayout.h"
#include "ui/render/TextLayoutPainter.h"
#include "win32/user.h"

namespace SkinUI {

namespace {

// Deeper than any text is tall: measuring for alignment walks all of it.
constexpr LONG kUnboundedHeight = 1 << 28;
// Single-line text is measured in this width, as wide as it wants to be.
constexpr LONG kSingleLineWidth = 9999;

constexpr UINT kAlignments = DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM;

LONG ToLong(TextCoord value) { return static_cast<LONG>(std::clamp<TextCoord>(value, INT_MIN, INT_MAX)); }

// Moves `area` so that the whole text lies where the alignment flags put
// it. The text is measured as DT_CALCRECT would: single-line text at any
// width, other text in the area's own width so that it wraps as drawn.
void AlignWholeText(TextFontSet* fonts, IRenderResources* resources, const TextLayoutOptions& drawing, CUIRect* area) {
  const bool single_line = (drawing.format & DT_SINGLELINE) != 0;
  // Callers' rectangles may span more than 32 bits can hold.
  const TextCoord area_width = TextCoord{area->right} - area->left;
  const TextCoord area_height = TextCoord{area->bottom} - area->top;
  TextLayoutOptions options = drawing;
  options.rect = CUIRect(0, 0, single_line ? kSingleLineWidth : ToLong(area_width), kUnboundedHeight);
  options.format |= DT_CALCRECT;
  options.link_capacity = 0;
  options.hovered_link = nullptr;
  options.align_lines = false;
  TextLayout measure(fonts, resources, options);
  measure.Run();
  const CUIRect extent = measure.Extent();
  const TextCoord width = extent.right;
  const TextCoord height = extent.bottom;

  // Text wider than the area starts at its left edge: the layout cuts it at
  // the right edge, so moving it further left would only hide its start.
  if (single_line && (drawing.format & DT_CENTER) != 0) {
    area->left = ToLong(area->left + std::max<TextCoord>(0, area_width / 2 - width / 2));
  } else if (single_line && (drawing.format & DT_RIGHT) != 0) {
    area->left = ToLong(std::max<TextCoord>(area->left, area->right - width));
  }
  if ((drawing.format & DT_VCENTER) != 0) {
    area->top = ToLong(area->top + area_height / 2 - height / 2);
  } else if ((drawing.format & DT_BOTTOM) != 0) {
    area->top = ToLong(area->bottom - height);
  }
}

// The context's state that drawing changes, given back at the end.
class TextStateGuard {
 public:
  explicit TextStateGuard(HDC dc)
      : dc_(dc), mode_(GetBkMode(dc)), text_color_(GetTextColor(dc)), back_color_(GetBkColor(dc)) {}
  ~TextStateGuard() {
    if (font_ != nullptr) SelectObject(dc_, font_);
    if (mode_ != 0) SetBkMode(dc_, mode_);
    if (text_color_ != CLR_INVALID) SetTextColor(dc_, text_color_);
    if (back_color_ != CLR_INVALID) SetBkColor(dc_, back_color_);
  }
  TextStateGuard(const TextStateGuard&) = delete;
  TextStateGuard& operator=(const TextStateGuard&) = delete;

  void SelectFont(HFONT font) {
    HGDIOBJ previous = SelectObject(dc_, font);
    if (font_ == nullptr) font_ = previous;
  }

 private:
  HDC dc_;
  HGDIOBJ font_ = nullptr;
  int mode_;
  COLORREF text_color_;
  COLORREF back_color_;
};

// A context to measure on when the caller has none.
class MeasuringContext {
 public:
  explicit MeasuringContext(HDC dc) : dc_(dc != nullptr ? dc : CreateCompatibleDC(nullptr)), owned_(dc == nullptr) {}
  ~MeasuringContext() {
    if (owned_ && dc_ != nullptr) DeleteDC(dc_);
  }
  MeasuringContext(const MeasuringContext&) = delete;
  MeasuringContext& operator=(const MeasuringContext&) = delete;

  HDC DC() const { return dc_; }

 private:
  HDC dc_;
  bool owned_;
};

// The text of the first passed-in link under the resources' last mouse
// point.
bool FindHoveredLink(IRenderResources* resources, const CUIRect* link_rects, const CUIString* link_texts, int count,
                     CUIString* text) {
  if (count <= 0) return false;
  const POINT point = resources->LastMousePoint();
  for (int i = 0; i < count; ++i) {
    if (PtInRect(&link_rects[i], point)) {
      *text = link_texts[i];
      return true;
    }
  }
  return false;
}

}  // namespace

void CSkinRenderer::PaintFormattedText(HDC dc, IRenderResources* resources, RECT& rect, LPCWSTR text, DWORD color,
                                       CUIRect* link_rects, CUIString* link_texts, int* link_count, UINT format) {
  const int capacity =
      link_rects != nullptr && link_texts != nullptr && link_count != nullptr ? std::max(0, *link_count) : 0;
  if (link_count != nullptr) *link_count = 0;
  if (resources == nullptr || text == nullptr || IsRectEmpty(&rect)) return;
  const bool measure_only = (format & DT_CALCRECT) != 0;
  if (dc == nullptr && !measure_only) return;
  MeasuringContext context(dc);
  if (context.DC() == nullptr) return;
  HDC target = context.DC();

  CUIString hovered_text;
  const bool hovered = FindHoveredLink(resources, link_rects, link_texts, capacity, &hovered_text);

  ClipGuard clip;
  if (!measure_only) {
    CSkinRenderer::ClipToRect(target, rect, clip);
    // Unclipped, text would reach beyond the rectangle.
    if (!clip.IsActive()) return;
  }
  TextStateGuard state(target);
  state.SelectFont(resources->DefaultFontInfo().font);
  SetBkMode(target, TRANSPARENT);
  SetTextColor(target, ColorRefOf(color));
  SetBkColor(target, ColorRefOf(resources->SelectedBackColor()));

  TextFontSet fonts(target, resources);
  TextLayoutOptions options;
  options.text = text;
  options.length = static_cast<int>(std::min<std::size_t>(std::char_traits<WCHAR>::length(text), INT_MAX));
  options.rect = rect;
  options.format = format;
  options.color = color;
  options.link_capacity = capacity;
  options.hovered_link = hovered ? &hovered_text : nullptr;
  options.align_lines = !measure_only && (format & DT_SINGLELINE) == 0;
  if (!measure_only && (format & kAlignments) != 0) AlignWholeText(&fonts, resources, options, &options.rect);

  TextLayout layout(&fonts, resources, options);
  layout.Run();
  if (measure_only) {
    rect = layout.Extent();
  } else {
    PaintTextLayout(target, layout, text, &fonts, rect);
  }

  const auto& links = layout.Links();
  for (std::size_t i = 0; i < links.size(); ++i) {
    link_rects[i] = links[i].rect;
    link_texts[i] = links[i].text;
  }
  if (link_count != nullptr) *link_count = static_cast<int>(links.size());
}

}  // namespace SkinUI
