#include "tests/support/x11/GtkDisplaySession.h"

#include "display/gtk/create_gtk_display.h"
#include "tests/support/TestText.h"

namespace test_support {

namespace {

// A fatal failure while a fixture is made keeps its test from running.
void ExpectDisplay(const plat::Display* display) { ASSERT_NE(display, nullptr) << "GTK opened no display"; }

}  // namespace

DisplayFrame::DisplayFrame(int w, int h, const std::function<std::uint32_t(int, int)>& colour)
    : width(w), height(h) {
  pixels.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x] = colour(x, y);
  }
}

GtkDisplaySession::GtkDisplaySession() {
  if (::testing::Test::IsSkipped() || ::testing::Test::HasFatalFailure()) return;
  display_ = plat::CreateGtkDisplay();
  ExpectDisplay(display_.get());
  if (display_ != nullptr) display_->SetDelegate(&delegate_);
}

GtkDisplaySession::~GtkDisplaySession() {
  if (display_ == nullptr) return;
  display_->PollEvents();
  display_->SetDelegate(nullptr);
}

std::unique_ptr<plat::DisplayWindow> GtkDisplaySession::ShowWindow(void* core_window, const plat::ScreenRect& bounds,
                                                                   const std::string& title,
                                                                   const DisplayFrame& frame, bool activate) {
  std::unique_ptr<plat::DisplayWindow> window = display_->CreateWindow(core_window);
  window->SetTitle(Utf16(title));
  window->SetBounds(bounds);
  window->Present(frame.View(), frame.Whole());
  window->Show(true, activate);
  EXPECT_TRUE(WaitForWindow(title)) << title << " never appeared";
  return window;
}

}  // namespace test_support
