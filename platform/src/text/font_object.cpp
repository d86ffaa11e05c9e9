#include "text/font_object.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "gdi/handle_table.h"
#include "kernel/utf.h"
#include "text/font_cache.h"
#include "text/stock_fonts.h"

namespace plat {

namespace {

LOGFONTW StockRecord(const char16_t* face, LONG height, LONG weight) {
  LOGFONTW font{};
  font.lfHeight = height;
  font.lfWeight = weight;
  font.lfCharSet = ANSI_CHARSET;
  std::char_traits<char16_t>::copy(font.lfFaceName, face, std::char_traits<char16_t>::length(face));
  return font;
}

// The face name in UTF-8, cut at a character boundary to fit with its
// terminator.
void NarrowFaceName(const LOGFONTW& wide, LOGFONTA* narrow) {
  std::size_t length = 0;
  while (length < LF_FACESIZE && wide.lfFaceName[length] != 0) ++length;
  std::string face = Utf16ToUtf8String(std::u16string_view(wide.lfFaceName, length));
  std::size_t cut = std::min<std::size_t>(face.size(), LF_FACESIZE - 1);
  while (cut > 0 && cut < face.size() && (static_cast<unsigned char>(face[cut]) & 0xC0) == 0x80) --cut;
  std::memset(narrow->lfFaceName, 0, sizeof narrow->lfFaceName);
  std::memcpy(narrow->lfFaceName, face.data(), cut);
}

}  // namespace

RealizedFont& Font::realized() {
  if (!realized_) realized_ = SharedRealizedFont(MakeFontKey(logical_));
  return *realized_;
}

TEXTMETRICW Font::Metrics() {
  TEXTMETRICW metrics = realized().metrics();
  const FontKey key = MakeFontKey(logical_);
  metrics.tmWeight = key.weight;
  metrics.tmItalic = logical_.lfItalic != 0 ? 1 : 0;
  metrics.tmUnderlined = underline() ? 1 : 0;
  metrics.tmStruckOut = strikeout() ? 1 : 0;
  metrics.tmCharSet = logical_.lfCharSet;
  return metrics;
}

Font& SelectedFont(DeviceContext& dc) {
  if (Font* font = FindGdi<Font>(dc.state().font)) return *font;
  return *FindGdi<Font>(StockFont(SYSTEM_FONT));
}

std::unique_ptr<GdiObject> MakeStockFont(int index) {
  switch (index) {
    // The bold face a context starts with.
    case SYSTEM_FONT: return std::make_unique<Font>(StockRecord(u"System", 16, FW_BOLD));
    // What dialogs and every skin font start from.
    case DEFAULT_GUI_FONT: return std::make_unique<Font>(StockRecord(u"MS Shell Dlg", -11, FW_NORMAL));
    default: return nullptr;
  }
}

int DescribeFont(const Font& font, bool wide, int size, void* buffer) {
  const LOGFONTW& logical = font.logical();
  if (wide) {
    constexpr int kSize = static_cast<int>(sizeof(LOGFONTW));
    if (buffer == nullptr) return kSize;
    const int copied = std::clamp(size, 0, kSize);
    std::memcpy(buffer, &logical, static_cast<std::size_t>(copied));
    return copied;
  }
  LOGFONTA narrow{};
  narrow.lfHeight = logical.lfHeight;
  narrow.lfWidth = logical.lfWidth;
  narrow.lfEscapement = logical.lfEscapement;
  narrow.lfOrientation = logical.lfOrientation;
  narrow.lfWeight = logical.lfWeight;
  narrow.lfItalic = logical.lfItalic;
  narrow.lfUnderline = logical.lfUnderline;
  narrow.lfStrikeOut = logical.lfStrikeOut;
  narrow.lfCharSet = logical.lfCharSet;
  narrow.lfOutPrecision = logical.lfOutPrecision;
  narrow.lfClipPrecision = logical.lfClipPrecision;
  narrow.lfQuality = logical.lfQuality;
  narrow.lfPitchAndFamily = logical.lfPitchAndFamily;
  NarrowFaceName(logical, &narrow);
  constexpr int kSize = static_cast<int>(sizeof(LOGFONTA));
  if (buffer == nullptr) return kSize;
  const int copied = std::clamp(size, 0, kSize);
  std::memcpy(buffer, &narrow, static_cast<std::size_t>(copied));
  return copied;
}

}  // namespace plat
