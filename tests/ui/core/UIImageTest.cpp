// CUIImage: the bottom-up 32-bit bitmap, the counted device context and the
// process-wide cache of four contexts.
#include "ui/core/UIImage.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "tests/support/TestHooks.h"
#include "ui/core/testing/UIImageTesting.h"
#include "win32/gdi.h"
#include "win32/user.h"

namespace SkinUI {
namespace {

// The stored pixel of row `y` counted from the top (rows are kept bottom
// row first).
std::uint32_t PixelAt(const CUIImage& image, int x, int y) {
  const auto* row = static_cast<const std::uint8_t*>(image.Bits()) +
                    static_cast<std::size_t>(image.Height() - 1 - y) * static_cast<std::size_t>(image.Pitch());
  return reinterpret_cast<const std::uint32_t*>(row)[x];
}

void Fill(HDC dc, const RECT& rect, COLORREF colour) {
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

// Every test starts with an empty cache, whatever earlier tests left there.
class UIImageTest : public ::testing::Test {
 protected:
  void SetUp() override { CUIImageTesting::EmptyDCCacheForTest(); }
  void TearDown() override { CUIImageTesting::EmptyDCCacheForTest(); }
};

TEST_F(UIImageTest, CreateRecordsTheSizeAndDrawingLandsBottomUp) {
  CUIImage image;
  ASSERT_TRUE(image.Create(7, 5, 32));
  EXPECT_TRUE(image.HasBitmap());
  EXPECT_EQ(image.Width(), 7);
  EXPECT_EQ(image.Height(), 5);
  EXPECT_EQ(image.Pitch(), 28);
  HDC dc = image.AcquireDC();
  ASSERT_NE(dc, nullptr);
  Fill(dc, RECT{0, 0, 7, 1}, RGB(0, 0, 255));
  image.ReleaseDC();
  EXPECT_EQ(PixelAt(image, 3, 0), 0x000000FFu);
  EXPECT_EQ(PixelAt(image, 3, 1), 0u);
  // The top row is the last one stored.
  const auto* stored = static_cast<const std::uint32_t*>(image.Bits());
  EXPECT_EQ(stored[4 * 7 + 3], 0x000000FFu);
}

TEST_F(UIImageTest, UnsupportedRequestsLeaveNoBitmap) {
  struct Case {
    int width, height, bits;
  };
  for (const Case& c : {Case{0, 10, 32}, Case{10, 0, 32}, Case{-3, 10, 32}, Case{10, 10, 24}, Case{10, 10, 8}}) {
    CUIImage image;
    ASSERT_TRUE(image.Create(4, 4, 32));
    EXPECT_FALSE(image.Create(c.width, c.height, c.bits)) << c.width << "x" << c.height << "x" << c.bits;
    EXPECT_FALSE(image.HasBitmap());
    EXPECT_EQ(image.Width(), 0);
    EXPECT_EQ(image.Pitch(), 0);
  }
}

TEST_F(UIImageTest, ContextIsCountedAndGoesBackToTheCacheAtTheLastRelease) {
  CUIImage image;
  ASSERT_TRUE(image.Create(4, 4, 32));
  HDC first = image.AcquireDC();
  EXPECT_EQ(image.AcquireDC(), first);
  image.ReleaseDC();
  // Still selected: drawing after the inner release reaches the bitmap.
  Fill(first, RECT{0, 0, 4, 4}, RGB(0, 255, 0));
  EXPECT_EQ(PixelAt(image, 1, 1), 0x0000FF00u);
  EXPECT_EQ(CUIImageTesting::CachedDCCountForTest(), 0);
  image.ReleaseDC();
  EXPECT_FALSE(image.IsAcquired());
  EXPECT_EQ(CUIImageTesting::CachedDCCountForTest(), 1);
  image.ReleaseDC();  // an unmatched release changes nothing
  EXPECT_EQ(CUIImageTesting::CachedDCCountForTest(), 1);

  // Another image takes the cached context, with its own bitmap in it.
  CUIImage other;
  ASSERT_TRUE(other.Create(2, 2, 32));
  EXPECT_EQ(other.AcquireDC(), first);
  EXPECT_EQ(CUIImageTesting::CachedDCCountForTest(), 0);
  Fill(first, RECT{0, 0, 2, 2}, RGB(255, 0, 0));
  EXPECT_EQ(PixelAt(other, 0, 0), 0x00FF0000u);
  EXPECT_EQ(PixelAt(image, 0, 0), 0x0000FF00u);
  other.ReleaseDC();
}

TEST_F(UIImageTest, CacheKeepsFourContextsAndDeletesTheRest) {
  const std::size_t objects_before = plat::LiveGdiObjectCountForTest();
  {
    std::array<CUIImage, 6> images;
    for (CUIImage& image : images) ASSERT_NE(image.AcquireDC(), nullptr);
    for (CUIImage& image : images) image.ReleaseDC();
    EXPECT_EQ(CUIImageTesting::CachedDCCountForTest(), 4);
  }
  EXPECT_EQ(plat::LiveGdiObjectCountForTest(), objects_before + 4);
  CUIImageTesting::EmptyDCCacheForTest();
  EXPECT_EQ(plat::LiveGdiObjectCountForTest(), objects_before);
}

TEST_F(UIImageTest, ContextWithoutBitmapIsStillHandedOut) {
  CUIImage image;
  HDC dc = image.AcquireDC();
  EXPECT_NE(dc, nullptr);
  // A bitmap made while the context is out is selected into it at once.
  ASSERT_TRUE(image.Create(3, 3, 32));
  Fill(dc, RECT{0, 0, 3, 3}, RGB(0, 0, 255));
  EXPECT_EQ(PixelAt(image, 2, 2), 0x000000FFu);
  image.ReleaseDC();
}

TEST_F(UIImageTest, BitmapsAreFreedWhileTheContextIsOutAndAtDestruction) {
  const std::size_t objects_before = plat::LiveGdiObjectCountForTest();
  {
    CUIImage image;
    ASSERT_TRUE(image.Create(8, 8, 32));
    image.AcquireDC();
    // Remaking and destroying must take the bitmap out of the context
    // first, or deleting it would fail and leak it.
    ASSERT_TRUE(image.Create(16, 16, 32));
    image.Destroy();
    EXPECT_FALSE(image.HasBitmap());
    ASSERT_TRUE(image.Create(4, 4, 32));
    // Destroyed while acquired: the context returns to the cache too.
  }
  EXPECT_EQ(CUIImageTesting::CachedDCCountForTest(), 1);
  CUIImageTesting::EmptyDCCacheForTest();
  EXPECT_EQ(plat::LiveGdiObjectCountForTest(), objects_before);
}

}  // namespace
}  // namespace SkinUI
