// The plain container's layout: the inset, overlapping children and the
// floating ones placed by their offsets.
#include <gtest/gtest.h>

#include "tests/ui/control/ControlTestSupport.h"
#include "ui/control/Container.h"

namespace SkinUI {
namespace {

using control_test::NamedControl;

// The client rectangle is the position with the inset added at the left and top and taken off at
// the right and bottom: 0+2, 0+3, 100-4 and 100-5 give (2, 3, 96, 95). A plain container does not
// divide that space, so both shown children get the same rectangle and overlap.
TEST(ContainerLayoutTest, EveryShownChildGetsThePositionLessTheInset) {
  CContainerUI container;
  container.ApplyAttribute(u"inset", u"2,3,4,5");
  EXPECT_EQ(container.GetInsetRect(), CUIRect(2, 3, 4, 5));
  CControlUI* first = NamedControl(u"first");
  CControlUI* second = NamedControl(u"second");
  CControlUI* hidden = NamedControl(u"hidden");
  // Hidden before the layout runs, so SetPosition passes it over and its rectangle stays empty.
  hidden->SetShown(false);
  container.AddChild(first);
  container.AddChild(second);
  container.AddChild(hidden);
  container.SetPosition(CUIRect(0, 0, 100, 100));
  EXPECT_EQ(first->GetPosition(), CUIRect(2, 3, 96, 95));
  EXPECT_EQ(second->GetPosition(), CUIRect(2, 3, 96, 95));
  EXPECT_EQ(hidden->GetPosition(), CUIRect());
}

TEST(ContainerLayoutTest, FloatingChildrenArePlacedByTheirOffsetsIgnoringTheInset) {
  CContainerUI container;
  container.ApplyAttribute(u"inset", u"10,10,10,10");
  CControlUI* floating = NamedControl(u"floating");
  // Negative edges count from the container's far side: 100-50 is 50 and 100-30 is 70. The
  // vertical edges are positive and count from the top, and an applied inset would show as a shift
  // of 10.
  floating->ApplyAttributeString(u"float=\"true\" pos=\"-50,2,-30,12\"");
  container.AddChild(floating);
  container.SetPosition(CUIRect(0, 0, 100, 100));
  EXPECT_EQ(floating->GetPosition(), CUIRect(50, 2, 70, 12));
}

TEST(ContainerLayoutTest, AnInsetLargerThanThePositionGivesEmptyRectanglesNotInvertedOnes) {
  CContainerUI container;
  // The right edge would be 40-30 = 10, left of the left edge at 30. It is raised to 30 instead,
  // and the bottom likewise.
  container.SetInsetRect(CUIRect(30, 30, 30, 30));
  CControlUI* child = NamedControl(u"child");
  container.AddChild(child);
  container.SetPosition(CUIRect(0, 0, 40, 40));
  EXPECT_EQ(child->GetPosition(), CUIRect(30, 30, 30, 30));
}

TEST(ContainerLayoutTest, AttributesOfTheContainerComeBeforeThoseOfTheControl) {
  CContainerUI container;
  // One list mixes the container's own names with width, which must still reach the base control.
  // The inset names two numbers only, so the other two become 0.
  container.ApplyAttributeString(u"childpadding=\"6\" mousechild=\"false\" width=\"80\" inset=\"1,2\"");
  EXPECT_EQ(container.GetChildGap(), 6);
  EXPECT_FALSE(container.ChildrenAcceptMouse());
  EXPECT_EQ(container.GetDeclaredWidth(), 80);
  EXPECT_EQ(container.GetInsetRect(), CUIRect(1, 2, 0, 0));
}

}  // namespace
}  // namespace SkinUI
