// A tooltip on a real X display: the tip shows on screen below the pointer
// with its text, leaves the focus where it was, lets clicks through to the
// window beneath, and goes away when tracking ends.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/PixelCanvas.h"
#include "tests/support/x11/GtkWindowSystemSession.h"

namespace plat::test {
namespace {

using namespace test_support;

// Drives a tracking tooltip on a live X server and compares what the server shows with what GDI
// calls report. SetUp creates an active blue owner window; ShowTipAtPointer then places the
// pointer, creates the tip and activates it, leaving tip_ and tool_ for the test body. TipBounds
// gives the rectangle the probe reads from the screen, and ExpectedInside draws the reference
// picture. The handler collects the owner's button presses in clicks_, which shows whether the tip
// let a click through.
constexpr RECT kOwner{200, 150, 800, 550};
constexpr std::uint32_t kOwnerBlue = 0x2040C0u;
constexpr std::uint32_t kTipBack = 0xFFFFE1u;
constexpr std::uint32_t kTipBorder = 0x000000u;

class GtkTooltipTest : public GtkWindowSystemTest {
 protected:
  void SetUp() override {
    // With a skip or a fatal failure already recorded no window is created, and owner_ stays null.
    if (IsSkipped() || HasFatalFailure()) return;
    // The handler only records. It reads owner_ at the time of the call, so presses that arrive
    // before CreateShownWindow returns are not counted.
    SetHandler([this](HWND hwnd, UINT message, WPARAM, LPARAM lparam) -> std::optional<LRESULT> {
      if (hwnd == owner_ && message == WM_LBUTTONDOWN) clicks_.push_back(lparam);
      return std::nullopt;
    });
    owner_ = CreateShownWindow(kOwner, "tip owner", kOwnerBlue);
    ASSERT_NE(owner_, nullptr);
    // Activation must have settled before a tip appears, since the tests later take an unchanged
    // active window as proof that the tip left the focus alone.
    ASSERT_TRUE(PumpUntil([&] { return GetActiveWindow() == owner_; }));
  }

  void ShowTipAtPointer(POINT pointer, const WCHAR* text) {
    Xdotool("mousemove " + std::to_string(pointer.x) + " " + std::to_string(pointer.y));
    // The pointer is moved through the X server, so the new position arrives some time later. The
    // tip has to wait for it, because its position follows from the pointer: no TTM_TRACKPOSITION
    // is sent.
    ASSERT_TRUE(PumpUntil([&] {
      POINT at{};
      return GetCursorPos(&at) && at.x == pointer.x && at.y == pointer.y;
    }));
    // As the window manager does on a hover.
    tip_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner_, nullptr, nullptr, nullptr);
    ASSERT_NE(tip_, nullptr);
    tool_ = TOOLINFOW{};
    tool_.cbSize = sizeof(tool_);
    // With TTF_IDISHWND the tool is identified by a window handle in uId rather than by a number,
    // here the owner itself.
    tool_.uFlags = TTF_IDISHWND;
    tool_.hwnd = owner_;
    tool_.uId = reinterpret_cast<UINT_PTR>(owner_);
    tool_.lpszText = const_cast<LPWSTR>(text);
    ASSERT_EQ(SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool_)), TRUE);
    SendMessageW(tip_, TTM_SETMAXTIPWIDTH, 0, 300);
    SendMessageW(tip_, TTM_SETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool_));
    // Activation comes last, when the text and the width limit are already set, so the tip can be
    // sized for both.
    SendMessageW(tip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool_));
  }

  ScreenRect TipBounds() const {
    RECT rect{};
    GetWindowRect(tip_, &rect);
    return ScreenRect{rect.left, rect.top, rect.right, rect.bottom};
  }

  // What the tip's inside should look like: its text as the GDI draws it in
  // the tip's font on the tip's background, 1 + 4 pixels in and 1 + 2 down.
  static std::vector<std::uint32_t> ExpectedInside(const WCHAR* text, int width, int height) {
    const Canvas canvas(width, height, 0xFF000000u | kTipBack);
    const HGDIOBJ old_font = SelectObject(canvas.dc(), GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(canvas.dc(), TRANSPARENT);
    SetTextColor(canvas.dc(), RGB(0, 0, 0));
    // The 300 matches TTM_SETMAXTIPWIDTH, so the text wraps here where it wraps in the tip.
    RECT text_rect{4, 2, 4 + 300, height - 2};
    DrawTextW(canvas.dc(), text, -1, &text_rect, DT_NOPREFIX | DT_WORDBREAK);
    SelectObject(canvas.dc(), old_font);
    std::vector<std::uint32_t> pixels = canvas.Image().pixels;
    // The alpha byte has to go, as kTipBack and the screen colours are compared without one.
    for (std::uint32_t& pixel : pixels) pixel = Rgb(pixel);
    return pixels;
  }

  HWND owner_ = nullptr;
  HWND tip_ = nullptr;
  // Kept after the tip is shown because the message that ends tracking needs the same tool
  // description.
  TOOLINFOW tool_{};
  std::vector<LPARAM> clicks_;
};

TEST_F(GtkTooltipTest, TheTipShowsItsTextBelowThePointer) {
  const WCHAR* text = u"Reload the game";
  ShowTipAtPointer({400, 300}, text);
  const ScreenRect tip = TipBounds();
  ASSERT_EQ(tip.left, 400);
  // The tip opens 20 pixels below the pointer: 300 + 20.
  ASSERT_EQ(tip.top, 320);
  // The point lies over the blue owner, so a black corner with the tip's background diagonally
  // inside it can't be left over from what was there before.
  ASSERT_TRUE(PumpUntil([&] {
    return probe().PixelAt(tip.left, tip.top) == kTipBorder && probe().PixelAt(tip.left + 1, tip.top + 1) == kTipBack;
  })) << "no tip on screen";

  const unsigned long tip_window = probe().FindWindowAt(tip);
  ASSERT_NE(tip_window, 0u) << "the tip is a window of its own at its bounds";
  const unsigned long owner_window = probe().FindWindow("tip owner");
  EXPECT_EQ(probe().TransientFor(tip_window), owner_window);

  // The border takes one pixel on each side, hence 2 off both dimensions.
  const int inside_width = tip.Width() - 2;
  const int inside_height = tip.Height() - 2;
  const std::vector<std::uint32_t> expected = ExpectedInside(text, inside_width, inside_height);
  // Guards the comparison below: if the reference held no text, a blank tip would match it.
  int ink = 0;
  for (const std::uint32_t wanted : expected) ink += wanted != kTipBack ? 1 : 0;
  EXPECT_GT(ink, 20) << "the text has ink";
  // The screen's pixels inside the border that are not the text as drawn.
  const auto differing = [&](const std::vector<std::uint32_t>& screen) {
    int count = 0;
    for (int y = 0; y < inside_height; ++y) {
      for (int x = 0; x < inside_width; ++x) {
        // The screen copy includes the border and the reference doesn't. In a tip 100 pixels wide,
        // inside pixel (0, 0) is screen[101] but expected[0].
        const std::uint32_t shown = screen[static_cast<std::size_t>(y + 1) * tip.Width() + x + 1];
        if (shown != expected[static_cast<std::size_t>(y) * inside_width + x]) ++count;
      }
    }
    return count;
  };
  std::vector<std::uint32_t> screen;
  PumpUntil([&] {
    screen = probe().PixelsIn(tip);
    // The size test must come first, since differing() indexes the copy without checking its
    // length.
    return screen.size() == static_cast<std::size_t>(tip.Width()) * tip.Height() && differing(screen) == 0;
  });
  ASSERT_EQ(screen.size(), static_cast<std::size_t>(tip.Width()) * tip.Height());
  for (int x = 0; x < tip.Width(); ++x) {
    EXPECT_EQ(screen[x], kTipBorder) << "top border at " << x;
    EXPECT_EQ(screen[static_cast<std::size_t>(tip.Height() - 1) * tip.Width() + x], kTipBorder) << "bottom at " << x;
  }
  EXPECT_EQ(differing(screen), 0) << "the screen shows the tip's text as drawn";

  EXPECT_NE(probe().FocusedWindow(), tip_window) << "the tip never takes the focus";
  EXPECT_EQ(GetActiveWindow(), owner_);

  SendMessageW(tip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool_));
  // The same pixel turns from the tip's background to the owner's blue only once the tip is gone
  // and the owner's surface is visible again.
  EXPECT_TRUE(PumpUntil([&] { return probe().PixelAt(tip.left + 1, tip.top + 1) == kOwnerBlue; }))
      << "the owner shows again where the tip was";
  EXPECT_EQ(probe().FindWindowAt(tip), 0u);
}

TEST_F(GtkTooltipTest, ClicksOnTheTipReachTheWindowBeneath) {
  ShowTipAtPointer({400, 300}, u"Close the game window");
  const ScreenRect tip = TipBounds();
  ASSERT_TRUE(PumpUntil([&] { return probe().PixelAt(tip.left + 1, tip.top + 1) == kTipBack; }));
  const POINT inside{(tip.left + tip.right) / 2, (tip.top + tip.bottom) / 2};
  Xdotool("mousemove " + std::to_string(inside.x) + " " + std::to_string(inside.y) + " click 1");
  ASSERT_TRUE(PumpUntil([&] { return !clicks_.empty(); })) << "the owner never got the click";
  // The press arrives in the owner's client coordinates: a click at screen (450, 330) would be
  // reported as (250, 180).
  EXPECT_EQ(clicks_[0], MAKELPARAM(inside.x - kOwner.left, inside.y - kOwner.top));
  EXPECT_EQ(GetActiveWindow(), owner_);
  EXPECT_NE(probe().FocusedWindow(), probe().FindWindowAt(tip));
}

}  // namespace
}  // namespace plat::test
