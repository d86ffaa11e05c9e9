// Objects that exist for the whole process: the stock brushes, pens and
// fonts, the system colour brushes and the 1 x 1 bitmap of a new memory
// context.
#pragma once

#include "win32/gdi.h"

namespace plat {

// GetStockObject's table; null for an index that has no object.
HGDIOBJ StockObject(int index);
HBITMAP PlaceholderBitmap();
// Null for a system colour this platform does not have.
HBRUSH SystemColorBrush(int index);

}  // namespace plat
