// With a compositing manager, per-pixel alpha and constant opacity blend
// with what is below. Runs only where one is running (display.gtk_composited
// starts xcompmgr before the tests).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "tests/display/display_fixture.h"

namespace plat::test {
namespace {

char kWindow[] = "window";
char kBelow[] = "below";

// Colours as read back from the screen, 0xRRGGBB without alpha, unlike the frame colours kRed and
// kBlue.
constexpr std::uint32_t kScreenRed = 0xFF0000;
constexpr std::uint32_t kScreenBlue = 0x0000FF;
// 50% red, premultiplied.
constexpr std::uint32_t kHalfRed = 0x80800000u;

// Compares channel by channel with some slack, since blending may round differently. An expected
// 0x80 (128) accepts 122 to 134.
bool Near(std::uint32_t rgb, int r, int g, int b) {
  const int tolerance = 6;
  return std::abs(static_cast<int>((rgb >> 16) & 0xFF) - r) <= tolerance &&
         std::abs(static_cast<int>((rgb >> 8) & 0xFF) - g) <= tolerance &&
         std::abs(static_cast<int>(rgb & 0xFF) - b) <= tolerance;
}

class GtkComposited : public GtkDisplayTest {
 protected:
  void SetUp() override {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X display";
    ASSERT_TRUE(probe_.Connected());
    // composited.sh has just started one: GTK must open after it owns the
    // screen, so that the screen counts as composited from the start.
    const bool expected = std::getenv("GATREL_EXPECT_COMPOSITOR") != nullptr;
    // Waits at most 300 * 50 ms = 15 seconds, and not at all unless the environment says that a
    // compositor is on its way.
    for (int i = 0; expected && i < 300 && !probe_.CompositorRunning(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // A missing compositor is a failure where one was promised and a skip elsewhere. Either way
    // the function returns here, so no display is created.
    if (!probe_.CompositorRunning()) {
      ASSERT_FALSE(expected) << "the compositing manager never started";
      GTEST_SKIP() << "needs a compositing manager (display.gtk_composited starts one)";
    }
    GtkDisplayTest::SetUp();
  }
};

TEST_F(GtkComposited, PerPixelAlphaBlendsWithTheWindowBelow) {
  const unsigned long below = probe_.CreateClickCatcher({300, 300, 500, 500}, kScreenBlue);
  ASSERT_TRUE(WaitForPixel(310, 310, kScreenBlue));

  // Left third transparent, middle third half red, right third opaque red.
  const TestFrame thirds(90, 90, [](int x, int) { return x < 30 ? kTransparent : x < 60 ? kHalfRed : kRed; });
  std::unique_ptr<DisplayWindow> layered = display_->CreateWindow(kWindow);
  layered->SetTitle(u"layered");
  layered->SetBounds({350, 350, 440, 440});
  // Set before the window is first shown, so it appears with a 32-bit visual from the start; the
  // next test covers the switch on a shown window.
  layered->SetPerPixelAlpha(true);
  layered->Present(thirds.View(), thirds.Whole());
  layered->Show(true, false);
  ASSERT_TRUE(PumpUntil([&] { return probe_.FindWindow("layered") != 0; }));
  const unsigned long id = probe_.FindWindow("layered");
  EXPECT_EQ(probe_.Depth(id), 32);

  // The window starts at x = 350, so 430 is column 80, in the opaque third. Once it shows red the
  // frame is on screen, and column 10 (x = 360) can then be read without waiting.
  ASSERT_TRUE(WaitForPixel(430, 400, kScreenRed));
  // Column 45 is half red over blue: red gives 0x80, and the blue below keeps 127/255 of its 255,
  // which is 0x7F.
  EXPECT_TRUE(PumpUntil([&] { return Near(probe_.PixelAt(395, 400), 0x80, 0, 0x7F); }))
      << std::hex << probe_.PixelAt(395, 400);
  EXPECT_EQ(probe_.PixelAt(360, 400), kScreenBlue);
  // Fully transparent pixels still let clicks through; faint ones do not.
  Xdotool("mousemove 360 400 click 1");
  EXPECT_TRUE(PumpUntil([&] { return probe_.ClicksReceived(below) == 1; }));
  Xdotool("mousemove 395 400 click 1");
  // One click makes two button events, press and release. The earlier click at column 10 went to
  // the window below and adds none here.
  ASSERT_TRUE(PumpUntil([&] { return delegate_.Of(Reported::Kind::kButton).size() == 2; }));
  EXPECT_EQ(probe_.ClicksReceived(below), 1);
}

TEST_F(GtkComposited, TurningPerPixelAlphaOnKeepsAShownWindowInPlace) {
  const TestFrame blue(200, 200, [](int, int) { return kBlue; });
  std::unique_ptr<DisplayWindow> below = ShowWindow(kBelow, {600, 300, 800, 500}, "below", blue);
  const TestFrame half(100, 100, [](int x, int) { return x < 50 ? kTransparent : kRed; });
  std::unique_ptr<DisplayWindow> window = ShowWindow(kWindow, {650, 350, 750, 450}, "switched", half);
  ASSERT_TRUE(WaitForPixel(740, 400, kScreenRed));
  // An opaque window starts at depth 24, so the depth of 32 awaited below can only come from the
  // switch.
  EXPECT_EQ(probe_.Depth(probe_.FindWindow("switched")), 24);

  // The window needs another visual now, while it is shown.
  window->SetPerPixelAlpha(true);
  window->Present(half.View(), half.Whole());
  ASSERT_TRUE(PumpUntil([&] {
    // The id is looked up again in each round: an X window's depth is fixed at creation, so the
    // switch needs a new X window, and for a moment none may be found.
    const unsigned long id = probe_.FindWindow("switched");
    return id != 0 && probe_.Depth(id) == 32;
  }));
  // Column 10 is transparent in the frame, so blue here shows that the alpha takes effect, while
  // column 90 must still be red.
  ASSERT_TRUE(WaitForPixel(660, 400, kScreenBlue));
  EXPECT_TRUE(WaitForPixel(740, 400, kScreenRed));
  const std::optional<ScreenRect> geometry = probe_.Geometry(probe_.FindWindow("switched"));
  ASSERT_TRUE(geometry);
  EXPECT_EQ(geometry->left, 650);
  EXPECT_EQ(geometry->top, 350);
  EXPECT_EQ(geometry->Width(), 100);
}

TEST_F(GtkComposited, OpacityBlendsTheWholeWindow) {
  const TestFrame blue(200, 200, [](int, int) { return kBlue; });
  std::unique_ptr<DisplayWindow> below = ShowWindow(kBelow, {100, 100, 300, 300}, "below", blue);
  const TestFrame red(100, 100, [](int, int) { return kRed; });
  std::unique_ptr<DisplayWindow> window = ShowWindow(kWindow, {150, 150, 250, 250}, "faded", red);
  // Waiting for plain red first makes sure that the blend seen later comes from SetOpacity.
  ASSERT_TRUE(WaitForPixel(200, 200, kScreenRed));
  // 128 of 255 is about half: red stays at 128 (0x80) and the blue below contributes 127 (0x7F),
  // although the frame itself is opaque.
  window->SetOpacity(128);
  EXPECT_TRUE(PumpUntil([&] { return Near(probe_.PixelAt(200, 200), 0x80, 0, 0x7F); }))
      << std::hex << probe_.PixelAt(200, 200);
}

}  // namespace
}  // namespace plat::test
