// The window manager's resources besides fonts: default attribute lists,
// option and hot-key groups, default colours and the resource-parent chain.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/framework/FrameworkSession.h"
#include "tests/support/ImageFiles.h"
#include "tests/support/TempFolder.h"
#include "ui/control/Control.h"
#include "ui/control/testing/WindowManagerTesting.h"
#include "ui/control/WindowManager.h"
#include "ui/core/UINotify.h"

namespace SkinUI {
namespace {

using WindowManagerResourcesTest = test_support::FrameworkTest;

// A null list, which is what a failed lookup answers, becomes the visible text "<null>". Building
// a string straight from a null pointer would be undefined, so comparisons go through here.
std::u16string Text(LPCWSTR text) { return text != nullptr ? std::u16string(text) : u"<null>"; }

// Three managers are enough to try a manager as its own parent, a loop of two and a loop of three.
TEST_F(WindowManagerResourcesTest, ResourceParentChainsRefuseCycles) {
  CWindowManagerUI a, b, c;
  EXPECT_FALSE(a.SetResourceParent(&a));
  EXPECT_TRUE(a.SetResourceParent(&b));
  EXPECT_TRUE(b.SetResourceParent(&c));
  // With a -> b -> c in place, c -> a would close a loop of three and c -> b one of two. A lookup
  // that climbs the parents would then never reach an end.
  EXPECT_FALSE(c.SetResourceParent(&a));
  EXPECT_FALSE(c.SetResourceParent(&b));
  // A refused call leaves the parent as it was, here still null.
  EXPECT_EQ(c.ResourceParent(), nullptr);
  // Re-parenting is fine as long as no cycle forms, and null clears.
  EXPECT_TRUE(a.SetResourceParent(&c));
  EXPECT_TRUE(a.SetResourceParent(nullptr));
  EXPECT_EQ(a.ResourceParent(), nullptr);
}

TEST_F(WindowManagerResourcesTest, DefaultAttributeListsKeepTheFirstAndFallBackToTheParent) {
  CWindowManagerUI parent, child;
  ASSERT_TRUE(child.SetResourceParent(&parent));
  parent.RegisterDefaultAttributes(u"Button", u"textcolor=\"#FF0000FF\"");
  parent.RegisterDefaultAttributes(u"Label", u"font=\"1\"");
  // The child registers "Button" twice. The second call is ignored, not merged and not an
  // overwrite, so the list ending in FFFFFFFF stays.
  child.RegisterDefaultAttributes(u"Button", u"textcolor=\"#FFFFFFFF\"");
  child.RegisterDefaultAttributes(u"Button", u"textcolor=\"#FF123456\"");
  // The child's own list hides the parent's list of the same name; the two are not combined.
  EXPECT_EQ(Text(child.DefaultAttributesFor(u"Button")), u"textcolor=\"#FFFFFFFF\"");
  // "Label" is registered with the parent alone, so the child's lookup climbs one step to find it.
  EXPECT_EQ(Text(child.DefaultAttributesFor(u"Label")), u"font=\"1\"");
  EXPECT_EQ(Text(parent.DefaultAttributesFor(u"Button")), u"textcolor=\"#FF0000FF\"");
  // A name that neither manager knows gives null rather than an empty list.
  EXPECT_EQ(child.DefaultAttributesFor(u"Text"), nullptr);
  // Names compare exactly.
  EXPECT_EQ(child.DefaultAttributesFor(u"button"), nullptr);
}

TEST_F(WindowManagerResourcesTest, GroupsHoldEachControlOnceAndVanishWhenEmpty) {
  CWindowManagerUI manager;
  CControlUI first, second;
  EXPECT_EQ(manager.OptionGroup(u"tabs"), nullptr);
  EXPECT_TRUE(manager.JoinOptionGroup(u"tabs", &first));
  EXPECT_TRUE(manager.JoinOptionGroup(u"tabs", &second));
  EXPECT_FALSE(manager.JoinOptionGroup(u"tabs", &first));
  // Kept to show further down that the group stays the same object while it has members.
  CUIPtrArray* group = manager.OptionGroup(u"tabs");
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->Count(), 2);
  EXPECT_EQ(group->ItemAt(0), &first);
  EXPECT_EQ(group->ItemAt(1), &second);
  // Option and hot-key groups of the same name are apart.
  EXPECT_EQ(manager.HotKeyGroup(u"tabs"), nullptr);
  EXPECT_TRUE(manager.JoinHotKeyGroup(u"tabs", &first));

  manager.LeaveOptionGroup(u"tabs", &first);
  // Leaving a second time, or leaving a group that does not exist, changes nothing: the count goes
  // from 2 to 1 and stays there.
  manager.LeaveOptionGroup(u"tabs", &first);
  manager.LeaveOptionGroup(u"missing", &first);
  ASSERT_EQ(manager.OptionGroup(u"tabs"), group);
  EXPECT_EQ(group->Count(), 1);
  // The last member takes the group with it, so the pointer in group is not used from here on.
  manager.LeaveOptionGroup(u"tabs", &second);
  EXPECT_EQ(manager.OptionGroup(u"tabs"), nullptr);
  // Joining again makes a fresh group.
  EXPECT_TRUE(manager.JoinOptionGroup(u"tabs", &second));
  EXPECT_EQ(manager.OptionGroup(u"tabs")->Count(), 1);
  // The hot-key group still holds its one member, although the option group of that name was
  // emptied and made anew in between.
  EXPECT_EQ(manager.HotKeyGroup(u"tabs")->Count(), 1);
}

TEST_F(WindowManagerResourcesTest, ColoursComeFromTheLastManagerOfTheChain) {
  CWindowManagerUI top, middle, child;
  ASSERT_TRUE(child.SetResourceParent(&middle));
  ASSERT_TRUE(middle.SetResourceParent(&top));
  // Nobody has set a colour yet, so these are the initial values, with alpha in the top byte.
  EXPECT_EQ(child.DisabledTextColor(), 0xFFA7A6AAu);
  EXPECT_EQ(child.DefaultTextColor(), 0xFF000000u);
  EXPECT_EQ(child.LinkTextColor(), 0xFF0000FFu);
  EXPECT_EQ(child.LinkHoverTextColor(), 0xFFD3215Fu);
  EXPECT_EQ(child.SelectedBackColor(), 0xFFBAE4FFu);

  // Each manager gets a value of its own, so the answer tells which one gave it: 333333 can only
  // come from the top. The child and the middle manager store theirs but do not use them while
  // they have a parent.
  child.SetDefaultTextColor(0xFF111111);
  middle.SetDefaultTextColor(0xFF222222);
  top.SetDefaultTextColor(0xFF333333);
  top.SetLinkTextColor(0xFF444444);
  EXPECT_EQ(child.DefaultTextColor(), 0xFF333333u);
  EXPECT_EQ(middle.DefaultTextColor(), 0xFF333333u);
  EXPECT_EQ(child.LinkTextColor(), 0xFF444444u);
  // Without the chain, the manager's own value counts.
  child.SetResourceParent(nullptr);
  // The child's 111111 was kept all along and counts again once the child is the last of its own
  // chain.
  EXPECT_EQ(child.DefaultTextColor(), 0xFF111111u);
}

// Writes down its own deletion.
class CountedControl : public CControlUI {
 public:
  explicit CountedControl(int* deleted) : deleted_(deleted) {}
  // Increments the caller's counter, not the pointer, so several controls can share one counter
  // and a double deletion would show as a number too high.
  ~CountedControl() override { ++*deleted_; }

 private:
  // Not owned. The counter has to outlive the control, which is why the test declares it outside
  // the manager's block.
  int* deleted_;
};

TEST_F(WindowManagerResourcesTest, ADestroyedManagerFreesEveryRecordItStillOwns) {
  // Whatever is left in its collections is freed with it; the leak checker
  // of the sanitizer build sees what is not.
  test_support::TempFolder skin;
  // ImageFor below needs a real file to load, so a 2 by 2 image is written and the skin folder set
  // before the manager asks for it.
  skin.Write("bk.png", test_support::SolidPng(2, 2, {1, 2, 3, 255}));
  CWindowManagerUI::SetSkinFolder(skin.WidePath().c_str());
  HWND window = CreatePlainWindow();
  int deleted = 0;
  // The groups only point at their members. This control is on the stack and outlives the manager,
  // so the manager must not delete it.
  CControlUI member;
  {
    CWindowManagerUI manager;
    manager.AttachWindow(window);
    ASSERT_TRUE(manager.AttachRoot(std::make_unique<CountedControl>(&deleted)));
    // One timer is left running and one killed. A killed timer keeps its record for re-arming, so
    // both kinds are there when the manager goes.
    ASSERT_TRUE(manager.SetTimer(manager.Root(), 1, 100));
    ASSERT_TRUE(manager.SetTimer(manager.Root(), 2, 100));
    ASSERT_TRUE(manager.KillTimer(manager.Root(), 2));
    manager.SendNotify(manager.Root(), u"queued", 0, 0, true);
    // Nothing pumps messages inside this block, so the control is still waiting at its end and the
    // manager's destructor has to delete it.
    manager.AddDelayedDeletion(new CountedControl(&deleted));
    ASSERT_TRUE(manager.JoinOptionGroup(u"tabs", &member));
    ASSERT_TRUE(manager.JoinHotKeyGroup(u"keys", &member));
    ASSERT_NE(manager.RegisterFont(u"Sans", 9, true, false, false), nullptr);
    ASSERT_NE(manager.ImageFor(u"bk.png", nullptr, 0), nullptr);
    manager.RegisterDefaultAttributes(u"Button", u"font=\"0\"");
  }
  // The root and the control waiting for deletion.
  EXPECT_EQ(deleted, 2);
  DestroyWindow(window);
  CWindowManagerUI::RegisterLanguageText(u"hello", u"Hallo");
  ASSERT_NE(CWindowManagerUI::LanguageText(u"hello"), nullptr);
  // Language texts belong to the process, not to a manager. This one was registered after the
  // manager had gone, and only the reset removes it.
  WindowManagerTesting::ResetProcessSettingsForTest();
  EXPECT_EQ(CWindowManagerUI::LanguageText(u"hello"), nullptr);
}

}  // namespace
}  // namespace SkinUI
