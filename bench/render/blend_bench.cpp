// Full-screen blending: AlphaBlend of a premultiplied 1920 x 1080 image and a
// nine-part PaintBitmapPart filling the screen, against a plain copy of the
// same bytes, the memory-bandwidth floor.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>

#include "bench/support/ratio_reporter.h"
#include "bench/render/bench_images.h"
#include "tests/support/DibSection.h"
#include "tests/support/PixelCanvas.h"
#include "ui/render/PixelBuffer.h"
#include "ui/render/SkinRenderer.h"
#include "win32/gdi.h"

namespace render_bench {
namespace {

using bench_support::AddRatio;

// 1920 x 1080 pixels of 4 bytes are 8,294,400 bytes a pass. The 64-bit type keeps the product with
// the iteration count from overflowing.
constexpr std::int64_t kScreenBytes = std::int64_t{kScreenWidth} * kScreenHeight * 4;

// The initialiser runs for its side effect of registering the ratios. && makes the second AddRatio
// depend on the first returning true.
[[maybe_unused]] const bool kRatios = AddRatio({"BM_AlphaBlendFullScreen", "BM_PlainCopyFullScreen",
                               "AlphaBlend 1920x1080 premultiplied / plain copy", 3.0}) &&
                     AddRatio({"BM_NinePartBlendFullScreen", "BM_PlainCopyFullScreen",
                               "nine-part blended PaintBitmapPart 1920x1080 / plain copy", 0});

void BM_PlainCopyFullScreen(benchmark::State& state) {
  const test_support::DibSection image(kScreenWidth, kScreenHeight);
  SkinUI::PixelBuffer screen;
  // Filling the image here writes every source pixel before timing starts, so the loop only reads
  // it.
  if (!FillWithSkinPixels(image) || !screen.Create(nullptr, kScreenWidth, kScreenHeight)) {
    state.SkipWithError("no surfaces");
    return;
  }
  for (auto _ : state) {
    std::memcpy(screen.Pixels(), image.bits(), static_cast<std::size_t>(kScreenBytes));
    // Makes the compiler assume the pixels are read, so that it cannot drop a copy that the next
    // pass overwrites.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kScreenBytes);
}
BENCHMARK(BM_PlainCopyFullScreen)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_AlphaBlendFullScreen(benchmark::State& state) {
  const test_support::Canvas source(kScreenWidth, kScreenHeight);
  SkinUI::PixelBuffer screen;
  if (!FillWithSkinPixels(source) || !screen.Create(nullptr, kScreenWidth, kScreenHeight)) {
    state.SkipWithError("no surfaces");
    return;
  }
  // A constant alpha of 255 leaves the pixels' own alpha, selected by AC_SRC_ALPHA, as the only
  // weight. That mode needs premultiplied source pixels, which SkinPixel delivers.
  const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  for (auto _ : state) {
    // Source and destination sizes are equal, so no scaling is timed. The screen is not reset, so
    // each pass blends over the last result.
    AlphaBlend(screen.DC(), 0, 0, kScreenWidth, kScreenHeight, source.dc(), 0, 0, kScreenWidth, kScreenHeight, blend);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kScreenBytes);
}
BENCHMARK(BM_AlphaBlendFullScreen)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A 64 x 64 window frame with 8-pixel borders stretched over the screen.
void BM_NinePartBlendFullScreen(benchmark::State& state) {
  // At this size SkinPixel reaches only its first two bands: rows 0 to 47 are transparent, and
  // rows 48 to 63 have alpha from 48 (x 0, y 48) to 252 (x 63, y 63).
  const test_support::DibSection image(64, 64);
  SkinUI::PixelBuffer screen;
  if (!FillWithSkinPixels(image) || !screen.Create(nullptr, kScreenWidth, kScreenHeight)) {
    state.SkipWithError("no surfaces");
    return;
  }
  const RECT whole{0, 0, kScreenWidth, kScreenHeight};
  for (auto _ : state) {
    // With 8-pixel borders the 48 x 48 centre of the image has to cover 1904 x 1064 pixels of the
    // screen.
    SkinUI::CSkinRenderer::PaintBitmapPart(screen.DC(), image.bitmap(), whole, whole, {0, 0, 64, 64}, {8, 8, 8, 8},
                                           true, 255, false, false, false);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kScreenBytes);
}
BENCHMARK(BM_NinePartBlendFullScreen)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace render_bench
