// What the tests of the manager at work share: a headless display with one
// manager served by a real window, input through SendInput, a message loop
// that translates as the program's does, and controls that record what the
// manager sends them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/testing/test_hooks.h"
#include "ui/control/Container.h"
#include "ui/control/Control.h"
#include "ui/core/UIEvent.h"
#include "ui/core/UINotify.h"
#include "platform/testing/test_hooks.h"
#include "ui/control/WindowManager.h"
#include "win32/win32.h"

namespace SkinUI::manager_test {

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
  void SetPosition(const RECT& rect) override;
  void Paint(HDC dc, const RECT& paint) override;

 private:
  COLORREF fill_ = 0;
  bool has_fill_ = false;
};

// Records the notifications it receives.
class NotifyRecorder : public INotifyUI {
 public:
  void Notify(TUINotify& notification) override;
  // "type:sender name" in order ("type:" for no sender).
  std::vector<std::string> seen;
  std::vector<TUINotify> records;
};

std::string Narrow(const CUIString& text);

// Fills the part of `area` inside `paint` with a solid colour.
void FillPart(HDC dc, const RECT& area, const RECT& paint, COLORREF colour);

class ManagerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A window served by manager(): hidden while the manager attaches, then
  // shown (when `style` has WS_VISIBLE) and activated. Screen rectangle.
  HWND CreateManagedWindow(const RECT& rect = RECT{100, 50, 400, 250}, DWORD style = WS_POPUP | WS_VISIBLE,
                           DWORD ex_style = 0);
  CWindowManagerUI& manager() { return *manager_; }
  // Attaches a tree built beforehand (so that AttachRoot registers its
  // names) and hands back its root, now owned by the manager.
  ProbeRoot* Attach(std::unique_ptr<ProbeRoot> root);
  // A probe added to `parent`, owned by it.
  ProbeControl* AddProbe(CContainerUI* parent, const std::string& who, const RECT& place);

  // Retrieves, offers to the managers' translation, translates and
  // dispatches until nothing waits; timers and hovers come only when the
  // clock is advanced.
  static void Pump();
  static void AdvanceAndPump(std::uint64_t ms);

  // SendInput at screen positions.
  static void MoveMouse(int x, int y);
  static void Button(DWORD flags);
  static void Click(int x, int y);
  static void Key(WORD vk, bool down);
  static void Tap(WORD vk);
  static void Wheel(int delta);

  // The presented pixel (0xAARRGGBB) at a client point of `window`.
  static std::uint32_t PresentedPixel(HWND window, int x, int y);

  std::vector<Seen> events_;
  HWND window_ = nullptr;

 private:
  std::unique_ptr<CWindowManagerUI> manager_;
};

}  // namespace SkinUI::manager_test
