#include "tests/support/x11/GtkWindowSystemSession.h"

#include <memory>
#include <utility>

#include "display/gtk/create_gtk_display.h"
#include "tests/support/MessagePump.h"
#include "tests/support/TestHooks.h"
#include "tests/support/TestText.h"

namespace test_support {

namespace {

// A fatal failure while a fixture is made keeps its test from running.
void ExpectDisplay(const plat::Display* display) { ASSERT_NE(display, nullptr) << "GTK opened no display"; }

}  // namespace

GtkWindowSystemSession::GtkWindowSystemSession() {
  if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;
  std::unique_ptr<plat::Display> gtk = plat::CreateGtkDisplay();
  ExpectDisplay(gtk.get());
  if (gtk == nullptr) return;
  plat::ResetWindowSystemForTest();
  plat::InstallDisplay(std::move(gtk));
}

// Also after a skipped or failed start: what the test registered meanwhile
// (the logged windows' classes) must not reach the next test.
GtkWindowSystemSession::~GtkWindowSystemSession() { plat::InstallHeadlessDisplayForTest(); }

plat::Display& GtkWindowSystemSession::display() { return plat::CurrentDisplay(); }

void GtkWindowSystemSession::DispatchWaiting() { Pump(); }

HWND GtkWindowSystemTest::CreateShownWindow(const RECT& bounds, const std::string& title, std::uint32_t rgb) {
  const std::u16string name = Utf16(title);
  const HWND hwnd = CreatePaintedWindow(bounds, RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF), WS_POPUP, 0,
                                        name.c_str());
  EXPECT_NE(hwnd, nullptr);
  if (hwnd == nullptr) return nullptr;
  ShowWindow(hwnd, SW_SHOW);
  const bool shown = PumpUntil([&] {
    return probe().FindWindow(title) != 0 && probe().PixelAt(bounds.left + 1, bounds.top + 1) == rgb;
  });
  EXPECT_TRUE(shown) << title << " never appeared";
  return hwnd;
}

}  // namespace test_support
