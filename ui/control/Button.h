// CButtonUI: the clickable label of the skins. It tracks whether it is hot
// (under the mouse), pushed, focused or disabled, draws an image and a text
// colour for each state, and reports activation (a click inside, or space
// or Enter while it has the focus) as the notification "click". UI thread
// only.
#pragma once

#include <memory>

#include "ui/control/Label.h"
#include "ui/core/UIString.h"
#include "win32/types.h"

namespace SkinUI {

// Button state bits.
inline constexpr UINT kButtonFocused = 0x01;
inline constexpr UINT kButtonDisabled = 0x04;
inline constexpr UINT kButtonHot = 0x08;
inline constexpr UINT kButtonPushed = 0x10;
inline constexpr UINT kButtonCaptured = 0x40;

class CButtonUI : public CLabelUI {
 public:
  // Centred text, one line.
  static constexpr UINT kDefaultButtonTextStyle = DT_SINGLELINE | DT_VCENTER | DT_CENTER;

  CButtonUI();

  // ---- CControlUI ---------------------------------------------------------------
  LPCWSTR GetClassName() const override;
  // "Button": the button; otherwise as the label.
  LPVOID FindInterface(LPCWSTR name) override;
  // A Tab stop when it accepts the keyboard; the cursor event when enabled.
  UINT GetBehaviorFlags() const override;
  // Sends "click" when shown and enabled.
  bool PerformAction() override;
  // Disabling clears the state.
  void SetControlEnabled(bool enabled) override;
  // A click needs the button-down and the button-up inside the button;
  // the context menu ends a press without one, then sends "menu" when the
  // button uses the context menu (ButtonEvents.cpp).
  void ReactToEvent(TUIEvent& event) override;
  // The images and state colours, then the label's.
  void ApplyAttribute(LPCWSTR name, LPCWSTR value) override;
  // Without a declared height: the declared width and the font's tmHeight
  // + 8.
  CUISize MeasureSize(SIZE available) override;
  // The image of the state, with its fallbacks (ButtonPaint.cpp).
  void PaintStateImage(HDC dc) override;
  // The text in the colour of the state.
  void PaintTextContent(HDC dc) override;

  // ---- State ----------------------------------------------------------------------
  // kButton* bits; focused and disabled are brought up to date at each paint.
  UINT GetButtonState() const { return state_; }

  // ---- Images (image strings) and colours --------------------------------------------
  // Each image setter repaints; images that cannot be loaded are cleared at
  // the paint that fails to draw them. The colour setters do not repaint.
  const CUIString& GetNormalImage() const { return normal_image_; }
  void SetNormalImage(LPCWSTR image);
  const CUIString& GetHotImage() const { return hot_image_; }
  void SetHotImage(LPCWSTR image);
  const CUIString& GetHotForeImage() const { return hot_fore_image_; }
  void SetHotForeImage(LPCWSTR image);
  const CUIString& GetPushedImage() const { return pushed_image_; }
  void SetPushedImage(LPCWSTR image);
  const CUIString& GetPushedForeImage() const { return pushed_fore_image_; }
  void SetPushedForeImage(LPCWSTR image);
  const CUIString& GetFocusedImage() const { return focused_image_; }
  void SetFocusedImage(LPCWSTR image);
  const CUIString& GetDisabledImage() const { return disabled_image_; }
  void SetDisabledImage(LPCWSTR image);
  // Filled over the paint rectangle while hot when there is no hot image.
  DWORD GetHotBackgroundColor() const { return hot_background_color_; }
  void SetHotBackgroundColor(DWORD color) { hot_background_color_ = color; }
  DWORD GetHotTextColor() const { return hot_text_color_; }
  void SetHotTextColor(DWORD color) { hot_text_color_ = color; }
  DWORD GetPushedTextColor() const { return pushed_text_color_; }
  void SetPushedTextColor(DWORD color) { pushed_text_color_ = color; }
  DWORD GetFocusedTextColor() const { return focused_text_color_; }
  void SetFocusedTextColor(DWORD color) { focused_text_color_ = color; }

 private:
  // Clears pushed and captured and repaints.
  void EndPress();
  // The focused and disabled bits from the control's flags.
  void RefreshFlagBits();
  // Stores an image and repaints.
  void StoreImage(CUIString& field, LPCWSTR image);
  // Draws `image` when set; one that cannot be loaded is cleared. True when
  // it was drawn.
  bool DrawStateImage(HDC dc, CUIString& image);
  // The fore image of a state when set, else the control's fore image.
  void DrawForeImage(HDC dc, CUIString& state_fore_image);
  // The colour the text has in the current state.
  DWORD StateTextColor() const;

  UINT state_ = 0;
  DWORD hot_background_color_ = 0;
  DWORD hot_text_color_ = 0;
  DWORD pushed_text_color_ = 0;
  DWORD focused_text_color_ = 0;
  CUIString normal_image_;
  CUIString hot_image_;
  CUIString hot_fore_image_;
  CUIString pushed_image_;
  CUIString pushed_fore_image_;
  CUIString focused_image_;
  CUIString disabled_image_;
  // A "click" listener may delete the button (closing its window does):
  // the release checks this afterwards before touching the state.
  std::shared_ptr<int> life_token_ = std::make_shared<int>(0);
};

}  // namespace SkinUI
