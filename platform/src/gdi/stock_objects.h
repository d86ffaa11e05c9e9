// Objects that exist for the whole process: the stock brushes and pens, the
// system colour brushes and the 1 x 1 bitmap of a new memory context.
#pragma once

#include "win32/gdi.h"

namespace plat {

// GetStockObject's table of brushes and pens; null for an index that has
// no object and for the stock fonts, which are the text area's
// (text/stock_fonts.h).
HGDIOBJ StockObject(int index);
HBITMAP PlaceholderBitmap();
// Null for a system colour this platform does not have.
HBRUSH SystemColorBrush(int index);

}  // namespace plat
