// The two glyph caches of a font: rasterised glyphs go least recently used
// first, within a count and a byte bound, and stay valid while held;
// measured glyphs are kept by blocks of characters up to a bound.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "text/glyph_bitmap_cache.h"
#include "text/glyph_metrics_table.h"

namespace {

using plat::GlyphBitmap;
using plat::GlyphBitmapCache;
using plat::GlyphImage;

// A glyph whose coverage takes `pixels` bytes.
GlyphBitmap GlyphOf(int pixels) {
  auto glyph = std::make_shared<GlyphImage>();
  glyph->width = pixels;
  glyph->height = 1;
  glyph->coverage.assign(static_cast<std::size_t>(pixels), 0x80);
  return glyph;
}

const std::size_t kOverhead = GlyphBitmapCache::BytesOf(GlyphImage{});

struct EvictionCase {
  const char* name;
  std::size_t max_glyphs;
  std::size_t max_coverage;  // the byte bound, less a record for each of `max_glyphs`
  // Each step adds a glyph of that many pixels under its letter (upper
  // case) or looks the letter up (lower case), in order.
  std::vector<std::pair<char, int>> steps;
  std::string kept;  // the letters still there afterwards
};

void PrintTo(const EvictionCase& c, std::ostream* os) { *os << c.name; }

class GlyphEvictionTest : public ::testing::TestWithParam<EvictionCase> {};

TEST_P(GlyphEvictionTest, LeastRecentlyUsedGoFirst) {
  const EvictionCase& c = GetParam();
  GlyphBitmapCache cache(c.max_glyphs, c.max_coverage + c.max_glyphs * kOverhead);
  for (const auto& [letter, pixels] : c.steps) {
    if (letter >= 'A' && letter <= 'Z') {
      cache.Add(static_cast<char32_t>(letter), GlyphOf(pixels));
    } else {
      cache.Find(static_cast<char32_t>(letter - 'a' + 'A'));
    }
  }
  std::string kept;
  std::size_t bytes = 0;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (const GlyphBitmap glyph = cache.Find(static_cast<char32_t>(letter))) {
      kept += letter;
      bytes += GlyphBitmapCache::BytesOf(*glyph);
    }
  }
  EXPECT_EQ(kept, c.kept);
  EXPECT_EQ(cache.size(), c.kept.size());
  EXPECT_EQ(cache.bytes(), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, GlyphEvictionTest,
    ::testing::Values(
        EvictionCase{"WithinBothBounds", 3, 3000, {{'A', 1000}, {'B', 1000}, {'C', 1000}}, "ABC"},
        EvictionCase{"TheCountBoundDropsTheOldest", 2, 3000, {{'A', 10}, {'B', 10}, {'C', 10}}, "BC"},
        EvictionCase{"AGlyphLookedUpStaysAhead", 2, 3000, {{'A', 10}, {'B', 10}, {'a', 0}, {'C', 10}}, "AC"},
        EvictionCase{"LookingUpWhatIsNotThereChangesNothing", 2, 3000, {{'A', 10}, {'z', 0}, {'B', 10}}, "AB"},
        EvictionCase{"TheByteBoundDropsAsManyAsItTakes",
                     4,
                     3000,
                     {{'A', 1000}, {'B', 1000}, {'C', 1000}, {'b', 0}, {'D', 2000}},
                     "BD"},
        EvictionCase{"TheNewestStaysWhenItAloneIsTooLarge", 4, 3000, {{'A', 1000}, {'B', 100000}}, "B"},
        EvictionCase{"AddingAgainReplaces", 3, 3000, {{'A', 1000}, {'B', 1000}, {'A', 2000}}, "AB"}),
    [](const ::testing::TestParamInfo<EvictionCase>& info) { return info.param.name; });

TEST(GlyphBitmapCacheTest, AHeldGlyphOutlivesItsEviction) {
  GlyphBitmapCache cache(1, 1 << 20);
  cache.Add(U'a', GlyphOf(64));
  const GlyphBitmap held = cache.Find(U'a');
  cache.Add(U'b', GlyphOf(64));
  ASSERT_EQ(cache.Find(U'a'), nullptr);
  ASSERT_NE(held, nullptr);
  EXPECT_EQ(held->coverage.size(), 64u);
  EXPECT_EQ(held->coverage.back(), 0x80) << "still readable";
}

TEST(GlyphMetricsTableTest, KeepsWhatWasStoredUntilTooManyBlocks) {
  using plat::GlyphMetricsTable;
  GlyphMetricsTable table;
  EXPECT_EQ(table.Find(U'a'), nullptr);
  table.Store(U'a', {7, 1, 8, 5, 8});
  table.Store(U'b', {6});
  ASSERT_NE(table.Find(U'a'), nullptr);
  EXPECT_EQ(table.Find(U'a')->advance, 7);
  EXPECT_EQ(table.Find(U'a')->top, 8);
  EXPECT_EQ(table.Find(U'b')->advance, 6);
  EXPECT_EQ(table.Find(U'c'), nullptr) << "a neighbour not measured";
  EXPECT_EQ(table.Find(U'a' + GlyphMetricsTable::kCharsPerBlock), nullptr) << "another block";

  // One block for each character stored here; the one past the bound
  // starts the table again.
  for (std::size_t block = 1; block < GlyphMetricsTable::kMaxBlocks; ++block) {
    table.Store(static_cast<char32_t>(block * GlyphMetricsTable::kCharsPerBlock), {1});
  }
  EXPECT_EQ(table.blocks(), GlyphMetricsTable::kMaxBlocks);
  EXPECT_NE(table.Find(U'a'), nullptr);
  const char32_t past = GlyphMetricsTable::kMaxBlocks * GlyphMetricsTable::kCharsPerBlock;
  table.Store(past, {3});
  EXPECT_EQ(table.blocks(), 1u);
  EXPECT_EQ(table.Find(U'a'), nullptr);
  ASSERT_NE(table.Find(past), nullptr);
  EXPECT_EQ(table.Find(past)->advance, 3);
}

}  // namespace
