// A GTK display is not replaced while its windows live: each of them holds
// the display, and would use it after it was destroyed.
#include <memory>

#include "display/display.h"
#include "display/gtk/create_gtk_display.h"
#include "tests/support/x11/GtkWindowSystemSession.h"

namespace plat::test {
namespace {

using namespace test_support;

using GtkDisplayReplacement = GtkWindowSystemTest;

TEST_F(GtkDisplayReplacement, WaitsUntilTheDisplaysWindowsAreGone) {
  const HWND hwnd = CreateShownWindow(RECT{60, 60, 260, 200}, "replacement", 0x3366CC);
  ASSERT_NE(hwnd, nullptr);

  EXPECT_FALSE(InstallDisplay(CreateHeadlessDisplay()));
  EXPECT_STREQ(CurrentDisplay().Name(), "gtk") << "the display was replaced under its window";
  // The window still reaches its display.
  EXPECT_TRUE(SetWindowPos(hwnd, nullptr, 80, 70, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE));
  EXPECT_TRUE(PumpUntil([&] { return probe().PixelAt(81, 71) == 0x3366CCu; }));

  EXPECT_TRUE(DestroyWindow(hwnd));
  std::unique_ptr<Display> next = CreateGtkDisplay();
  ASSERT_NE(next, nullptr);
  const Display* installed = next.get();
  EXPECT_TRUE(InstallDisplay(std::move(next)));
  EXPECT_EQ(&CurrentDisplay(), installed) << "without windows the display is replaced";
}

}  // namespace
}  // namespace plat::test
