// The window manager's resources besides fonts: default attribute lists,
// option and hot-key groups, default colours and the resource-parent chain.
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/core/WindowManagerTestSupport.h"
#include "ui/control/Control.h"
#include "ui/core/WindowManager.h"

namespace SkinUI {
namespace {

using WindowManagerResourcesTest = WindowManagerTest;

// Null becomes a visible marker, because building a std::u16string from a null pointer is
// undefined; a missing list then fails the comparison with a readable value.
std::u16string Text(LPCWSTR text) { return text != nullptr ? std::u16string(text) : u"<null>"; }

TEST_F(WindowManagerResourcesTest, ResourceParentChainsRefuseCycles) {
  CWindowManagerUI a, b, c;
  // A manager as its own parent is the shortest cycle there is.
  EXPECT_FALSE(a.SetResourceParent(&a));
  EXPECT_TRUE(a.SetResourceParent(&b));
  EXPECT_TRUE(b.SetResourceParent(&c));
  // With a -> b -> c in place, c -> a would close a loop of three and c -> b a loop of two, so a
  // lookup walking up the parents would never end. Both are refused, and the refused calls leave c
  // without a parent.
  EXPECT_FALSE(c.SetResourceParent(&a));
  EXPECT_FALSE(c.SetResourceParent(&b));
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
  child.RegisterDefaultAttributes(u"Button", u"textcolor=\"#FFFFFFFF\"");
  // The second registration of a name in the same manager is ignored, so the white text colour set
  // just before stays in force.
  child.RegisterDefaultAttributes(u"Button", u"textcolor=\"#FF123456\"");
  EXPECT_EQ(Text(child.DefaultAttributesFor(u"Button")), u"textcolor=\"#FFFFFFFF\"");
  // The child has no entry for this name and the parent's is returned. For "Button" the child's
  // own entry hides the parent's, which itself stays unchanged.
  EXPECT_EQ(Text(child.DefaultAttributesFor(u"Label")), u"font=\"1\"");
  EXPECT_EQ(Text(parent.DefaultAttributesFor(u"Button")), u"textcolor=\"#FF0000FF\"");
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
  // A refused second join adds nothing: the count below stays 2, and the items keep the order in
  // which they joined.
  EXPECT_FALSE(manager.JoinOptionGroup(u"tabs", &first));
  CUIPtrArray* group = manager.OptionGroup(u"tabs");
  ASSERT_NE(group, nullptr);
  ASSERT_EQ(group->Count(), 2);
  EXPECT_EQ(group->ItemAt(0), &first);
  EXPECT_EQ(group->ItemAt(1), &second);
  // Option and hot-key groups of the same name are apart.
  EXPECT_EQ(manager.HotKeyGroup(u"tabs"), nullptr);
  EXPECT_TRUE(manager.JoinHotKeyGroup(u"tabs", &first));

  manager.LeaveOptionGroup(u"tabs", &first);
  // Leaving twice, or leaving a group that does not exist, must change nothing. The same group
  // object is still returned while one member remains.
  manager.LeaveOptionGroup(u"tabs", &first);
  manager.LeaveOptionGroup(u"missing", &first);
  ASSERT_EQ(manager.OptionGroup(u"tabs"), group);
  EXPECT_EQ(group->Count(), 1);
  manager.LeaveOptionGroup(u"tabs", &second);
  // The last member has left, so the name finds nothing. From here the test looks the group up
  // again instead of using the earlier pointer.
  EXPECT_EQ(manager.OptionGroup(u"tabs"), nullptr);
  // Joining again makes a fresh group.
  EXPECT_TRUE(manager.JoinOptionGroup(u"tabs", &second));
  EXPECT_EQ(manager.OptionGroup(u"tabs")->Count(), 1);
  // The first control left the option group only; its membership in the hot-key group of the same
  // name is untouched.
  EXPECT_EQ(manager.HotKeyGroup(u"tabs")->Count(), 1);
}

TEST_F(WindowManagerResourcesTest, ColoursComeFromTheLastManagerOfTheChain) {
  CWindowManagerUI top, middle, child;
  ASSERT_TRUE(child.SetResourceParent(&middle));
  ASSERT_TRUE(middle.SetResourceParent(&top));
  // No manager of the chain has set a colour yet, so these are the built-in values.
  EXPECT_EQ(child.DisabledTextColor(), 0xFFA7A6AAu);
  EXPECT_EQ(child.DefaultTextColor(), 0xFF000000u);
  EXPECT_EQ(child.LinkTextColor(), 0xFF0000FFu);
  EXPECT_EQ(child.LinkHoverTextColor(), 0xFFD3215Fu);
  EXPECT_EQ(child.SelectedBackColor(), 0xFFBAE4FFu);

  child.SetDefaultTextColor(0xFF111111);
  middle.SetDefaultTextColor(0xFF222222);
  top.SetDefaultTextColor(0xFF333333);
  top.SetLinkTextColor(0xFF444444);
  // The topmost manager wins even over values set nearer, the reverse of attribute lists, where
  // the child's own entry comes first.
  EXPECT_EQ(child.DefaultTextColor(), 0xFF333333u);
  EXPECT_EQ(middle.DefaultTextColor(), 0xFF333333u);
  EXPECT_EQ(child.LinkTextColor(), 0xFF444444u);
  // Without the chain, the manager's own value counts.
  child.SetResourceParent(nullptr);
  EXPECT_EQ(child.DefaultTextColor(), 0xFF111111u);
}

}  // namespace
}  // namespace SkinUI
