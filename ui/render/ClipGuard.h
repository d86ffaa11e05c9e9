// ClipGuard: restricts a device context's clip for the length of a paint
// scope and gives the previous clip back when it ends. Filled by
// CSkinRenderer::ClipToRect or ClipToRoundRect; guards on one context nest
// in stack order (a container's guard encloses its children's).
#pragma once

#include "ui/core/UIRect.h"
#include "win32/gdi.h"

namespace SkinUI {

class ClipGuard {
 public:
  ClipGuard() = default;
  // Ends the guard.
  ~ClipGuard();
  ClipGuard(const ClipGuard&) = delete;
  ClipGuard& operator=(const ClipGuard&) = delete;

  // Intersects the context's clip with `rect` (logical coordinates) and,
  // when `shape` is given, with that region (device coordinates; not
  // owned). A guard that is active already is ended first. False, with the
  // clip unchanged, when no region can be made.
  bool Begin(HDC dc, const RECT& rect, HRGN shape);
  // Selects the clip the context had before Begin (as its bounding
  // rectangle) and frees both regions; nothing when not active.
  void End();

  // Between Suspend and Resume `dc` draws under the clip from before Begin.
  void Suspend(HDC dc) const;
  void Resume(HDC dc) const;

  bool IsActive() const { return dc_ != nullptr; }
  const CUIRect& Rect() const { return rect_; }
  HDC DC() const { return dc_; }

 private:
  CUIRect rect_;         // what the clip was made from, logical
  HDC dc_ = nullptr;     // not owned
  HRGN clip_ = nullptr;  // owned: the clip the guard selected
  HRGN saved_ = nullptr;  // owned: the box of the clip before Begin
};

}  // namespace SkinUI
