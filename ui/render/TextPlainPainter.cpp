// CSkinRenderer::PaintPlainText: one font, one colour, the platform's
// DrawTextW.
#include "ui/core/ProcessSettings.h"
#include "ui/core/UIString.h"
#include "ui/render/ArgbColor.h"
#include "ui/render/RenderResources.h"
#include "ui/render/SkinRenderer.h"

namespace SkinUI {

namespace {

// Texts that carry "ID" are keys of the language texts.
LPCWSTR ShownText(LPCWSTR text) {
  if (CUIString(text).Find(u"ID") < 0) return text;
  LPCWSTR language_text = ProcessSettings::LanguageText(text);
  return language_text != nullptr && *language_text != u'\0' ? language_text : text;
}

}  // namespace

void CSkinRenderer::PaintPlainText(HDC dc, IRenderResources* resources, RECT& rect, LPCWSTR text, DWORD color, int font,
                                   UINT format) {
  if (resources == nullptr || text == nullptr) return;
  HDC target = dc;
  if (target == nullptr) {
    if ((format & DT_CALCRECT) == 0) return;
    target = CreateCompatibleDC(nullptr);
    if (target == nullptr) return;
  }
  // Black text would be taken for no text where the layered window's alpha
  // is repaired.
  const COLORREF text_color = (color & 0x00FFFFFF) == 0 ? RGB(0, 0, 1) : ColorRefOf(color);
  const int previous_mode = SetBkMode(target, TRANSPARENT);
  const COLORREF previous_color = SetTextColor(target, text_color);
  HGDIOBJ previous_font = SelectObject(target, resources->FontAt(font));
  DrawTextW(target, ShownText(text), -1, &rect, format | DT_NOPREFIX);
  if (previous_font != nullptr) SelectObject(target, previous_font);
  if (previous_color != CLR_INVALID) SetTextColor(target, previous_color);
  if (previous_mode != 0) SetBkMode(target, previous_mode);
  if (target != dc) DeleteDC(target);
}

}  // namespace SkinUI
