// StretchBlt onto the full screen from other sizes than the doubling of
// stretch_bench.cpp: HALFTONE by fractions up and down, where pixels
// straddle source pixels, and COLORONCOLOR doubling.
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

// && stops at the first AddRatio that returns false, leaving the later ratios unregistered. The
// names are matched as text, so renaming a benchmark below means changing it here too.
[[maybe_unused]] const bool kRatios = AddRatio({"BM_StretchHalftoneThreeHalves", "BM_PlainCopyFullScreen",
                                                "StretchBlt HALFTONE 1280x720 -> 1920x1080 / plain copy", 0}) &&
                                      AddRatio({"BM_StretchHalftoneThreeQuarters", "BM_PlainCopyFullScreen",
                                                "StretchBlt HALFTONE 2560x1440 -> 1920x1080 / plain copy", 0}) &&
                                      AddRatio({"BM_StretchHalftoneHalve", "BM_PlainCopyFullScreen",
                                                "StretchBlt HALFTONE 3840x2160 -> 1920x1080 / plain copy", 0}) &&
                                      AddRatio({"BM_StretchNearest2x", "BM_PlainCopyFullScreen",
                                                "StretchBlt COLORONCOLOR 960x540 -> 1920x1080 / plain copy", 0});

// Shared body of the benchmarks below: only the source size and the mode vary, while the
// destination stays the full screen. Callers do nothing afterwards, so returning after
// SkipWithError ends the benchmark.
void StretchToScreen(benchmark::State& state, int source_width, int source_height, int mode) {
  const test_support::Canvas source(source_width, source_height);
  SkinUI::PixelBuffer screen;
  if (!FillWithSkinPixels(source) || !screen.Create(nullptr, kScreenWidth, kScreenHeight)) {
    state.SkipWithError("no surfaces");
    return;
  }
  SetStretchBltMode(screen.DC(), mode);
  for (auto _ : state) {
    StretchBlt(screen.DC(), 0, 0, kScreenWidth, kScreenHeight, source.dc(), 0, 0, source_width, source_height,
               SRCCOPY);
    benchmark::ClobberMemory();
  }
  // Counts the bytes written, the same for every source size, so that the rates compare the cost
  // per screen pixel.
  state.SetBytesProcessed(state.iterations() * std::int64_t{kScreenWidth} * kScreenHeight * 4);
}

// Each screen pixel spans 2/3 of a source pixel: pixel 1 covers 0.67 to 1.33 and so mixes source
// pixels 0 and 1.
void BM_StretchHalftoneThreeHalves(benchmark::State& state) { StretchToScreen(state, 1280, 720, HALFTONE); }
BENCHMARK(BM_StretchHalftoneThreeHalves)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Each screen pixel spans 4/3 source pixels: pixel 0 takes all of source pixel 0 and a third of
// pixel 1.
void BM_StretchHalftoneThreeQuarters(benchmark::State& state) { StretchToScreen(state, 2560, 1440, HALFTONE); }
BENCHMARK(BM_StretchHalftoneThreeQuarters)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Each screen pixel covers exactly 2 x 2 source pixels, so none is split, but four times the
// screen's bytes are the source.
void BM_StretchHalftoneHalve(benchmark::State& state) { StretchToScreen(state, 3840, 2160, HALFTONE); }
BENCHMARK(BM_StretchHalftoneHalve)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Uses the sizes of BM_StretchHalftone2x, so the two differ only in mode: COLORONCOLOR repeats
// source pixels without averaging them.
void BM_StretchNearest2x(benchmark::State& state) {
  StretchToScreen(state, kScreenWidth / 2, kScreenHeight / 2, COLORONCOLOR);
}
BENCHMARK(BM_StretchNearest2x)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace render_bench
