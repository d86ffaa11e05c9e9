// CLabelUI: one text inside the control's rectangle, in a font of the
// manager, a text colour (another when disabled), with padding, alignment,
// optional end ellipsis, optionally as formatted text, and optionally with
// text effects drawn through GDI+: a vertical colour gradient through the
// letters, a one-pixel outline and a drop shadow. The base of the button
// and the text control. UI thread only.
#pragma once

#include "ui/control/Control.h"
#include "ui/core/UIRect.h"
#include "ui/core/UIString.h"
#include "win32/gdiplus.h"
#include "win32/types.h"

namespace SkinUI {

class CLabelUI : public CControlUI {
 public:
  // The text style a label starts with: one line, vertically centred.
  static constexpr UINT kDefaultTextStyle = DT_SINGLELINE | DT_VCENTER;

  // Starts GDI+ for this label, whether or not it draws effects.
  CLabelUI();
  // Shuts down this label's GDI+ start-up.
  ~CLabelUI() override;

  // ---- CControlUI ---------------------------------------------------------------
  LPCWSTR GetClassName() const override;
  // "Label" and "Control": the label; else null.
  LPVOID FindInterface(LPCWSTR name) override;
  // A Tab stop.
  UINT GetBehaviorFlags() const override;
  // The focus events only set or clear the focused flag, without repaint;
  // everything else goes to the base.
  void ReactToEvent(TUIEvent& event) override;
  // The label's attributes (LabelAttributes.cpp), then the base's.
  void ApplyAttribute(LPCWSTR name, LPCWSTR value) override;
  // Without a declared height: the declared width and the font's tmHeight
  // + 4.
  CUISize MeasureSize(SIZE available) override;
  // Plain or formatted text, or with effects on the effect text.
  void PaintTextContent(HDC dc) override;

  // ---- Text and its placing -------------------------------------------------
  // Colours are 0xAARRGGBB; 0 until set takes the manager's default at the
  // first paint, which then stays.
  DWORD GetTextColor() const { return text_color_; }
  void SetTextColor(DWORD color);
  DWORD GetDisabledTextColor() const { return disabled_text_color_; }
  void SetDisabledTextColor(DWORD color);
  // The manager's font index; -1 (or any index out of range) is the
  // default font.
  int GetFont() const { return font_; }
  void SetFont(int index);
  // DT_ flags.
  UINT GetTextStyle() const { return text_style_; }
  void SetTextStyle(UINT style);
  // Left, top, right and bottom distances of the text from the edges.
  const CUIRect& GetTextPadding() const { return text_padding_; }
  void SetTextPadding(const RECT& padding);
  bool ShowsFormattedText() const { return show_formatted_; }
  // Repaints only when it changes.
  void SetShowFormattedText(bool show);
  // Changes the line style base that the next "align" starts from (DT_WORDBREAK
  // with DT_EDITCONTROL, or DT_SINGLELINE), not the text style itself.
  bool IsMultiline() const { return multiline_; }
  void SetMultiline(bool multiline);
  UINT GetLineStyleBase() const { return line_style_base_; }

  // ---- Effects ----------------------------------------------------------------
  // None of these setters repaints. Alphas are held within 0 to 255.
  bool HasEffects() const { return effects_on_; }
  void SetEffects(bool on) { effects_on_ = on; }
  bool HasStroke() const { return stroke_on_; }
  void SetStroke(bool on) { stroke_on_ = on; }
  bool HasShadow() const { return shadow_on_; }
  void SetShadow(bool on) { shadow_on_ = on; }
  // Values outside 0 to 5 become 0 (the system default).
  Gdiplus::TextRenderingHint GetTextRenderingHint() const { return rendering_hint_; }
  void SetTextRenderingHint(int hint);
  Gdiplus::StringAlignment GetEffectAlignment() const { return effect_align_; }
  void SetEffectAlignment(Gdiplus::StringAlignment align) { effect_align_ = align; }
  Gdiplus::StringAlignment GetEffectLineAlignment() const { return effect_line_align_; }
  void SetEffectLineAlignment(Gdiplus::StringAlignment align) { effect_line_align_ = align; }
  BYTE GetShadowAlpha() const { return shadow_alpha_; }
  void SetShadowAlpha(int alpha);
  BYTE GetShadowEndAlpha() const { return shadow_end_alpha_; }
  void SetShadowEndAlpha(int alpha);
  BYTE GetTextAlpha() const { return text_alpha_; }
  void SetTextAlpha(int alpha);
  BYTE GetTextEndAlpha() const { return text_end_alpha_; }
  void SetTextEndAlpha(int alpha);
  BYTE GetStrokeAlpha() const { return stroke_alpha_; }
  void SetStrokeAlpha(int alpha);
  // The gradients run from (start x, 0) to (0, length); a length of 0 is the
  // text rectangle's height.
  int GetGradientLength() const { return gradient_length_; }
  void SetGradientLength(int length) { gradient_length_ = length; }
  int GetGradientStartX() const { return gradient_start_x_; }
  void SetGradientStartX(int x) { gradient_start_x_ = x; }
  // 0xFFFFFFFF as an end colour means the start colour.
  DWORD GetTextEndColor() const { return text_end_color_; }
  void SetTextEndColor(DWORD color) { text_end_color_ = color; }
  DWORD GetShadowColor() const { return shadow_color_; }
  void SetShadowColor(DWORD color) { shadow_color_ = color; }
  DWORD GetShadowEndColor() const { return shadow_end_color_; }
  void SetShadowEndColor(DWORD color) { shadow_end_color_ = color; }
  DWORD GetStrokeColor() const { return stroke_color_; }
  void SetStrokeColor(DWORD color) { stroke_color_ = color; }
  // Distance and angle (degrees, -180 to 180) of the shadow; the
  // displacement is worked out from them and the control's position at
  // that moment (LabelAttributes.cpp). An angle outside the range changes
  // nothing.
  void SetShadowOffset(int distance, int angle);
  int GetShadowDistance() const { return shadow_distance_; }
  int GetShadowAngle() const { return shadow_angle_; }
  // How far the shadow is drawn right (x) and down (y) of the text.
  Gdiplus::REAL GetShadowDisplacementX() const { return shadow_x_; }
  Gdiplus::REAL GetShadowDisplacementY() const { return shadow_y_; }
  // What the effects drew at the last paint: the language text of the
  // label's text, else the text.
  const CUIString& GetDisplayText() const { return display_text_; }

 protected:
  // The position less the text padding.
  CUIRect TextRect() const;
  // Text colours still 0 become the manager's defaults, for good.
  void TakeManagerTextColors();
  // tmHeight of the label's font; 0 without a manager.
  int FontLineHeight() const;
  // The text, plain or formatted, in `color` within the text rectangle:
  // formatted text in `formatted_style`, plain text in the text style.
  // Nothing without text.
  void PaintText(HDC dc, DWORD color, UINT formatted_style);
  // The effect text (the language text of the text, else the text) with
  // GDI+ (LabelEffects.cpp).
  void PaintEffectText(HDC dc);

  DWORD text_color_ = 0;
  DWORD disabled_text_color_ = 0;
  int font_ = -1;
  UINT text_style_ = kDefaultTextStyle;
  CUIRect text_padding_;
  bool show_formatted_ = false;

 private:
  int shadow_distance_ = 0;
  int shadow_angle_ = 0;
  Gdiplus::StringAlignment effect_align_ = Gdiplus::StringAlignmentNear;
  Gdiplus::StringAlignment effect_line_align_ = Gdiplus::StringAlignmentCenter;
  BYTE shadow_alpha_ = 60;
  BYTE shadow_end_alpha_ = 60;
  BYTE text_alpha_ = 168;
  BYTE text_end_alpha_ = 168;
  BYTE stroke_alpha_ = 255;
  int gradient_length_ = 0;
  int gradient_start_x_ = 0;
  bool effects_on_ = false;
  bool stroke_on_ = false;
  bool shadow_on_ = false;
  DWORD text_end_color_ = 0;
  DWORD shadow_color_ = 0;
  DWORD shadow_end_color_ = 0;
  DWORD stroke_color_ = 0;
  Gdiplus::REAL shadow_x_ = 0;
  Gdiplus::REAL shadow_y_ = 0;
  CUIString display_text_;
  Gdiplus::GdiplusStartupInput gdiplus_input_;
  ULONG_PTR gdiplus_token_ = 0;
  bool gdiplus_started_ = false;
  Gdiplus::TextRenderingHint rendering_hint_ = Gdiplus::TextRenderingHintSystemDefault;
  bool multiline_ = false;
  UINT line_style_base_ = DT_SINGLELINE;
};

}  // namespace SkinUI
