// CContainerUI: the default layout and the client rectangle the children
// are shown in.
#include <cstdint>

#include "ui/control/Container.h"
#include "ui/control/EdgeArithmetic.h"
#include "ui/control/ScrollBar.h"

namespace SkinUI {

void CContainerUI::SetPosition(const RECT& rect) {
  CControlUI::SetPosition(rect);
  if (children_.IsEmpty()) return;
  // From the rectangle as passed, not as stored.
  const CUIRect inner = RectLessInset(rect, inset_);
  for (int i = 0; i < children_.Count(); ++i) {
    CControlUI* child = children_[i];
    if (!child->IsShown()) continue;
    if (child->IsFloating()) {
      PlaceFloatingChild(i);
    } else {
      child->SetPosition(inner);
    }
  }
}

CUIRect CContainerUI::ClientRect() const {
  CUIRect client = RectLessInset(position_, inset_);
  if (vertical_bar_ != nullptr && vertical_bar_->IsShown()) {
    client.right = ClampEdge(std::int64_t{client.right} - vertical_bar_->GetDeclaredWidth());
  }
  if (horizontal_bar_ != nullptr && horizontal_bar_->IsShown()) {
    client.bottom = ClampEdge(std::int64_t{client.bottom} - horizontal_bar_->GetDeclaredHeight());
  }
  return client;
}

}  // namespace SkinUI
