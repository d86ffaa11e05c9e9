// Clipping to 200 rectangles: the guards a control tree of 200 controls
// makes during one paint, and a full-screen blend through a clip region
// made of 200 rectangles.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench/support/ratio_reporter.h"
#include "bench/render/bench_images.h"
#include "tests/support/PixelCanvas.h"
#include "ui/render/ClipGuard.h"
#include "ui/render/PixelBuffer.h"
#include "ui/render/SkinRenderer.h"
#include "win32/gdi.h"

namespace render_bench {
namespace {

using bench_support::AddRatio;

constexpr int kRectangles = 200;

[[maybe_unused]] const bool kRatios = AddRatio({"BM_AlphaBlendClip200Rects", "BM_AlphaBlendFullScreen",
                               "AlphaBlend 1920x1080 through a 200-rectangle clip / unclipped", 0});

// Cell i of a 20 x 10 grid over the screen, inset so the cells do not touch.
RECT Cell(int i) {
  const int width = kScreenWidth / 20;
  const int height = kScreenHeight / 10;
  const int x = (i % 20) * width;
  const int y = (i / 20) * height;
  return {x + 4, y + 4, x + width - 4, y + height - 4};
}

void BM_AlphaBlendClip200Rects(benchmark::State& state) {
  const test_support::Canvas source(kScreenWidth, kScreenHeight);
  SkinUI::PixelBuffer screen;
  HRGN clip = CreateRectRgn(0, 0, 0, 0);
  if (!FillWithSkinPixels(source) || clip == nullptr || !screen.Create(nullptr, kScreenWidth, kScreenHeight)) {
    state.SkipWithError("no surfaces");
  } else {
    for (int i = 0; i < kRectangles; ++i) {
      const RECT cell = Cell(i);
      HRGN part = CreateRectRgnIndirect(&cell);
      CombineRgn(clip, clip, part, RGN_OR);
      DeleteObject(part);
    }
    SelectClipRgn(screen.DC(), clip);
    const BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    for (auto _ : state) {
      AlphaBlend(screen.DC(), 0, 0, kScreenWidth, kScreenHeight, source.dc(), 0, 0, kScreenWidth, kScreenHeight,
                 blend);
      benchmark::ClobberMemory();
    }
  }
  if (clip != nullptr) DeleteObject(clip);
}
BENCHMARK(BM_AlphaBlendClip200Rects)->UseRealTime()->Unit(benchmark::kMicrosecond);

// 200 nested-then-unwound guards, as containers and their children make
// them, each filling its cell.
void BM_ClipGuards200Rects(benchmark::State& state) {
  SkinUI::PixelBuffer screen;
  if (!screen.Create(nullptr, kScreenWidth, kScreenHeight)) {
    state.SkipWithError("no surface");
    return;
  }
  for (auto _ : state) {
    SkinUI::ClipGuard outer;
    SkinUI::CSkinRenderer::ClipToRect(screen.DC(), {0, 0, kScreenWidth, kScreenHeight}, outer);
    for (int i = 0; i < kRectangles; ++i) {
      SkinUI::ClipGuard guard;
      const RECT cell = Cell(i);
      SkinUI::CSkinRenderer::ClipToRect(screen.DC(), cell, guard);
      SkinUI::CSkinRenderer::FillColor(screen.DC(), cell, 0xFF336699);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kRectangles);
}
BENCHMARK(BM_ClipGuards200Rects)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace render_bench
