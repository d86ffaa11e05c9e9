#include "tests/support/x11/RecordingDelegate.h"

#include <utility>

namespace test_support {

std::vector<Reported> RecordingDelegate::Of(Reported::Kind kind) const {
  std::vector<Reported> matching;
  for (const Reported& event : events) {
    if (event.kind == kind) matching.push_back(event);
  }
  return matching;
}

void RecordingDelegate::Record(Reported event) {
  events.push_back(event);
  if (on_event) on_event(event);
}

void RecordingDelegate::OnPointerMove(int x, int y, unsigned modifiers) {
  Reported event;
  event.kind = Reported::Kind::kMove;
  event.x = x;
  event.y = y;
  event.modifiers = modifiers;
  Record(std::move(event));
}

void RecordingDelegate::OnPointerButton(plat::PointerButton button, bool down, int x, int y, unsigned modifiers) {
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

void RecordingDelegate::OnExpose(void* window, const plat::ScreenRect& rect) {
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

void RecordingDelegate::OnBoundsChanged(void* window, const plat::ScreenRect& bounds) {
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
  event.down = focused;
  Record(std::move(event));
}

void RecordingDelegate::OnPointerLeftDisplay() {
  Reported event;
  event.kind = Reported::Kind::kLeft;
  Record(std::move(event));
}

}  // namespace test_support
