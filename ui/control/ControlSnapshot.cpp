// CControlUI::CaptureSnapshot: the control painted into a bitmap of its own
// size.
#include "ui/control/Control.h"
#include "ui/core/UIImage.h"
#include "win32/gdi.h"

namespace SkinUI {

void CControlUI::CaptureSnapshot() {
  if (snapshot_ == nullptr) return;
  snapshot_->Destroy();
  const int width = GetCurrentWidth();
  const int height = GetCurrentHeight();
  if (width <= 0 || height <= 0 || !snapshot_->Create(width, height, 32)) return;
  HDC dc = snapshot_->AcquireDC();
  if (dc == nullptr) return;
  // Painted straight in: the window origin puts the position's corner at
  // the bitmap's, so nothing outside the control is drawn or copied.
  POINT origin{0, 0};
  SetWindowOrgEx(dc, position_.left, position_.top, &origin);
  const CUIRect paint = position_;
  Paint(dc, paint);
  SetWindowOrgEx(dc, origin.x, origin.y, nullptr);
  snapshot_->ReleaseDC();
}

}  // namespace SkinUI
