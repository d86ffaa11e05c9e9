// CButtonUI: the state image with its fallbacks, and the text in the state's
// colour.
#include "ui/control/Button.h"
#include "ui/control/WindowManager.h"
#include "ui/render/SkinRenderer.h"

namespace SkinUI {

// Draws the button for its current state, image and text separately. Both paths first bring the
// focused and disabled bits up to date here, while the pushed and hot bits come from the event
// handling. Image strings that fail to draw are cleared, so painting also changes the button's
// stored images.
void CButtonUI::RefreshFlagBits() {
  state_ = HasFocus() ? state_ | kButtonFocused : state_ & ~kButtonFocused;
  state_ = IsControlEnabled() ? state_ & ~kButtonDisabled : state_ | kButtonDisabled;
}

bool CButtonUI::DrawStateImage(HDC dc, CUIString& image) {
  if (image.IsEmpty()) return false;
  if (DrawSkinImage(dc, image.Data(), nullptr)) return true;
  // Not tried again: the next image of the order takes its place.
  image.Clear();
  return false;
}

// The choice rests on whether the state's string is empty, before any drawing. One that fails to
// load is cleared, and the control's fore image takes over from the next paint.
void CButtonUI::DrawForeImage(HDC dc, CUIString& state_fore_image) {
  if (!state_fore_image.IsEmpty()) {
    DrawStateImage(dc, state_fore_image);
  } else {
    DrawStateImage(dc, fore_image_);
  }
}

// One state is picked, in the order disabled, pushed, hot, focused. If its image is not drawn, the
// normal image follows, not the next state's: a button both pushed and hot never falls back to the
// hot image.
void CButtonUI::PaintStateImage(HDC dc) {
  RefreshFlagBits();
  if ((state_ & kButtonDisabled) != 0) {
    if (DrawStateImage(dc, disabled_image_)) {
      DrawStateImage(dc, fore_image_);
      return;
    }
  } else if ((state_ & kButtonPushed) != 0) {
    if (DrawStateImage(dc, pushed_image_)) {
      DrawForeImage(dc, pushed_fore_image_);
      return;
    }
  } else if ((state_ & kButtonHot) != 0) {
    if (DrawStateImage(dc, hot_image_)) {
      DrawForeImage(dc, hot_fore_image_);
      return;
    }
    if (hot_background_color_ != 0) {
      CSkinRenderer::FillColor(dc, paint_rect_, AdjustedColor(hot_background_color_));
      return;
    }
  } else if ((state_ & kButtonFocused) != 0) {
    if (DrawStateImage(dc, focused_image_)) {
      DrawStateImage(dc, fore_image_);
      return;
    }
  }
  DrawStateImage(dc, normal_image_);
  DrawStateImage(dc, fore_image_);
}

// Unlike the images, the colours fall through from state to state. With state 0x18 (pushed and
// hot) and a pushed colour of 0, which means unset, the hot colour is used.
DWORD CButtonUI::StateTextColor() const {
  if ((state_ & kButtonPushed) != 0 && pushed_text_color_ != 0) return pushed_text_color_;
  if ((state_ & kButtonHot) != 0 && hot_text_color_ != 0) return hot_text_color_;
  if ((state_ & kButtonFocused) != 0 && focused_text_color_ != 0) return focused_text_color_;
  return IsControlEnabled() ? text_color_ : disabled_text_color_;
}

void CButtonUI::PaintTextContent(HDC dc) {
  if (HasEffects()) {
    CLabelUI::PaintTextContent(dc);
    return;
  }
  RefreshFlagBits();
  TakeManagerTextColors();
  // Formatted text keeps the button's own style, several lines included.
  PaintText(dc, StateTextColor(), text_style_);
}

}  // namespace SkinUI
