// The steps that BitBlt, StretchBlt and AlphaBlend share: finding both
// surfaces, mapping both rectangles to surface coordinates and limiting the
// work to the visible part of the destination.
#pragma once

#include <cstdint>

#include "gdi/device_context.h"
#include "gdi/geometry.h"
#include "gdi/pixel_region.h"
#include "gdi/surface.h"

namespace plat {

struct BlockTransfer {
  DeviceContext* dest = nullptr;
  Surface* dest_surface = nullptr;
  Surface* source_surface = nullptr;
  Box dest_box;    // surface coordinates of the destination
  Box source_box;  // surface coordinates of the source
  PixelRegion visible;  // the part of dest_box inside the destination's clip
};

enum class TransferCheck { kDraw, kNothingToDo, kFail };

// Fills `transfer` for a copy of the source rectangle (logical coordinates
// of `source`) onto the destination rectangle. kFail sets the last error.
TransferCheck PrepareTransfer(HDC dest, const Box& dest_rect, HDC source, const Box& source_rect,
                              BlockTransfer* transfer);

// True when the two boxes of two surfaces share memory.
bool SharesPixels(const Surface& a, const Box& a_box, const Surface& b, const Box& b_box);

// Copies `box` of `from` into `box` moved by (dx, dy) of `to`, unscaled.
void CopyPixels(const Surface& from, const Box& box, const Surface& to, int dx, int dy);

}  // namespace plat
