// CSkinRenderer::LoadSkinImage and LoadAnimatedImage: where the bytes come
// from and what bitmap comes back.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/framework/FrameworkSession.h"
#include "tests/support/GifBuilder.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"
#include "ui/control/WindowManager.h"
#include "ui/render/GifHandler.h"
#include "ui/render/SkinImage.h"
#include "ui/render/SkinRenderer.h"
#include "win32/gdi.h"
#include "win32/resource.h"

namespace SkinUI {
namespace {

using test_support::Bytes;
using test_support::GifBuilder;
using test_support::Rgba;

// The bitmap's pixels, top row first, as 0xAARRGGBB.
std::vector<std::uint32_t> PixelsOf(const SkinImage& image) {
  BITMAP description{};
  // A bitmap without directly readable memory reports null bits. Giving back an empty vector then
  // makes the caller's comparison fail instead of reading through null.
  if (GetObjectW(image.bitmap, sizeof description, &description) != sizeof description ||
      description.bmBits == nullptr) {
    return {};
  }
  // Each pixel is stored as blue, green, red, alpha, which a little-endian 32-bit read turns into
  // 0xAARRGGBB. Rows of 32-bit pixels need no padding, so width * height values can be copied in
  // one run.
  const auto* bits = static_cast<const std::uint32_t*>(description.bmBits);
  return std::vector<std::uint32_t>(bits, bits + static_cast<std::size_t>(image.width) * image.height);
}

// Gives each test a temporary folder of its own as the skin folder, so a file written by one test
// is not there for the next.
class ImageLoadTest : public ::testing::Test {
 protected:
  void SetUp() override { CWindowManagerUI::SetSkinFolder(skin_.WidePath().c_str()); }

  test_support::FreshProcessSettings settings_;
  test_support::TempFolder skin_;
};

// The four pixels all differ, so flipped rows or swapped channels would show. Alpha 51 is a fifth
// of 255, which gives the last pixel its 0x28, 0x14 and 0x0A.
TEST_F(ImageLoadTest, MakesATopDownPremultipliedSectionFromASkinFile) {
  skin_.Write("title/bk.png",
              test_support::EncodePng(2, 2, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {200, 100, 50, 51}}));
  // Skins write names with back-slashes.
  std::unique_ptr<SkinImage> image = CSkinRenderer::LoadSkinImage(u"title\\bk.png", nullptr, 0);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->height, 2);
  EXPECT_TRUE(image->has_alpha);
  // 200, 100, 50 at alpha 51 (0x33) become 40, 20, 10.
  EXPECT_EQ(PixelsOf(*image), (std::vector<std::uint32_t>{0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x3328140A}));
}

// The mask 0xFFFF00FF is the first pixel's colour with full alpha. That pixel becomes zero in
// every channel, as premultiplied transparency requires, while 1, 2, 3 stays as 0xFF010203.
TEST_F(ImageLoadTest, AnOpaqueImageHasNoAlphaUntilTheMaskHitsAPixel) {
  skin_.Write("opaque.png", test_support::EncodePng(2, 1, {{255, 0, 255, 255}, {1, 2, 3, 255}}));
  std::unique_ptr<SkinImage> plain = CSkinRenderer::LoadSkinImage(u"opaque.png", nullptr, 0);
  ASSERT_NE(plain, nullptr);
  EXPECT_FALSE(plain->has_alpha);
  std::unique_ptr<SkinImage> keyed = CSkinRenderer::LoadSkinImage(u"opaque.png", nullptr, 0xFFFF00FF);
  ASSERT_NE(keyed, nullptr);
  EXPECT_TRUE(keyed->has_alpha);
  EXPECT_EQ(PixelsOf(*keyed), (std::vector<std::uint32_t>{0x00000000, 0xFF010203}));
}

// The file is not in the skin folder, so only its full path can lead to it; the width of 3 shows
// that it was the one loaded.
TEST_F(ImageLoadTest, FallsBackToTheNameAsAPathOfItsOwn) {
  test_support::TempFolder elsewhere;
  const std::string path = elsewhere.Write("loose.png", test_support::SolidPng(3, 1, {9, 9, 9, 255})).string();
  std::unique_ptr<SkinImage> image =
      CSkinRenderer::LoadSkinImage(test_support::Utf16(path).c_str(), nullptr, 0);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width, 3);
}

TEST_F(ImageLoadTest, GivesNothingForWhatCannotBeReadOrDecoded) {
  skin_.Write("empty.png", {});
  skin_.Write("text.png", {'h', 'e', 'l', 'l', 'o'});
  // Its header claims 1.6 GB of pixels at four bytes each, though the data holds just one.
  skin_.Write("huge.png", test_support::PngClaimingSize(20000, 20000));
  for (const char16_t* name : {u"missing.png", u"empty.png", u"text.png", u"huge.png", u""}) {
    EXPECT_EQ(CSkinRenderer::LoadSkinImage(name, nullptr, 0), nullptr) << std::string(name, name + 3);
  }
  EXPECT_EQ(CSkinRenderer::LoadSkinImage(nullptr, nullptr, 0), nullptr);
  // A resource type sends the look-up to the program's resources.
  skin_.Write("1", test_support::SolidPng(1, 1, {1, 1, 1, 255}));
  // The name is the number 1 carried in a pointer, not text. The decodable file called "1" shows
  // that a typed look-up does not turn to the skin folder.
  EXPECT_EQ(CSkinRenderer::LoadSkinImage(MAKEINTRESOURCEW(1), u"PNG", 0), nullptr);
}

// Delays of 0 and 30 hundredths arrive as 100 and 300 ms. Both frames are fully opaque, yet
// has_alpha is set, unlike for an opaque still image.
TEST_F(ImageLoadTest, AnimationFramesCarryTheirDelaysAndAlwaysBlend) {
  skin_.Write("anim.gif", GifBuilder(2, 1).SolidFrame(2, 1, 1, 0).SolidFrame(2, 1, 2, 30).Finish());
  std::unique_ptr<CGifHandler> animation = CSkinRenderer::LoadAnimatedImage(u"anim.gif", nullptr, 0);
  ASSERT_NE(animation, nullptr);
  ASSERT_EQ(animation->FrameCount(), 2);
  // These refer to frames held by the handler, so it has to outlive them.
  const SkinImage& first = *animation->FrameAt(0);
  const SkinImage& second = *animation->FrameAt(1);
  EXPECT_EQ(first.frame_delay, 100);
  EXPECT_EQ(second.frame_delay, 300);
  EXPECT_TRUE(first.has_alpha);
  EXPECT_TRUE(second.has_alpha);
  EXPECT_EQ(PixelsOf(first), (std::vector<std::uint32_t>{0xFFFF0000, 0xFFFF0000}));
  EXPECT_EQ(PixelsOf(second), (std::vector<std::uint32_t>{0xFF00FF00, 0xFF00FF00}));
}

// The .gif file holds a PNG: its bytes are found but give no frames. Callers therefore have to
// expect a handler without frames as well as a null result.
TEST_F(ImageLoadTest, AnAnimationOfUndecodableBytesIsEmptyAndOneOfNoBytesIsMissing) {
  skin_.Write("still.gif", test_support::SolidPng(1, 1, {1, 1, 1, 255}));
  std::unique_ptr<CGifHandler> empty = CSkinRenderer::LoadAnimatedImage(u"still.gif", nullptr, 0);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->FrameCount(), 0);
  EXPECT_EQ(empty->NextFrame(), nullptr);
  EXPECT_EQ(CSkinRenderer::LoadAnimatedImage(u"missing.gif", nullptr, 0), nullptr);
}

}  // namespace
}  // namespace SkinUI
