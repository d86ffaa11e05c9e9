// Measuring text: the cost must not depend on the font's size, and a text
// measured once must cost little the next time, however many different
// characters it has. Drawing a huge font into a small surface costs about
// what a small font does.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "bench/support/ratio_reporter.h"
#include "platform/testing/text_test_hooks.h"
#include "text_bench_support.h"
#include "win32/gdi.h"

namespace text_bench {
namespace {

using bench_support::AddRatio;

constexpr int kHugeFont = -1024;

[[maybe_unused]] const bool kRatios =
    AddRatio({"BM_ExtentMixedLine1024px", "BM_ExtentMixedLine12px",
              "GetTextExtentPoint32W, 40 characters, 1024 px / 12 px", 2}) &&
    AddRatio({"BM_ExtentMixedLineFreshFont1024px", "BM_ExtentMixedLineFreshFont12px",
              "the same on a fresh font each time, 1024 px / 12 px", 2}) &&
    AddRatio({"BM_CalcRect5000CharsSecond", "BM_CalcRect5000CharsFirst",
              "DT_CALCRECT of 5,000 distinct characters, second / first", 0.1}) &&
    AddRatio({"BM_DrawMixedLine1024pxIn64x40", "BM_DrawMixedLine12pxIn64x40",
              "DrawTextW into 64 x 40, 1024 px / 12 px", 0});

// 5,000 Chinese characters, each once.
std::u16string DistinctChinese() {
  std::u16string text;
  for (char16_t c = 0x4E00; c < 0x4E00 + 5000; ++c) text += c;
  return text;
}

SIZE Extent(HDC dc, const std::u16string& text) {
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  return size;
}

// The same font measured again and again, as layout does.
void MeasureRepeatedly(benchmark::State& state, int font_height) {
  Target target(8, 8, {u"微软雅黑", font_height});
  Extent(target.dc(), kMixedLine);
  for (auto _ : state) benchmark::DoNotOptimize(Extent(target.dc(), kMixedLine));
}
void BM_ExtentMixedLine12px(benchmark::State& state) { MeasureRepeatedly(state, -12); }
void BM_ExtentMixedLine1024px(benchmark::State& state) { MeasureRepeatedly(state, kHugeFont); }
BENCHMARK(BM_ExtentMixedLine12px);
BENCHMARK(BM_ExtentMixedLine1024px);

// A font realised afresh for each measurement (its faces opened and its
// metrics read, outside the timing), so that nothing has been measured yet.
// `warm_up` measurements are made before the timed one, also untimed.
template <class Measure>
void OnFreshFonts(benchmark::State& state, int font_height, int warm_up, Measure&& measure) {
  std::optional<Target> target;
  for (auto _ : state) {
    state.PauseTiming();
    target.reset();
    plat::DropUnusedFontsForTest();
    target.emplace(8, 8, TargetFont{u"微软雅黑", font_height});
    TEXTMETRICW metrics{};
    GetTextMetricsW(target->dc(), &metrics);
    for (int i = 0; i < warm_up; ++i) measure(target->dc());
    state.ResumeTiming();
    measure(target->dc());
  }
  target.reset();
  plat::DropUnusedFontsForTest();
}

void MeasureOnFreshFonts(benchmark::State& state, int font_height) {
  OnFreshFonts(state, font_height, 0, [](HDC dc) { benchmark::DoNotOptimize(Extent(dc, kMixedLine)); });
}
void BM_ExtentMixedLineFreshFont12px(benchmark::State& state) { MeasureOnFreshFonts(state, -12); }
void BM_ExtentMixedLineFreshFont1024px(benchmark::State& state) { MeasureOnFreshFonts(state, kHugeFont); }
BENCHMARK(BM_ExtentMixedLineFreshFont12px)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtentMixedLineFreshFont1024px)->Unit(benchmark::kMicrosecond);

// A text control measuring a long text twice, on a font that has measured
// nothing before the first time.
void CalcRectOnFreshFonts(benchmark::State& state, int earlier_calls) {
  const std::u16string text = DistinctChinese();
  OnFreshFonts(state, -12, earlier_calls, [&text](HDC dc) {
    RECT rect{0, 0, 400, 0};
    benchmark::DoNotOptimize(DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect,
                                       DT_WORDBREAK | DT_CALCRECT | DT_NOPREFIX));
  });
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
void BM_CalcRect5000CharsFirst(benchmark::State& state) { CalcRectOnFreshFonts(state, 0); }
void BM_CalcRect5000CharsSecond(benchmark::State& state) { CalcRectOnFreshFonts(state, 1); }
BENCHMARK(BM_CalcRect5000CharsFirst)->Unit(benchmark::kMillisecond);
// A fixed count: the library would otherwise run thousands of iterations to
// fill its minimum time with the short timed part, each with a first
// measurement as long as the whole of the other benchmark, untimed.
BENCHMARK(BM_CalcRect5000CharsSecond)->Iterations(20)->Unit(benchmark::kMillisecond);

// A line drawn again into a surface far smaller than a huge font's glyphs,
// as the formatted text's fuzzer does.
void DrawInSmallSurface(benchmark::State& state, int font_height) {
  Target target(64, 40, {u"微软雅黑", font_height});
  auto draw = [&target] {
    RECT rect{4, 4, 60, 36};
    return DrawTextW(target.dc(), kMixedLine.c_str(), static_cast<int>(kMixedLine.size()), &rect, DT_WORDBREAK);
  };
  draw();
  for (auto _ : state) benchmark::DoNotOptimize(draw());
}
void BM_DrawMixedLine12pxIn64x40(benchmark::State& state) { DrawInSmallSurface(state, -12); }
void BM_DrawMixedLine1024pxIn64x40(benchmark::State& state) { DrawInSmallSurface(state, kHugeFont); }
BENCHMARK(BM_DrawMixedLine12pxIn64x40);
BENCHMARK(BM_DrawMixedLine1024pxIn64x40);

}  // namespace
}  // namespace text_bench
