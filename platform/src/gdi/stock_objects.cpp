/*
 * Builds shared GDI objects on first request and hands out the same handle from then on. Each
 * getter keeps its handles in a function-local static, and each object passes through one helper
 * that marks it as stock before it enters the handle table. That mark makes DeleteObject leave the
 * object alone, so the kept handles stay valid.
 */
#include "gdi/stock_objects.h"

#include <array>
#include <memory>

#include "gdi/bitmap.h"
#include "gdi/drawing_objects.h"
#include "gdi/handle_table.h"

namespace plat {

namespace {

HGDIOBJ AddStock(std::unique_ptr<GdiObject> object) {
  if (!object) return nullptr;
  // Marked while still owned here, so the table never holds it unmarked and LiveCount leaves it
  // out.
  object->MarkStock();
  return GdiHandleTable::Instance().Add(std::move(object));
}

HGDIOBJ MakeStockObject(int index) {
  switch (index) {
    case WHITE_BRUSH: return AddStock(std::make_unique<Brush>(RGB(255, 255, 255), false));
    case LTGRAY_BRUSH: return AddStock(std::make_unique<Brush>(RGB(192, 192, 192), false));
    case GRAY_BRUSH: return AddStock(std::make_unique<Brush>(RGB(128, 128, 128), false));
    case DKGRAY_BRUSH: return AddStock(std::make_unique<Brush>(RGB(64, 64, 64), false));
    case BLACK_BRUSH: return AddStock(std::make_unique<Brush>(RGB(0, 0, 0), false));
    case NULL_BRUSH: return AddStock(std::make_unique<Brush>(RGB(0, 0, 0), true));
    case WHITE_PEN: return AddStock(std::make_unique<Pen>(PS_SOLID, 1, RGB(255, 255, 255)));
    case BLACK_PEN: return AddStock(std::make_unique<Pen>(PS_SOLID, 1, RGB(0, 0, 0)));
    case NULL_PEN: return AddStock(std::make_unique<Pen>(PS_NULL, 1, RGB(0, 0, 0)));
    // Font indices and unused numbers end here, and their table entries stay null.
    default: return nullptr;
  }
}

// The platform's default colours for the system colours this system uses.
bool SystemColor(int index, COLORREF* color) {
  switch (index) {
    case COLOR_WINDOW: *color = RGB(255, 255, 255); return true;
    case COLOR_WINDOWTEXT: *color = RGB(0, 0, 0); return true;
    case COLOR_BTNFACE: *color = RGB(240, 240, 240); return true;
    default: return false;
  }
}

constexpr int kStockCount = DEFAULT_GUI_FONT + 1;
constexpr int kSystemColorCount = 31;

}  // namespace

HGDIOBJ StockObject(int index) {
  static std::array<HGDIOBJ, kStockCount> objects{};
  if (index < 0 || index >= kStockCount) return nullptr;
  if (objects[index] == nullptr) objects[index] = MakeStockObject(index);
  return objects[index];
}

HBITMAP PlaceholderBitmap() {
  static HBITMAP bitmap = static_cast<HBITMAP>(AddStock(Bitmap::Create(1, 1, false, false)));
  return bitmap;
}

HBRUSH SystemColorBrush(int index) {
  static std::array<HBRUSH, kSystemColorCount> brushes{};
  COLORREF color;
  // The range test comes first because the index also picks the array entry, and `color` is set
  // only when SystemColor returns true.
  if (index < 0 || index >= kSystemColorCount || !SystemColor(index, &color)) return nullptr;
  // Kept per index, not per colour, so COLOR_WINDOW and WHITE_BRUSH are separate handles though
  // both are white.
  if (brushes[index] == nullptr) brushes[index] = static_cast<HBRUSH>(AddStock(std::make_unique<Brush>(color, false)));
  return brushes[index];
}

}  // namespace plat
