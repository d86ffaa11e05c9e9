// The rest of the manager's message table: messages before a window is
// attached, erasing, track sizes, the close message, and a manager that a
// listener destroys from inside a notification.
#include <gtest/gtest.h>

#include "tests/ui/control/WindowManagerProbe.h"

namespace SkinUI::manager_test {
namespace {

class ManagerMessagesTest : public ManagerTest {};

TEST_F(ManagerMessagesTest, NothingIsHandledBeforeAWindowIsAttached) {
  CWindowManagerUI detached;
  LRESULT result = 77;
  EXPECT_FALSE(detached.HandleMessage(WM_ERASEBKGND, 0, 0, result));
  EXPECT_FALSE(detached.HandleMessage(WM_PAINT, 0, 0, result));
  EXPECT_EQ(result, 77);
}

TEST_F(ManagerMessagesTest, ErasingIsAnsweredSoThatNothingFlickers) {
  CreateManagedWindow();
  LRESULT result = 0;
  EXPECT_TRUE(manager().HandleMessage(WM_ERASEBKGND, 0, 0, result));
  EXPECT_EQ(result, 1);
}

TEST_F(ManagerMessagesTest, TrackSizesAboveZeroOverwriteThePlatformsOnes) {
  CreateManagedWindow();
  struct Case {
    SIZE minimum;
    SIZE maximum;
    POINT expected_minimum;
    POINT expected_maximum;
  };
  for (const Case& c : {Case{{0, 0}, {0, 0}, {11, 12}, {13, 14}}, Case{{300, 0}, {0, 900}, {300, 12}, {13, 900}},
                        Case{{200, 150}, {1000, 800}, {200, 150}, {1000, 800}}}) {
    manager().SetMinimumTrackSize(c.minimum.cx, c.minimum.cy);
    manager().SetMaximumTrackSize(c.maximum.cx, c.maximum.cy);
    MINMAXINFO info{};
    info.ptMinTrackSize = POINT{11, 12};
    info.ptMaxTrackSize = POINT{13, 14};
    LRESULT result = 0;
    EXPECT_FALSE(manager().HandleMessage(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info), result));
    EXPECT_EQ(info.ptMinTrackSize.x, c.expected_minimum.x);
    EXPECT_EQ(info.ptMinTrackSize.y, c.expected_minimum.y);
    EXPECT_EQ(info.ptMaxTrackSize.x, c.expected_maximum.x);
    EXPECT_EQ(info.ptMaxTrackSize.y, c.expected_maximum.y);
  }
}

TEST_F(ManagerMessagesTest, CloseEndsHoverPressAndFocusAndGivesTheOwnerTheFocus) {
  HWND owner = CreatePlainWindow(RECT{600, 600, 700, 700}, WS_POPUP | WS_VISIBLE);
  ASSERT_NE(owner, nullptr);
  CreateManagedWindow();
  SetWindowLongPtrW(window(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  ASSERT_EQ(GetWindow(window(), GW_OWNER), owner);
  auto root = std::make_unique<ProbeRoot>();
  ProbeControl* a = AddProbe(root.get(), "a", RECT{10, 10, 60, 40});
  Attach(std::move(root));
  NotifyRecorder recorder;
  manager().AddListener(&recorder);
  PumpManaged();
  MoveMouse(135, 75);
  Button(MOUSEEVENTF_LEFTDOWN);
  PumpManaged();
  ASSERT_EQ(manager().Focus(), a);
  events_.clear();
  recorder.seen.clear();

  LRESULT result = 0;
  EXPECT_FALSE(manager().HandleMessage(WM_CLOSE, 0, 0, result));
  EXPECT_EQ(Summary(events_), (std::vector<std::string>{"a:10", "a:14", "a:20"}));
  EXPECT_EQ(events_[0].point.x, 35);
  EXPECT_EQ(recorder.seen, std::vector<std::string>{"killfocus:a"});
  EXPECT_EQ(manager().Focus(), nullptr);
  EXPECT_EQ(GetFocus(), owner);
  EXPECT_FALSE(manager().IsCapturing());
  // Kept open: coming back is a fresh enter.
  events_.clear();
  MoveMouse(136, 75);
  PumpManaged();
  EXPECT_EQ(Summary(events_, {EventMouseEnter}), std::vector<std::string>{"a:11"});
  manager().RemoveListener(&recorder);
}

// Deletes the manager it listens to when a notification of the given type
// arrives, as a window that destroys itself from a handler does, and
// detaches it from the window first.
class DestroyingListener : public INotifyUI {
 public:
  DestroyingListener(HWND window, CWindowManagerUI* manager, const char16_t* trigger)
      : window_(window), manager_(manager), trigger_(trigger) {}
  void Notify(TUINotify& notification) override {
    if (notification.type != trigger_ || manager_ == nullptr) return;
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    delete manager_;
    manager_ = nullptr;
  }
  bool destroyed() const { return manager_ == nullptr; }

 private:
  HWND window_;
  CWindowManagerUI* manager_;
  const char16_t* trigger_;
};

TEST_F(ManagerMessagesTest, ManagerDestroyedByAListenerIsNotTouchedAgain) {
  CreateManagedWindow();
  // Notifications sent from the manager's own code: a queued one delivered
  // as a message arrives, and the focus change of a button press.
  for (const char16_t* trigger : {u"queued", u"setfocus"}) {
    auto* doomed = new CWindowManagerUI;
    doomed->AttachWindow(window());
    SetWindowLongPtrW(window(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(doomed));
    auto root = std::make_unique<ProbeRoot>();
    ProbeControl* button = AddProbe(root.get(), "button", RECT{10, 10, 60, 40});
    doomed->AttachRoot(std::move(root));
    DestroyingListener listener(window(), doomed, trigger);
    NotifyRecorder after;
    doomed->AddListener(&listener);
    doomed->AddListener(&after);
    InvalidateRect(window(), nullptr, FALSE);
    PumpManaged();
    after.seen.clear();
    doomed->SendNotify(button, u"queued", 0, 0, true);
    // Far enough from the last click not to make a double click of it.
    plat::AdvanceClockForTest(1000);
    Click(135, 75);
    PumpManaged();
    EXPECT_TRUE(listener.destroyed());
    // The listener after the destroying one heard nothing more.
    const std::vector<std::string> expected =
        CUIString(trigger) == u"queued" ? std::vector<std::string>{} : std::vector<std::string>{"queued:button"};
    EXPECT_EQ(after.seen, expected) << Utf8(CUIString(trigger));
    if (!listener.destroyed()) {
      SetWindowLongPtrW(window(), GWLP_USERDATA, 0);
      delete doomed;
    }
  }
}

}  // namespace
}  // namespace SkinUI::manager_test
