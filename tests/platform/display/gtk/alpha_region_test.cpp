// The visible part of a per-pixel-alpha frame, which shapes the window where
// nothing can blend it.
#include "display/gtk/alpha_region.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace plat {
namespace {

// A test image whose rows are stride pixels apart, not bytes, with alpha in the top 8 bits of each
// pixel.
struct Frame {
  int width;
  int height;
  int stride;
  std::vector<std::uint32_t> pixels;

  // The view only points into the vector, so the frame must outlive it.
  PixelView View() const { return {pixels.data(), width, height, stride}; }
};

// `alpha(x, y)` gives each pixel's alpha; the padding past the width is
// opaque, so rectangles that reach into it show up.
Frame MakeFrame(int width, int height, const std::function<int(int, int)>& alpha) {
  // Three extra pixels per row make the stride differ from the width, so code that confuses the
  // two reads wrong pixels.
  Frame frame{width, height, width + 3, {}};
  frame.pixels.assign(static_cast<std::size_t>(frame.stride) * height, 0xFF123456u);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The colour bits stay set even at alpha 0, so a pixel can count as transparent by its alpha
      // only. Alpha 1 gives 0x01102030.
      frame.pixels[static_cast<std::size_t>(y) * frame.stride + x] = static_cast<std::uint32_t>(alpha(x, y)) << 24 | 0x102030u;
    }
  }
  return frame;
}

// Every pixel is covered by exactly one rectangle when visible and by none
// when fully transparent.
void ExpectExactCover(const Frame& frame, const std::vector<ScreenRect>& rects) {
  // Each rectangle adds one to every pixel it covers. An overlap then shows up as 2 and a missed
  // pixel as 0, which a comparison of total areas could let through.
  std::vector<int> cover(static_cast<std::size_t>(frame.width) * frame.height, 0);
  for (const ScreenRect& r : rects) {
    // The limits are checked before counting because the coordinates index the array. Empty or
    // inverted rectangles fail too, although they would cover nothing.
    ASSERT_GE(r.left, 0);
    ASSERT_GE(r.top, 0);
    ASSERT_LE(r.right, frame.width);
    ASSERT_LE(r.bottom, frame.height);
    ASSERT_LT(r.left, r.right);
    ASSERT_LT(r.top, r.bottom);
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) ++cover[static_cast<std::size_t>(y) * frame.width + x];
    }
  }
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      const bool visible = (frame.pixels[static_cast<std::size_t>(y) * frame.stride + x] >> 24) != 0;
      ASSERT_EQ(cover[static_cast<std::size_t>(y) * frame.width + x], visible ? 1 : 0) << "at " << x << "," << y;
    }
  }
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct ShapeCase {
  std::string name;
  int width;
  int height;
  std::function<int(int, int)> alpha;
  std::size_t max_rects;  // banding keeps simple shapes small
};

class VisibleRects : public testing::TestWithParam<ShapeCase> {};

TEST_P(VisibleRects, CoverExactlyTheVisiblePixels) {
  const ShapeCase& shape = GetParam();
  const Frame frame = MakeFrame(shape.width, shape.height, shape.alpha);
  const std::vector<ScreenRect> rects = VisibleRectsFromAlpha(frame.View());
  ExpectExactCover(frame, rects);
  EXPECT_LE(rects.size(), shape.max_rects);
}

// The limits come from merging equal rows. The frame with a hole needs a band above, a left and a
// right piece beside the hole, and a band below. The checkerboard cannot merge anything: 8 rows of
// 4 separate pixels make 32. The last shape has two side columns and one full bottom row, and the
// disc has one run in each of its 61 rows at most.
INSTANTIATE_TEST_SUITE_P(
    Shapes, VisibleRects,
    testing::Values(
        ShapeCase{"Opaque", 40, 30, [](int, int) { return 255; }, 1},
        ShapeCase{"Transparent", 40, 30, [](int, int) { return 0; }, 0},
        // Anti-aliased edges keep their faint pixels.
        ShapeCase{"FaintPixelsCount", 5, 5, [](int x, int) { return x == 2 ? 1 : 0; }, 1},
        ShapeCase{"FrameWithAHole", 50, 40,
                  [](int x, int y) { return (x >= 10 && x < 40 && y >= 10 && y < 30) ? 0 : 200; }, 4},
        ShapeCase{"Disc", 61, 61,
                  [](int x, int y) { return (x - 30) * (x - 30) + (y - 30) * (y - 30) <= 900 ? 255 : 0; }, 61},
        ShapeCase{"Checkerboard", 8, 8, [](int x, int y) { return (x + y) % 2 ? 255 : 0; }, 32},
        ShapeCase{"EdgeColumnsAndLastRow", 20, 10,
                  [](int x, int y) { return (x == 0 || x == 19 || y == 9) ? 128 : 0; }, 3}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

TEST(VisibleRectsFromAlpha, InvalidFramesGiveNothing) {
  // The pixels are all opaque, so a valid view would give a rectangle and an empty result must
  // come from the bad pointer or dimension.
  std::vector<std::uint32_t> pixels(16, 0xFF000000u);
  EXPECT_TRUE(VisibleRectsFromAlpha({nullptr, 4, 4, 4}).empty());
  EXPECT_TRUE(VisibleRectsFromAlpha({pixels.data(), 0, 4, 4}).empty());
  EXPECT_TRUE(VisibleRectsFromAlpha({pixels.data(), 4, -1, 4}).empty());
  EXPECT_TRUE(VisibleRectsFromAlpha({pixels.data(), 4, 4, 3}).empty());  // stride shorter than a row
}


// A window's frames change a little at a time: reading only the damage must
// give the shape that reading the whole frame gives, and say whether it
// changed.
TEST(AlphaRuns, DamagedReadsKeepTheWholeFramesShape) {
  // The fixed seed repeats the same sequence of repaints on each run, so a failing step can be
  // reproduced.
  std::mt19937 random(7);
  const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  Frame frame = MakeFrame(37, 23, [](int x, int y) { return (x + y) % 5 < 3 ? 255 : 0; });
  AlphaRuns runs;
  // The damage names a single pixel, yet the whole frame must be read because there is no earlier
  // shape to build on.
  EXPECT_TRUE(runs.Update(frame.View(), {0, 0, 1, 1})) << "a first frame is read whole";
  EXPECT_EQ(runs.Rects(), VisibleRectsFromAlpha(frame.View()));
  for (int step = 0; step < 400; ++step) {
    const std::vector<ScreenRect> before = VisibleRectsFromAlpha(frame.View());
    const int left = pick(-3, 36);
    const int top = pick(-3, 22);
    // Damage may hang over any edge or be empty: left ranges from -3 to 36 and the width from 0 to
    // 12. Update gets it unclipped, while the repaint loops clip it to the 37 by 23 frame.
    const ScreenRect damage{left, top, left + pick(0, 12), top + pick(0, 12)};
    // Repaint the damage: transparent, opaque, faint or mixed.
    const int kind = pick(0, 3);
    for (int y = std::max(damage.top, 0); y < std::min(damage.bottom, 23); ++y) {
      for (int x = std::max(damage.left, 0); x < std::min(damage.right, 37); ++x) {
        const int alpha = kind == 0 ? 0 : kind == 1 ? 255 : kind == 2 ? 1 : pick(0, 1) * 255;
        frame.pixels[static_cast<std::size_t>(y) * frame.stride + x] = static_cast<std::uint32_t>(alpha) << 24;
      }
    }
    const std::vector<ScreenRect> after = VisibleRectsFromAlpha(frame.View());
    // The expected answer compares two full reads. Turning opaque pixels faint changes the pixels
    // but not the shape, so it must report no change.
    ASSERT_EQ(runs.Update(frame.View(), damage), before != after) << "step " << step;
    ASSERT_EQ(runs.Rects(), after) << "step " << step;
  }
}

TEST(AlphaRuns, AFrameOfAnotherSizeIsReadWhole) {
  const Frame small = MakeFrame(10, 10, [](int x, int) { return x < 5 ? 255 : 0; });
  const Frame large = MakeFrame(20, 12, [](int, int y) { return y < 6 ? 255 : 0; });
  AlphaRuns runs;
  runs.Update(small.View(), {0, 0, 10, 10});
  // Runs kept from the 10 by 10 frame say nothing about a 20 by 12 one, so the tiny damage is
  // ignored.
  EXPECT_TRUE(runs.Update(large.View(), {0, 0, 1, 1}));
  EXPECT_EQ(runs.Rects(), VisibleRectsFromAlpha(large.View()));
  runs.Reset();
  EXPECT_TRUE(runs.Rects().empty());
  // Even empty damage must lead to a full read here, since the reset dropped the runs it would
  // otherwise keep.
  EXPECT_TRUE(runs.Update(small.View(), {0, 0, 0, 0})) << "after a reset the frame is read whole";
  EXPECT_EQ(runs.Rects(), VisibleRectsFromAlpha(small.View()));
}

}  // namespace
}  // namespace plat
