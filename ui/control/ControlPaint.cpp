// CControlUI: painting in layers (background colour, background image,
// state image, text, borders) and the appearance setters that repaint.
#include "ui/control/Control.h"
#include "ui/control/WindowManager.h"
#include "ui/render/ArgbColor.h"
#include "ui/render/ClipGuard.h"
#include "ui/render/SkinRenderer.h"
#include "win32/user.h"

namespace SkinUI {

namespace {

// Bands per gradient: one gradient over the position, or two meeting at the
// middle.
constexpr int kSingleGradientSteps = 16;
// Two halves of 8 bands give the same 16 bands as a single gradient.
constexpr int kHalfGradientSteps = 8;

// "If different: store, repaint."
template <class T>
bool StoreChanged(T& field, T value) {
  // The result tells the setter whether a repaint is needed, so storing the same value again costs
  // nothing.
  if (field == value) return false;
  field = value;
  return true;
}

}  // namespace

// Draws the layers from back to front, each over the one before. paint_rect_ is set first because
// the background and image painting read it instead of taking it as a parameter.
void CControlUI::Paint(HDC dc, const RECT& paint) {
  if (!IntersectRect(&paint_rect_, &paint, &position_)) return;
  // Declared at method level so that the rounded clip covers all the layers, not just the first.
  ClipGuard round_clip;
  if (corner_size_.cx > 0 || corner_size_.cy > 0) {
    CSkinRenderer::ClipToRoundRect(dc, paint_rect_, position_, corner_size_.cx, corner_size_.cy, round_clip);
  }
  PaintBackgroundColor(dc);
  PaintBackgroundImage(dc);
  PaintStateImage(dc);
  PaintTextContent(dc);
  PaintBorderLines(dc);
}

void CControlUI::PaintBackgroundColor(HDC dc) {
  // A colour of 0 means none. Without the first colour the other two are not looked at, and
  // without the second the third is ignored.
  if (background_color_ == 0) return;
  const DWORD first = AdjustedColor(background_color_);
  if (background_color2_ == 0) {
    // An opaque colour looks the same wherever it is cut off; a translucent
    // one is laid over the whole position.
    const RECT& area = AlphaOf(first) == 0xFF ? paint_rect_ : position_;
    CSkinRenderer::FillColor(dc, area, first);
    return;
  }
  const DWORD second = AdjustedColor(background_color2_);
  if (background_color3_ == 0) {
    // The gradient spans the whole position even for a partial repaint, otherwise its bands would
    // shift with the painted part.
    CSkinRenderer::FillGradient(dc, position_, first, second, true, kSingleGradientSteps);
    return;
  }
  const DWORD third = AdjustedColor(background_color3_);
  // Both halves use this same row as their edge, so they neither overlap nor leave a gap. For top
  // 10 and bottom 31 it is 20, giving 10 rows above and 11 below.
  const LONG middle = (position_.top + position_.bottom) / 2;
  const CUIRect upper(position_.left, position_.top, position_.right, middle);
  const CUIRect lower(position_.left, middle, position_.right, position_.bottom);
  CSkinRenderer::FillGradient(dc, upper, first, second, true, kHalfGradientSteps);
  CSkinRenderer::FillGradient(dc, lower, second, third, true, kHalfGradientSteps);
}

// Paint calls these two between the background image and the border; the base control draws
// nothing in them.
void CControlUI::PaintStateImage(HDC /*dc*/) {}
void CControlUI::PaintTextContent(HDC /*dc*/) {}

// Picks one kind of border, in this order: rounded frame, focus frame, separate sides, plain
// frame. Whether a colour is set is tested on the stored value, and the adjusted one is used only
// for drawing.
void CControlUI::PaintBorderLines(HDC dc) {
  if (border_color_ == 0 && focus_border_color_ == 0) return;
  const DWORD color = AdjustedColor(border_color_);
  const bool focus_colored = HasFocus() && focus_border_color_ != 0;
  const DWORD focus_color = AdjustedColor(focus_border_color_);

  // Rounded corners allow only a full outline, so the side widths and the line style play no part
  // here.
  if (border_width_ > 0 && (corner_size_.cx > 0 || corner_size_.cy > 0)) {
    if (focus_colored || border_color_ != 0) {
      CSkinRenderer::StrokeRoundRect(dc, position_, border_width_, corner_size_.cx, corner_size_.cy,
                                     focus_colored ? focus_color : color);
    }
    return;
  }
  // The focus frame replaces the separate sides as long as the control has the focus.
  if (focus_colored && border_width_ > 0) {
    CSkinRenderer::StrokeRect(dc, position_, border_width_, focus_color);
    return;
  }
  // Only a focus colour is set and the control has no focus: a colour of 0
  // is no colour, not black.
  if (border_color_ == 0) return;
  const CUIRect& r = position_;
  // One side above 0 is enough to switch to separate lines, and border_width_ is then ignored.
  if (border_sides_.left > 0 || border_sides_.top > 0 || border_sides_.right > 0 || border_sides_.bottom > 0) {
    // The right and bottom lines run on the control's last column and row:
    // its right and bottom edges are exclusive.
    if (border_sides_.left > 0) {
      CSkinRenderer::StrokeLine(dc, CUIRect(r.left, r.top, r.left, r.bottom), border_sides_.left, color,
                                border_style_);
    }
    if (border_sides_.top > 0) {
      CSkinRenderer::StrokeLine(dc, CUIRect(r.left, r.top, r.right, r.top), border_sides_.top, color, border_style_);
    }
    if (border_sides_.right > 0) {
      CSkinRenderer::StrokeLine(dc, CUIRect(r.right - 1, r.top, r.right - 1, r.bottom), border_sides_.right, color,
                                border_style_);
    }
    if (border_sides_.bottom > 0) {
      CSkinRenderer::StrokeLine(dc, CUIRect(r.left, r.bottom - 1, r.right, r.bottom - 1), border_sides_.bottom,
                                color, border_style_);
    }
    return;
  }
  if (border_width_ > 0) CSkinRenderer::StrokeRect(dc, position_, border_width_, color);
}

void CControlUI::PaintOverlay(HDC /*dc*/, const RECT& /*paint*/) {}

// Colours are shifted at paint time and the stored ones stay untouched, so switching the
// adjustment off brings the original colours back.
DWORD CControlUI::AdjustedColor(DWORD color) const {
  if (!color_adjust_) return color;
  const TColorAdjustment adjustment = CWindowManagerUI::ColorAdjustment();
  return CSkinRenderer::ShiftColorHsl(color, adjustment.hue, adjustment.saturation, adjustment.lightness);
}

// Clips to the part being painted while the image is placed by the whole position. The result
// matters to the caller: PaintBackgroundImage clears its image string on false.
bool CControlUI::DrawSkinImage(HDC dc, LPCWSTR image, LPCWSTR modifier) {
  ClipGuard clip;
  CSkinRenderer::ClipToRect(dc, paint_rect_, clip);
  return CSkinRenderer::PaintImageString(dc, manager_, position_, paint_rect_, image, modifier);
}

void CControlUI::SetBackgroundColor(DWORD color) {
  if (StoreChanged(background_color_, color)) RequestRepaint();
}
void CControlUI::SetBackgroundColor2(DWORD color) {
  if (StoreChanged(background_color2_, color)) RequestRepaint();
}
void CControlUI::SetBackgroundColor3(DWORD color) {
  if (StoreChanged(background_color3_, color)) RequestRepaint();
}
void CControlUI::SetBorderLineColor(DWORD color) {
  if (StoreChanged(border_color_, color)) RequestRepaint();
}
void CControlUI::SetFocusBorderLineColor(DWORD color) {
  if (StoreChanged(focus_border_color_, color)) RequestRepaint();
}
void CControlUI::SetColorAdjust(bool adjust) {
  if (StoreChanged(color_adjust_, adjust)) RequestRepaint();
}
// No range check is made; painting treats 0 and negative widths as no frame.
void CControlUI::SetBorderWidth(int width) {
  if (StoreChanged(border_width_, width)) RequestRepaint();
}

// Unlike the setters above, this one repaints even when nothing changed.
void CControlUI::SetBorderSides(int left, int top, int right, int bottom) {
  border_sides_ = CUIRect(left, top, right, bottom);
  RequestRepaint();
}

void CControlUI::SetBorderStyle(int style) {
  border_style_ = style;
  RequestRepaint();
}

// One value above 0 is enough to make Paint clip to a rounded shape.
void CControlUI::SetCornerSize(int width, int height) {
  corner_size_ = CUISize(width, height);
  RequestRepaint();
}

void CControlUI::SetForeImage(LPCWSTR image) {
  if (fore_image_ == image) return;
  fore_image_ = image;
  RequestRepaint();
}

}  // namespace SkinUI
