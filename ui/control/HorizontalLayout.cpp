// CHorizontalLayoutUI: the left-to-right layout pass (run by BoxLayoutPass.h)
// and the separator's wiring.
#include "ui/control/HorizontalLayout.h"

#include <cstdint>

#include "ui/control/BoxLayoutPass.h"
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
  const std::int64_t total = LayOutBoxChildren(
      *this, BoxPassFrame{BoxAxis::kHorizontal, rc, GetScrollOffset(), GetScrollRange().cx, child_gap_});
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
