/*
 * Draws a gradient as solid strips, each an opaque ExtTextOutW with no text, filled with the
 * background colour. The step count sets how many strips there are, and each mixes its own colour.
 * The context's background colour is borrowed and then restored.
 */
#include "ui/render/BandedGradient.h"

#include <cstdint>

#include "ui/render/ArgbColor.h"

namespace SkinUI {

namespace {

BYTE BandChannel(BYTE first, BYTE second, int band, int bands) {
  // Band 0 is exactly `second`, but the last band still holds one part of it: from 255 towards 0,
  // 4 bands end at 63.
  return static_cast<BYTE>((second * (bands - band) + first * band) / bands);
}

}  // namespace

int GradientBandCount(int steps) {
  if (steps >= 64) return 64;
  if (steps >= 32) return 32;
  if (steps >= 16) return 16;
  if (steps >= 8) return 8;
  if (steps >= 4) return 4;
  return 2;
}

void FillGradientBands(HDC dc, const RECT& rect, DWORD first, DWORD second, bool vertical, int steps) {
  const std::int64_t extent = vertical ? std::int64_t{rect.bottom} - rect.top : std::int64_t{rect.right} - rect.left;
  if (extent <= 0 || rect.right <= rect.left || rect.bottom <= rect.top) return;
  const int bands = GradientBandCount(steps);
  const LONG far_edge = vertical ? rect.bottom : rect.right;
  const COLORREF previous = SetBkColor(dc, 0);
  for (int band = 0; band < bands; ++band) {
    // Band edges from the far side; computed, not accumulated, so nothing
    // is left unfilled when the extent is not a multiple of the count.
    const auto end = static_cast<LONG>(far_edge - extent * band / bands);
    // The same formula as the next band's `end`, so strips meet: 10 pixels in 4 bands give edges
    // 10, 8, 5, 3, 0.
    const auto begin = static_cast<LONG>(far_edge - extent * (band + 1) / bands);
    if (begin >= end) continue;
    const RECT strip = vertical ? RECT{rect.left, begin, rect.right, end} : RECT{begin, rect.top, end, rect.bottom};
    SetBkColor(dc, RGB(BandChannel(RedOf(first), RedOf(second), band, bands),
                       BandChannel(GreenOf(first), GreenOf(second), band, bands),
                       BandChannel(BlueOf(first), BlueOf(second), band, bands)));
    ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &strip, nullptr, 0, nullptr);
  }
  if (previous != CLR_INVALID) SetBkColor(dc, previous);
}

}  // namespace SkinUI
