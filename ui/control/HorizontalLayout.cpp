// CHorizontalLayoutUI: the left-to-right layout pass and the separator's
// wiring.
#include "ui/control/HorizontalLayout.h"

#include <algorithm>
#include <cstdint>

#include "ui/control/BoxLayoutGeometry.h"
#include "ui/control/ControlAttributes.h"
#include "ui/control/EdgeArithmetic.h"
#include "ui/core/UIEvent.h"

namespace SkinUI {

CHorizontalLayoutUI::CHorizontalLayoutUI() : separator_(BoxAxis::kHorizontal, *this, position_, declared_width_) {}

LPCWSTR CHorizontalLayoutUI::GetClassName() const { return u"HorizontalLayoutUI"; }

LPVOID CHorizontalLayoutUI::FindInterface(LPCWSTR name) {
  if (AttributeNameIs(name, u"HorizontalLayout")) return static_cast<CHorizontalLayoutUI*>(this);
  return CContainerUI::FindInterface(name);
}

UINT CHorizontalLayoutUI::GetBehaviorFlags() const { return separator_.WantsCursor() ? kBehaviorSetCursor : 0; }

void CHorizontalLayoutUI::SetPosition(const RECT& rect) {
  CControlUI::SetPosition(rect);
  // Unlike the vertical layout, the empty case keeps the bars' room.
  if (children_.IsEmpty()) {
    UpdateScrollBars(RectLessInset(position_, inset_), 0, 0);
    return;
  }
  const CUIRect rc = ClientRect();

  const CUISize scroll_offset = GetScrollOffset();
  const std::int64_t available_width = std::int64_t{rc.Width()} + GetScrollRange().cx;
  const std::int64_t available_height = rc.Height();
  const CUISize available(ClampEdge(available_width), ClampEdge(available_height));
  const std::int64_t gap = child_gap_;

  // What the children with a width and every padding and gap need, and how
  // many children share the rest.
  std::int64_t needed = 0;
  int adjustable = 0;
  int placed = 0;
  for (int i = 0; i < children_.Count(); ++i) {
    CControlUI* child = children_[i];
    if (!child->IsShown() || child->IsFloating()) continue;
    std::int64_t width = child->MeasureSize(available).cx;
    if (width == 0) {
      ++adjustable;
    } else {
      width = ClampToLimits(width, child->GetMinimumWidth(), child->GetMaximumWidth());
    }
    const CUIRect padding = child->GetPaddingRect();
    needed += width + padding.left + padding.right;
    ++placed;
  }
  needed += (placed - 1) * gap;
  std::int64_t expand = 0;
  if (adjustable > 0) expand = std::max<std::int64_t>(0, (available_width - needed) / adjustable);

  std::int64_t remaining_width = available_width;
  std::int64_t x = std::int64_t{rc.left} - scroll_offset.cx;
  // Only the fixed widths come off as children are placed, so the paddings
  // and gaps of those before the last adjustable child are taken from it
  // once more.
  std::int64_t fixed_remaining = needed;
  int adjusted = 0;
  std::int64_t total = 0;
  for (int i = 0; i < children_.Count(); ++i) {
    CControlUI* child = children_[i];
    if (!child->IsShown()) continue;
    if (child->IsFloating()) {
      PlaceFloatingChild(i);
      continue;
    }
    const CUIRect p = child->GetPaddingRect();
    remaining_width -= p.left;
    std::int64_t width = child->MeasureSize(CUISize(ClampEdge(remaining_width), available.cy)).cx;
    if (width == 0) {
      ++adjusted;
      width = expand;
      if (adjusted == adjustable) width = std::max<std::int64_t>(0, remaining_width - p.right - fixed_remaining);
      width = ClampToLimits(width, child->GetMinimumWidth(), child->GetMaximumWidth());
    } else {
      width = ClampToLimits(width, child->GetMinimumWidth(), child->GetMaximumWidth());
      fixed_remaining -= width;
    }
    std::int64_t height = child->GetDeclaredHeight();
    if (height == 0) height = std::max<std::int64_t>(0, available_height - p.top - p.bottom);
    height = ClampToLimits(height, child->GetMinimumHeight(), child->GetMaximumHeight());

    // The right edge takes the right padding in, the bottom edge leaves the
    // bottom padding out.
    const std::int64_t left = x + p.left;
    const std::int64_t top = std::int64_t{rc.top} + p.top;
    child->SetPosition(ClampedRect(left, top, left + width + p.right, top + height));

    x += width + gap + p.left + p.right;
    total += width + p.left + p.right;
    remaining_width -= width + gap + p.right;
  }
  total += (placed - 1) * gap;
  UpdateScrollBars(rc, ClampEdge(total), 0);
}

void CHorizontalLayoutUI::ReactToEvent(TUIEvent& event) {
  if (separator_.React(event)) return;
  CContainerUI::ReactToEvent(event);
}

void CHorizontalLayoutUI::ApplyAttribute(LPCWSTR name, LPCWSTR value) {
  if (AttributeNameIs(name, u"sepwidth")) {
    separator_.SetSize(ParseAttributeInteger(value));
  } else if (AttributeNameIs(name, u"sepimm")) {
    separator_.SetImmediate(ParseAttributeBoolean(value));
  } else {
    CContainerUI::ApplyAttribute(name, value);
  }
}

void CHorizontalLayoutUI::PaintOverlay(HDC dc, const RECT& paint) { separator_.PaintTracker(dc, paint); }

}  // namespace SkinUI
