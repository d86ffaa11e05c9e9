// The fonts of CWindowManagerUI: the system face, the default font, the font
// list and the look-ups through the resource-parent chain.
#include <new>

#include "ui/control/WindowManager.h"
#include "win32/kernel.h"

namespace SkinUI {

namespace {

constexpr WCHAR kModernSystemFace[] = u"微软雅黑";
constexpr WCHAR kClassicSystemFace[] = u"宋体";

DWORD AskedPlatformMajorVersion() {
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
  return GetVersionExW(&version) ? version.dwMajorVersion : 0;
}

// The platform's stock GUI font, the model of every font a manager makes.
LOGFONTW StockGuiFont() {
  LOGFONTW font{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
  return font;
}

// At most LF_FACESIZE - 1 characters, terminated.
void SetFace(LOGFONTW& font, const CUIString& face) {
  int i = 0;
  for (; i < LF_FACESIZE - 1 && i < face.Length(); ++i) font.lfFaceName[i] = face.CharAt(i);
  font.lfFaceName[i] = u'\0';
}

CUIString FaceOf(const LOGFONTW& font) { return CUIString(font.lfFaceName, LF_FACESIZE); }

// The record for a font made from `font`, of the given size and styles.
HFONT CreateSkinFont(LOGFONTW font, const CUIString& face, int size, bool bold, bool underline, bool italic) {
  SetFace(font, face);
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfHeight = -size;
  if (bold) font.lfWeight += FW_BOLD;
  font.lfUnderline = underline ? 1 : 0;
  font.lfItalic = italic ? 1 : 0;
  return CreateFontIndirectW(&font);
}

}  // namespace

DWORD& CWindowManagerUI::PlatformMajorVersionOverride() {
  static DWORD major = 0;
  return major;
}

void CWindowManagerUI::MakeDefaultFont() {
  const DWORD major =
      PlatformMajorVersionOverride() != 0 ? PlatformMajorVersionOverride() : AskedPlatformMajorVersion();
  system_face_name_ = major >= 6 ? kModernSystemFace : kClassicSystemFace;
  LOGFONTW font = StockGuiFont();
  SetFace(font, system_face_name_);
  const CUIString face_override = DefaultFaceOverride();
  if (!face_override.IsEmpty()) SetFace(font, face_override);
  font.lfCharSet = DEFAULT_CHARSET;
  default_font_.font = CreateFontIndirectW(&font);
  default_font_.face = FaceOf(font);
  default_font_.size = -font.lfHeight;
  default_font_.bold = font.lfWeight >= FW_BOLD;
  default_font_.underline = font.lfUnderline == 1;
  default_font_.italic = font.lfItalic == 1;
  default_font_.metrics = TEXTMETRICW{};
}

CUIString CWindowManagerUI::RegisteredFaceFor(LPCWSTR face, int size) const {
  return size > 10 ? system_face_name_ : CUIString(face);
}

CWindowManagerUI& CWindowManagerUI::ChainTop() {
  CWindowManagerUI* top = this;
  while (top->resource_parent_ != nullptr) top = top->resource_parent_;
  return *top;
}

void CWindowManagerUI::Measure(SkinFont& info, HDC dc) {
  if (info.IsMeasured() || dc == nullptr || info.font == nullptr) return;
  HGDIOBJ previous = SelectObject(dc, info.font);
  GetTextMetricsW(dc, &info.metrics);
  SelectObject(dc, previous);
}

SkinFont* CWindowManagerUI::OwnFontRecord(HFONT font) const {
  for (int i = 0; i < fonts_.Count(); ++i) {
    if (fonts_[i]->font == font) return fonts_[i];
  }
  return nullptr;
}

const SkinFont& CWindowManagerUI::DefaultFontInfo() {
  CWindowManagerUI& top = ChainTop();
  Measure(top.default_font_, top.paint_dc_);
  return top.default_font_;
}

bool CWindowManagerUI::ReplaceDefaultFont(int size, bool bold, bool underline, bool italic) {
  HFONT font = CreateSkinFont(StockGuiFont(), system_face_name_, size, bold, underline, italic);
  if (font == nullptr) return false;
  if (default_font_.font != nullptr) DeleteObject(default_font_.font);
  default_font_.font = font;
  default_font_.face = system_face_name_;
  default_font_.size = size;
  default_font_.bold = bold;
  default_font_.underline = underline;
  default_font_.italic = italic;
  default_font_.metrics = TEXTMETRICW{};
  Measure(default_font_, paint_dc_);
  return true;
}

HFONT CWindowManagerUI::RegisterFont(LPCWSTR face, int size, bool bold, bool underline, bool italic) {
  const CUIString used_face = RegisteredFaceFor(face, size);
  HFONT font = CreateSkinFont(StockGuiFont(), used_face, size, bold, underline, italic);
  if (font == nullptr) return nullptr;
  std::unique_ptr<SkinFont> info(new (std::nothrow) SkinFont);
  if (info == nullptr) {
    DeleteObject(font);
    return nullptr;
  }
  info->font = font;
  // Stored whole, not cut to the record's 31 characters, so that a look-up
  // with the same face finds it again.
  info->face = used_face;
  info->size = size;
  info->bold = bold;
  info->underline = underline;
  info->italic = italic;
  Measure(*info, paint_dc_);
  if (!fonts_.Add(info)) {
    DeleteObject(font);
    return nullptr;
  }
  return font;
}

HFONT CWindowManagerUI::FontAt(int index) {
  if (index >= 0 && index < fonts_.Count()) return fonts_[index]->font;
  return DefaultFontInfo().font;
}

const SkinFont& CWindowManagerUI::FontInfoAt(int index) {
  if (index < 0 || index >= fonts_.Count()) return DefaultFontInfo();
  SkinFont& info = *fonts_[index];
  Measure(info, paint_dc_);
  return info;
}

HFONT CWindowManagerUI::LookupFont(LPCWSTR face, int size, bool bold, bool underline, bool italic) const {
  for (const CWindowManagerUI* manager = this; manager != nullptr; manager = manager->resource_parent_) {
    for (int i = 0; i < manager->fonts_.Count(); ++i) {
      const SkinFont* info = manager->fonts_[i];
      if (info->face == face && info->size == size && info->bold == bold && info->underline == underline &&
          info->italic == italic) {
        return info->font;
      }
    }
  }
  return nullptr;
}

const SkinFont& CWindowManagerUI::FontInfoFor(HFONT font) {
  for (CWindowManagerUI* manager = this; manager != nullptr; manager = manager->resource_parent_) {
    if (SkinFont* info = manager->OwnFontRecord(font)) {
      Measure(*info, manager->paint_dc_);
      return *info;
    }
  }
  return DefaultFontInfo();
}

void CWindowManagerUI::FreeFonts() {
  if (default_font_.font != nullptr) DeleteObject(default_font_.font);
  default_font_.font = nullptr;
  fonts_.TakeEach([](std::unique_ptr<SkinFont> info) {
    if (info->font != nullptr) DeleteObject(info->font);
  });
}

}  // namespace SkinUI
