// Drawing with the selected pen: the lines of LineTo and the outlines of
// Rectangle and RoundRect.
#pragma once

#include "gdi/device_context.h"
#include "win32/types.h"

namespace plat {

// A line between two logical points with the context's pen; moves the dash
// pattern on by the line's length.
void DrawPenLine(DeviceContext& dc, POINT from, POINT to);

// Rectangle and RoundRect: the outline with the pen and the inside with the
// brush, over `logical` (right and bottom exclusive). Ellipses of 0 give
// square corners.
//  - A pen of width w draws a frame w pixels thick: inside the rectangle
//    for PS_INSIDEFRAME and 1-pixel pens, centred on its edge otherwise
//    (reaching w / 2 pixels outside).
//  - Dashed and dotted 1-pixel pens follow the edge of a Rectangle with
//    their pattern; rounded outlines are always drawn solid.
//  - Without a pen the brush fills one pixel less across and down, as on
//    the platform.
void DrawFigure(DeviceContext& dc, const Box& logical, int ellipse_width, int ellipse_height);

}  // namespace plat
