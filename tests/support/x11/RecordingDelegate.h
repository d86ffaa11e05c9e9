// A display delegate that records what a display reports, in order, for a
// test that drives a display directly.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "display/display.h"

namespace test_support {

struct Reported {
  enum class Kind { kMove, kButton, kWheel, kKey, kExpose, kClose, kBounds, kFocus, kLeft };
  Kind kind = Kind::kMove;
  void* window = nullptr;
  int x = 0;
  int y = 0;
  unsigned modifiers = 0;
  plat::PointerButton button = plat::PointerButton::kLeft;
  bool down = false;  // a button or key pressed; the window focused
  int delta = 0;
  unsigned key = 0;
  std::u16string text = {};
  plat::ScreenRect rect = {};
};

class RecordingDelegate : public plat::DisplayDelegate {
 public:
  std::vector<Reported> events;
  // Called after each event is recorded; may run nested loops or destroy
  // windows, as the core does.
  std::function<void(const Reported&)> on_event;

  std::vector<Reported> Of(Reported::Kind kind) const;
  void Clear() { events.clear(); }

  void OnPointerMove(int x, int y, unsigned modifiers) override;
  void OnPointerButton(plat::PointerButton button, bool down, int x, int y, unsigned modifiers) override;
  void OnWheel(int delta, int x, int y, unsigned modifiers) override;
  void OnKey(unsigned key, bool down, const std::u16string& text, unsigned modifiers) override;
  void OnExpose(void* window, const plat::ScreenRect& rect) override;
  void OnCloseRequested(void* window) override;
  void OnBoundsChanged(void* window, const plat::ScreenRect& bounds) override;
  void OnFocusChanged(void* window, bool focused) override;
  void OnPointerLeftDisplay() override;

 private:
  void Record(const Reported& event);
};

}  // namespace test_support
