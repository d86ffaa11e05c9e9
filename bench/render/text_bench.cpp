// Formatted text: PaintFormattedText of a 2 KB tagged text into 800 x 600,
// wrapped, also centred (which measures the whole text first) and only
// measured, against DrawTextW of the same words without tags. The manager
// registers the tags' fonts at the first paint and finds them afterwards.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/ratio_reporter.h"
#include "ui/core/UIRect.h"
#include "ui/core/UIString.h"
#include "ui/control/WindowManager.h"
#include "ui/render/PixelBuffer.h"
#include "ui/render/SkinRenderer.h"
#include "win32/gdi.h"

namespace render_bench {
namespace {

using bench_support::AddRatio;

constexpr int kTextWidth = 800;
constexpr int kTextHeight = 600;

[[maybe_unused]] const bool kTextRatios =
    AddRatio({"BM_FormattedText2KB", "BM_PlainDrawText2KB",
              "PaintFormattedText 2 KB tagged / DrawTextW of its words, 800x600", 0});

// One paragraph of about 400 characters with most tags of the language.
const std::u16string kParagraph =
    u"<p 4><b>Velmora</b> is played in a web page of its portal; the launcher gives it a "
    u"<c #FF1E6EC8>window of its own</c> and shows the login page in a small frameless window. "
    u"Read the <a notes>release notes</a> or open the <a forum>{i}forum{/i}</a> when something looks "
    u"wrong. <f 微软雅黑 14 bold>欢迎来到游戏大厅</f>, please <u>log in</u> with your account. "
    u"<s>Selected words</s> and <x 6>spaced words follow, and the text goes on for a while.</p>";

std::u16string TaggedText() {
  std::u16string text;
  while (text.size() < 2048) text += kParagraph;
  return text;
}

// The words of the tagged text without its tags, as plain text shows them.
std::u16string UntaggedText(const std::u16string& tagged) {
  std::u16string text;
  bool in_tag = false;
  for (char16_t c : tagged) {
    if (c == u'<' || c == u'{') in_tag = true;
    if (!in_tag) text += c;
    if (c == u'>' || c == u'}') in_tag = false;
  }
  return text;
}

void PaintFormatted(benchmark::State& state, UINT format) {
  SkinUI::CWindowManagerUI manager;
  SkinUI::PixelBuffer surface;
  if (!surface.Create(nullptr, kTextWidth, kTextHeight)) {
    state.SkipWithError("no surface");
    return;
  }
  const std::u16string text = TaggedText();
  SkinUI::CUIRect links[8];
  SkinUI::CUIString link_texts[8];
  for (auto _ : state) {
    RECT rect{0, 0, kTextWidth, kTextHeight};
    int count = 8;
    SkinUI::CSkinRenderer::PaintFormattedText(surface.DC(), &manager, rect, text.c_str(), 0xFF202020, links, link_texts,
                                              &count, format);
    benchmark::DoNotOptimize(count);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size() * sizeof(char16_t)));
}

void BM_FormattedText2KB(benchmark::State& state) { PaintFormatted(state, DT_WORDBREAK); }
BENCHMARK(BM_FormattedText2KB)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_FormattedText2KBCentred(benchmark::State& state) {
  PaintFormatted(state, DT_WORDBREAK | DT_CENTER | DT_VCENTER);
}
BENCHMARK(BM_FormattedText2KBCentred)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_FormattedText2KBMeasure(benchmark::State& state) { PaintFormatted(state, DT_WORDBREAK | DT_CALCRECT); }
BENCHMARK(BM_FormattedText2KBMeasure)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_PlainDrawText2KB(benchmark::State& state) {
  SkinUI::CWindowManagerUI manager;
  SkinUI::PixelBuffer surface;
  if (!surface.Create(nullptr, kTextWidth, kTextHeight)) {
    state.SkipWithError("no surface");
    return;
  }
  const std::u16string text = UntaggedText(TaggedText());
  for (auto _ : state) {
    RECT rect{0, 0, kTextWidth, kTextHeight};
    SkinUI::CSkinRenderer::PaintPlainText(surface.DC(), &manager, rect, text.c_str(), 0xFF202020, -1, DT_WORDBREAK);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainDrawText2KB)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace render_bench
