// CContainerUI::Paint: the container's own layers, then its children
// clipped to the client rectangle (floating ones to the container only),
// then the scroll bars.
#include "ui/control/Container.h"
#include "ui/control/ScrollBar.h"
#include "ui/render/ClipGuard.h"
#include "ui/render/SkinRenderer.h"
#include "win32/user.h"

namespace SkinUI {

namespace {

bool Meets(const RECT& a, const RECT& b) {
  RECT unused;
  return IntersectRect(&unused, &a, &b) != FALSE;
}

}  // namespace

void CContainerUI::Paint(HDC dc, const RECT& paint) {
  CUIRect outer;
  if (!IntersectRect(&outer, &paint, &position_)) return;
  ClipGuard outer_clip;
  CSkinRenderer::ClipToRect(dc, outer, outer_clip);
  CControlUI::Paint(dc, paint);

  if (!children_.IsEmpty()) {
    const CUIRect client = ClientRect();
    CUIRect inner;
    const bool paint_meets_client = IntersectRect(&inner, &paint, &client) != FALSE;
    ClipGuard inner_clip;
    if (paint_meets_client) CSkinRenderer::ClipToRect(dc, inner, inner_clip);
    for (int i = 0; i < children_.Count(); ++i) {
      CControlUI* child = children_[i];
      if (!child->IsShown() || !Meets(child->GetPosition(), paint)) continue;
      if (child->IsFloating()) {
        // Floating children may draw over the inset and the scroll bars.
        if (!Meets(child->GetPosition(), position_)) continue;
        if (inner_clip.IsActive()) CSkinRenderer::SuspendClip(dc, inner_clip);
        child->Paint(dc, paint);
        if (inner_clip.IsActive()) CSkinRenderer::ResumeClip(dc, inner_clip);
      } else if (paint_meets_client && Meets(child->GetPosition(), client)) {
        child->Paint(dc, paint);
      }
    }
  }

  for (CScrollBarUI* bar : {vertical_bar_.get(), horizontal_bar_.get()}) {
    if (bar != nullptr && bar->IsShown() && Meets(bar->GetPosition(), paint)) bar->Paint(dc, paint);
  }
}

}  // namespace SkinUI
