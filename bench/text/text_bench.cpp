// Text drawing with a warm glyph cache against measuring the same text: a
// 40-character line of Chinese and Latin in the skins' font, as a label or
// a title bar draws it. Timings mean something only in a Release build
// without the sanitizers (scripts/bench).
#include <benchmark/benchmark.h>

#include <string>

#include "text_bench_support.h"
#include "win32/gdi.h"
#include "win32/gdiplus.h"

namespace {

using text_bench::Target;

const std::u16string& kLine = text_bench::kMixedLine;

// The skins' default font in a 600 x 40 surface.
constexpr int kWidth = 600;
constexpr int kHeight = 40;

void BM_DrawTextMixedLine(benchmark::State& state) {
  Target target(kWidth, kHeight);
  RECT rect{0, 0, 600, 40};
  DrawTextW(target.dc(), kLine.c_str(), static_cast<int>(kLine.size()), &rect, DT_SINGLELINE | DT_VCENTER);  // warm
  for (auto _ : state) {
    rect = {0, 0, 600, 40};
    benchmark::DoNotOptimize(DrawTextW(target.dc(), kLine.c_str(), static_cast<int>(kLine.size()), &rect,
                                       DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kLine.size()));
}
BENCHMARK(BM_DrawTextMixedLine);

void BM_GetTextExtentMixedLine(benchmark::State& state) {
  Target target(kWidth, kHeight);
  SIZE size{};
  GetTextExtentPoint32W(target.dc(), kLine.c_str(), static_cast<int>(kLine.size()), &size);  // warm
  for (auto _ : state) {
    benchmark::DoNotOptimize(GetTextExtentPoint32W(target.dc(), kLine.c_str(), static_cast<int>(kLine.size()), &size));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kLine.size()));
}
BENCHMARK(BM_GetTextExtentMixedLine);

void BM_TextOutMixedLine(benchmark::State& state) {
  Target target(kWidth, kHeight);
  TextOutW(target.dc(), 0, 10, kLine.c_str(), static_cast<int>(kLine.size()));  // warm
  for (auto _ : state) {
    benchmark::DoNotOptimize(TextOutW(target.dc(), 0, 10, kLine.c_str(), static_cast<int>(kLine.size())));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kLine.size()));
}
BENCHMARK(BM_TextOutMixedLine);

// A wrapped paragraph measured as the text control measures its height.
void BM_DrawTextCalcRectWrapped(benchmark::State& state) {
  Target target(kWidth, kHeight);
  std::u16string paragraph;
  for (int i = 0; i < 5; ++i) paragraph += kLine;
  for (auto _ : state) {
    RECT rect{0, 0, 296, 9999};
    benchmark::DoNotOptimize(DrawTextW(target.dc(), paragraph.c_str(), -1, &rect, DT_WORDBREAK | DT_CALCRECT));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(paragraph.size()));
}
BENCHMARK(BM_DrawTextCalcRectWrapped);

// The label's effect text: four outline passes, the shadow and the text,
// each a gradient-filled GdipDrawString.
void BM_LabelEffectText(benchmark::State& state) {
  using namespace Gdiplus;
  Target target(kWidth, kHeight);
  ULONG_PTR token = 0;
  GdiplusStartupInput input;
  GdiplusStartup(&token, &input, nullptr);
  LOGFONTA narrow{};
  GetObjectA(target.font(), sizeof narrow, &narrow);
  GpFont* font = nullptr;
  GdipCreateFontFromLogfontA(target.dc(), &narrow, &font);
  GpGraphics* graphics = nullptr;
  GdipCreateFromHDC(target.dc(), &graphics);
  GpStringFormat* format = nullptr;
  GdipCreateStringFormat(0, 0, &format);
  GdipSetStringFormatLineAlign(format, StringAlignmentCenter);
  const GpPoint from{0, 0};
  const GpPoint to{0, 40};
  GpLineGradient* brush = nullptr;
  GdipCreateLineBrushI(&from, &to, 0xA8FFFFFF, 0xA8FFD040, WrapModeTile, &brush);
  const GpRectF layout{0, 0, 600, 40};
  for (auto _ : state) {
    for (int pass = 0; pass < 6; ++pass) {
      const GpRectF moved{layout.X + (pass % 3) - 1, layout.Y + (pass / 3), layout.Width, layout.Height};
      GdipDrawString(graphics, kLine.c_str(), static_cast<INT>(kLine.size()), font, &moved, format, brush);
    }
  }
  GdipDeleteBrush(brush);
  GdipDeleteStringFormat(format);
  GdipDeleteGraphics(graphics);
  GdipDeleteFont(font);
  GdiplusShutdown(token);
}
BENCHMARK(BM_LabelEffectText);

}  // namespace
