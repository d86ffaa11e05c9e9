// The arithmetic of HALFTONE stretching: area averages, one axis at a time.
#pragma once

#include "gdi/geometry.h"
#include "gdi/stretch_axis.h"
#include "gdi/surface.h"

namespace plat {

// Fills `out`, of across.size() x down.size() pixels, with the averages of
// `source_box` of `source`: out's pixel (i, j) is destination column i of
// `across` and row j of `down`. Each byte is the weighted sum of the bytes
// under it divided by the weights' total, rounded half up; sums are exact.
void AverageArea(const Surface& source, const Box& source_box, const StretchAxis& across, const StretchAxis& down,
                 const Surface& out);

}  // namespace plat
