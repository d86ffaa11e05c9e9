// Animated GIFs: the block walk that bounds them, decoding every frame, the
// frames' delays and CGifHandler.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "tests/support/GifBuilder.h"
#include "tests/support/ImageFiles.h"
#include "ui/render/GifHandler.h"
#include "ui/render/ImageLoader.h"
#include "ui/render/ImageLoaderGif.h"

namespace SkinUI {
namespace {

using test_support::Bytes;
using test_support::GifBuilder;

// The RGBA pixel at (x, y) of a frame, as 0xRRGGBBAA.
std::uint32_t PixelAt(const DecodedAnimation& animation, int frame, int x, int y) {
  const BYTE* p = animation.FrameAt(frame) + (static_cast<std::size_t>(y) * animation.width + x) * 4;
  return static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

constexpr std::uint32_t kRed = 0xFF0000FF;
constexpr std::uint32_t kGreen = 0x00FF00FF;
constexpr std::uint32_t kBlue = 0x0000FFFF;

TEST(GifAnimationTest, DecodesEveryFrameOnTheWholeCanvasWithItsDelay) {
  Bytes gif = GifBuilder(4, 3).SolidFrame(4, 3, 1, 0).Frame(1, 1, 2, 1, {2, 3}, 25).SolidFrame(4, 3, 3, 7).Finish();
  DecodedAnimation animation;
  ASSERT_TRUE(DecodeGifAnimation(gif.data(), gif.size(), kMaxDecodedImageBytes, &animation));
  ASSERT_EQ(animation.frame_count, 3);
  EXPECT_EQ(animation.width, 4);
  EXPECT_EQ(animation.height, 3);
  // The second frame covers two pixels; the rest keeps the first frame.
  EXPECT_EQ(PixelAt(animation, 1, 0, 0), kRed);
  EXPECT_EQ(PixelAt(animation, 1, 1, 1), kGreen);
  EXPECT_EQ(PixelAt(animation, 1, 2, 1), kBlue);
  EXPECT_EQ(PixelAt(animation, 2, 0, 0), kBlue);
  // Hundredths of a second become milliseconds; no delay means 100 ms.
  EXPECT_EQ(FrameDelayMilliseconds(animation.delays[0]), 100);
  EXPECT_EQ(FrameDelayMilliseconds(animation.delays[1]), 250);
  EXPECT_EQ(FrameDelayMilliseconds(animation.delays[2]), 70);
}

TEST(GifAnimationTest, RestoringThePreviousFrameIsDrawnAsRestoringTheBackground) {
  // stb's reader would read outside its buffer here from the third frame on.
  GifBuilder builder(3, 1);
  builder.SolidFrame(3, 1, 1, 5, GifBuilder::kRestorePrevious)
      .Frame(0, 0, 1, 1, {2}, 5, GifBuilder::kRestorePrevious)
      .Frame(1, 0, 1, 1, {3}, 5, GifBuilder::kRestorePrevious)
      .Frame(2, 0, 1, 1, {2}, 5, GifBuilder::kRestorePrevious);
  Bytes gif = builder.Finish();
  DecodedAnimation animation;
  ASSERT_TRUE(DecodeGifAnimation(gif.data(), gif.size(), kMaxDecodedImageBytes, &animation));
  ASSERT_EQ(animation.frame_count, 4);
  // Each frame's pixels went back to the transparent background before the
  // next frame was drawn.
  EXPECT_EQ(PixelAt(animation, 1, 0, 0), kGreen);
  EXPECT_EQ(PixelAt(animation, 1, 1, 0), 0u);
  EXPECT_EQ(PixelAt(animation, 2, 0, 0), 0u);
  EXPECT_EQ(PixelAt(animation, 2, 1, 0), kBlue);
  EXPECT_EQ(PixelAt(animation, 3, 1, 0), 0u);
  EXPECT_EQ(PixelAt(animation, 3, 2, 0), kGreen);
}

TEST(GifAnimationTest, ACorruptFrameEndsTheAnimationBeforeIt) {
  Bytes gif = GifBuilder(2, 2)
                  .SolidFrame(2, 2, 1, 3)
                  .SolidFrame(2, 2, 2, 3)
                  .Frame(1, 1, 2, 2, {3, 3, 3, 3}, 3)  // reaches outside the canvas
                  .SolidFrame(2, 2, 3, 3)
                  .Finish();
  DecodedAnimation animation;
  ASSERT_TRUE(DecodeGifAnimation(gif.data(), gif.size(), kMaxDecodedImageBytes, &animation));
  EXPECT_EQ(animation.frame_count, 2);
}

TEST(GifAnimationTest, RefusesWhatGivesNoFirstFrame) {
  const Bytes cut = GifBuilder(2, 2).SolidFrame(2, 2, 1, 3).Finish();
  const Bytes header_only(cut.begin(), cut.begin() + 25);
  const Bytes png = test_support::SolidPng(2, 2, {1, 2, 3, 255});
  const Bytes no_frames = GifBuilder(2, 2).Finish();
  for (const Bytes* file : {&header_only, &png, &no_frames}) {
    Bytes copy = *file;
    DecodedAnimation animation;
    EXPECT_FALSE(DecodeGifAnimation(copy.data(), copy.size(), kMaxDecodedImageBytes, &animation));
    EXPECT_EQ(animation.rgba, nullptr);
  }
}

TEST(GifAnimationTest, RefusesAnimationsWhoseFramesExceedTheBudget) {
  // Each frame is a whole canvas: 40 tiny frames on a 4000 x 4000 canvas need
  // 2.5 GB, from a file of a few hundred bytes.
  GifBuilder builder(4000, 4000);
  for (int i = 0; i < 40; ++i) builder.Frame(0, 0, 1, 1, {1}, 1);
  Bytes gif = builder.Finish();
  DecodedAnimation animation;
  EXPECT_FALSE(DecodeGifAnimation(gif.data(), gif.size(), kMaxDecodedImageBytes, &animation));
  // The frames are counted before decoding: one frame of the same canvas is
  // within the budget.
  Bytes one = GifBuilder(4000, 4000).Frame(0, 0, 1, 1, {1}, 1).Finish();
  EXPECT_TRUE(DecodeGifAnimation(one.data(), one.size(), kMaxDecodedImageBytes, &animation));
}

struct ScanCase {
  const char* name;
  Bytes gif;
  int frames;
};

// Blocks stb steps over differently from the standard: the walk must agree
// with stb, or it would count fewer frames than stb decodes.
std::vector<ScanCase> ScanCases() {
  const Bytes frame = GifBuilder(1, 1).SolidFrame(1, 1, 1, 1).Unfinished();
  const Bytes one_frame(frame.begin() + 25, frame.end());  // after header and palette
  // A graphic control block of length 5: stb skips it and reads a tag next.
  const Bytes odd_control = {0x21, 0xF9, 5, 0, 0, 0, 0, 0};
  const Bytes comment = {0x21, 0xFE, 3, 'a', 'b', 'c', 0};
  std::vector<ScanCase> cases;
  cases.push_back(
      {"three_frames", GifBuilder(1, 1).RawBytes(one_frame).RawBytes(one_frame).RawBytes(one_frame).Finish(), 3});
  cases.push_back(
      {"comment_between", GifBuilder(1, 1).RawBytes(one_frame).RawBytes(comment).RawBytes(one_frame).Finish(), 2});
  cases.push_back({"odd_control_length",
                   GifBuilder(1, 1).RawBytes(odd_control).RawBytes(one_frame).RawBytes(one_frame).Finish(), 2});
  cases.push_back({"no_trailer", GifBuilder(1, 1).RawBytes(one_frame).RawBytes(one_frame).Unfinished(), 2});
  cases.push_back(
      {"unknown_tag_stops", GifBuilder(1, 1).RawBytes(one_frame).RawBytes({0x99}).RawBytes(one_frame).Finish(), 1});
  return cases;
}

class GifScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(GifScanTest, CountsTheFramesStbDecodes) {
  Bytes scanned = GetParam().gif;
  GifLayout layout;
  ASSERT_TRUE(ScanGif(scanned.data(), scanned.size(), &layout));
  EXPECT_EQ(layout.frame_count, GetParam().frames);
  Bytes decoded = GetParam().gif;
  DecodedAnimation animation;
  ASSERT_TRUE(DecodeGifAnimation(decoded.data(), decoded.size(), kMaxDecodedImageBytes, &animation));
  EXPECT_EQ(animation.frame_count, GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Blocks, GifScanTest, ::testing::ValuesIn(ScanCases()),
                         [](const ::testing::TestParamInfo<ScanCase>& info) { return std::string(info.param.name); });

TEST(GifScanTest, RewritesOnlyTheRestorePreviousDisposal) {
  Bytes gif = GifBuilder(1, 1)
                  .SolidFrame(1, 1, 1, 1, GifBuilder::kRestorePrevious)
                  .SolidFrame(1, 1, 1, 1, GifBuilder::kNone)
                  .Finish();
  const Bytes before = gif;
  GifLayout layout;
  ASSERT_TRUE(ScanGif(gif.data(), gif.size(), &layout));
  std::vector<std::size_t> changed;
  for (std::size_t i = 0; i < gif.size(); ++i) {
    if (gif[i] != before[i]) changed.push_back(i);
  }
  // The packed byte of the first control block: disposal 3 became 2.
  ASSERT_EQ(changed.size(), 1u);
  EXPECT_EQ(before[changed[0]] >> 2 & 7, 3);
  EXPECT_EQ(gif[changed[0]] >> 2 & 7, 2);
  EXPECT_EQ(gif[changed[0] - 3], 0x21);
}

std::unique_ptr<SkinImage> FrameOfDelay(int delay) {
  auto frame = std::make_unique<SkinImage>();
  frame->frame_delay = delay;
  return frame;
}

TEST(GifHandlerTest, NextFrameCyclesThroughTheFramesInOrder) {
  CGifHandler handler;
  EXPECT_EQ(handler.CurrentFrame(), nullptr);
  EXPECT_EQ(handler.NextFrame(), nullptr);
  handler.AddFrame(FrameOfDelay(1));
  handler.AddFrame(nullptr);
  handler.AddFrame(FrameOfDelay(2));
  handler.AddFrame(FrameOfDelay(3));
  ASSERT_EQ(handler.FrameCount(), 3);
  std::vector<int> shown;
  for (int i = 0; i < 7; ++i) shown.push_back(handler.NextFrame()->frame_delay);
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 1, 2, 3, 1}));
  EXPECT_EQ(handler.CurrentFrame()->frame_delay, 2);
}

}  // namespace
}  // namespace SkinUI
