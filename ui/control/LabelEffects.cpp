// CLabelUI: the effect text, drawn with GDI+ brushes: a vertical gradient
// through the letters, a one-pixel outline and a drop shadow.
#include <memory>

#include "ui/control/Label.h"
#include "ui/control/WindowManager.h"

namespace SkinUI {

namespace {

using namespace Gdiplus;

// Each GDI+ object is released when its holder ends.
struct GraphicsRelease {
  void operator()(GpGraphics* graphics) const { GdipDeleteGraphics(graphics); }
};
struct FontRelease {
  void operator()(GpFont* font) const { GdipDeleteFont(font); }
};
struct FormatRelease {
  void operator()(GpStringFormat* format) const { GdipDeleteStringFormat(format); }
};
struct BrushRelease {
  void operator()(GpBrush* brush) const { GdipDeleteBrush(brush); }
};
using Graphics = std::unique_ptr<GpGraphics, GraphicsRelease>;
using Font = std::unique_ptr<GpFont, FontRelease>;
using Format = std::unique_ptr<GpStringFormat, FormatRelease>;
using Brush = std::unique_ptr<GpLineGradient, BrushRelease>;

// An end colour of 0xFFFFFFFF repeats the start colour.
constexpr DWORD kSameAsStart = 0xFFFFFFFF;

ARGB WithAlpha(BYTE alpha, DWORD color) {
  return MakeARGB(alpha, static_cast<BYTE>(color >> 16), static_cast<BYTE>(color >> 8), static_cast<BYTE>(color));
}

Brush MakeGradient(GpPoint from, GpPoint to, ARGB first, ARGB second) {
  GpLineGradient* brush = nullptr;
  if (GdipCreateLineBrushI(&from, &to, first, second, WrapModeTile, &brush) != Ok) return nullptr;
  return Brush(brush);
}

// The GDI+ font of the label's GDI font, through its narrow logical-font
// record; without one, the context's current font.
Font MakeFont(HDC dc, HFONT gdi_font) {
  GpFont* font = nullptr;
  LOGFONTA logical{};
  if (gdi_font != nullptr && GetObjectA(gdi_font, sizeof logical, &logical) == sizeof logical) {
    if (GdipCreateFontFromLogfontA(dc, &logical, &font) != Ok) return nullptr;
  } else if (GdipCreateFontFromDC(dc, &font) != Ok) {
    return nullptr;
  }
  return Font(font);
}

GpRectF Moved(const GpRectF& rect, REAL dx, REAL dy) {
  return GpRectF{rect.X + dx, rect.Y + dy, rect.Width, rect.Height};
}

}  // namespace

void CLabelUI::PaintEffectText(HDC dc) {
  if (manager_ != nullptr) {
    LPCWSTR language_text = CWindowManagerUI::LanguageText(text_.Data());
    display_text_ = language_text != nullptr && *language_text != u'\0' ? language_text : text_.Data();
  }
  const CUIRect text_rect = TextRect();
  // GDI+ takes a width or height of 0 as unbounded: an inverted or empty
  // rectangle (padding larger than the label) would draw outside it.
  if (text_rect.right <= text_rect.left || text_rect.bottom <= text_rect.top) return;

  Font font = MakeFont(dc, manager_ != nullptr ? manager_->FontAt(font_) : nullptr);
  GpGraphics* graphics_made = nullptr;
  if (font == nullptr || GdipCreateFromHDC(dc, &graphics_made) != Ok) return;
  Graphics graphics(graphics_made);
  GdipSetTextRenderingHint(graphics.get(), rendering_hint_);
  GpStringFormat* format_made = nullptr;
  if (GdipCreateStringFormat(0, 0, &format_made) != Ok) return;
  Format format(format_made);
  GdipSetStringFormatAlign(format.get(), effect_align_);
  GdipSetStringFormatLineAlign(format.get(), effect_line_align_);

  // The text rectangle's edges are clamped, so its sizes and the stroke's
  // two pixels more fit an int.
  const INT gradient_height = text_rect.Height();
  const GpRectF layout{static_cast<REAL>(text_rect.left), static_cast<REAL>(text_rect.top),
                       static_cast<REAL>(text_rect.Width()), static_cast<REAL>(gradient_height)};
  const GpRectF shadow_layout = Moved(layout, shadow_x_, shadow_y_);

  const GpPoint from{gradient_start_x_, 0};
  const GpPoint to{0, gradient_length_ != 0 ? gradient_length_ : gradient_height};
  const DWORD shadow_end = shadow_end_color_ == kSameAsStart ? shadow_color_ : shadow_end_color_;
  const DWORD text_end = text_end_color_ == kSameAsStart ? text_color_ : text_end_color_;
  const Brush shadow_brush =
      MakeGradient(from, to, WithAlpha(shadow_alpha_, shadow_color_), WithAlpha(shadow_end_alpha_, shadow_end));
  const Brush text_brush =
      MakeGradient(from, to, WithAlpha(text_alpha_, text_color_), WithAlpha(text_end_alpha_, text_end));
  const ARGB stroke = WithAlpha(stroke_alpha_, stroke_color_);
  const Brush stroke_brush = MakeGradient(from, GpPoint{0, gradient_height + 2}, stroke, stroke);
  if (shadow_brush == nullptr || text_brush == nullptr || stroke_brush == nullptr) return;

  LPCWSTR text = display_text_.Data();
  if (stroke_on_ && stroke_color_ != 0) {
    const GpRectF around_text[] = {Moved(layout, -1, 0), Moved(layout, 1, 0), Moved(layout, 0, -1),
                                   Moved(layout, 0, 1)};
    for (const GpRectF& around : around_text) {
      GdipDrawString(graphics.get(), text, -1, font.get(), &around, format.get(), stroke_brush.get());
    }
  }
  if (shadow_on_ && (shadow_color_ != 0 || shadow_end_color_ != 0)) {
    GdipDrawString(graphics.get(), text, -1, font.get(), &shadow_layout, format.get(), shadow_brush.get());
  }
  GdipDrawString(graphics.get(), text, -1, font.get(), &layout, format.get(), text_brush.get());
}

}  // namespace SkinUI
