// CVerticalLayoutUI: the top-to-bottom layout pass and the separator's
// wiring.
#include "ui/control/VerticalLayout.h"

#include <algorithm>
#include <cstdint>

#include "ui/control/BoxLayoutGeometry.h"
#include "ui/control/ControlAttributes.h"
#include "ui/control/EdgeArithmetic.h"
#include "ui/core/UIEvent.h"

namespace SkinUI {

CVerticalLayoutUI::CVerticalLayoutUI() : separator_(BoxAxis::kVertical, *this, position_, declared_height_) {}

LPCWSTR CVerticalLayoutUI::GetClassName() const { return u"VerticalLayoutUI"; }

LPVOID CVerticalLayoutUI::FindInterface(LPCWSTR name) {
  if (AttributeNameIs(name, u"VerticalLayout")) return static_cast<CVerticalLayoutUI*>(this);
  return CContainerUI::FindInterface(name);
}

UINT CVerticalLayoutUI::GetBehaviorFlags() const { return separator_.WantsCursor() ? kBehaviorSetCursor : 0; }

void CVerticalLayoutUI::SetPosition(const RECT& rect) {
  CControlUI::SetPosition(rect);
  // Unlike the horizontal layout, the bars come off before the empty case.
  const CUIRect rc = ClientRect();
  if (children_.IsEmpty()) {
    UpdateScrollBars(rc, 0, 0);
    return;
  }

  const CUISize scroll_offset = GetScrollOffset();
  const std::int64_t available_width = std::int64_t{rc.Width()} + GetScrollRange().cx;
  const std::int64_t available_height = rc.Height();
  const CUISize available(ClampEdge(available_width), ClampEdge(available_height));
  const std::int64_t gap = child_gap_;

  // What the children with a height and every padding and gap need, and how
  // many children share the rest.
  std::int64_t needed = 0;
  int adjustable = 0;
  int placed = 0;
  for (int i = 0; i < children_.Count(); ++i) {
    CControlUI* child = children_[i];
    if (!child->IsShown() || child->IsFloating()) continue;
    std::int64_t height = child->MeasureSize(available).cy;
    if (height == 0) {
      ++adjustable;
    } else {
      height = ClampToLimits(height, child->GetMinimumHeight(), child->GetMaximumHeight());
    }
    const CUIRect padding = child->GetPaddingRect();
    needed += height + padding.top + padding.bottom;
    ++placed;
  }
  needed += (placed - 1) * gap;
  std::int64_t expand = 0;
  if (adjustable > 0) expand = std::max<std::int64_t>(0, (available_height - needed) / adjustable);

  std::int64_t remaining_height = available_height;
  const std::int64_t x = std::int64_t{rc.left} - scroll_offset.cx;
  std::int64_t y = std::int64_t{rc.top} - scroll_offset.cy;
  // Only the fixed heights come off as children are placed, so the paddings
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
    remaining_height -= p.top;
    std::int64_t height = child->MeasureSize(CUISize(available.cx, ClampEdge(remaining_height))).cy;
    if (height == 0) {
      ++adjusted;
      height = expand;
      if (adjusted == adjustable) height = std::max<std::int64_t>(0, remaining_height - p.bottom - fixed_remaining);
      height = ClampToLimits(height, child->GetMinimumHeight(), child->GetMaximumHeight());
    } else {
      height = ClampToLimits(height, child->GetMinimumHeight(), child->GetMaximumHeight());
      fixed_remaining -= height;
    }
    std::int64_t width = child->GetDeclaredWidth();
    if (width == 0) width = std::max<std::int64_t>(0, available_width - p.left - p.right);
    width = ClampToLimits(width, child->GetMinimumWidth(), child->GetMaximumWidth());

    // The bottom edge takes the bottom padding in, the right edge leaves the
    // right padding out.
    const std::int64_t left = x + p.left;
    const std::int64_t top = y + p.top;
    child->SetPosition(ClampedRect(left, top, left + width, top + height + p.bottom));

    y += height + gap + p.top + p.bottom;
    total += height + p.top + p.bottom;
    remaining_height -= height + gap + p.bottom;
  }
  total += (placed - 1) * gap;
  UpdateScrollBars(rc, 0, ClampEdge(total));
}

void CVerticalLayoutUI::ReactToEvent(TUIEvent& event) {
  if (separator_.React(event)) return;
  CContainerUI::ReactToEvent(event);
}

void CVerticalLayoutUI::ApplyAttribute(LPCWSTR name, LPCWSTR value) {
  if (AttributeNameIs(name, u"sepheight")) {
    separator_.SetSize(ParseAttributeInteger(value));
  } else if (AttributeNameIs(name, u"sepimm")) {
    separator_.SetImmediate(ParseAttributeBoolean(value));
  } else {
    CContainerUI::ApplyAttribute(name, value);
  }
}

void CVerticalLayoutUI::PaintOverlay(HDC dc, const RECT& paint) { separator_.PaintTracker(dc, paint); }

}  // namespace SkinUI
