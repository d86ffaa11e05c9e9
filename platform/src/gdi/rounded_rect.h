// The pixels of a rectangle with elliptic corners, shared by
// CreateRoundRectRgn and RoundRect so that a rounded clip and a rounded
// border drawn over the same rectangle meet exactly.
#pragma once

#include <vector>

#include "gdi/geometry.h"
#include "gdi/pixel_region.h"

namespace plat {

// For each row from the top, how many pixels each corner takes away from
// that row, for a shape of `width` x `height` pixels with corners of an
// `ellipse_width` x `ellipse_height` ellipse. Rows not listed are whole;
// the bottom rows mirror the top ones and the right side the left.
//
// A pixel is inside when its centre lies inside the ellipse that runs
// through the centres of the outermost pixels of the corner's
// ellipse_width x ellipse_height box. So a 2 x 2 ellipse takes exactly the
// corner pixel, and ellipses of 1 or less leave square corners.
std::vector<int> RoundedCornerInsets(int width, int height, int ellipse_width, int ellipse_height);

// The shape over `box` (every pixel of it, right and bottom exclusive).
PixelRegion RoundedRectRegion(const Box& box, int ellipse_width, int ellipse_height);

}  // namespace plat
