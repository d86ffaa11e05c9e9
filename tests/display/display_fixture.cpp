/*
 * Tests the GTK display directly, without the window system above it. The delegate turns each
 * report into one uniform record, keeps it in order and then passes it to an optional callback.
 * The fixture creates the display, attaches the delegate and runs the display's loop until a
 * condition holds, reading results from the records or from the X probe. TearDown has to detach
 * the delegate before the fixture's members are destroyed.
 */
#include "tests/display/display_fixture.h"

#include <cstdlib>
#include <utility>

#include "display/gtk/create_gtk_display.h"

namespace plat::test {

std::vector<Reported> RecordingDelegate::Of(Reported::Kind kind) const {
  // Returns copies, so the result stays usable while further events are recorded.
  std::vector<Reported> matching;
  for (const Reported& event : events) {
    if (event.kind == kind) matching.push_back(event);
  }
  return matching;
}

void RecordingDelegate::Record(Reported event) {
  events.push_back(event);
  // Passes the local copy and not the stored element: a nested loop in the callback may record
  // more events, and the growing vector would move its elements.
  if (on_event) on_event(event);
}

// Pointer reports name no window, so `window` stays null in the record.
void RecordingDelegate::OnPointerMove(int x, int y, unsigned modifiers) {
  Reported event;
  event.kind = Reported::Kind::kMove;
  event.x = x;
  event.y = y;
  event.modifiers = modifiers;
  Record(std::move(event));
}

void RecordingDelegate::OnPointerButton(PointerButton button, bool down, int x, int y, unsigned modifiers) {
  Reported event;
  event.kind = Reported::Kind::kButton;
  event.x = x;
  event.y = y;
  event.modifiers = modifiers;
  event.button = button;
  event.down = down;
  Record(std::move(event));
}

void RecordingDelegate::OnWheel(int delta, int x, int y, unsigned modifiers) {
  Reported event;
  event.kind = Reported::Kind::kWheel;
  event.x = x;
  event.y = y;
  event.modifiers = modifiers;
  event.delta = delta;
  Record(std::move(event));
}

void RecordingDelegate::OnKey(unsigned key, bool down, const std::u16string& text, unsigned modifiers) {
  Reported event;
  event.kind = Reported::Kind::kKey;
  event.modifiers = modifiers;
  event.down = down;
  event.key = key;
  event.text = text;
  Record(std::move(event));
}

void RecordingDelegate::OnExpose(void* window, const ScreenRect& rect) {
  Reported event;
  event.kind = Reported::Kind::kExpose;
  event.window = window;
  event.rect = rect;
  Record(std::move(event));
}

void RecordingDelegate::OnCloseRequested(void* window) {
  Reported event;
  event.kind = Reported::Kind::kClose;
  event.window = window;
  Record(std::move(event));
}

void RecordingDelegate::OnBoundsChanged(void* window, const ScreenRect& bounds) {
  Reported event;
  event.kind = Reported::Kind::kBounds;
  event.window = window;
  event.rect = bounds;
  Record(std::move(event));
}

void RecordingDelegate::OnFocusChanged(void* window, bool focused) {
  Reported event;
  event.kind = Reported::Kind::kFocus;
  event.window = window;
  // The record has no focus field; `down` is true here when focus was gained.
  event.down = focused;
  Record(std::move(event));
}

void RecordingDelegate::OnPointerLeftDisplay() {
  Reported event;
  event.kind = Reported::Kind::kLeft;
  Record(std::move(event));
}

TestFrame::TestFrame(int w, int h, const std::function<std::uint32_t(int, int)>& colour) : width(w), height(h) {
  // Widened before multiplying, so the product is not computed in int. Rows follow each other
  // without padding: with w = 4, pixel (1, 2) is at index 9.
  pixels.resize(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) pixels[static_cast<std::size_t>(y) * w + x] = colour(x, y);
  }
}

void GtkDisplayTest::SetUp() {
  if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "needs an X display (tests/display/with-xvfb.sh gives one)";
  ASSERT_TRUE(probe_.Connected());
  display_ = CreateGtkDisplay();
  ASSERT_NE(display_, nullptr);
  display_->SetDelegate(&delegate_);
  // Park the pointer where no test puts a window.
  Xdotool("mousemove 1 1");
}

void GtkDisplayTest::TearDown() {
  // Null when SetUp skipped the test or failed before creating the display.
  if (display_ != nullptr) {
    // What the windows' destruction left behind must not reach a delegate
    // of the next test.
    display_->PollEvents();
    // `display_` is declared before `delegate_` and therefore destroyed after it; detaching keeps
    // the display from holding a pointer to a dead delegate.
    display_->SetDelegate(nullptr);
  }
}

std::unique_ptr<DisplayWindow> GtkDisplayTest::ShowWindow(void* core_window, const ScreenRect& bounds,
                                                         const std::string& title, const TestFrame& frame,
                                                         bool activate) {
  std::unique_ptr<DisplayWindow> window = display_->CreateWindow(core_window);
  window->SetTitle(Utf16(title));
  window->SetBounds(bounds);
  // The title and the picture are in place before Show, so the window has its content from the
  // start and the probe can find it by title.
  window->Present(frame.View(), frame.Whole());
  window->Show(true, activate);
  // Waits for the window to exist, not for its pixels; a test that reads colours follows up with
  // WaitForPixel. A timeout is reported, but the window is still returned.
  EXPECT_TRUE(PumpUntil([&] { return probe_.FindWindow(title) != 0; })) << title << " never appeared";
  return window;
}

bool GtkDisplayTest::PumpUntil(const std::function<bool()>& done, std::uint64_t patience_ms) {
  const std::uint64_t give_up = display_->NowMs() + patience_ms;
  // The condition comes first, so if it already holds no events are processed at all.
  while (!done()) {
    const std::uint64_t now = display_->NowMs();
    if (now >= give_up) return false;
    // Short waits let `done` be asked again about every 20 ms, even when the display receives no
    // event.
    display_->WaitForEvents(now + 20);
  }
  return true;
}

void GtkDisplayTest::PumpFor(std::uint64_t ms) {
  const std::uint64_t until = display_->NowMs() + ms;
  while (display_->NowMs() < until) display_->WaitForEvents(until);
}

bool GtkDisplayTest::WaitForPixel(int x, int y, std::uint32_t rgb) {
  return PumpUntil([&] { return probe_.PixelAt(x, y) == rgb; });
}

void GtkDisplayTest::Xdotool(const std::string& arguments) {
  const std::string command = "xdotool " + arguments;
  // A failed assertion ends just this helper; the calling test goes on, marked as failed.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// Widens byte by byte, which is right for ASCII alone: a character of two UTF-8 bytes would become
// two code units.
std::u16string Utf16(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

}  // namespace plat::test
