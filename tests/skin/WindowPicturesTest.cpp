// The windows' skins as a player first sees them on the headless display:
// the game window at 1280 x 800 and the login window at its own size. The
// presented pixels are saved under <build>/test-artefacts/<test>/ for a
// person to look at, and the parts a player cannot miss are checked.
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/skin/ShippedLayoutTestSupport.h"
#include "tests/support/PngComparison.h"
#include "tests/support/PresentedPixels.h"
#include "tests/support/framework/ManagerPump.h"

namespace skin_test {
namespace {

using test_support::PixelImage;

int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

// Pixels of the rectangle for which `test` holds.
template <class Test>
int CountPixels(const PixelImage& image, const RECT& area, Test test) {
  int count = 0;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) count += test(image.At(x, y)) ? 1 : 0;
  }
  return count;
}

bool IsYellow(std::uint32_t p) { return Channel(p, 16) > 200 && Channel(p, 8) > 200 && Channel(p, 0) < 120; }
bool IsDarkBlue(std::uint32_t p) { return Channel(p, 0) > Channel(p, 16) + 20 && Channel(p, 16) < 80; }

using GameWindowPicture = ShippedLayoutTest;

TEST_F(GameWindowPicture, AtStartSize) {
  const SIZE size{1280, 800};
  ASSERT_NE(BuildAndLayOut(u"GameWnd.xml", &size), nullptr);
  InvalidateRect(window(), nullptr, FALSE);
  test_support::PumpManaged();
  // An ordinary window's alpha bytes mean nothing: the picture is opaque.
  PixelImage picture = test_support::PresentedImage(window());
  for (std::uint32_t& pixel : picture.pixels) pixel |= 0xFF000000u;
  ASSERT_EQ(picture.width, 1280);
  ASSERT_EQ(picture.height, 800);
  const auto path = test_support::TestArtefactFolder() / "GameWnd-1280x800.png";
  EXPECT_TRUE(test_support::WritePng(path, picture));
  std::printf("the game window's picture: %s\n", path.c_str());

  // The title bar's artwork across the whole width, the frame's left edge
  // and its bottom row.
  EXPECT_GT(CountPixels(picture, RECT{240, 0, 1280 - 320, 34}, IsDarkBlue), (1280 - 560) * 34 * 9 / 10);
  const auto framed = [](std::uint32_t p) { return test_support::Rgb(p) != 0xFFFFFFu; };
  EXPECT_EQ(CountPixels(picture, RECT{0, 798, 1280, 800}, framed), 1280 * 2);
  EXPECT_EQ(CountPixels(picture, RECT{0, 34, 2, 798}, framed), 2 * 764);
  // The title in yellow at the left, and the five portal buttons' icons and
  // captions beside the system buttons at the right.
  EXPECT_GT(CountPixels(picture, RECT{40, 0, 240, 34}, IsYellow), 40);
  const auto differs_from_the_bar = [&](std::uint32_t p) {
    return test_support::Rgb(p) != test_support::Rgb(picture.At(250, 17));
  };
  for (int button = 0; button < 5; ++button) {
    SCOPED_TRACE(button);
    const int left = 1280 - 130 - 310 + button * 60;
    EXPECT_GT(CountPixels(picture, RECT{left, 3, left + 28, 31}, differs_from_the_bar), 30) << "icon";
    EXPECT_GT(CountPixels(picture, RECT{left + 30, 3, left + 60, 31}, differs_from_the_bar), 30) << "caption";
  }
  EXPECT_GT(CountPixels(picture, RECT{1280 - 29, 3, 1280, 31}, differs_from_the_bar), 30) << "close button";
}

using LoginWindowPicture = ShippedLayoutTest;

TEST_F(LoginWindowPicture, AtItsSize) {
  ASSERT_NE(BuildAndLayOut(u"login.xml"), nullptr);
  InvalidateRect(window(), nullptr, FALSE);
  test_support::PumpManaged();
  // Per-pixel alpha: the picture is the window's layered image.
  const PixelImage picture = test_support::PresentedImage(window());
  ASSERT_EQ(picture.width, 996);
  ASSERT_EQ(picture.height, 681);
  const auto path = test_support::TestArtefactFolder() / "login-996x681.png";
  EXPECT_TRUE(test_support::WritePng(path, picture));
  std::printf("the login window's picture: %s\n", path.c_str());

  const auto alpha = [&](int x, int y) { return Channel(picture.At(x, y), 24); };
  EXPECT_EQ(alpha(2, 2), 0) << "the artwork's transparent margin shows the desktop";
  EXPECT_EQ(alpha(498, 600), 255) << "the artwork itself is opaque";
  // Each button draws its normal image over the artwork.
  const auto differs_from_the_artwork = [&](std::uint32_t p) { return p != picture.At(200, 145); };
  for (const RECT button : {RECT{298, 128, 428, 171}, RECT{688, 128, 818, 171}, RECT{836, 136, 868, 168},
                            RECT{846, 103, 881, 138}}) {
    SCOPED_TRACE(button.left);
    EXPECT_GT(CountPixels(picture, button, differs_from_the_artwork),
              (button.right - button.left) * (button.bottom - button.top) / 2);
  }
}

}  // namespace
}  // namespace skin_test
