// CScrollBarUI: position and range, orientation, and the plain painting of
// track and thumb.
#include "ui/control/ScrollBar.h"

#include <algorithm>

#include "ui/control/ControlAttributes.h"
#include "ui/render/SkinRenderer.h"
#include "win32/user.h"

namespace SkinUI {

CScrollBarUI::CScrollBarUI() {
  // A new bar is vertical, so its thickness is the declared width.
  SetDeclaredWidth(kDefaultThickness);
  SetBackgroundColor(kDefaultTrackColor);
}

LPCWSTR CScrollBarUI::GetClassName() const { return u"ScrollBarUI"; }

LPVOID CScrollBarUI::FindInterface(LPCWSTR name) {
  if (AttributeNameIs(name, u"ScrollBar")) return this;
  return CControlUI::FindInterface(name);
}

void CScrollBarUI::ApplyAttribute(LPCWSTR name, LPCWSTR value) {
  if (AttributeNameIs(name, u"thumbcolor")) {
    SetThumbColor(ParseAttributeColor(value));
    return;
  }
  CControlUI::ApplyAttribute(name, value);
}

void CScrollBarUI::SetHorizontal(bool horizontal) {
  // Without this return, a repeated call would read the 0 on the other axis and lose the
  // thickness.
  if (horizontal_ == horizontal) return;
  horizontal_ = horizontal;
  // Read the thickness from the old axis before either is overwritten: a default bar of width 16
  // becomes width 0, height 16.
  const int thickness = horizontal ? GetDeclaredWidth() : GetDeclaredHeight();
  SetDeclaredWidth(horizontal ? 0 : thickness);
  SetDeclaredHeight(horizontal ? thickness : 0);
}

void CScrollBarUI::SetScrollRange(int range) {
  range = std::max(range, 0);
  if (range_ == range) return;
  range_ = range;
  // Shrinking the range from 100 to 50 pulls a position of 80 back to 50.
  position_value_ = std::min(position_value_, range_);
  RequestRepaint();
}

void CScrollBarUI::SetScrollPosition(int position) {
  // Clamping before the comparison means a request past the end repaints nothing when the bar is
  // already there. The bounds are valid because SetScrollRange keeps range_ at 0 or more.
  position = std::clamp(position, 0, range_);
  if (position_value_ == position) return;
  position_value_ = position;
  RequestRepaint();
}

void CScrollBarUI::SetThumbColor(DWORD color) {
  if (thumb_color_ == color) return;
  thumb_color_ = color;
  RequestRepaint();
}

CUIRect CScrollBarUI::ThumbRect() const {
  const CUIRect& track = GetPosition();
  const int length = horizontal_ ? track.Width() : track.Height();
  if (range_ <= 0 || length <= 0) return CUIRect();
  // The track stands for the content, the bar's own length for what is in
  // view of it. 64-bit products: ranges and lengths are unbounded ints.
  const long long content = static_cast<long long>(length) + range_;
  // With length 100 and range 300 the content is 400 and the thumb 25; position 150 then starts it
  // at 75 * 150 / 300 = 37.
  int thumb = static_cast<int>(static_cast<long long>(length) * length / content);
  // The inner min keeps the lower bound from exceeding the upper one on a bar shorter than the
  // minimum thumb.
  thumb = std::clamp(thumb, std::min(kMinimumThumbLength, length), length);
  // At the full range this is length - thumb, so the thumb ends exactly at the track's end.
  const int start = static_cast<int>(static_cast<long long>(length - thumb) * position_value_ / range_);
  if (horizontal_) return CUIRect(track.left + start, track.top, track.left + start + thumb, track.bottom);
  return CUIRect(track.left, track.top + start, track.right, track.top + start + thumb);
}

void CScrollBarUI::PaintStateImage(HDC dc) {
  if (thumb_color_ == 0) return;
  CUIRect thumb = ThumbRect();
  // An empty thumb, as when there is no range, intersects nothing and ends the painting here.
  if (!IntersectRect(&thumb, &thumb, &PaintRect())) return;
  CSkinRenderer::FillColor(dc, thumb, AdjustedColor(thumb_color_));
}

}  // namespace SkinUI
