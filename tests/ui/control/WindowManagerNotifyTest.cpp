// Notifications and focus: delivery at once and queued, delegates before
// listeners, forgotten senders, and the focus rules.
#include <gtest/gtest.h>

#include "tests/ui/control/WindowManagerProbe.h"
#include "ui/core/Delegate.h"

namespace SkinUI::manager_test {
namespace {

// Fixture for the tests below: a managed window whose root holds the probes a and b, with a
// recorder listening to the manager. Whatever start-up sends is pumped out and then dropped, so a
// test sees just what it causes itself. The recorder is a member, so it is taken off the manager
// before the base class tears down.
class ManagerNotifyTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    root_ = CreateWindowWithTwoProbes();
    manager().AddListener(&recorder_);
    PumpManaged();
    recorder_.seen.clear();
    recorder_.records.clear();
  }
  void TearDown() override {
    manager().RemoveListener(&recorder_);
    ManagerTest::TearDown();
  }

  ProbeRoot* root_ = nullptr;
  NotifyRecorder recorder_;
};

TEST_F(ManagerNotifyTest, ClickingAButtonSendsSetFocusBeforeClick) {
  a_->SetClicks(true);
  // The click is given in screen coordinates. The client area starts at (100, 50), so (135, 75) is
  // client point (35, 25), inside a, and (195, 75) is (95, 25), inside b.
  Click(135, 75);
  PumpManaged();
  EXPECT_EQ(recorder_.seen, (std::vector<std::string>{"setfocus:a", "click:a"}));
  // The record carries the mouse point of the release.
  ASSERT_EQ(recorder_.records.size(), 2u);
  EXPECT_EQ(recorder_.records[1].mouse_point.x, 35);
  EXPECT_EQ(recorder_.records[1].mouse_point.y, 25);
  // Pressing another control moves the focus with both notifications.
  b_->SetClicks(true);
  Click(195, 75);
  PumpManaged();
  EXPECT_EQ(recorder_.seen,
            (std::vector<std::string>{"setfocus:a", "click:a", "killfocus:a", "setfocus:b", "click:b"}));
}

TEST_F(ManagerNotifyTest, QueuedNotificationWaitsForTheNextMessageOfTheWindow) {
  plat::AdvanceClockForTest(100);
  // Read before the clock moves on by 5000, so a stamp taken at delivery would not match it.
  const DWORD sent_at = GetTickCount();
  manager().SendNotify(a_, u"later", 1, 2, true);
  PumpManaged();
  EXPECT_TRUE(recorder_.seen.empty());
  plat::AdvanceClockForTest(5000);
  PumpManaged();
  EXPECT_TRUE(recorder_.seen.empty());
  // Neither the pump nor the passing of time delivers the queue. It takes a message that reaches
  // the window, and the number of that message does not matter.
  PostMessageW(window(), WM_USER + 1, 0, 0);
  PumpManaged();
  ASSERT_EQ(recorder_.seen, std::vector<std::string>{"later:a"});
  EXPECT_EQ(recorder_.records[0].wparam, 1u);
  EXPECT_EQ(recorder_.records[0].lparam, 2);
  // Stamped when sent, not when delivered.
  EXPECT_EQ(recorder_.records[0].timestamp, sent_at);
}

// Queues one more notification from inside the delivery of the first.
class RequeuingListener : public INotifyUI {
 public:
  explicit RequeuingListener(CWindowManagerUI* manager) : manager_(manager) {}
  void Notify(TUINotify& notification) override {
    seen.push_back(Utf8(notification.type));
    // The type check ends the chain: "second" queues nothing more.
    if (notification.type == u"first") manager_->SendNotify(nullptr, u"second", 0, 0, true);
  }
  std::vector<std::string> seen;

 private:
  CWindowManagerUI* manager_;
};

TEST_F(ManagerNotifyTest, NotificationsQueuedDuringDeliveryGoInTheSameRound) {
  RequeuingListener listener(&manager());
  manager().AddListener(&listener);
  manager().SendNotify(a_, u"first", 0, 0, true);
  // A single sent message goes straight to the window procedure, so both notifications must come
  // out of this one delivery round.
  SendMessageW(window(), WM_NULL, 0, 0);
  EXPECT_EQ(listener.seen, (std::vector<std::string>{"first", "second"}));
  // The listener is a local, so the manager must let go of it before the test returns.
  manager().RemoveListener(&listener);
}

// A notify delegate of the sender that tells the recorder it ran.
class DelegateTarget {
 public:
  explicit DelegateTarget(NotifyRecorder* recorder) : recorder_(recorder) {}
  bool OnNotify(void* argument) {
    // Writes to seen but not to records, so the two lists no longer match index by index once a
    // delegate has run.
    recorder_->seen.push_back("delegate:" + Utf8(static_cast<TUINotify*>(argument)->type));
    return false;  // the answer does not stop the listeners
  }

 private:
  NotifyRecorder* recorder_;
};

TEST_F(ManagerNotifyTest, SenderDelegatesRunBeforeTheListeners) {
  DelegateTarget target(&recorder_);
  CDelegate<DelegateTarget> delegate(&target, &DelegateTarget::OnNotify);
  a_->NotifyDelegates().Add(delegate);
  manager().SendNotify(a_, u"ping", 0, 0, false);
  // Delegate and listener write to the same list, which is what makes their order visible.
  // Delivery is at once, so nothing is pumped.
  EXPECT_EQ(recorder_.seen, (std::vector<std::string>{"delegate:ping", "ping:a"}));
}

TEST_F(ManagerNotifyTest, ForgottenSenderIsDeliveredWithoutSenderOrDelegates) {
  DelegateTarget target(&recorder_);
  CDelegate<DelegateTarget> delegate(&target, &DelegateTarget::OnNotify);
  a_->NotifyDelegates().Add(delegate);
  manager().SendNotify(a_, u"late", 0, 0, true);
  // The notification is still queued here, so forgetting has to reach into the queue as well.
  manager().ForgetControl(a_);
  PostMessageW(window(), WM_USER, 0, 0);
  PumpManaged();
  // Nothing follows the colon because the sender is null, and there is no "delegate:late" line
  // because the sender's delegates were skipped.
  EXPECT_EQ(recorder_.seen, std::vector<std::string>{"late:"});
}

// A notify delegate that takes its sender out of its container, and what
// becomes of the sender then.
struct SenderDropper {
  bool OnNotify(void*) {
    // The sender may be gone when this returns, so nothing of it is touched afterwards.
    drop(*container, sender);
    return true;
  }
  void (*drop)(CContainerUI& container, CControlUI* sender);
  CContainerUI* container;
  CControlUI* sender;
};

TEST_F(ManagerNotifyTest, ADelegateThatDeletesItsSenderEndsTheDelegatesAndTheListenersGetNoSender) {
  struct Case {
    const char* what;
    void (*drop)(CContainerUI& container, CControlUI* sender);
  } cases[] = {
      {"removed without deferral",
       [](CContainerUI& container, CControlUI* sender) {
         // The setting stays on the shared root, so it is still in force for the second case.
         container.SetDefersChildDeletion(false);
         container.RemoveChild(sender);
       }},
      {"taken and dropped", [](CContainerUI& container, CControlUI* sender) { container.TakeChild(sender); }},
  };
  for (const Case& c : cases) {
    // A fresh sender for each case, since the one before was dropped.
    ProbeControl* sender = AddProbe(root_, "doomed", RECT{0, 0, 5, 5});
    SenderDropper dropper{c.drop, root_, sender};
    DelegateTarget later(&recorder_);
    sender->NotifyDelegates() += CDelegate<SenderDropper>(&dropper, &SenderDropper::OnNotify);
    // Added after the dropper. Had it still been called, "delegate:gone" would stand before the
    // listener's line.
    sender->NotifyDelegates() += CDelegate<DelegateTarget>(&later, &DelegateTarget::OnNotify);
    recorder_.seen.clear();
    // The listener still hears of the notification, but with a null sender, hence "gone:" with no
    // name.
    manager().SendNotify(sender, u"gone", 0, 0, false);
    EXPECT_EQ(recorder_.seen, std::vector<std::string>{"gone:"}) << c.what;
  }
}

TEST_F(ManagerNotifyTest, VirtualWindowNamesAreFilledOnlyWhenEnabled) {
  a_->SetVirtualWindowName(u"panel");
  // The name is set on a throughout and only the switch changes, so the first record must stay
  // empty and the second must hold "panel".
  manager().EnableVirtualWindowNames(false);
  manager().SendNotify(a_, u"one", 0, 0, false);
  manager().EnableVirtualWindowNames(true);
  manager().SendNotify(a_, u"two", 0, 0, false);
  ASSERT_EQ(recorder_.records.size(), 2u);
  EXPECT_TRUE(recorder_.records[0].virtual_window.IsEmpty());
  EXPECT_EQ(Utf8(recorder_.records[1].virtual_window), "panel");
}

TEST_F(ManagerNotifyTest, SettingTheFocusAgainSendsNothingButRestoresTheNativeFocus) {
  manager().SetFocus(a_);
  ASSERT_EQ(recorder_.seen, std::vector<std::string>{"setfocus:a"});
  HWND other = CreatePlainWindow(RECT{600, 600, 650, 650}, WS_POPUP | WS_VISIBLE);
  ASSERT_NE(other, nullptr);
  SetActiveWindow(other);
  ::SetFocus(other);
  SetActiveWindow(window());
  ::SetFocus(nullptr);
  // Proves that the window really lost the native focus; otherwise the check after the next call
  // would pass without testing anything.
  ASSERT_NE(GetFocus(), window());
  events_.clear();
  // For the manager a still has the focus, so no notification or event may follow, yet the native
  // focus must come back to the window.
  manager().SetFocus(a_);
  EXPECT_EQ(GetFocus(), window());
  EXPECT_EQ(recorder_.seen, std::vector<std::string>{"setfocus:a"});
  EXPECT_TRUE(events_.empty());
}

TEST_F(ManagerNotifyTest, FocusRefusedForHiddenDisabledOrForeignControlsOnlyDropsTheOldOne) {
  // A second manager to make b foreign. It is a local, so b has to be handed back before the test
  // ends.
  CWindowManagerUI other;
  struct Case {
    const char* what;
    std::function<void()> spoil;
    std::function<void()> mend;
  };
  const std::vector<Case> cases{
      {"hidden", [&] { b_->SetShown(false); }, [&] { b_->SetShown(true); }},
      {"disabled", [&] { b_->SetControlEnabled(false); }, [&] { b_->SetControlEnabled(true); }},
      {"foreign", [&] { b_->AttachManager(&other, root_, false); },
       [&] { b_->AttachManager(&manager(), root_, false); }},
  };
  for (const Case& c : cases) {
    // The refusal in the round before left no focus, so a must get it again.
    manager().SetFocus(a_);
    // Spoiling comes before the logs are cleared, so anything it sends is not counted.
    c.spoil();
    recorder_.seen.clear();
    events_.clear();
    manager().SetFocus(b_);
    EXPECT_EQ(manager().Focus(), nullptr) << c.what;
    EXPECT_EQ(recorder_.seen, std::vector<std::string>{"killfocus:a"}) << c.what;
    ASSERT_EQ(Summary(events_), std::vector<std::string>{"a:20"}) << c.what;
    // The kill-focus event names the control that was to get the focus.
    EXPECT_EQ(events_[0].sender, b_) << c.what;
    c.mend();
  }
}

TEST_F(ManagerNotifyTest, FocusBeforeTakesTheFocusAwayAndSetsThePreviousTabStopSilently) {
  a_->SetBehavior(kBehaviorTabStop);
  b_->SetBehavior(kBehaviorTabStop);
  manager().SetFocus(b_);
  recorder_.seen.clear();
  events_.clear();
  manager().FocusBefore(b_);
  EXPECT_EQ(manager().Focus(), a_);
  // There is no "setfocus:a" and no event for a, although a now has the focus.
  EXPECT_EQ(recorder_.seen, std::vector<std::string>{"killfocus:b"});
  EXPECT_EQ(Summary(events_), std::vector<std::string>{"b:20"});
  // Nothing comes before the first Tab stop.
  manager().FocusBefore(a_);
  EXPECT_EQ(manager().Focus(), nullptr);
}

}  // namespace
}  // namespace SkinUI::manager_test
