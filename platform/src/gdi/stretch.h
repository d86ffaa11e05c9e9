// Scaling a block of pixels, for StretchBlt and AlphaBlend. Both work on
// all four bytes of a pixel and read nothing outside the source box.
#pragma once

#include <memory>

#include "gdi/bitmap.h"
#include "gdi/geometry.h"
#include "gdi/surface.h"

namespace plat {

// What a scaler makes: the part `part` (coordinates in the stretched image,
// 0,0 at its top-left corner) of `source_box` of `source` stretched to
// `width` x `height`. Null when memory is short.
using Stretcher = std::unique_ptr<Bitmap> (*)(const Surface& source, const Box& source_box, int width, int height,
                                              const Box& part);

// COLORONCOLOR: each pixel takes the source pixel under its centre; a
// centre on a border between two source pixels takes the upper or left one.
std::unique_ptr<Bitmap> StretchNearest(const Surface& source, const Box& source_box, int width, int height,
                                       const Box& part);

// HALFTONE: each pixel is the average of the source area it covers, every
// source pixel weighted by how much of it lies under the pixel, rounded to
// the nearest value.
std::unique_ptr<Bitmap> StretchAreaAverage(const Surface& source, const Box& source_box, int width, int height,
                                           const Box& part);

}  // namespace plat
