// The GDI's scalers against the straightforward stretches of
// stretch_reference.h, pixel for pixel, over a table of sizes and scale
// factors, parts of the stretched image and source layouts.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "gdi/bitmap.h"
#include "gdi/geometry.h"
#include "gdi/stretch.h"
#include "gdi/surface.h"
#include "stretch_reference.h"

namespace {

using plat::Box;
using plat::Surface;

// A frame colour that shows when a scaler reads outside its source box.
constexpr std::uint32_t kOutside = 0xDEADBEEF;

// How the source pixels lie in memory.
struct Layout {
  const char* name;
  bool bottom_up;
  int margin;   // pixels of kOutside around the source box
  int padding;  // unused pixels at the end of each row
};

// The box alone, rows packed, so that reading past either end of it is a
// heap overflow for the address sanitizer.
constexpr Layout kTight{"tight top-down", false, 0, 0};
constexpr Layout kFramed{"framed bottom-up with row padding", true, 2, 3};

enum class Pattern { kRandomBytes, kExtremeBytes };

// The source box's pixels in `layout`, owning its memory.
class SourceImage {
 public:
  SourceImage(int width, int height, const Layout& layout, Pattern pattern) {
    const int full_width = width + 2 * layout.margin;
    const int full_height = height + 2 * layout.margin;
    const int stride = full_width + layout.padding;
    pixels_.assign(static_cast<std::size_t>(stride) * full_height - layout.padding, kOutside);
    surface_ = {pixels_.data(), full_width, full_height, stride, layout.bottom_up};
    box_ = {layout.margin, layout.margin, layout.margin + width, layout.margin + height};
    std::mt19937 random(static_cast<std::uint32_t>(width * 7919 + height));
    for (int y = box_.top; y < box_.bottom; ++y) {
      std::uint32_t* row = surface_.Row(y);
      for (int x = box_.left; x < box_.right; ++x) {
        std::uint32_t value = random();
        // Every byte 0 or 255: the largest sums, and halves that must round up.
        if (pattern == Pattern::kExtremeBytes) value = (value & 0x01010101u) * 0xFF;
        row[x] = value;
      }
    }
  }

  const Surface& surface() const { return surface_; }
  const Box& box() const { return box_; }

 private:
  std::vector<std::uint32_t> pixels_;
  Surface surface_;
  Box box_;
};

struct ScaleCase {
  const char* name;
  int source_width, source_height;
  int width, height;
  // Large sources run only in one layout and pattern, for the whole image
  // and its last pixel.
  bool large = false;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

// Parts of the stretched image a clip may leave: all of it, an inner
// block, the last pixel alone and a single row across.
std::vector<Box> PartsOf(const ScaleCase& c) {
  const int w = c.width;
  const int h = c.height;
  std::vector<Box> parts{{0, 0, w, h}, {w - 1, h - 1, w, h}};
  if (c.large) return parts;
  const Box inner{w / 3, h / 3, w - w / 4, h - h / 5};
  if (!inner.IsEmpty()) parts.push_back(inner);
  parts.push_back({0, h / 2, w, h / 2 + 1});
  return parts;
}

std::string Describe(const Box& box) {
  std::ostringstream text;
  text << "part " << box.left << "," << box.top << " - " << box.right << "," << box.bottom;
  return text.str();
}

// Empty when the two agree; else how many pixels differ and the first one.
std::string Difference(const plat::Bitmap& got, const std::vector<std::uint32_t>& expected, const Box& part) {
  const Surface& out = got.surface();
  if (out.width != part.Width() || out.height != part.Height()) return "the result has the wrong size";
  std::size_t wrong = 0;
  std::ostringstream first;
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      const std::uint32_t want = expected[static_cast<std::size_t>(y) * out.width + x];
      const std::uint32_t have = out.Row(y)[x];
      if (have == want) continue;
      if (wrong++ == 0) {
        first << "first at " << part.left + x << "," << part.top + y << ": 0x" << std::hex << have << " instead of 0x"
              << want << std::dec;
      }
    }
  }
  if (wrong == 0) return {};
  return std::to_string(wrong) + " pixels differ, " + first.str();
}

class ScalerTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScalerTest, MatchesTheReferenceForEveryPixel) {
  const ScaleCase& c = GetParam();
  std::vector<Layout> layouts{kTight, kFramed};
  std::vector<Pattern> patterns{Pattern::kRandomBytes, Pattern::kExtremeBytes};
  if (c.large) {
    layouts = {kFramed};
    patterns = {Pattern::kRandomBytes};
  }
  for (const Layout& layout : layouts) {
    for (const Pattern pattern : patterns) {
      SCOPED_TRACE(std::string(layout.name) + (pattern == Pattern::kRandomBytes ? ", random" : ", extreme") +
                   " bytes");
      const SourceImage source(c.source_width, c.source_height, layout, pattern);
      for (const Box& part : PartsOf(c)) {
        SCOPED_TRACE(Describe(part));
        const std::unique_ptr<plat::Bitmap> nearest =
            plat::StretchNearest(source.surface(), source.box(), c.width, c.height, part);
        ASSERT_NE(nearest, nullptr);
        EXPECT_EQ(Difference(*nearest,
                             gdi_test::ReferenceNearest(source.surface(), source.box(), c.width, c.height, part),
                             part),
                  "")
            << "nearest";
        const std::unique_ptr<plat::Bitmap> average =
            plat::StretchAreaAverage(source.surface(), source.box(), c.width, c.height, part);
        ASSERT_NE(average, nullptr);
        EXPECT_EQ(Difference(*average,
                             gdi_test::ReferenceAreaAverage(source.surface(), source.box(), c.width, c.height, part),
                             part),
                  "")
            << "area average";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Scales, ScalerTest,
    ::testing::Values(
        // Whole factors up: every pixel lies inside one source pixel.
        ScaleCase{"DoubleBoth", 5, 4, 10, 8}, ScaleCase{"TripleAcrossOnly", 7, 5, 21, 5},
        ScaleCase{"FourTimesDownOnly", 6, 3, 6, 12},
        // Fractions up: some pixels straddle two source pixels.
        ScaleCase{"ThreeHalves", 8, 6, 12, 9}, ScaleCase{"SevenThirds", 6, 3, 14, 7},
        ScaleCase{"OddUp", 5, 4, 17, 13}, ScaleCase{"OnePixelToMany", 1, 1, 9, 7},
        ScaleCase{"LongRuns", 3, 2, 700, 5},
        // Down: pixels cover several source pixels, whole or in part.
        ScaleCase{"Halve", 16, 12, 8, 6}, ScaleCase{"Third", 15, 9, 5, 3}, ScaleCase{"TwoThirds", 12, 9, 8, 6},
        ScaleCase{"OddDown", 17, 13, 5, 4}, ScaleCase{"ManyToOne", 23, 19, 1, 1},
        ScaleCase{"ManyTaps", 600, 4, 7, 3},
        // Mixed and nearly equal sizes.
        ScaleCase{"WideDownTallUp", 40, 3, 7, 11}, ScaleCase{"RowToColumn", 9, 1, 1, 9},
        ScaleCase{"PrimeSizes", 31, 29, 37, 23}, ScaleCase{"NearlyTheSame", 50, 50, 49, 51},
        ScaleCase{"SameWidthTaller", 13, 7, 13, 10},
        // Overlaps too large for 16 bits.
        ScaleCase{"LargeOverlaps", 40000, 2, 39999, 3},
        // Large source areas: the weighted byte sums of the last pass 32 bits.
        ScaleCase{"LargeAreaDown", 2048, 2048, 3, 5, true}, ScaleCase{"LargerAreaDown", 2049, 2053, 3, 5, true},
        ScaleCase{"HugeAreaDown", 5003, 4001, 3, 2, true}),
    [](const ::testing::TestParamInfo<ScaleCase>& info) { return info.param.name; });

}  // namespace
