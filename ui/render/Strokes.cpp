// StrokeLine, StrokeRect and StrokeRoundRect: borders drawn with a pen.
#include "ui/render/ArgbColor.h"
#include "ui/render/SkinRenderer.h"

namespace SkinUI {

namespace {

// Pens write alpha 0, and the layered window's alpha repair leaves pure
// black at alpha 0 transparent: black is drawn as the nearest other colour.
COLORREF PenColorOf(DWORD argb) {
  const COLORREF color = ColorRefOf(argb);
  return color == RGB(0, 0, 0) ? RGB(0, 0, 1) : color;
}

// A pen selected into a context for one stroke; the context's previous pen
// and brush are given back and the pen deleted when it ends.
class StrokePen {
 public:
  StrokePen(HDC dc, int style, int width, DWORD color, bool hollow) : dc_(dc) {
    pen_ = CreatePen(style, width, PenColorOf(color));
    if (pen_ == nullptr) return;
    previous_pen_ = SelectObject(dc_, pen_);
    if (hollow) previous_brush_ = SelectObject(dc_, GetStockObject(NULL_BRUSH));
  }
  ~StrokePen() {
    if (previous_brush_ != nullptr) SelectObject(dc_, previous_brush_);
    if (previous_pen_ != nullptr) SelectObject(dc_, previous_pen_);
    if (pen_ != nullptr) DeleteObject(pen_);
  }
  StrokePen(const StrokePen&) = delete;
  StrokePen& operator=(const StrokePen&) = delete;

  bool Ready() const { return previous_pen_ != nullptr; }

 private:
  HDC dc_;
  HPEN pen_ = nullptr;
  HGDIOBJ previous_pen_ = nullptr;
  HGDIOBJ previous_brush_ = nullptr;
};

}  // namespace

void CSkinRenderer::StrokeLine(HDC dc, const RECT& rect, int width, DWORD color, int pen_style) {
  if (dc == nullptr) return;
  const StrokePen pen(dc, pen_style, width, color, false);
  if (!pen.Ready()) return;
  MoveToEx(dc, rect.left, rect.top, nullptr);
  LineTo(dc, rect.right, rect.bottom);
}

void CSkinRenderer::StrokeRect(HDC dc, const RECT& rect, int width, DWORD color) {
  if (dc == nullptr) return;
  const StrokePen pen(dc, PS_INSIDEFRAME, width, color, true);
  if (pen.Ready()) Rectangle(dc, rect.left, rect.top, rect.right, rect.bottom);
}

void CSkinRenderer::StrokeRoundRect(HDC dc, const RECT& rect, int width, int ellipse_width, int ellipse_height,
                                    DWORD color) {
  if (dc == nullptr) return;
  const StrokePen pen(dc, PS_INSIDEFRAME, width, color, true);
  if (pen.Ready()) RoundRect(dc, rect.left, rect.top, rect.right, rect.bottom, ellipse_width, ellipse_height);
}

}  // namespace SkinUI
