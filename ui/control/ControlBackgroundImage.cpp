// CControlUI: the background image, plain or animated.
#include "ui/control/Control.h"
#include "ui/control/WindowManager.h"
#include "ui/render/ClipGuard.h"
#include "ui/render/GifHandler.h"
#include "ui/render/SkinImage.h"
#include "ui/render/SkinRenderer.h"
#include "win32/user.h"

namespace SkinUI {

namespace {

// Animated backgrounds are named by their file: the string ends in "gif".
bool NamesAnimation(const CUIString& image) {
  const int length = image.Length();
  return length >= 3 && image.Tail(3).CompareIgnoringCase(u"gif") == 0;
}

}  // namespace

void CControlUI::SetBackgroundImage(LPCWSTR image) {
  if (background_image_ == image) return;
  DropAnimation();
  if (shape_region_ != nullptr) {
    DeleteObject(shape_region_);
    shape_region_ = nullptr;
  }
  background_image_ = image;
  shape_stale_ = true;
  RequestRepaint();
}

void CControlUI::DropAnimation() {
  if (animation_ == nullptr) return;
  KillManagerTimer(kFrameTimerNumber);
  frame_delay_ = 0;
  animation_.reset();
}

void CControlUI::PaintBackgroundImage(HDC dc) {
  if (background_image_.IsEmpty()) return;

  if (NamesAnimation(background_image_)) {
    if (animation_ == nullptr) {
      animation_ = CSkinRenderer::LoadAnimatedImage(background_image_.Data(), nullptr, 0);
      // Bytes that hold no frame are no animation either.
      if (animation_ != nullptr && animation_->FrameCount() == 0) animation_.reset();
    }
    if (animation_ != nullptr) {
      SkinImage* frame = nullptr;
      if (advance_frame_) {
        advance_frame_ = false;
        frame = animation_->NextFrame();
      } else {
        frame = animation_->CurrentFrame();
      }
      if (frame == nullptr) return;
      {
        ClipGuard clip;
        CSkinRenderer::ClipToRect(dc, paint_rect_, clip);
        CSkinRenderer::PaintBitmapPart(dc, frame->bitmap, position_, paint_rect_,
                                       CUIRect(0, 0, frame->width, frame->height), CUIRect(), frame->has_alpha, 255,
                                       false, false, false);
      }
      if (frame->frame_delay != frame_delay_) {
        KillManagerTimer(kFrameTimerNumber);
        SetManagerTimer(kFrameTimerNumber, static_cast<UINT>(frame->frame_delay));
        frame_delay_ = frame->frame_delay;
      }
      return;
    }
  } else if (shape_hit_test_ && shape_stale_) {
    // The region follows the position (SetPosition moves it along), so it is
    // built at the position's corner, not at the part being painted.
    HRGN region = BuildShapeRegion(background_image_.Data(), 0, 0, position_.left, position_.top);
    shape_stale_ = false;
    if (region != nullptr) {
      if (shape_region_ != nullptr) DeleteObject(shape_region_);
      shape_region_ = region;
    } else if (shape_region_ == nullptr) {
      shape_region_ = CreateRectRgnIndirect(&position_);
    }
  }

  // A missing image is looked for once; without a manager nothing could be
  // looked for, so the string stays.
  if (!DrawSkinImage(dc, background_image_.Data(), nullptr) && manager_ != nullptr) background_image_.Clear();
}

}  // namespace SkinUI
