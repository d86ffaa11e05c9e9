// CControlUI::FindControlBy for a single control: the flags it must pass
// before the finder sees it.
#include "ui/control/Control.h"
#include "win32/gdi.h"
#include "win32/user.h"

namespace SkinUI {

CControlUI* CControlUI::FindControlBy(FindControlProc finder, LPVOID data, UINT flags) {
  if ((flags & kFindVisible) != 0 && !IsShown()) return nullptr;
  if ((flags & kFindEnabled) != 0 && !IsControlEnabled()) return nullptr;
  if ((flags & kFindHitTest) != 0) {
    const POINT& point = *static_cast<const POINT*>(data);
    if (!AcceptsMouse()) return nullptr;
    if (shape_hit_test_ && shape_region_ != nullptr) {
      if (!PtInRegion(shape_region_, point.x, point.y)) return nullptr;
    } else if (!PtInRect(&position_, point)) {
      return nullptr;
    }
  }
  return finder(this, data);
}

}  // namespace SkinUI
