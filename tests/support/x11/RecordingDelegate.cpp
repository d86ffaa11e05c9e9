/*
 * Flattens a display's callbacks into one list of Reported values, in order of arrival. Each
 * callback fills in just the fields it has and hands the value to Record, which stores it and then
 * calls the test's handler. A test reads the whole list or asks Of for one kind.
 */
#include "tests/support/x11/RecordingDelegate.h"

namespace test_support {

// The matches are copies in recorded order, so they stay valid while further events arrive; empty
// when nothing of that kind came.
std::vector<Reported> RecordingDelegate::Of(Reported::Kind kind) const {
  std::vector<Reported> matching;
  for (const Reported& event : events) {
    if (event.kind == kind) matching.push_back(event);
  }
  return matching;
}

// The handler gets its own copy: a nested loop it runs records more.
void RecordingDelegate::Record(const Reported& event) {
  // Stored before the handler runs, so a handler that looks at the list finds this event already
  // in it.
  events.push_back(event);
  if (on_event) on_event(event);
}

void RecordingDelegate::OnPointerMove(int x, int y, unsigned modifiers) {
  Record({.kind = Reported::Kind::kMove, .x = x, .y = y, .modifiers = modifiers});
}

void RecordingDelegate::OnPointerButton(plat::PointerButton button, bool down, int x, int y, unsigned modifiers) {
  Record({.kind = Reported::Kind::kButton, .x = x, .y = y, .modifiers = modifiers, .button = button, .down = down});
}

void RecordingDelegate::OnWheel(int delta, int x, int y, unsigned modifiers) {
  Record({.kind = Reported::Kind::kWheel, .x = x, .y = y, .modifiers = modifiers, .delta = delta});
}

// A key has no position: x and y stay 0 in its record.
void RecordingDelegate::OnKey(unsigned key, bool down, const std::u16string& text, unsigned modifiers) {
  Record({.kind = Reported::Kind::kKey, .modifiers = modifiers, .down = down, .key = key, .text = text});
}

void RecordingDelegate::OnExpose(void* window, const plat::ScreenRect& rect) {
  Record({.kind = Reported::Kind::kExpose, .window = window, .rect = rect});
}

void RecordingDelegate::OnCloseRequested(void* window) { Record({.kind = Reported::Kind::kClose, .window = window}); }

void RecordingDelegate::OnBoundsChanged(void* window, const plat::ScreenRect& bounds) {
  Record({.kind = Reported::Kind::kBounds, .window = window, .rect = bounds});
}

void RecordingDelegate::OnFocusChanged(void* window, bool focused) {
  Record({.kind = Reported::Kind::kFocus, .window = window, .down = focused});
}

void RecordingDelegate::OnPointerLeftDisplay() { Record({.kind = Reported::Kind::kLeft}); }

}  // namespace test_support
