// With a compositing manager, per-pixel alpha and constant opacity blend
// with what is below. Runs only where one is running (display.gtk_composited
// starts xcompmgr before the tests).
#include <gtest/gtest.h>

#include "tests/support/PixelCanvas.h"
#include "tests/support/x11/GtkDisplaySession.h"

namespace plat::test {
namespace {

using namespace test_support;

// Puts windows over a blue one and reads the blended colours back from the X screen through the
// probe. Results arrive asynchronously, so each test waits for a window title or a pixel before it
// makes its plain checks. Button events recorded by the delegate and clicks counted by the catcher
// below show which window got a click.
char kWindow[] = "window";
char kBelow[] = "below";

// Screen colours have no alpha byte, while presented pixels carry alpha in the top byte, so the
// two sets cannot be compared directly.
constexpr std::uint32_t kScreenRed = 0xFF0000;
constexpr std::uint32_t kScreenBlue = 0x0000FF;
// 50% red, premultiplied.
constexpr std::uint32_t kHalfRed = 0x80800000u;

constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;
constexpr std::uint32_t kTransparent = 0x00000000u;

// What a half-red window shows over blue, within what the blending rounds.
bool NearHalfRedOverBlue(std::uint32_t rgb) { return static_cast<bool>(NearPixel(rgb, 0x80007F, 6)); }

class GtkComposited : public GtkDisplayTest {
 protected:
  void SetUp() override {
    // Comes before the probe is used, so a test already skipped or failed goes no further.
    if (IsSkipped() || HasFatalFailure()) return;
    if (!probe().CompositorRunning()) GTEST_SKIP() << "needs a compositing manager (display.gtk_composited starts one)";
  }
};

TEST_F(GtkComposited, PerPixelAlphaBlendsWithTheWindowBelow) {
  const unsigned long below = probe().CreateClickCatcher({300, 300, 500, 500}, kScreenBlue);
  ASSERT_TRUE(WaitForPixel(310, 310, kScreenBlue));

  // Left third transparent, middle third half red, right third opaque red.
  const DisplayFrame thirds(90, 90, [](int x, int) { return x < 30 ? kTransparent : x < 60 ? kHalfRed : kRed; });
  std::unique_ptr<DisplayWindow> layered = display().CreateWindow(kWindow);
  layered->SetTitle(u"layered");
  layered->SetBounds({350, 350, 440, 440});
  layered->SetPerPixelAlpha(true);
  layered->Present(thirds.View(), thirds.Whole());
  layered->Show(true, false);
  ASSERT_TRUE(PumpUntil([&] { return probe().FindWindow("layered") != 0; }));
  const unsigned long id = probe().FindWindow("layered");
  EXPECT_EQ(probe().Depth(id), 32);

  // The frame starts at x = 350, so 430 is column 80, in the opaque third. Red here proves the
  // frame is on screen; blue at 360 would prove nothing yet, as it was there before.
  ASSERT_TRUE(WaitForPixel(430, 400, kScreenRed));
  // Column 45 is half red: 0x80 of red plus 127/255 of the blue below gives about 0x80007F.
  EXPECT_TRUE(PumpUntil([&] { return NearHalfRedOverBlue(probe().PixelAt(395, 400)); }))
      << std::hex << probe().PixelAt(395, 400);
  EXPECT_TRUE(ScreenShows({{360, 400, kScreenBlue}}));
  // Fully transparent pixels still let clicks through; faint ones do not.
  Xdotool("mousemove 360 400 click 1");
  EXPECT_TRUE(PumpUntil([&] { return probe().ClicksReceived(below) == 1; }));
  Xdotool("mousemove 395 400 click 1");
  // One click is two events, the press and the release. The catcher's count must then still be 1.
  ASSERT_TRUE(PumpUntil([&] { return delegate().Of(Reported::Kind::kButton).size() == 2; }));
  EXPECT_EQ(probe().ClicksReceived(below), 1);
}

TEST_F(GtkComposited, TurningPerPixelAlphaOnKeepsAShownWindowInPlace) {
  const DisplayFrame blue(200, 200, [](int, int) { return kBlue; });
  std::unique_ptr<DisplayWindow> below = ShowWindow(kBelow, {600, 300, 800, 500}, "below", blue);
  const DisplayFrame half(100, 100, [](int x, int) { return x < 50 ? kTransparent : kRed; });
  std::unique_ptr<DisplayWindow> window = ShowWindow(kWindow, {650, 350, 750, 450}, "switched", half);
  ASSERT_TRUE(WaitForPixel(740, 400, kScreenRed));
  // Depth 24 first, so that 32 later proves the switch.
  EXPECT_EQ(probe().Depth(probe().FindWindow("switched")), 24);

  // The window needs another visual now, while it is shown.
  window->SetPerPixelAlpha(true);
  window->Present(half.View(), half.Whole());
  ASSERT_TRUE(PumpUntil([&] {
    // Looked up again in each round: an X window's depth is fixed when it is created, so an id
    // found earlier could never reach 32.
    const unsigned long id = probe().FindWindow("switched");
    return id != 0 && probe().Depth(id) == 32;
  }));
  ASSERT_TRUE(WaitForPixel(660, 400, kScreenBlue));
  EXPECT_TRUE(WaitForPixel(740, 400, kScreenRed));
  const std::optional<ScreenRect> geometry = probe().Geometry(probe().FindWindow("switched"));
  ASSERT_TRUE(geometry);
  EXPECT_EQ(geometry->left, 650);
  EXPECT_EQ(geometry->top, 350);
  EXPECT_EQ(geometry->Width(), 100);
}

TEST_F(GtkComposited, OpacityBlendsTheWholeWindow) {
  const DisplayFrame blue(200, 200, [](int, int) { return kBlue; });
  std::unique_ptr<DisplayWindow> below = ShowWindow(kBelow, {100, 100, 300, 300}, "below", blue);
  const DisplayFrame red(100, 100, [](int, int) { return kRed; });
  std::unique_ptr<DisplayWindow> window = ShowWindow(kWindow, {150, 150, 250, 250}, "faded", red);
  ASSERT_TRUE(WaitForPixel(200, 200, kScreenRed));
  // 128 of 255 keeps about half of the opaque red, so the same colour is expected as for a
  // half-red pixel.
  window->SetOpacity(128);
  EXPECT_TRUE(PumpUntil([&] { return NearHalfRedOverBlue(probe().PixelAt(200, 200)); }))
      << std::hex << probe().PixelAt(200, 200);
}

}  // namespace
}  // namespace plat::test
