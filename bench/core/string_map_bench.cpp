// Clearing an owning string map, as a manager does with its images and
// default attributes and the process settings with the language texts: the
// cost must grow with the number of values, not with its square.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/ratio_reporter.h"
#include "ui/core/OwnedStringMap.h"
#include "ui/core/UIString.h"

namespace {

using SkinUI::CUIString;
using SkinUI::CUIStringMap;
using SkinUI::TOwnedStringMap;

[[maybe_unused]] const bool kRatios = bench_support::AddRatio(
    {"BM_OwnedStringMapClear/4000", "BM_OwnedStringMapClear/500", "Clear, 4,000 values / 500 values", 16});

void BM_OwnedStringMapClear(benchmark::State& state) {
  std::vector<std::u16string> keys;
  for (int i = 0; i < state.range(0); ++i) {
    const std::string digits = std::to_string(i);
    keys.push_back(u"key" + std::u16string(digits.begin(), digits.end()));
  }
  for (auto _ : state) {
    state.PauseTiming();
    TOwnedStringMap<CUIString> map(CUIStringMap::kDefaultBucketCount);
    for (const std::u16string& key : keys) {
      auto value = std::make_unique<CUIString>(u"value");
      map.Insert(key.c_str(), value);
    }
    state.ResumeTiming();
    map.Clear(0);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OwnedStringMapClear)->Arg(500)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
