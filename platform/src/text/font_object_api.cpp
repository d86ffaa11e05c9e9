// SelectObject, GetObjectW and GetStockObject: fonts are answered here, every
// other object is the GDI's (gdi/gdi_object_api.h).
#include "gdi/device_context.h"
#include "gdi/gdi_object_api.h"
#include "gdi/handle_table.h"
#include "gdi/stock_objects.h"
#include "text/font_object.h"
#include "text/stock_fonts.h"
#include "win32/gdi.h"

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
  HGDIOBJ previous = plat::SelectGdiObject(hdc, object);
  // A context starts with no font of its own: it had the stock system font.
  if (previous == nullptr && plat::FindGdi<plat::Font>(object) != nullptr && plat::FindDC(hdc) != nullptr) {
    return plat::StockFont(SYSTEM_FONT);
  }
  return previous;
}

int GetObjectW(HGDIOBJ object, int size, LPVOID buffer) {
  if (const plat::Font* font = plat::FindGdi<plat::Font>(object)) return plat::DescribeFont(*font, true, size, buffer);
  return plat::DescribeGdiObject(object, size, buffer);
}

HGDIOBJ GetStockObject(int index) {
  if (HFONT font = plat::StockFont(index)) return font;
  return plat::StockObject(index);
}
