// CVerticalLayoutUI: the top-to-bottom layout pass (run by BoxLayoutPass.h)
// and the separator's wiring.
#include "ui/control/VerticalLayout.h"

#include <cstdint>

#include "ui/control/BoxLayoutPass.h"
#include "ui/control/ControlAttributes.h"
#include "ui/control/EdgeArithmetic.h"
#include "ui/core/UIEvent.h"

namespace SkinUI {

// The rectangle and declared height handed over are base-class members, so they already exist when
// the separator is constructed.
CVerticalLayoutUI::CVerticalLayoutUI() : separator_(BoxAxis::kVertical, *this, position_, declared_height_) {}

LPCWSTR CVerticalLayoutUI::GetClassName() const { return u"VerticalLayoutUI"; }

LPVOID CVerticalLayoutUI::FindInterface(LPCWSTR name) {
  if (AttributeNameIs(name, u"VerticalLayout")) return static_cast<CVerticalLayoutUI*>(this);
  return CContainerUI::FindInterface(name);
}

UINT CVerticalLayoutUI::GetBehaviorFlags() const { return separator_.WantsCursor() ? kBehaviorSetCursor : 0; }

void CVerticalLayoutUI::SetPosition(const RECT& rect) {
  // The new rectangle must be stored first, since the client area read next is derived from it.
  CControlUI::SetPosition(rect);
  // Unlike the horizontal layout, the bars come off before the empty case.
  const CUIRect rc = ClientRect();
  if (children_.IsEmpty()) {
    // Zero content sizes keep a layout that lost its last child from scrolling over content that
    // is gone.
    UpdateScrollBars(rc, 0, 0);
    return;
  }
  // The children are placed with the current scroll offset, and only then is their total height
  // known for the bars. It is summed in 64 bits and clamped to an int when passed on.
  const std::int64_t total = LayOutBoxChildren(
      *this, BoxPassFrame{BoxAxis::kVertical, rc, GetScrollOffset(), GetScrollRange().cx, child_gap_});
  UpdateScrollBars(rc, 0, ClampEdge(total));
}

void CVerticalLayoutUI::ReactToEvent(TUIEvent& event) {
  // The separator is asked first, so an event it takes, such as part of a drag, never reaches the
  // container.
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
