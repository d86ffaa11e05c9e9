// What SelectObject, GetObjectW and GetStockObject do for the GDI's own
// objects. Fonts are the text area's: its versions of those functions
// (text/font_object_api.cpp) answer for fonts and hand every other object
// here, so the GDI never needs to know what a font is.
#pragma once

#include "win32/gdi.h"

namespace plat {

// SelectObject of a bitmap, brush, pen or region. A font only takes the
// context's font slot; a context starts with none there (null), which stands
// for the stock system font.
HGDIOBJ SelectGdiObject(HDC hdc, HGDIOBJ object);

// GetObjectW of a bitmap; 0 for every other object.
int DescribeGdiObject(HGDIOBJ object, int size, void* buffer);

}  // namespace plat
