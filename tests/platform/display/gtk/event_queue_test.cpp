// The queue between GTK's signal handlers and the core: order, windows that
// go away while their events wait, and delegates that run nested loops.
#include "display/gtk/event_queue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace plat {
namespace {

// Records each call as a short line; `on_event` may act inside a call.
class RecordingDelegate : public DisplayDelegate {
 public:
  std::vector<std::string> calls;
  // Runs after the line is recorded but before the delegate call returns, so a test can change the
  // queue while it is delivering.
  std::function<void(const std::string&)> on_event;

  void OnPointerMove(int x, int y, unsigned) override { Record("move " + std::to_string(x) + "," + std::to_string(y)); }
  void OnPointerButton(PointerButton, bool down, int, int, unsigned) override { Record(down ? "down" : "up"); }
  void OnWheel(int delta, int, int, unsigned) override { Record("wheel " + std::to_string(delta)); }
  void OnKey(unsigned vk, bool, const std::u16string&, unsigned) override { Record("key " + std::to_string(vk)); }
  void OnExpose(void* w, const ScreenRect&) override { Record("expose " + Name(w)); }
  void OnCloseRequested(void* w) override { Record("close " + Name(w)); }
  void OnBoundsChanged(void* w, const ScreenRect&) override { Record("bounds " + Name(w)); }
  void OnFocusChanged(void* w, bool focused) override { Record((focused ? "focus " : "blur ") + Name(w)); }
  void OnPointerLeftDisplay() override { Record("left"); }

 private:
  // The tests pass C strings as window pointers, so this works only for events that carry one of
  // them and not for a null window.
  static std::string Name(void* w) { return std::string(static_cast<const char*>(w)); }
  void Record(const std::string& line) {
    calls.push_back(line);
    if (on_event) on_event(line);
  }
};

// The address identifies the window to the queue and the text names it in the log. The arrays are
// not const because the events carry a plain void pointer.
char kWindowA[] = "A";
char kWindowB[] = "B";

// Other fields keep their defaults, which is why a focus event made here is recorded as a blur.
QueuedEvent About(QueuedEvent::Kind kind, void* window) {
  QueuedEvent event;
  event.kind = kind;
  event.core_window = window;
  return event;
}

QueuedEvent Move(int x, int y) {
  QueuedEvent event;
  event.kind = QueuedEvent::Kind::kPointerMove;
  event.x = x;
  event.y = y;
  return event;
}

TEST(EventQueue, DeliversEveryKindInArrivalOrder) {
  EventQueue queue;
  queue.Push(Move(3, 4));
  queue.Push(About(QueuedEvent::Kind::kFocusChanged, kWindowA));
  queue.Push(About(QueuedEvent::Kind::kExpose, kWindowB));
  // This event has no window, and its callback takes none, so the null pointer is never read as a
  // name.
  queue.Push(About(QueuedEvent::Kind::kPointerLeft, nullptr));
  queue.Push(About(QueuedEvent::Kind::kCloseRequested, kWindowA));
  RecordingDelegate delegate;
  queue.DeliverAll(&delegate);
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{"move 3,4", "blur A", "expose B", "left", "close A"}));
  EXPECT_TRUE(queue.Empty());
}

TEST(EventQueue, EventsOfAWindowDestroyedDuringDeliveryAreDropped) {
  EventQueue queue;
  queue.Push(About(QueuedEvent::Kind::kCloseRequested, kWindowA));
  queue.Push(About(QueuedEvent::Kind::kExpose, kWindowA));
  queue.Push(About(QueuedEvent::Kind::kExpose, kWindowB));
  queue.Push(About(QueuedEvent::Kind::kBoundsChanged, kWindowA));
  queue.Push(Move(1, 1));
  RecordingDelegate delegate;
  // The core destroys window A when asked to close it.
  delegate.on_event = [&](const std::string& line) {
    // Forget runs while DeliverAll is still working. The expose and bounds events of window A must
    // vanish from the rest of the delivery, while those of window B and the pointer move, which
    // names no window, still arrive.
    if (line == "close A") queue.Forget(kWindowA);
  };
  queue.DeliverAll(&delegate);
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{"close A", "expose B", "move 1,1"}));
}

// An event has to leave the queue before its delegate call, or the inner delivery would hand out
// the first move again. The inner call delivers moves 2, 3 and 4, and the outer one then finds
// nothing left to repeat.
TEST(EventQueue, NestedLoopInsideADelegateCallKeepsTheOrder) {
  EventQueue queue;
  queue.Push(Move(1, 0));
  queue.Push(Move(2, 0));
  queue.Push(Move(3, 0));
  RecordingDelegate delegate;
  // A modal loop started from the first event delivers the rest itself and
  // queues more while it runs.
  delegate.on_event = [&](const std::string& line) {
    // Only the first move starts the nested loop. Without this check each delivered event would
    // queue another one and the recursion would not end.
    if (line != "move 1,0") return;
    queue.Push(Move(4, 0));
    queue.DeliverAll(&delegate);
  };
  queue.DeliverAll(&delegate);
  EXPECT_EQ(delegate.calls, (std::vector<std::string>{"move 1,0", "move 2,0", "move 3,0", "move 4,0"}));
  EXPECT_TRUE(queue.Empty());
}

TEST(EventQueue, WithoutADelegateEventsAreDropped) {
  EventQueue queue;
  queue.Push(Move(1, 0));
  // A null delegate still empties the queue, so a delegate that arrives later does not receive
  // stale events.
  queue.DeliverAll(nullptr);
  EXPECT_TRUE(queue.Empty());
  RecordingDelegate delegate;
  queue.DeliverAll(&delegate);
  EXPECT_TRUE(delegate.calls.empty());
}

}  // namespace
}  // namespace plat
