/*
 * Drains queued events one at a time into the matching delegate call, and removes those of a
 * window being destroyed. The queue is read afresh on each pass, so a delegate may push, forget or
 * drain again meanwhile.
 */
#include "display/gtk/event_queue.h"

#include <algorithm>
#include <utility>

namespace plat {

void EventQueue::DeliverAll(DisplayDelegate* delegate) {
  while (!events_.empty()) {
    // Moved out and popped before the call: a nested drain would otherwise deliver it twice and
    // leave a reference to a removed element.
    QueuedEvent event = std::move(events_.front());
    events_.pop_front();
    if (delegate != nullptr) Deliver(event, *delegate);
  }
}

void EventQueue::Forget(void* core_window) {
  // Null marks input tied to no window, so matching on it would discard pending pointer and key
  // events.
  if (core_window == nullptr) return;
  std::erase_if(events_, [core_window](const QueuedEvent& event) { return event.core_window == core_window; });
}

void EventQueue::Deliver(const QueuedEvent& event, DisplayDelegate& delegate) {
  using Kind = QueuedEvent::Kind;
  switch (event.kind) {
    case Kind::kPointerMove:
      delegate.OnPointerMove(event.x, event.y, event.modifiers);
      break;
    case Kind::kPointerButton:
      delegate.OnPointerButton(event.button, event.down, event.x, event.y, event.modifiers);
      break;
    case Kind::kWheel:
      delegate.OnWheel(event.wheel_delta, event.x, event.y, event.modifiers);
      break;
    case Kind::kKey:
      delegate.OnKey(event.virtual_key, event.down, event.text, event.modifiers);
      break;
    case Kind::kExpose:
      delegate.OnExpose(event.core_window, event.rect);
      break;
    case Kind::kCloseRequested:
      delegate.OnCloseRequested(event.core_window);
      break;
    case Kind::kBoundsChanged:
      delegate.OnBoundsChanged(event.core_window, event.rect);
      break;
    case Kind::kFocusChanged:
      delegate.OnFocusChanged(event.core_window, event.down);
      break;
    case Kind::kPointerLeft:
      // Carries no window, so `Forget` leaves it queued.
      delegate.OnPointerLeftDisplay();
      break;
  }
}

}  // namespace plat
