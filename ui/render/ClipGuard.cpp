#include "ui/render/ClipGuard.h"

#include "ui/render/SkinRenderer.h"

namespace SkinUI {

namespace {

// Clip regions are in device units, the rectangles callers give logical.
RECT LogicalToDevice(HDC dc, const RECT& rect) {
  POINT window{0, 0};
  POINT viewport{0, 0};
  GetWindowOrgEx(dc, &window);
  GetViewportOrgEx(dc, &viewport);
  const LONG dx = viewport.x - window.x;
  const LONG dy = viewport.y - window.y;
  return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

void DeleteRegion(HRGN& region) {
  if (region != nullptr) DeleteObject(region);
  region = nullptr;
}

}  // namespace

ClipGuard::~ClipGuard() { End(); }

bool ClipGuard::Begin(HDC dc, const RECT& rect, HRGN shape) {
  End();
  if (dc == nullptr) return false;
  RECT box{0, 0, 0, 0};
  if (GetClipBox(dc, &box) == ERROR) return false;
  const RECT saved_box = LogicalToDevice(dc, box);
  const RECT device_rect = LogicalToDevice(dc, rect);
  HRGN saved = CreateRectRgnIndirect(&saved_box);
  HRGN clip = CreateRectRgnIndirect(&device_rect);
  if (saved == nullptr || clip == nullptr || (shape != nullptr && CombineRgn(clip, clip, shape, RGN_AND) == ERROR)) {
    DeleteRegion(saved);
    DeleteRegion(clip);
    return false;
  }
  ExtSelectClipRgn(dc, clip, RGN_AND);
  // What Resume selects again: the clip made here, not the bare rectangle,
  // which may reach beyond an enclosing guard's clip.
  CombineRgn(clip, clip, saved, RGN_AND);
  rect_ = rect;
  dc_ = dc;
  clip_ = clip;
  saved_ = saved;
  return true;
}

void ClipGuard::End() {
  if (dc_ == nullptr) return;
  SelectClipRgn(dc_, saved_);
  DeleteRegion(clip_);
  DeleteRegion(saved_);
  dc_ = nullptr;
  rect_.Clear();
}

void ClipGuard::Suspend(HDC dc) const {
  if (saved_ != nullptr) SelectClipRgn(dc, saved_);
}

void ClipGuard::Resume(HDC dc) const {
  if (clip_ != nullptr) SelectClipRgn(dc, clip_);
}

void CSkinRenderer::ClipToRect(HDC dc, const RECT& rect, ClipGuard& guard) { guard.Begin(dc, rect, nullptr); }

void CSkinRenderer::ClipToRoundRect(HDC dc, const RECT& paint, const RECT& item, int ellipse_width,
                                    int ellipse_height, ClipGuard& guard) {
  if (dc == nullptr) return;
  // The platform's rounded regions leave out their right column and bottom
  // row: one more of each covers the item exactly.
  const RECT shape_rect = LogicalToDevice(dc, item);
  HRGN shape = CreateRoundRectRgn(shape_rect.left, shape_rect.top, shape_rect.right + 1, shape_rect.bottom + 1,
                                  ellipse_width, ellipse_height);
  if (shape == nullptr) return;
  guard.Begin(dc, paint, shape);
  DeleteObject(shape);
}

void CSkinRenderer::SuspendClip(HDC dc, ClipGuard& guard) { guard.Suspend(dc); }

void CSkinRenderer::ResumeClip(HDC dc, ClipGuard& guard) { guard.Resume(dc); }

}  // namespace SkinUI
