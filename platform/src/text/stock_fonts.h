// The stock fonts (SYSTEM_FONT, DEFAULT_GUI_FONT): made on their first
// request and kept for the whole process as stock objects of the GDI's
// handle table, next to the GDI's own stock brushes and pens.
#pragma once

#include "win32/gdi.h"

namespace plat {

// Null for a GetStockObject index that names no font this platform has.
HFONT StockFont(int index);

}  // namespace plat
