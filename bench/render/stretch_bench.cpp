// StretchBlt with HALFTONE, doubling a 960 x 540 image to the full screen.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/support/ratio_reporter.h"
#include "bench/render/bench_images.h"
#include "tests/support/PixelCanvas.h"
#include "ui/render/PixelBuffer.h"
#include "win32/gdi.h"

namespace render_bench {
namespace {

using bench_support::AddRatio;

// The plain copy is registered in blend_bench.cpp, so that file must be linked into the same
// program for the ratio to have its second time.
[[maybe_unused]] const bool kRatios = AddRatio({"BM_StretchHalftone2x", "BM_PlainCopyFullScreen",
                               "StretchBlt HALFTONE 960x540 -> 1920x1080 / plain copy", 0});

void BM_StretchHalftone2x(benchmark::State& state) {
  const test_support::Canvas source(kScreenWidth / 2, kScreenHeight / 2);
  SkinUI::PixelBuffer screen;
  if (!FillWithSkinPixels(source) || !screen.Create(nullptr, kScreenWidth, kScreenHeight)) {
    state.SkipWithError("no surfaces");
    return;
  }
  // The stretch mode is kept in the destination DC, so setting it once serves every pass.
  SetStretchBltMode(screen.DC(), HALFTONE);
  for (auto _ : state) {
    StretchBlt(screen.DC(), 0, 0, kScreenWidth, kScreenHeight, source.dc(), 0, 0, kScreenWidth / 2,
               kScreenHeight / 2, SRCCOPY);
    benchmark::ClobberMemory();
  }
  // Counts destination bytes, as the plain copy does. The source holds only a quarter as many.
  state.SetBytesProcessed(state.iterations() * std::int64_t{kScreenWidth} * kScreenHeight * 4);
}
BENCHMARK(BM_StretchHalftone2x)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace render_bench
