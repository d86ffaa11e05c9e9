// Input and window events that the GTK backend collected inside GTK signal
// handlers, held until the main-context iteration has returned. The core may
// run nested loops (modal moves, message boxes) from a delegate call, which
// must not happen while GTK is still dispatching an event.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "display/display.h"

namespace plat {

struct QueuedEvent {
  enum class Kind {
    kPointerMove, kPointerButton, kWheel, kKey, kExpose, kCloseRequested, kBoundsChanged, kFocusChanged,
    kPointerLeft,
  };
  Kind kind = Kind::kPointerMove;
  // The window an event is about; null for pointer and key input, which the
  // core places itself.
  void* core_window = nullptr;
  int x = 0;  // screen coordinates of pointer input
  int y = 0;
  unsigned modifiers = 0;
  PointerButton button = PointerButton::kLeft;
  bool down = false;     // button or key pressed; focus gained
  int wheel_delta = 0;   // 120 per notch
  unsigned virtual_key = 0;
  std::u16string text;
  ScreenRect rect;       // exposed part (window coordinates) or new bounds (screen)
};

class EventQueue {
 public:
  void Push(QueuedEvent event) { events_.push_back(std::move(event)); }
  bool Empty() const { return events_.empty(); }

  // Hands every queued event to `delegate` in arrival order, including those
  // that a delegate call queues. Safe to re-enter from inside a delegate
  // call (a nested loop): each event is taken off the queue before delivery.
  // Without a delegate the events are dropped.
  void DeliverAll(DisplayDelegate* delegate);

  // Drops the events about `core_window`, whose window is going away.
  void Forget(void* core_window);

 private:
  static void Deliver(const QueuedEvent& event, DisplayDelegate& delegate);

  std::deque<QueuedEvent> events_;
};

}  // namespace plat
