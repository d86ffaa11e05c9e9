// Full-screen surfaces and premultiplied images for the drawing benchmarks.
#pragma once

#include <cstdint>

#include "win32/gdi.h"

namespace render_bench {

inline constexpr int kScreenWidth = 1920;
inline constexpr int kScreenHeight = 1080;

// A premultiplied pixel of a skin-like image: mostly opaque, with
// transparent and translucent stretches.
std::uint32_t SkinPixel(int x, int y);

// A top-down 32-bit DIB section selected nowhere, as skin images are, filled
// with SkinPixel; null when it cannot be made. *bits receives its pixels.
HBITMAP MakeSkinImage(int width, int height, std::uint32_t** bits);

}  // namespace render_bench
