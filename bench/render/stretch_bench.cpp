// StretchBlt with HALFTONE, doubling a 960 x 540 image to the full screen.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/support/ratio_reporter.h"
#include "bench_images.h"
#include "ui/render/PixelBuffer.h"
#include "win32/gdi.h"

namespace render_bench {
namespace {

using bench_support::AddRatio;

[[maybe_unused]] const bool kRatios = AddRatio({"BM_StretchHalftone2x", "BM_PlainCopyFullScreen",
                               "StretchBlt HALFTONE 960x540 -> 1920x1080 / plain copy", 0});

void BM_StretchHalftone2x(benchmark::State& state) {
  std::uint32_t* bits = nullptr;
  HBITMAP image = MakeSkinImage(kScreenWidth / 2, kScreenHeight / 2, &bits);
  SkinUI::PixelBuffer screen;
  HDC source = CreateCompatibleDC(nullptr);
  HGDIOBJ previous = source != nullptr && image != nullptr ? SelectObject(source, image) : nullptr;
  if (previous == nullptr || !screen.Create(nullptr, kScreenWidth, kScreenHeight)) {
    state.SkipWithError("no surfaces");
  } else {
    SetStretchBltMode(screen.DC(), HALFTONE);
    for (auto _ : state) {
      StretchBlt(screen.DC(), 0, 0, kScreenWidth, kScreenHeight, source, 0, 0, kScreenWidth / 2, kScreenHeight / 2,
                 SRCCOPY);
      benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t{kScreenWidth} * kScreenHeight * 4);
  }
  if (previous != nullptr) SelectObject(source, previous);
  if (source != nullptr) DeleteDC(source);
  if (image != nullptr) DeleteObject(image);
}
BENCHMARK(BM_StretchHalftone2x)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace render_bench
