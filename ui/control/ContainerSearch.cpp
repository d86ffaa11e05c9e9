// CContainerUI::FindControlBy: the scroll bars, the children in paint order
// or from the top, and the container itself.
#include "ui/control/Container.h"
#include "ui/control/ScrollBar.h"
#include "win32/user.h"

namespace SkinUI {

CControlUI* CContainerUI::FindControlBy(FindControlProc finder, LPVOID data, UINT flags) {
  if ((flags & kFindVisible) != 0 && !IsShown()) return nullptr;
  if ((flags & kFindEnabled) != 0 && !IsControlEnabled()) return nullptr;
  const bool hit_test = (flags & kFindHitTest) != 0;
  const POINT* point = static_cast<const POINT*>(data);
  if (hit_test && !PtInRect(&position_, *point)) return nullptr;

  for (CScrollBarUI* bar : {vertical_bar_.get(), horizontal_bar_.get()}) {
    if (bar == nullptr) continue;
    if (CControlUI* found = bar->FindControlBy(finder, data, flags)) return found;
  }
  if (hit_test && !children_accept_mouse_) return CControlUI::FindControlBy(finder, data, flags);

  const bool me_first = (flags & kFindMeFirst) != 0;
  if (me_first) {
    if (CControlUI* found = CControlUI::FindControlBy(finder, data, flags)) return found;
  }

  const CUIRect client = ClientRect();
  const int count = children_.Count();
  const bool top_first = (flags & kFindTopFirst) != 0;
  for (int n = 0; n < count; ++n) {
    CControlUI* child = children_[top_first ? count - 1 - n : n];
    CControlUI* found = child->FindControlBy(finder, data, flags);
    if (found == nullptr) continue;
    // A hit outside the client rectangle counts only for floating controls,
    // which may lie over the inset and the bars.
    if (!hit_test || found->IsFloating() || PtInRect(&client, *point)) return found;
  }
  return me_first ? nullptr : CControlUI::FindControlBy(finder, data, flags);
}

}  // namespace SkinUI
