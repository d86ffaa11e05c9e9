// Straightforward stretches, pixel by pixel from the definitions, to hold
// the GDI's fast scalers against.
#pragma once

#include <cstdint>
#include <vector>

#include "gdi/geometry.h"
#include "gdi/surface.h"

namespace gdi_test {

// COLORONCOLOR: the source pixel under each pixel's centre, the upper or
// left one when the centre lies on a border. Rows of `part`, top first.
std::vector<std::uint32_t> ReferenceNearest(const plat::Surface& source, const plat::Box& source_box, int width,
                                            int height, const plat::Box& part);

// HALFTONE: each byte the average over the covered source area, weighted
// by overlap, rounded half up. Rows of `part`, top first.
std::vector<std::uint32_t> ReferenceAreaAverage(const plat::Surface& source, const plat::Box& source_box, int width,
                                                int height, const plat::Box& part);

}  // namespace gdi_test
