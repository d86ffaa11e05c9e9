// Controls attached to a window's manager: the areas they invalidate, the
// focus they take and give up, their frame timer, the notifications they
// send, and children handed to the manager to attach and delete.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/framework/FrameworkSession.h"
#include "tests/support/GifBuilder.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/PixelCanvas.h"
#include "tests/support/TempFolder.h"
#include "tests/ui/control/ControlTestSupport.h"
#include "ui/control/Container.h"
#include "ui/control/Control.h"
#include "ui/control/WindowManager.h"
#include "ui/core/UIEvent.h"
#include "ui/core/UINotify.h"
#include "win32/user.h"

namespace SkinUI {
namespace {

using test_support::Canvas;

// A manager on a 300 x 200 window with a root container over all of it.
class ControlManagerTest : public test_support::FrameworkTest {
 protected:
  // The order matters: the manager needs the window before it gets the root, and the root is
  // attached to the manager before it is placed, so the tests start from a root that already knows
  // where to report its areas.
  void SetUp() override {
    window_ = CreatePlainWindow(RECT{0, 0, 300, 200});
    // Only a shown window collects the areas to repaint.
    ShowWindow(window_, SW_SHOWNOACTIVATE);
    manager_ = std::make_unique<CWindowManagerUI>();
    manager_->AttachWindow(window_);
    // The raw pointer stays in root_ for the tests, while the unique_ptr built from it on the next
    // line passes ownership to the manager. Deleting root_ anywhere here would free it twice.
    root_ = new CContainerUI();
    manager_->AttachRoot(std::unique_ptr<CControlUI>(root_));
    root_->AttachManager(manager_.get(), nullptr, true);
    root_->SetPosition(CUIRect(0, 0, 300, 200));
  }
  // The manager goes first, so that it and its controls are torn down while the window still
  // exists. A test that has already reset manager_ itself can still end here, since resetting an
  // empty pointer does nothing.
  void TearDown() override {
    manager_.reset();
    DestroyWindow(window_);
  }

  // What the window must repaint since the last call.
  CUIRect TakeUpdate() {
    // GetUpdateRect returns zero when nothing is pending, and the rectangle is then cleared to
    // stand for "no area". Validating the whole window afterwards makes the next call start from
    // nothing.
    RECT update{};
    if (!GetUpdateRect(window_, &update, FALSE)) update = RECT{};
    ValidateRect(window_, nullptr);
    return CUIRect(update);
  }

  // This uses up the pending area just as TakeUpdate does, so a second call says nothing about the
  // changes before the first.
  bool UpdateIsEmpty() {
    const CUIRect update = TakeUpdate();
    return IsRectEmpty(&update) != FALSE;
  }

  // The tree owns the new child, so callers must not delete it. It is placed only after it has
  // joined the root, which leaves an area pending; tests that measure repaints drop that area with
  // TakeUpdate first.
  CControlUI* AddChild(const RECT& position) {
    auto* child = new CControlUI();
    EXPECT_TRUE(root_->AddChild(child));
    child->SetPosition(position);
    return child;
  }

  HWND window_ = nullptr;
  std::unique_ptr<CWindowManagerUI> manager_;
  CContainerUI* root_ = nullptr;  // owned by manager_
};

// The update rectangle is the box around all pending areas: 10 to 50 and 60 to 100 across give 10
// to 100, including the gap from 50 to 60 that the child never covered.
TEST_F(ControlManagerTest, MovingAControlRepaintsWhereItWasAndWhereItIs) {
  CControlUI* child = AddChild(CUIRect(10, 10, 50, 50));
  TakeUpdate();
  child->SetPosition(CUIRect(60, 10, 100, 50));
  EXPECT_EQ(TakeUpdate(), CUIRect(10, 10, 100, 50));
}

// The new place 60 to 120 is cut to the box's edge at 80, and joined with the old place 10 to 40
// that gives 10 to 80 on both axes.
TEST_F(ControlManagerTest, RepaintsAreCutToTheAncestors) {
  auto* box = new CContainerUI();
  root_->AddChild(box);
  box->SetPosition(CUIRect(0, 0, 80, 80));
  auto* inner = new CControlUI();
  box->AddChild(inner);
  inner->SetPosition(CUIRect(10, 10, 40, 40));
  TakeUpdate();
  inner->SetPosition(CUIRect(60, 60, 120, 120));
  EXPECT_EQ(TakeUpdate(), CUIRect(10, 10, 80, 80));
  // Wholly outside the parent: nothing to repaint.
  inner->SetPosition(CUIRect(100, 100, 120, 120));
  // Leaving the box still repaints the part that was visible at 60 to 80. That is dropped here, so
  // the last move, which starts and ends outside the box, is measured alone.
  TakeUpdate();
  inner->SetPosition(CUIRect(130, 100, 150, 120));
  EXPECT_TRUE(UpdateIsEmpty());
}

// The first three calls after TakeUpdate set values the control already has: the same text, no
// background colour, enabled. The later text changes are real ones, and only the one made while
// the child is shown may leave an area.
TEST_F(ControlManagerTest, OnlyChangesRepaint) {
  CControlUI* child = AddChild(CUIRect(20, 30, 40, 50));
  child->SetText(u"same");
  TakeUpdate();
  child->SetText(u"same");
  child->SetBackgroundColor(0);
  child->SetControlEnabled(true);
  EXPECT_TRUE(UpdateIsEmpty());
  child->SetText(u"other");
  EXPECT_EQ(TakeUpdate(), CUIRect(20, 30, 40, 50));
  child->SetShown(false);
  TakeUpdate();
  child->SetText(u"hidden");
  EXPECT_TRUE(UpdateIsEmpty());
}

TEST_F(ControlManagerTest, HidingGivesUpTheFocus) {
  CControlUI* child = AddChild(CUIRect(0, 0, 10, 10));
  child->TakeFocus();
  ASSERT_EQ(manager_->Focus(), child);
  EXPECT_TRUE(child->HasFocus());
  child->SetShown(false);
  EXPECT_EQ(manager_->Focus(), nullptr);
  EXPECT_FALSE(child->HasFocus());
}

// The focus sits on a grandchild of the root, not on the control being hidden, so checking only
// the hidden control itself would miss it.
TEST_F(ControlManagerTest, HidingAContainerTakesTheFocusFromItsSubtree) {
  auto* box = new CContainerUI();
  root_->AddChild(box);
  auto* inner = new CControlUI();
  box->AddChild(inner);
  inner->TakeFocus();
  ASSERT_EQ(manager_->Focus(), inner);
  box->SetShown(false);
  EXPECT_EQ(manager_->Focus(), nullptr);
}

// Collects the notifications a control sends.
struct NotifySink {
  // The strings are copied, so they can be compared after the notification is gone. Each call adds
  // one entry to all three vectors, so equal indexes describe the same notification.
  bool OnNotify(TUINotify* notify) {
    types.emplace_back(notify->type.Data());
    windows.emplace_back(notify->virtual_window.Data());
    wparams.push_back(notify->wparam);
    return true;
  }
  std::vector<std::u16string> types;
  std::vector<std::u16string> windows;
  std::vector<WPARAM> wparams;
};

TEST_F(ControlManagerTest, TimerAndMenuEventsBecomeNotifications) {
  CControlUI* child = AddChild(CUIRect(0, 0, 10, 10));
  NotifySink sink;
  // The delegate gets the address of a local, so the sink must outlive every notification the
  // child sends.
  child->NotifyDelegates() += CDelegate<NotifySink, TUINotify>(&sink, &NotifySink::OnNotify);
  TUIEvent timer;
  timer.kind = EventTimer;
  timer.wparam = 7;
  child->HandleEvent(timer);
  TUIEvent menu;
  menu.kind = EventContextMenu;
  menu.lparam = reinterpret_cast<LPARAM>(child);
  child->HandleEvent(menu);  // no "menu": goes on to the parent, no notification
  child->SetUsesContextMenu(true);
  child->HandleEvent(menu);
  // Three events leave two entries, because the first menu event came before the child was told to
  // use a context menu. The 7 is the timer event's wparam handed through.
  EXPECT_EQ(sink.types, (std::vector<std::u16string>{u"timer", u"menu"}));
  EXPECT_EQ(sink.wparams, (std::vector<WPARAM>{7, 0}));
}

TEST_F(ControlManagerTest, NotificationsCarryTheNearestVirtualWindowName) {
  auto* box = new CContainerUI();
  root_->AddChild(box);
  auto* inner = new CControlUI();
  box->AddChild(inner);
  // The name is set after inner has joined the box, so the test would fail if names were only
  // picked up at the moment a child is added.
  box->ApplyAttribute(u"virtualwnd", u"panel");
  NotifySink sink;
  inner->NotifyDelegates() += CDelegate<NotifySink, TUINotify>(&sink, &NotifySink::OnNotify);
  TUIEvent timer;
  timer.kind = EventTimer;
  inner->HandleEvent(timer);
  EXPECT_EQ(sink.windows, std::vector<std::u16string>{u"panel"});
}

TEST_F(ControlManagerTest, ChildrenAddedLaterAreAttachedAndNamed) {
  auto* child = new CControlUI();
  child->SetControlName(u"late_child");
  ASSERT_TRUE(root_->AddChild(child));
  EXPECT_EQ(child->GetWindowManager(), manager_.get());
  EXPECT_EQ(child->GetParentControl(), root_);
  EXPECT_EQ(manager_->FindControlByName(u"late_child"), child);

  // Without deferral, removing the child also deletes it, so from here on only the manager is
  // asked and the child pointer is not used.
  root_->SetDefersChildDeletion(false);
  ASSERT_TRUE(root_->RemoveChild(child));
  EXPECT_EQ(manager_->FindControlByName(u"late_child"), nullptr);
}

// Writes down its own deletion.
class TrackedControl : public CControlUI {
 public:
  // The flag must outlive the control, because the destructor writes through this pointer.
  explicit TrackedControl(bool* deleted) : deleted_(deleted) {}
  ~TrackedControl() override { *deleted_ = true; }

 private:
  bool* deleted_;
};

// Deferral is left as a new container has it. The removed child has no parent but is still alive,
// which is why it can be asked for its parent; destroying the manager is what deletes it.
TEST_F(ControlManagerTest, RemovedChildrenWaitForTheManagersDeletion) {
  bool deleted = false;
  auto* child = new TrackedControl(&deleted);
  ASSERT_TRUE(root_->AddChild(child));
  ASSERT_TRUE(root_->RemoveChild(child));
  EXPECT_FALSE(deleted);
  EXPECT_EQ(child->GetParentControl(), nullptr);
  EXPECT_EQ(root_->GetChildCount(), 0);
  manager_.reset();
  EXPECT_TRUE(deleted);
}

TEST_F(ControlManagerTest, AnAnimatedBackgroundRunsItsFrameTimerWhileShown) {
  test_support::TempFolder skin;
  CWindowManagerUI::SetSkinFolder(skin.WidePath().c_str());
  // Two frames are needed for an animation. The last argument is the delay in hundredths of a
  // second, as GIF stores it, so 10 is 100 ms and 20 is 200 ms.
  skin.Write("spin.gif", test_support::GifBuilder(2, 2).SolidFrame(2, 2, 1, 10).SolidFrame(2, 2, 2, 20).Finish());
  CControlUI* child = AddChild(CUIRect(0, 0, 2, 2));
  child->SetBackgroundImage(u"spin.gif");
  Canvas canvas(2, 2);
  child->Paint(canvas.dc(), child->GetPosition());
  // The first frame's delay (100 ms) runs as timer 1 of the control.
  EXPECT_TRUE(manager_->KillTimer(child, kFrameTimerNumber));
  // The successful KillTimer above proved that the timer was running but also stopped it, so it is
  // started again to give hiding something to stop.
  EXPECT_TRUE(manager_->SetTimer(child, kFrameTimerNumber, 100));

  // A tick asks for the next frame and a layout.
  root_->SetPosition(root_->GetPosition());
  // The tick is handed to the control directly, so the test neither waits nor pumps messages. The
  // wparam carries the timer number that marks it as the frame timer's.
  TUIEvent tick;
  tick.kind = EventTimer;
  tick.wparam = kFrameTimerNumber;
  child->HandleEvent(tick);
  EXPECT_TRUE(child->IsLayoutDirty());

  child->SetShown(false);
  EXPECT_FALSE(manager_->KillTimer(child, kFrameTimerNumber));  // stopped by hiding
}

TEST_F(ControlManagerTest, DeletedControlsAreForgotten) {
  CControlUI* child = AddChild(CUIRect(0, 0, 10, 10));
  child->SetControlName(u"gone");
  // AddChild attached the child while it had no name, so the subtree is attached again for the
  // manager to learn the name.
  manager_->AttachSubtree(child, root_);
  child->TakeFocus();
  root_->SetDefersChildDeletion(false);
  root_->RemoveChild(child);
  EXPECT_EQ(manager_->Focus(), nullptr);
  EXPECT_EQ(manager_->FindControlByName(u"gone"), nullptr);
}

}  // namespace
}  // namespace SkinUI
