// CSkinRenderer::PaintImageString: what an image string draws where, images
// inheriting from the ones before them, the modifier string, and the result.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "tests/support/framework/FrameworkSession.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/render/RenderTestSupport.h"
#include "ui/control/WindowManager.h"
#include "ui/render/SkinImage.h"
#include "ui/render/SkinRenderer.h"

namespace SkinUI {
namespace {

using render_test::BlendRecorder;
using test_support::Canvas;
using test_support::kPaper;

constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kBlue = 0xFF0000FF;

std::vector<LONG> Edges(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

class ImageStringPaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CWindowManagerUI::SetSkinFolder(skin_.WidePath().c_str());
    skin_.Write("title/red.png", test_support::SolidPng(10, 10, {255, 0, 0, 255}));
    skin_.Write("blue.png", test_support::SolidPng(10, 10, {0, 0, 255, 255}));
    skin_.Write("my image.png", test_support::SolidPng(10, 10, {0, 0, 255, 255}));
    skin_.Write("big.png", test_support::SolidPng(8, 6, {255, 255, 255, 128}));
    skin_.Write("small.png", test_support::SolidPng(4, 2, {255, 255, 255, 128}));
    manager_ = std::make_unique<CWindowManagerUI>();
  }

  bool Paint(LPCWSTR image, LPCWSTR modifier = nullptr) {
    return CSkinRenderer::PaintImageString(canvas_.dc(), manager_.get(), kItem, kItem, image, modifier);
  }

  // Everything inside `rect` is `inside`, everything else on the canvas paper.
  void ExpectOnly(const RECT& rect, std::uint32_t inside) const {
    EXPECT_EQ(canvas_.Mismatches(rect, inside), "");
    for (int y = 0; y < canvas_.height(); ++y) {
      for (int x = 0; x < canvas_.width(); ++x) {
        const POINT point{x, y};
        if (PtInRect(&rect, point)) continue;
        ASSERT_EQ(canvas_.At(x, y), kPaper) << "(" << x << "," << y << ")";
      }
    }
  }

  static constexpr RECT kItem{10, 5, 70, 33};  // a 60 x 28 button
  test_support::FreshProcessSettings settings_;
  test_support::TempFolder skin_;
  Canvas canvas_{80, 40};
  std::unique_ptr<CWindowManagerUI> manager_;
};

TEST_F(ImageStringPaintTest, ADestPlacesTheImageInTheItem) {
  EXPECT_TRUE(Paint(u"file='title\\red.png' dest='0,0,28,28'"));
  ExpectOnly({10, 5, 38, 33}, kRed);
}

TEST_F(ImageStringPaintTest, TwoBlanksBetweenPairsReadOnButACommaStopsReading) {
  EXPECT_TRUE(Paint(u"file='title\\red.png'  dest='0,0,28,28'"));
  ExpectOnly({10, 5, 38, 33}, kRed);
  canvas_.Fill(kPaper);
  // The dest is never read: the image covers the whole item.
  EXPECT_TRUE(Paint(u"file='title\\red.png',dest='0,0,28,28'"));
  ExpectOnly(kItem, kRed);
}

TEST_F(ImageStringPaintTest, APlainNameIsStretchedOverTheItem) {
  EXPECT_TRUE(Paint(u"my image.png"));
  ExpectOnly(kItem, kBlue);
}

TEST_F(ImageStringPaintTest, ADestIsCutAtTheItemsRightAndBottomOnly) {
  EXPECT_TRUE(Paint(u"file='title\\red.png' dest='50,10,100,100'"));
  ExpectOnly({60, 15, 70, 33}, kRed);
  canvas_.Fill(kPaper);
  // Left and top may lie outside the item; the caller's clip bounds them.
  EXPECT_TRUE(Paint(u"file='title\\red.png' dest='-5,-5,10,10'"));
  ExpectOnly({5, 0, 20, 15}, kRed);
}

TEST_F(ImageStringPaintTest, ImagesOutsideTheItemOrPaintAreaAreNotDrawnYetFound) {
  EXPECT_TRUE(Paint(u"file='title\\red.png' dest='60,0,80,10'"));
  const RECT elsewhere{0, 0, 10, 5};
  EXPECT_TRUE(CSkinRenderer::PaintImageString(canvas_.dc(), manager_.get(), kItem, elsewhere, u"title\\red.png",
                                              nullptr));
  ExpectOnly({0, 0, 0, 0}, kRed);
}

TEST_F(ImageStringPaintTest, ResultSaysWhetherEveryImageWasFound) {
  EXPECT_FALSE(Paint(u""));
  EXPECT_FALSE(Paint(u"missing.png"));
  EXPECT_FALSE(Paint(u"dest='0,0,10,10'"));  // names the whole string as the image
  EXPECT_FALSE(Paint(u"file='missing.png' file='title\\red.png' dest='0,0,5,5'"));
  // The image that was found is drawn all the same.
  EXPECT_EQ(canvas_.At(10, 5), kRed);
  EXPECT_FALSE(CSkinRenderer::PaintImageString(nullptr, manager_.get(), kItem, kItem, u"title\\red.png", nullptr));
  EXPECT_FALSE(CSkinRenderer::PaintImageString(canvas_.dc(), nullptr, kItem, kItem, u"title\\red.png", nullptr));
}

TEST_F(ImageStringPaintTest, LaterImagesInheritTheKeysOfEarlierOnes) {
  EXPECT_TRUE(Paint(u"file='title\\red.png' dest='0,0,10,10' file='blue.png'"));
  ExpectOnly({10, 5, 20, 15}, kBlue);
}

TEST_F(ImageStringPaintTest, TheModifierOverridesKeysOfTheImageString) {
  EXPECT_TRUE(Paint(u"file='title\\red.png' dest='0,0,28,28'", u"dest='2,3,7,8'"));
  ExpectOnly({12, 8, 17, 13}, kRed);
}

TEST_F(ImageStringPaintTest, RestypeBeginsAnImageButResDoesNot) {
  // Both images are registered under their names alone, so the typed look-up
  // finds the image the file name registered.
  ASSERT_NE(manager_->ImageFor(u"big.png", nullptr, 0), nullptr);
  {
    BlendRecorder recorder;
    EXPECT_TRUE(Paint(u"file='big.png' restype='PNG'"));
    EXPECT_EQ(recorder.calls().size(), 2u);
  }
  {
    BlendRecorder recorder;
    EXPECT_TRUE(Paint(u"res='big.png' restype='PNG'"));
    EXPECT_EQ(recorder.calls().size(), 1u);
  }
  {
    // Not yet registered: a typed name must be a resource number.
    BlendRecorder recorder;
    EXPECT_FALSE(Paint(u"res='small.png' restype='PNG'"));
    EXPECT_EQ(recorder.calls().size(), 0u);
  }
}

TEST_F(ImageStringPaintTest, EachImageIsDrawnWholeUnlessItsStringNamesASource) {
  BlendRecorder recorder;
  EXPECT_TRUE(Paint(u"file='small.png' fade='300' file='big.png'"));
  ASSERT_EQ(recorder.calls().size(), 2u);
  EXPECT_EQ(Edges(recorder.calls()[0].source), (std::vector<LONG>{0, 0, 4, 2}));
  // The second image's whole is its own size, not the smaller first one's.
  EXPECT_EQ(Edges(recorder.calls()[1].source), (std::vector<LONG>{0, 0, 8, 6}));
  EXPECT_EQ(recorder.calls()[1].blend.SourceConstantAlpha, 44);
}

TEST_F(ImageStringPaintTest, ASourceIsCutToTheImage) {
  BlendRecorder recorder;
  EXPECT_TRUE(Paint(u"file='big.png' source='2,1,50,50'"));
  ASSERT_EQ(recorder.calls().size(), 1u);
  EXPECT_EQ(Edges(recorder.calls()[0].source), (std::vector<LONG>{2, 1, 8, 6}));
}

TEST_F(ImageStringPaintTest, TheMaskCountsOnlyWhenTheImageIsFirstLoaded) {
  EXPECT_TRUE(Paint(u"file='title\\red.png' mask='#FFFF0000'"));
  ExpectOnly({0, 0, 0, 0}, kRed);  // every pixel masked out
  EXPECT_TRUE(Paint(u"file='title\\red.png' mask='#FF000000'"));
  ExpectOnly({0, 0, 0, 0}, kRed);
  EXPECT_EQ(manager_->ImageFor(u"title\\red.png", nullptr, 0)->mask_color, 0xFFFF0000u);
}

}  // namespace
}  // namespace SkinUI
