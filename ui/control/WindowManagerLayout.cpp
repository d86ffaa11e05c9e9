// CWindowManagerUI: the lazy, incremental layout pass that starts every
// paint, "windowinit" after a root's first layout, and invalidation.
#include "ui/control/Control.h"
#include "ui/control/WindowManager.h"

namespace SkinUI {

namespace {

CControlUI* FindLayoutDirty(CControlUI* control, LPVOID /*data*/) {
  return control->IsLayoutDirty() ? control : nullptr;
}

bool HasSizeOf(HBITMAP bitmap, const RECT& client) {
  BITMAP made{};
  if (bitmap == nullptr || GetObjectW(bitmap, sizeof made, &made) == 0) return false;
  return made.bmWidth == client.right - client.left && made.bmHeight == client.bottom - client.top;
}

}  // namespace

void CWindowManagerUI::LayOutIfNeeded() { LayoutPass(layered_); }

void CWindowManagerUI::LayoutPass(bool layered) {
  if (!layout_needed_ || root_ == nullptr) return;
  layout_needed_ = false;
  RECT client{};
  GetClientRect(window_, &client);
  if (IsRectEmpty(&client)) return;
  const std::weak_ptr<int> life = life_token_;
  if (root_->IsLayoutDirty()) {
    root_->SetPosition(client);
    if (!IsAlive(life)) return;
    // A buffer of another size is made again at the client's by the paint
    // that follows; one of the client's size keeps its pixels, and the root,
    // positioned, has invalidated what it covers.
    if (layered) {
      if (!HasSizeOf(layered_bitmap_, client)) DropLayeredBuffers();
    } else if (!HasSizeOf(back_bitmap_, client)) {
      DropBackBuffers();
    }
  } else {
    // Only the controls that asked, each within its current rectangle.
    CControlUI* previous = nullptr;
    while (CControlUI* dirty = root_->FindControlBy(FindLayoutDirty, nullptr, kFindVisible | kFindMeFirst)) {
      // A control whose SetPosition leaves its mark set would be found
      // forever; it is left as it is.
      if (dirty == previous) break;
      dirty->SetPosition(dirty->GetPosition());
      if (!IsAlive(life) || root_ == nullptr) return;
      previous = dirty;
    }
  }
  if (first_layout_pending_) {
    first_layout_pending_ = false;
    SendNotify(root_.get(), u"windowinit", 0, 0, false);
  }
}

void CWindowManagerUI::Invalidate(const RECT* rect) {
  if (window_ != nullptr) InvalidateRect(window_, rect, FALSE);
}

void CWindowManagerUI::Redraw() {
  if (window_ != nullptr) {
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
}

}  // namespace SkinUI
