// AlphaBlend in software, for a platform without one: source-over of a
// premultiplied source (AC_SRC_ALPHA) or an opaque one (alpha format 0),
// scaled by the constant alpha, stretching by the nearest pixel. Channel
// sums above 255 (a source that is not truly premultiplied) saturate.
#pragma once

#include "win32/gdi.h"

namespace SkinUI {

// The platform's AlphaBlend signature. FALSE, with nothing drawn, when a
// buffer cannot be made or the source cannot be read.
BOOL SoftwareAlphaBlend(HDC dest, int x, int y, int width, int height, HDC source, int source_x, int source_y,
                        int source_width, int source_height, BLENDFUNCTION blend);

}  // namespace SkinUI
