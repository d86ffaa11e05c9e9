// What the GTK display puts on the screen: monitors, presented pixels at
// their screen points, per-pixel alpha and shapes without a compositor, and
// the properties other programs read.
#include <gtest/gtest.h>

#include "tests/support/x11/GtkDisplaySession.h"

namespace plat::test {
namespace {

using namespace test_support;

char kWindow[] = "window";
char kBelow[] = "below";

// Solid colours as presented (premultiplied B G R A in memory).
constexpr std::uint32_t kRed = 0xFFFF0000u;
constexpr std::uint32_t kGreen = 0xFF00FF00u;
constexpr std::uint32_t kBlue = 0xFF0000FFu;
constexpr std::uint32_t kTransparent = 0x00000000u;

constexpr std::uint32_t kScreenRed = 0xFF0000;
constexpr std::uint32_t kScreenGreen = 0x00FF00;
constexpr std::uint32_t kScreenBlue = 0x0000FF;
constexpr std::uint32_t kScreenBlack = 0x000000;  // the bare Xvfb root

using GtkPresent = GtkDisplayTest;

TEST_F(GtkPresent, MonitorsAreTheRealScreenWithItsWorkArea) {
  const std::vector<MonitorDesc> monitors = display().Monitors();
  ASSERT_EQ(monitors.size(), 1u);
  const ScreenRect screen{0, 0, probe().ScreenWidth(), probe().ScreenHeight()};
  EXPECT_EQ(monitors[0].bounds.right, screen.right);
  EXPECT_EQ(monitors[0].bounds.bottom, screen.bottom);
  EXPECT_EQ(monitors[0].bounds.left, 0);
  EXPECT_EQ(monitors[0].bounds.top, 0);
  // No window manager publishes a work area here: it is the whole monitor.
  EXPECT_EQ(monitors[0].work_area.Width(), screen.Width());
  EXPECT_EQ(monitors[0].work_area.Height(), screen.Height());
  EXPECT_TRUE(monitors[0].primary);
}

TEST_F(GtkPresent, PixelsAppearAtTheirScreenPointsAndBoundsAreExact) {
  // Left half red, right half green, a blue square at (150, 40).
  const DisplayFrame frame(200, 100, [](int x, int y) {
    if (x >= 150 && x < 160 && y >= 40 && y < 50) return kBlue;
    return x < 100 ? kRed : kGreen;
  });
  // A small window: GTK must not grow it to a natural size.
  const ScreenRect bounds{100, 120, 300, 220};
  // Not ASCII: the title goes to X as UTF-8.
  const std::string title = "Gatrel \xE7\x99\xBB\xE5\xBD\x95 \xF0\x9F\x8E\xAE";
  std::unique_ptr<DisplayWindow> window = display().CreateWindow(kWindow);
  window->SetTitle(u"Gatrel \u767B\u5F55 \U0001F3AE");
  window->SetBounds(bounds);
  window->Present(frame.View(), frame.Whole());
  window->Show(true, false);
  ASSERT_TRUE(PumpUntil([&] { return probe().FindWindow(title) != 0; }));

  ASSERT_TRUE(WaitForPixel(110, 130, kScreenRed));
  EXPECT_TRUE(ScreenShows({{100, 120, kScreenRed, "the top-left pixel of the window"},
                           {299, 219, kScreenGreen, "the bottom-right pixel"},
                           {255, 165, kScreenBlue},
                           {99, 119, kScreenBlack, "just outside"},
                           {300, 220, kScreenBlack, "just outside"}}));

  const std::optional<ScreenRect> geometry = probe().Geometry(probe().FindWindow(title));
  ASSERT_TRUE(geometry);
  EXPECT_EQ(geometry->left, bounds.left);
  EXPECT_EQ(geometry->top, bounds.top);
  EXPECT_EQ(geometry->Width(), bounds.Width());
  EXPECT_EQ(geometry->Height(), bounds.Height());
}

TEST_F(GtkPresent, OnlyTheDamagedPartIsReplaced) {
  const DisplayFrame red(160, 120, [](int, int) { return kRed; });
  std::unique_ptr<DisplayWindow> window = ShowWindow(kWindow, {400, 100, 560, 220}, "damage", red);
  ASSERT_TRUE(WaitForPixel(410, 110, kScreenRed));

  const DisplayFrame green(160, 120, [](int, int) { return kGreen; });
  window->Present(green.View(), {40, 30, 80, 60});
  ASSERT_TRUE(WaitForPixel(400 + 40, 100 + 30, kScreenGreen));
  EXPECT_TRUE(ScreenShows({{400 + 79, 100 + 59, kScreenGreen},
                           {400 + 80, 100 + 59, kScreenRed},
                           {400 + 39, 100 + 30, kScreenRed},
                           {400 + 79, 100 + 60, kScreenRed}}));

  // A damage rectangle reaching past the window is cut to it.
  window->Present(green.View(), {150, 110, 400, 400});
  ASSERT_TRUE(WaitForPixel(400 + 159, 100 + 119, kScreenGreen));
  EXPECT_TRUE(ScreenShows({{400 + 149, 100 + 119, kScreenRed}}));
}

TEST_F(GtkPresent, PerPixelAlphaWithoutCompositorCutsAwayTransparentPixels) {
  if (probe().CompositorRunning()) GTEST_SKIP() << "a compositor blends instead";
  const unsigned long below = probe().CreateClickCatcher({300, 300, 500, 500}, kScreenBlue);
  ASSERT_TRUE(WaitForPixel(310, 310, kScreenBlue));

  // Left half fully transparent, right half opaque red.
  const DisplayFrame half(100, 100, [](int x, int) { return x < 50 ? kTransparent : kRed; });
  std::unique_ptr<DisplayWindow> layered = display().CreateWindow(kWindow);
  layered->SetTitle(u"layered");
  layered->SetBounds({350, 350, 450, 450});
  layered->SetPerPixelAlpha(true);
  layered->Present(half.View(), half.Whole());
  layered->Show(true, false);
  ASSERT_TRUE(PumpUntil([&] { return probe().FindWindow("layered") != 0; }));

  ASSERT_TRUE(WaitForPixel(440, 400, kScreenRed));
  // What is below shows through, not a black box, and gets the clicks: the
  // shape may reach the server a little after the pixels.
  EXPECT_TRUE(ScreenShows({{360, 400, kScreenBlue}}));
  Xdotool("mousemove 360 400 click 1");
  EXPECT_TRUE(PumpUntil([&] { return probe().ClicksReceived(below) == 1; }));
  Xdotool("mousemove 440 400 click 1");
  ASSERT_TRUE(PumpUntil([&] { return delegate().Of(Reported::Kind::kButton).size() == 2; }));
  EXPECT_EQ(probe().ClicksReceived(below), 1);

  // A new frame reshapes the window while it is shown.
  const DisplayFrame opaque(100, 100, [](int, int) { return kGreen; });
  layered->Present(opaque.View(), opaque.Whole());
  ASSERT_TRUE(WaitForPixel(360, 400, kScreenGreen));
  Xdotool("mousemove 360 400 click 1");
  ASSERT_TRUE(PumpUntil([&] { return delegate().Of(Reported::Kind::kButton).size() == 4; }));
  EXPECT_EQ(probe().ClicksReceived(below), 1);

  const DisplayFrame gone(100, 100, [](int, int) { return kTransparent; });
  layered->Present(gone.View(), gone.Whole());
  ASSERT_TRUE(WaitForPixel(440, 400, kScreenBlue));
  Xdotool("mousemove 440 400 click 1");
  EXPECT_TRUE(PumpUntil([&] { return probe().ClicksReceived(below) == 2; }));
}

TEST_F(GtkPresent, PerPixelAlphaWindowShowsNothingBeforeItsFirstFrame) {
  if (probe().CompositorRunning()) GTEST_SKIP() << "a compositor blends instead";
  const DisplayFrame blue(200, 200, [](int, int) { return kBlue; });
  std::unique_ptr<DisplayWindow> below = ShowWindow(kBelow, {600, 300, 800, 500}, "below", blue);
  ASSERT_TRUE(WaitForPixel(610, 310, kScreenBlue));

  std::unique_ptr<DisplayWindow> layered = display().CreateWindow(kWindow);
  layered->SetTitle(u"unpainted");
  layered->SetBounds({650, 350, 750, 450});
  layered->SetPerPixelAlpha(true);
  layered->Show(true, false);
  ASSERT_TRUE(PumpUntil([&] { return !delegate().Of(Reported::Kind::kExpose).empty(); }));
  EXPECT_EQ(probe().PixelAt(700, 400), kScreenBlue);
}

TEST_F(GtkPresent, ShapeCutsTheShownWindowAndWholeRestoresIt) {
  // Black, as the bare screen: what the shape cuts away shows the same.
  const unsigned long below = probe().CreateClickCatcher({780, 80, 920, 220}, kScreenBlack);
  const DisplayFrame red(100, 100, [](int, int) { return kRed; });
  std::unique_ptr<DisplayWindow> window = ShowWindow(kWindow, {800, 100, 900, 200}, "shaped", red);
  ASSERT_TRUE(WaitForPixel(875, 150, kScreenRed));

  // Left half and a notch in the right half.
  window->SetShape({{0, 0, 50, 100}, {50, 40, 60, 50}}, false);
  ASSERT_TRUE(WaitForPixel(875, 150, kScreenBlack));
  EXPECT_TRUE(ScreenShows({{825, 150, kScreenRed}, {855, 145, kScreenRed}, {855, 155, kScreenBlack}}));
  Xdotool("mousemove 875 150 click 1");
  EXPECT_TRUE(PumpUntil([&] { return probe().ClicksReceived(below) == 1; }));

  window->SetShape({}, true);
  ASSERT_TRUE(WaitForPixel(875, 150, kScreenRed));
  Xdotool("mousemove 875 150 click 1");
  ASSERT_TRUE(PumpUntil([&] { return delegate().Of(Reported::Kind::kButton).size() == 2; }));
  EXPECT_EQ(probe().ClicksReceived(below), 1);
}

TEST_F(GtkPresent, OwnerAndOpacityReachTheWindowProperties) {
  const DisplayFrame red(80, 60, [](int, int) { return kRed; });
  std::unique_ptr<DisplayWindow> owner = ShowWindow(kBelow, {100, 500, 180, 560}, "owner", red);
  std::unique_ptr<DisplayWindow> owned = ShowWindow(kWindow, {120, 520, 200, 580}, "owned", red);
  owned->SetOwner(owner.get());
  owned->SetOpacity(128);
  const unsigned long owner_id = probe().FindWindow("owner");
  const unsigned long owned_id = probe().FindWindow("owned");
  // Window managers keep the owned window above its owner; compositors show
  // its opacity.
  ASSERT_TRUE(PumpUntil([&] { return probe().TransientFor(owned_id) == owner_id; }));
  ASSERT_TRUE(PumpUntil([&] { return probe().CardinalProperty(owned_id, "_NET_WM_WINDOW_OPACITY").has_value(); }));
  const double opacity = *probe().CardinalProperty(owned_id, "_NET_WM_WINDOW_OPACITY") / 4294967295.0;
  EXPECT_NEAR(opacity, 128 / 255.0, 0.01);

  owned->SetOwner(nullptr);
  ASSERT_TRUE(PumpUntil([&] { return probe().TransientFor(owned_id) == 0; }));
}

}  // namespace
}  // namespace plat::test
