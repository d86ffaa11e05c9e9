/*
 * Ties a logical font record to the realised font that draws it. The realised font is fetched from
 * the shared cache on first need and then held by the Font, so the cache counts it as in use.
 * Metrics start from the realised font, while describing a font copies only its record and
 * realises nothing.
 */
#include "text/font_object.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "gdi/handle_table.h"
#include "text/font_cache.h"
#include "text/log_font_forms.h"
#include "text/stock_fonts.h"

namespace plat {

namespace {

// The zeroed record supplies the terminator after the copied name, so `face` must be shorter than
// lfFaceName.
LOGFONTW StockRecord(const char16_t* face, LONG height, LONG weight) {
  LOGFONTW font{};
  font.lfHeight = height;
  font.lfWeight = weight;
  font.lfCharSet = ANSI_CHARSET;
  std::char_traits<char16_t>::copy(font.lfFaceName, face, std::char_traits<char16_t>::length(face));
  return font;
}

}  // namespace

RealizedFont& Font::realized() {
  if (!realized_) realized_ = SharedRealizedFont(MakeFontKey(logical_));
  return *realized_;
}

TEXTMETRICW Font::Metrics() {
  TEXTMETRICW metrics = realized().metrics();
  // The key's weight is within 1 to 1000, which the raw lfWeight need not be.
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
    // A negative size copies nothing and a large one stops at the record's end; a short buffer
    // gets only the leading bytes.
    const int copied = std::clamp(size, 0, kSize);
    std::memcpy(buffer, &logical, static_cast<std::size_t>(copied));
    return copied;
  }
  const LOGFONTA narrow = NarrowLogFont(logical);
  constexpr int kSize = static_cast<int>(sizeof(LOGFONTA));
  if (buffer == nullptr) return kSize;
  const int copied = std::clamp(size, 0, kSize);
  std::memcpy(buffer, &narrow, static_cast<std::size_t>(copied));
  return copied;
}

}  // namespace plat
