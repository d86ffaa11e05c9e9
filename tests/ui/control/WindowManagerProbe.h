// What the tests of the manager at work share besides the test support's
// managed window, input and pump: controls that record what the manager
// sends them, and a listener that records its notifications.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/framework/FrameworkText.h"
#include "tests/support/framework/ManagedWindow.h"
#include "tests/support/framework/ManagerPump.h"
#include "tests/support/Input.h"
#include "tests/support/PresentedPixels.h"
#include "tests/support/TestHooks.h"
#include "ui/control/Container.h"
#include "ui/control/Control.h"
#include "ui/control/WindowManager.h"
#include "ui/core/UIEvent.h"
#include "ui/core/UINotify.h"
#include "win32/win32.h"

namespace SkinUI::manager_test {

using test_support::AdvanceClockAndPumpManaged;
using test_support::Button;
using test_support::Click;
using test_support::Key;
using test_support::MoveMouse;
using test_support::PresentedPixel;
using test_support::PumpManaged;
using test_support::Rgb;
using test_support::Tap;
using test_support::Utf8;
using test_support::Wheel;

// One event a probe reacted to.
struct Seen {
  std::string who;
  int kind = 0;
  POINT point{};
  WCHAR key = 0;
  WORD key_state = 0;
  WPARAM wparam = 0;
  LPARAM lparam = 0;
  CControlUI* sender = nullptr;
};

// "who:kind" for each event, in order, of the kinds asked for (all when
// empty): compact to compare.
std::vector<std::string> Summary(const std::vector<Seen>& seen, const std::vector<int>& kinds = {});

// A control at a fixed place of its parent (floating, so a plain container
// puts it there) that records its events, can paint a solid colour and can
// act as a button: with `clicks` set it sends "click" when the button comes
// up over it.
class ProbeControl : public CControlUI {
 public:
  ProbeControl(std::vector<Seen>* log, std::string who, const RECT& place);
  ~ProbeControl() override;

  void SetFill(COLORREF colour) {
    fill_ = colour;
    has_fill_ = true;
  }
  // Painted over the whole position by PaintOverlay.
  void SetOverlayFill(COLORREF colour) {
    overlay_fill_ = colour;
    has_overlay_fill_ = true;
  }
  void SetBehavior(UINT flags) { behavior_ = flags; }
  void SetClicks(bool clicks) { clicks_ = clicks; }
  void SetClassNameForTest(LPCWSTR name) { class_name_ = name; }
  // Answers FindInterface(kWantsTabInterface).
  void SetWantsTab(bool wants) { wants_tab_ = wants; }
  void MarkLayoutDirtyForTest() { layout_dirty_ = true; }

  int paints = 0;
  int positions = 0;
  int actions = 0;
  bool* deleted = nullptr;  // set by the destructor
  // Runs inside SetPosition, after the base's.
  std::function<void(ProbeControl&)> on_position;

  LPCWSTR GetClassName() const override { return class_name_.IsEmpty() ? u"ProbeUI" : class_name_.Data(); }
  LPVOID FindInterface(LPCWSTR name) override;
  UINT GetBehaviorFlags() const override { return behavior_; }
  bool PerformAction() override;
  void SetPosition(const RECT& rect) override;
  void ReactToEvent(TUIEvent& event) override;
  void Paint(HDC dc, const RECT& paint) override;
  void PaintOverlay(HDC dc, const RECT& paint) override;

 private:
  std::vector<Seen>* log_;
  std::string who_;
  COLORREF fill_ = 0;
  bool has_fill_ = false;
  COLORREF overlay_fill_ = 0;
  bool has_overlay_fill_ = false;
  UINT behavior_ = 0;
  bool clicks_ = false;
  bool wants_tab_ = false;
  CUIString class_name_;
};

// The root: a plain container that counts its paints and fills the client
// area with a colour when asked.
class ProbeRoot : public CContainerUI {
 public:
  void SetFill(COLORREF colour) {
    fill_ = colour;
    has_fill_ = true;
  }
  void MarkLayoutDirtyForTest() { layout_dirty_ = true; }
  int paints = 0;
  int positions = 0;
  std::function<void(ProbeRoot&)> on_position;  // after the base's SetPosition
  // When set, records as "root" every event that reaches the root's own
  // reaction (those its children pass up included).
  std::vector<Seen>* events = nullptr;
  void SetPosition(const RECT& rect) override;
  void Paint(HDC dc, const RECT& paint) override;
  void ReactToEvent(TUIEvent& event) override;

 private:
  COLORREF fill_ = 0;
  bool has_fill_ = false;
};

// Records the notifications it receives.
class NotifyRecorder : public INotifyUI {
 public:
  void Notify(TUINotify& notification) override;
  // When set, only what this control reports of its own: what it sends
  // besides its focus notifications.
  const CControlUI* only_from = nullptr;
  // When set, runs after each notification is recorded.
  std::function<void(const TUINotify&)> on_notify;
  // "type:sender name" in order ("type:" for no sender).
  std::vector<std::string> seen;
  std::vector<TUINotify> records;
};

// Fills the part of `area` inside `paint` with a solid colour.
void FillPart(HDC dc, const RECT& area, const RECT& paint, COLORREF colour);

// A framework session with a managed window, whose probes record into
// events_.
class ManagerTest : public test_support::ManagedWindowTest {
 protected:
  // A probe added to `parent`, owned by it.
  ProbeControl* AddProbe(CContainerUI* parent, const std::string& who, const RECT& place);
  // A shown managed window whose root holds probe a_ at client (10, 10)-
  // (60, 40) and b_ at (70, 10)-(120, 40); the root, attached but not yet
  // laid out.
  ProbeRoot* CreateWindowWithTwoProbes();

  std::vector<Seen> events_;
  ProbeControl* a_ = nullptr;
  ProbeControl* b_ = nullptr;
};

}  // namespace SkinUI::manager_test
