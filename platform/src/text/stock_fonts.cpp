/*
 * Makes each stock font on its first request and returns the same handle from a process-wide array
 * afterwards.
 */
#include "text/stock_fonts.h"

#include <array>
#include <memory>
#include <utility>

#include "gdi/handle_table.h"
#include "text/font_object.h"

namespace plat {

HFONT StockFont(int index) {
  static std::array<HFONT, DEFAULT_GUI_FONT + 1> fonts{};
  if (index < 0 || index >= static_cast<int>(fonts.size())) return nullptr;
  if (fonts[index] == nullptr) {
    std::unique_ptr<GdiObject> font = MakeStockFont(index);
    // The entry stays null, so a later request tries again.
    if (!font) return nullptr;
    font->MarkStock();
    fonts[index] = static_cast<HFONT>(GdiHandleTable::Instance().Add(std::move(font)));
  }
  return fonts[index];
}

}  // namespace plat
