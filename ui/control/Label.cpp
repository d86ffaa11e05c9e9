// CLabelUI: construction and GDI+ start-up, identity, focus events, size,
// the setters that repaint and the plain and formatted text paint.
#include "ui/control/Label.h"

#include <algorithm>

#include "ui/control/ControlAttributes.h"
#include "ui/control/EdgeArithmetic.h"
#include "ui/control/WindowManager.h"
#include "ui/core/UIEvent.h"
#include "ui/render/SkinRenderer.h"

namespace SkinUI {

namespace {

BYTE ClampedAlpha(int alpha) { return static_cast<BYTE>(std::clamp(alpha, 0, 255)); }

// Space a label keeps above and below its line of text.
constexpr int kLineExtra = 4;

}  // namespace

CLabelUI::CLabelUI() {
  gdiplus_started_ = Gdiplus::GdiplusStartup(&gdiplus_token_, &gdiplus_input_, nullptr) == Gdiplus::Ok;
}

CLabelUI::~CLabelUI() {
  if (gdiplus_started_) Gdiplus::GdiplusShutdown(gdiplus_token_);
}

LPCWSTR CLabelUI::GetClassName() const { return u"LabelUI"; }

LPVOID CLabelUI::FindInterface(LPCWSTR name) {
  if (AttributeNameIs(name, u"Label")) return this;
  return CControlUI::FindInterface(name);
}

UINT CLabelUI::GetBehaviorFlags() const { return kBehaviorTabStop; }

void CLabelUI::ReactToEvent(TUIEvent& event) {
  if (event.kind == EventSetFocus) {
    focused_ = true;
    return;
  }
  if (event.kind == EventKillFocus) {
    focused_ = false;
    return;
  }
  CControlUI::ReactToEvent(event);
}

CUISize CLabelUI::MeasureSize(SIZE available) {
  if (GetDeclaredHeight() > 0 || manager_ == nullptr) return CControlUI::MeasureSize(available);
  return CUISize(GetDeclaredWidth(), FontLineHeight() + kLineExtra);
}

int CLabelUI::FontLineHeight() const {
  if (manager_ == nullptr) return 0;
  return manager_->FontInfoAt(font_).metrics.tmHeight;
}

CUIRect CLabelUI::TextRect() const { return RectLessInset(position_, text_padding_); }

void CLabelUI::TakeManagerTextColors() {
  if (manager_ == nullptr) return;
  if (text_color_ == 0) text_color_ = manager_->DefaultTextColor();
  if (disabled_text_color_ == 0) disabled_text_color_ = manager_->DisabledTextColor();
}

void CLabelUI::PaintTextContent(HDC dc) {
  TakeManagerTextColors();
  if (effects_on_) {
    PaintEffectText(dc);
    return;
  }
  // Formatted text stays on one line in a label.
  PaintText(dc, IsControlEnabled() ? text_color_ : disabled_text_color_, text_style_ | DT_SINGLELINE);
}

void CLabelUI::PaintText(HDC dc, DWORD color, UINT formatted_style) {
  if (text_.IsEmpty()) return;
  CUIRect rect = TextRect();
  if (show_formatted_) {
    CSkinRenderer::PaintFormattedText(dc, manager_, rect, text_.Data(), color, nullptr, nullptr, nullptr,
                                      formatted_style);
  } else {
    CSkinRenderer::PaintPlainText(dc, manager_, rect, text_.Data(), color, font_, text_style_);
  }
}

void CLabelUI::SetTextColor(DWORD color) {
  text_color_ = color;
  RequestRepaint();
}

void CLabelUI::SetDisabledTextColor(DWORD color) {
  disabled_text_color_ = color;
  RequestRepaint();
}

void CLabelUI::SetFont(int index) {
  font_ = index;
  RequestRepaint();
}

void CLabelUI::SetTextStyle(UINT style) {
  text_style_ = style;
  RequestRepaint();
}

void CLabelUI::SetTextPadding(const RECT& padding) {
  text_padding_ = padding;
  RequestRepaint();
}

void CLabelUI::SetShowFormattedText(bool show) {
  if (show_formatted_ == show) return;
  show_formatted_ = show;
  RequestRepaint();
}

void CLabelUI::SetMultiline(bool multiline) {
  if (multiline_ == multiline) return;
  multiline_ = multiline;
  line_style_base_ = multiline ? DT_WORDBREAK | DT_EDITCONTROL : DT_SINGLELINE;
  RequestRepaint();
}

void CLabelUI::SetTextRenderingHint(int hint) {
  const bool known =
      hint >= Gdiplus::TextRenderingHintSystemDefault && hint <= Gdiplus::TextRenderingHintClearTypeGridFit;
  rendering_hint_ = known ? static_cast<Gdiplus::TextRenderingHint>(hint) : Gdiplus::TextRenderingHintSystemDefault;
}

void CLabelUI::SetShadowAlpha(int alpha) { shadow_alpha_ = ClampedAlpha(alpha); }
void CLabelUI::SetShadowEndAlpha(int alpha) { shadow_end_alpha_ = ClampedAlpha(alpha); }
void CLabelUI::SetTextAlpha(int alpha) { text_alpha_ = ClampedAlpha(alpha); }
void CLabelUI::SetTextEndAlpha(int alpha) { text_end_alpha_ = ClampedAlpha(alpha); }
void CLabelUI::SetStrokeAlpha(int alpha) { stroke_alpha_ = ClampedAlpha(alpha); }

}  // namespace SkinUI
