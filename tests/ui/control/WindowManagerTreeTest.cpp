// The tree the manager serves: attaching roots and subtrees, the name map,
// forgetting controls, and deletions that wait for the posted message.
#include <gtest/gtest.h>

#include "tests/ui/control/WindowManagerProbe.h"

namespace SkinUI::manager_test {
namespace {

class ManagerTreeTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    CreateManagedWindow();
  }

  // Gives the manager every reference it keeps to `control`, which lies
  // under the screen point 135,75: hover, press, key target, focus, a timer
  // and an overlay; then forgets the events that took.
  void HoldEveryReferenceTo(ProbeControl* control) {
    PumpManaged();
    MoveMouse(135, 75);
    Button(MOUSEEVENTF_LEFTDOWN);
    PumpManaged();
    Key('X', true);
    PumpManaged();
    ASSERT_EQ(manager().Focus(), control);
    ASSERT_TRUE(manager().SetTimer(control, 1, 50));
    ASSERT_TRUE(manager().AddOverlayPainter(control));
    events_.clear();
  }
};

TEST_F(ManagerTreeTest, AttachRootAttachesAndNamesTheWholeTreeHiddenControlsIncluded) {
  auto root = std::make_unique<ProbeRoot>();
  auto* inner = new CContainerUI;
  inner->SetControlName(u"inner");
  root->AddChild(inner);
  ProbeControl* deep = AddProbe(inner, "deep", RECT{0, 0, 5, 5});
  deep->SetShown(false);
  deep->SetControlEnabled(false);
  ProbeRoot* attached = Attach(std::move(root));
  EXPECT_EQ(manager().Root(), attached);
  EXPECT_EQ(deep->GetWindowManager(), &manager());
  EXPECT_EQ(deep->GetParentControl(), inner);
  EXPECT_EQ(manager().FindControlByName(u"deep"), deep);
  EXPECT_EQ(manager().FindControlByName(u"inner"), inner);
  EXPECT_EQ(manager().FindControlByName(u"none"), nullptr);
  EXPECT_FALSE(manager().AttachRoot(nullptr));
}

TEST_F(ManagerTreeTest, OfTwoControlsNamedAlikeTheOneRegisteredLastIsFound) {
  auto root = std::make_unique<ProbeRoot>();
  ProbeControl* first = AddProbe(root.get(), "twin", RECT{0, 0, 5, 5});
  ProbeControl* second = AddProbe(root.get(), "twin", RECT{10, 0, 15, 5});
  Attach(std::move(root));
  EXPECT_EQ(manager().FindControlByName(u"twin"), second);
  // Forgetting the other twin leaves the entry alone; forgetting the one it
  // maps to removes it.
  manager().ForgetControl(first);
  EXPECT_EQ(manager().FindControlByName(u"twin"), second);
  manager().ForgetControl(second);
  EXPECT_EQ(manager().FindControlByName(u"twin"), nullptr);
}

TEST_F(ManagerTreeTest, ForgetControlDropsEveryReferenceWithoutEvents) {
  auto root = std::make_unique<ProbeRoot>();
  ProbeControl* a = AddProbe(root.get(), "a", RECT{10, 10, 60, 40});
  ProbeControl* b = AddProbe(root.get(), "b", RECT{70, 10, 120, 40});
  Attach(std::move(root));
  ASSERT_NO_FATAL_FAILURE(HoldEveryReferenceTo(a));
  manager().ForgetControl(a);
  EXPECT_EQ(manager().Focus(), nullptr);
  EXPECT_TRUE(events_.empty());
  // No more press, key target or timer: release, key-up and tick reach no one.
  Button(MOUSEEVENTF_LEFTUP);
  Key('X', false);
  AdvanceClockAndPumpManaged(50);
  EXPECT_TRUE(Summary(events_, {EventButtonUp, EventKeyUp, EventTimer}).empty());
  // Not painted as an overlay any more.
  EXPECT_FALSE(manager().RemoveOverlayPainter(a));
  // The hover was forgotten too: moving onto b enters b without leaving a.
  MoveMouse(195, 75);
  PumpManaged();
  EXPECT_EQ(Summary(events_, {EventMouseLeave, EventMouseEnter}), std::vector<std::string>{"b:11"});
  (void)b;
}

TEST_F(ManagerTreeTest, ForgetControlTakesTheControlOutOfItsGroups) {
  CControlUI a;
  CControlUI b;
  ASSERT_TRUE(manager().JoinOptionGroup(u"size", &a));
  ASSERT_TRUE(manager().JoinOptionGroup(u"size", &b));
  ASSERT_TRUE(manager().JoinHotKeyGroup(u"keys", &a));
  manager().ForgetControl(&a);
  CUIPtrArray* size = manager().OptionGroup(u"size");
  ASSERT_NE(size, nullptr);
  ASSERT_EQ(size->Count(), 1);
  EXPECT_EQ((*size)[0], &b);
  // A group it leaves empty goes, as when its last member leaves it.
  EXPECT_EQ(manager().HotKeyGroup(u"keys"), nullptr);
}

TEST_F(ManagerTreeTest, ATakenSubtreeIsForgottenWithoutEvents) {
  auto root = std::make_unique<ProbeRoot>();
  auto* branch = new CContainerUI;
  root->AddChild(branch);
  ProbeControl* leaf = AddProbe(branch, "leaf", RECT{10, 10, 60, 40});
  ProbeRoot* attached = Attach(std::move(root));
  ASSERT_NO_FATAL_FAILURE(HoldEveryReferenceTo(leaf));

  std::unique_ptr<CControlUI> taken = attached->TakeChild(branch);
  EXPECT_EQ(manager().Focus(), nullptr);
  EXPECT_EQ(manager().FindControlByName(u"leaf"), nullptr);
  EXPECT_FALSE(manager().RemoveOverlayPainter(leaf));
  // No press, key target, hover or timer is left: nothing reaches the leaf.
  Button(MOUSEEVENTF_LEFTUP);
  Key('X', false);
  MoveMouse(300, 200);
  AdvanceClockAndPumpManaged(50);
  EXPECT_TRUE(events_.empty()) << testing::PrintToString(Summary(events_));
}

TEST_F(ManagerTreeTest, ReplacedRootIsDeletedWhenThePostedMessageArrives) {
  bool old_deleted = false;
  auto first = std::make_unique<ProbeRoot>();
  ProbeControl* old_child = AddProbe(first.get(), "old", RECT{0, 0, 5, 5});
  old_child->deleted = &old_deleted;
  ProbeRoot* old_root = Attach(std::move(first));
  manager().SetFocus(old_child);
  NotifyRecorder recorder;
  manager().AddListener(&recorder);

  auto second = std::make_unique<ProbeRoot>();
  AddProbe(second.get(), "new", RECT{0, 0, 5, 5});
  ProbeRoot* new_root = Attach(std::move(second));
  // The focus went with events; the old tree is detached but still alive.
  EXPECT_EQ(recorder.seen, std::vector<std::string>{"killfocus:old"});
  EXPECT_EQ(manager().Focus(), nullptr);
  EXPECT_FALSE(old_deleted);
  EXPECT_EQ(old_root->GetParentControl(), nullptr);
  EXPECT_EQ(manager().Root(), new_root);
  PumpManaged();
  EXPECT_TRUE(old_deleted);
  EXPECT_EQ(manager().FindControlByName(u"old"), nullptr);
  EXPECT_NE(manager().FindControlByName(u"new"), nullptr);
  manager().RemoveListener(&recorder);
}

TEST_F(ManagerTreeTest, DelayedDeletionDetachesAtOnceAndDeletesLater) {
  auto root = std::make_unique<ProbeRoot>();
  ProbeControl* doomed = AddProbe(root.get(), "doomed", RECT{0, 0, 5, 5});
  bool deleted = false;
  doomed->deleted = &deleted;
  ProbeRoot* attached = Attach(std::move(root));
  ASSERT_TRUE(attached->RemoveChild(doomed));
  // Removed from its container, which hands it to the manager.
  EXPECT_FALSE(deleted);
  EXPECT_EQ(doomed->GetParentControl(), nullptr);
  EXPECT_EQ(doomed->GetWindowManager(), &manager());
  PumpManaged();
  EXPECT_TRUE(deleted);
}

TEST_F(ManagerTreeTest, AttachSubtreeNamesTheSubtreeUnderTheGivenParent) {
  ProbeRoot* root = Attach(std::make_unique<ProbeRoot>());
  CContainerUI branch;
  branch.SetControlName(u"branch");
  ProbeControl* leaf = AddProbe(&branch, "leaf", RECT{0, 0, 5, 5});
  EXPECT_FALSE(manager().AttachSubtree(nullptr, root));
  ASSERT_TRUE(manager().AttachSubtree(&branch, root));
  EXPECT_EQ(branch.GetParentControl(), root);
  EXPECT_EQ(leaf->GetWindowManager(), &manager());
  EXPECT_EQ(manager().FindControlByName(u"leaf"), leaf);
  EXPECT_EQ(manager().FindControlByName(u"branch"), &branch);
}

}  // namespace
}  // namespace SkinUI::manager_test
