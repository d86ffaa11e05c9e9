// The gradient drawn in solid bands, for a platform without GradientFill.
#pragma once

#include "win32/gdi.h"

namespace SkinUI {

// 64 for 64 steps or more, then 32, 16, 8, 4 down to 2 below 4 steps.
int GradientBandCount(int steps);

// Fills `rect` of `dc` with GradientBandCount(steps) bands across the
// gradient's direction (rows when `vertical`). Band i, counted from the
// bottom (or the right) from 0, has each of red, green and blue at
// (second * (n - i) + first * i) / n. The bands cover the rectangle
// exactly, their sizes differing by at most one pixel. Like every opaque
// fill, the pixels get alpha 0.
void FillGradientBands(HDC dc, const RECT& rect, DWORD first, DWORD second, bool vertical, int steps);

}  // namespace SkinUI
