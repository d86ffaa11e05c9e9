// CBoxLayoutSeparator: the strip, its drag along either axis, the cursor
// and the tracker.
#include "ui/control/BoxLayoutSeparator.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include "ui/control/Control.h"
#include "ui/control/EdgeArithmetic.h"
#include "ui/control/WindowManager.h"
#include "ui/core/UIEvent.h"
#include "ui/render/SkinRenderer.h"
#include "win32/user.h"

namespace SkinUI {

namespace {

constexpr DWORD kTrackerColor = 0xAA000000;

// The two edges of a rectangle along an axis: left and right, or top and
// bottom.
struct Span {
  std::int64_t low;
  std::int64_t high;
};

Span SpanOf(const RECT& rect, BoxAxis axis) {
  if (axis == BoxAxis::kHorizontal) return {rect.left, rect.right};
  return {rect.top, rect.bottom};
}

CUIRect WithSpan(const RECT& rect, BoxAxis axis, Span span) {
  if (axis == BoxAxis::kHorizontal) return ClampedRect(span.low, rect.top, span.high, rect.bottom);
  return ClampedRect(rect.left, span.low, rect.right, span.high);
}

std::int64_t Along(POINT point, BoxAxis axis) { return axis == BoxAxis::kHorizontal ? point.x : point.y; }

// The layout's length after a step that would make it `wanted`, held to
// its limits; nothing when the step is ignored because the length is
// already at the limit it would pass.
std::optional<std::int64_t> HeldLength(std::int64_t wanted, std::int64_t length, int minimum, int maximum) {
  if (wanted <= minimum) {
    if (length <= minimum) return std::nullopt;
    wanted = minimum;
  }
  if (wanted >= maximum) {
    if (length >= maximum) return std::nullopt;
    wanted = maximum;
  }
  return wanted;
}

}  // namespace

CBoxLayoutSeparator::CBoxLayoutSeparator(BoxAxis axis, CControlUI& layout, CUIRect& position, int& declared_size)
    : axis_(axis), layout_(layout), position_(position), declared_size_(declared_size) {}

CUIRect CBoxLayoutSeparator::StripOf(const RECT& rect) const {
  const std::int64_t n = size_;
  const Span edges = SpanOf(rect, axis_);
  Span strip = n >= 0 ? Span{edges.high - n, edges.high} : Span{edges.low, edges.low - n};
  if (axis_ == BoxAxis::kVertical) {
    strip.low = std::max(strip.low, edges.low);
    strip.high = std::min(strip.high, edges.high);
  }
  return WithSpan(rect, axis_, strip);
}

void CBoxLayoutSeparator::SetImmediate(bool immediate) {
  if (immediate == immediate_) return;
  if (IsDragging() && !immediate_) RemoveTracker();
  immediate_ = immediate;
}

bool CBoxLayoutSeparator::WantsCursor() const { return layout_.IsControlEnabled() && size_ != 0; }

bool CBoxLayoutSeparator::React(const TUIEvent& event) {
  if (event.kind == EventButtonUp || event.kind == EventContextMenu) {
    // Before the size test: a strip removed during its drag still ends it.
    // The manager forgets the press with the context menu, so no button-up
    // follows that one.
    const bool was_dragging = IsDragging();
    if (was_dragging) EndDrag();
    return was_dragging && event.kind == EventButtonUp;
  }
  if (size_ == 0) return false;
  switch (event.kind) {
    case EventButtonDown: {
      if (!layout_.IsControlEnabled()) return false;
      const CUIRect strip = StripOf(position_);
      if (!PtInRect(&strip, event.mouse_point)) return false;
      drag_state_ |= kDragging;
      last_point_ = event.mouse_point;
      drag_rect_ = position_;
      if (!immediate_) AddTracker();
      return true;
    }
    case EventMouseMove:
      if (!IsDragging()) return false;
      Drag(event.mouse_point);
      return true;
    case EventSetCursor: {
      if (!layout_.IsControlEnabled()) return false;
      const CUIRect strip = StripOf(position_);
      if (!PtInRect(&strip, event.mouse_point)) return false;
      SetCursor(LoadCursorW(nullptr, axis_ == BoxAxis::kHorizontal ? IDC_SIZEWE : IDC_SIZENS));
      return true;
    }
    default:
      return false;
  }
}

void CBoxLayoutSeparator::EndDrag() {
  drag_state_ &= ~kDragging;
  position_ = drag_rect_;
  if (!immediate_) RemoveTracker();
  layout_.RequestParentLayout();
}

void CBoxLayoutSeparator::Drag(POINT point) {
  const std::int64_t mouse = Along(point, axis_);
  const std::int64_t delta = mouse - Along(last_point_, axis_);
  last_point_ = point;

  const bool horizontal = axis_ == BoxAxis::kHorizontal;
  const int minimum = horizontal ? layout_.GetMinimumWidth() : layout_.GetMinimumHeight();
  const int maximum = horizontal ? layout_.GetMaximumWidth() : layout_.GetMaximumHeight();
  const std::int64_t n = size_;
  // How far past the dragged edge the mouse must be before a move towards
  // it counts: inside the strip for the horizontal layout, beyond it for the
  // vertical one.
  const std::int64_t reach = horizontal ? -n : n;
  Span span = SpanOf(drag_rect_, axis_);
  const std::int64_t length = span.high - span.low;

  if (n > 0) {
    if (delta > 0 && mouse < span.high + reach) return;
    if (delta < 0 && mouse > span.high) return;
    const std::optional<std::int64_t> held = HeldLength(length + delta, length, minimum, maximum);
    if (!held) return;
    span.high = span.low + *held;
  } else {
    if (delta > 0 && mouse < span.low) return;
    if (delta < 0 && mouse > span.low + reach) return;
    const std::optional<std::int64_t> held = HeldLength(length - delta, length, minimum, maximum);
    if (!held) return;
    span.low = span.high - *held;
  }

  CUIRect area = StripOf(drag_rect_);
  drag_rect_ = WithSpan(drag_rect_, axis_, span);
  declared_size_ = horizontal ? drag_rect_.Width() : drag_rect_.Height();
  if (immediate_) {
    position_ = drag_rect_;
    layout_.RequestParentLayout();
    return;
  }
  area.UnionWith(StripOf(drag_rect_));
  area.UnionWith(StripOf(position_));
  if (CWindowManagerUI* manager = layout_.GetWindowManager()) manager->Invalidate(&area);
}

void CBoxLayoutSeparator::PaintTracker(HDC dc, const RECT& paint) const {
  if (!IsDragging() || immediate_) return;
  // Only what is painted: a skin's strip may be far larger than the window.
  const CUIRect strip = StripOf(drag_rect_);
  CUIRect shown;
  if (!IntersectRect(&shown, &strip, &paint)) return;
  CSkinRenderer::FillColor(dc, shown, kTrackerColor);
}

void CBoxLayoutSeparator::AddTracker() {
  CWindowManagerUI* manager = layout_.GetWindowManager();
  if (manager == nullptr) return;
  // A second button-down without its button-up must not register the layout
  // twice: the manager forgets only one entry when the layout goes.
  manager->RemoveOverlayPainter(&layout_);
  manager->AddOverlayPainter(&layout_);
}

void CBoxLayoutSeparator::RemoveTracker() {
  if (CWindowManagerUI* manager = layout_.GetWindowManager()) manager->RemoveOverlayPainter(&layout_);
}

}  // namespace SkinUI
