// Scrolling a container with its vertical bar: fitting the bar to the
// content, the scroll steps, and the children moving with the offset.
#include <gtest/gtest.h>

#include "tests/ui/control/ControlTestSupport.h"
#include "ui/control/Container.h"
#include "ui/control/ScrollBar.h"
#include "ui/control/WindowManager.h"

namespace SkinUI {
namespace {

// Stacks its children from the top with their declared heights, the way a
// vertical layout does, and fits the scroll bars at the end.
class StackUI : public CContainerUI {
 public:
  // Starts the rows at the scrolled top, adds up their heights, and hands the client rectangle and
  // that sum to UpdateScrollBars, which needs the full content height to fit the bar.
  void SetPosition(const RECT& rect) override {
    // Calls the control's version directly, so that the container's own layout does not place the
    // children first.
    CControlUI::SetPosition(rect);
    CUIRect rc(position_.left + inset_.left, position_.top + inset_.top, position_.right - inset_.right,
               position_.bottom - inset_.bottom);
    // Only a bar that is shown takes room. Its visibility can change at the end of this pass, yet
    // the tests expect the right row width after one Layout call, so such a change has to lead to
    // another pass.
    if (GetVerticalBar() != nullptr && GetVerticalBar()->IsShown()) rc.right -= GetVerticalBar()->GetDeclaredWidth();
    // Scrolling moves the starting point and nothing else. With an offset of 8 and a top of 0, the
    // first row starts at -8 and the fifth at 152.
    int y = rc.top - GetScrollOffset().cy;
    int total = 0;
    for (int i = 0; i < GetChildCount(); ++i) {
      CControlUI* child = GetChildAt(i);
      // A hidden child takes no space and does not count towards the scroll range.
      if (!child->IsShown()) continue;
      if (child->IsFloating()) {
        // Floating children are placed by their own rule and left out of y and total, so they
        // neither push rows down nor lengthen the content.
        PlaceFloatingChild(i);
        continue;
      }
      const int height = child->GetDeclaredHeight();
      child->SetPosition(CUIRect(rc.left, y, rc.right, y + height));
      y += height;
      total += height;
    }
    // The total does not depend on the offset, so scrolling cannot change the range. A content
    // width of 0 asks for no horizontal scrolling.
    UpdateScrollBars(rc, 0, total);
  }
};

CControlUI* Row(int height) {
  auto* row = new CControlUI();
  row->SetDeclaredHeight(height);
  return row;
}

// A 100 x 100 stack with a vertical bar 10 wide and five rows of 40.
class ContainerScrollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Setting the style is also what makes the bar exist here; nothing else in the set-up enables
    // it.
    stack_.ApplyAttribute(u"vscrollbarstyle", u"width=\"10\"");
    for (int i = 0; i < 5; ++i) stack_.AddChild(Row(40));
    Layout();
  }
  void Layout() { stack_.SetPosition(CUIRect(0, 0, 100, 100)); }
  // Usable only while the stack has a vertical bar. A hidden bar still counts, since it is kept
  // and not deleted.
  CScrollBarUI& Bar() { return *stack_.GetVerticalBar(); }
  int FirstRowTop() { return stack_.GetChildAt(0)->GetPosition().top; }

  StackUI stack_;
};

TEST_F(ContainerScrollTest, ContentTallerThanTheViewShowsTheBarBesideIt) {
  ASSERT_NE(stack_.GetVerticalBar(), nullptr);
  EXPECT_TRUE(Bar().IsShown());
  // Five rows of 40 make 200, less the view height of 100.
  EXPECT_EQ(Bar().GetScrollRange(), 100);
  EXPECT_EQ(Bar().GetScrollPosition(), 0);
  EXPECT_EQ(Bar().GetPosition(), CUIRect(90, 0, 100, 100));
  EXPECT_EQ(stack_.GetChildAt(0)->GetPosition(), CUIRect(0, 0, 90, 40));
  EXPECT_EQ(stack_.GetScrollRange().cy, 100);
}

TEST_F(ContainerScrollTest, ScrollStepsMoveTheRowsAndStopAtTheEnds) {
  struct Step {
    void (CContainerUI::*scroll)();
    // The offset expected after this step, counted from wherever the step before it ended.
    int offset;
  };
  // Without a manager a line is 8 pixels; a page is the view's height.
  const Step steps[] = {{&CContainerUI::ScrollLineDown, 8},  {&CContainerUI::ScrollLineDown, 16},
                        {&CContainerUI::ScrollLineUp, 8},    {&CContainerUI::ScrollPageDown, 100},
                        {&CContainerUI::ScrollLineDown, 100}, {&CContainerUI::ScrollPageUp, 0},
                        {&CContainerUI::ScrollLineUp, 0},    {&CContainerUI::ScrollToBottom, 100},
                        {&CContainerUI::ScrollToTop, 0}};
  // The steps build on each other: 8, 16, back to 8, then a page of 100 would reach 108 and stops
  // at the range of 100. Another line down stays at 100, and a page up lands on 0.
  for (const Step& step : steps) {
    (stack_.*step.scroll)();
    EXPECT_EQ(stack_.GetScrollOffset().cy, step.offset);
    EXPECT_EQ(FirstRowTop(), -step.offset);
    // The fifth row starts at 4 times 40, which is 160. Checking it along with the first shows
    // that the rows move together.
    EXPECT_EQ(stack_.GetChildAt(4)->GetPosition().top, 160 - step.offset);
  }
  // A later layout keeps the scrolled place.
  stack_.ScrollLineDown();
  Layout();
  EXPECT_EQ(FirstRowTop(), -8);
}

TEST_F(ContainerScrollTest, FloatingChildrenStayWhereTheyAre) {
  CControlUI* badge = Row(10);
  badge->ApplyAttributeString(u"float=\"true\" pos=\"5,5,15,15\"");
  stack_.AddChild(badge);
  Layout();
  // The page scroll moves the rows by 100, so a badge that followed them would be far from its
  // place.
  stack_.ScrollPageDown();
  EXPECT_EQ(badge->GetPosition(), CUIRect(5, 5, 15, 15));
}

TEST_F(ContainerScrollTest, ContentThatFitsAgainHidesTheBarAndGivesBackItsWidth) {
  // Scrolled a little first, so that the reset to position 0 below is a real change.
  stack_.ScrollLineDown();
  while (stack_.GetChildCount() > 2) stack_.RemoveChildAt(0);
  // Two rows of 40 need 80 of the 100 available, so there is nothing left to scroll.
  Layout();
  EXPECT_FALSE(Bar().IsShown());
  EXPECT_EQ(Bar().GetScrollPosition(), 0);
  EXPECT_EQ(Bar().GetScrollRange(), 0);
  // The right edge at 100 instead of 90 shows that the rows were laid out again after the bar was
  // hidden.
  EXPECT_EQ(stack_.GetChildAt(0)->GetPosition(), CUIRect(0, 0, 100, 40));
  // Hidden bars give no offset, and scrolling does nothing.
  stack_.ScrollLineDown();
  EXPECT_EQ(stack_.GetScrollOffset().cy, 0);
  EXPECT_EQ(FirstRowTop(), 0);

  // Growing again brings the bar back.
  for (int i = 0; i < 3; ++i) stack_.AddChild(Row(40));
  Layout();
  EXPECT_TRUE(Bar().IsShown());
  EXPECT_EQ(Bar().GetScrollRange(), 100);
  EXPECT_EQ(stack_.GetChildAt(0)->GetPosition().right, 90);
}

TEST_F(ContainerScrollTest, ShrinkingContentPullsAScrolledViewBack) {
  stack_.ScrollToBottom();
  stack_.RemoveChildAt(4);
  Layout();
  // Four rows make 160, less 100 of view. The old position of 100 lies beyond the new range and is
  // pulled back to 60.
  EXPECT_EQ(Bar().GetScrollRange(), 60);
  EXPECT_EQ(Bar().GetScrollPosition(), 60);
  // The rows have to follow the corrected position: a pass that started from the old offset would
  // have left the first row at -100.
  EXPECT_EQ(FirstRowTop(), -60);
  EXPECT_EQ(stack_.GetChildAt(3)->GetPosition().bottom, 100);
}

TEST(ContainerScrollBarsTest, WithoutBarsScrollingDoesNothing) {
  CContainerUI container;
  CControlUI* child = Row(40);
  container.AddChild(child);
  container.SetPosition(CUIRect(0, 0, 50, 50));
  // The offset belongs to the bars, so without them there is nothing to hold it and the request
  // has no effect.
  container.SetScrollOffset(CUISize(10, 10));
  container.ScrollPageDown();
  // The plain container gives the child its whole client rectangle, so the declared height of 40
  // does not show.
  EXPECT_EQ(child->GetPosition(), CUIRect(0, 0, 50, 50));
  EXPECT_EQ(container.GetScrollOffset().cx, 0);
  EXPECT_EQ(container.GetScrollOffset().cy, 0);
}

TEST(ContainerScrollBarsTest, BarsAreMadeAndDeletedOnRequestWithTheManagersDefaults) {
  CWindowManagerUI manager;
  // The defaults are registered and the manager attached before a bar is requested, because a bar
  // takes them when it is made.
  manager.RegisterDefaultAttributes(u"VScrollBar", u"width=\"7\" thumbcolor=\"#FF010203\"");
  manager.RegisterDefaultAttributes(u"HScrollBar", u"height=\"9\"");
  CContainerUI container;
  container.AttachManager(&manager, nullptr, false);
  container.ApplyAttribute(u"vscrollbar", u"true");
  ASSERT_NE(container.GetVerticalBar(), nullptr);
  EXPECT_EQ(container.GetHorizontalBar(), nullptr);
  CScrollBarUI* vertical = container.GetVerticalBar();
  EXPECT_FALSE(vertical->IsHorizontal());
  EXPECT_EQ(vertical->GetOwner(), &container);
  // The bar is tied to its container as owner and has no parent, so code that walks up or down the
  // parent links does not meet it.
  EXPECT_EQ(vertical->GetParentControl(), nullptr);
  EXPECT_EQ(vertical->GetWindowManager(), &manager);
  EXPECT_EQ(vertical->GetDeclaredWidth(), 7);
  EXPECT_EQ(vertical->GetThumbColor(), 0xFF010203u);

  container.ApplyAttribute(u"hscrollbar", u"true");
  EXPECT_EQ(container.GetVerticalBar(), vertical);  // kept, not made again
  ASSERT_NE(container.GetHorizontalBar(), nullptr);
  EXPECT_TRUE(container.GetHorizontalBar()->IsHorizontal());
  EXPECT_EQ(container.GetHorizontalBar()->GetDeclaredHeight(), 9);

  container.ApplyAttribute(u"vscrollbar", u"false");
  // The bar is deleted and not just hidden, so the local pointer vertical must not be used from
  // here on.
  EXPECT_EQ(container.GetVerticalBar(), nullptr);
  EXPECT_NE(container.GetHorizontalBar(), nullptr);
  // The style goes to the bar that is already there and replaces the height of 9 that came from
  // the defaults.
  container.ApplyAttribute(u"hscrollbarstyle", u"height=\"11\"");
  EXPECT_EQ(container.GetHorizontalBar()->GetDeclaredHeight(), 11);
  container.AttachManager(nullptr, nullptr, false);
}

TEST(ContainerScrollBarsTest, TheHorizontalBarLiesBelowTheClientRectangle) {
  CContainerUI container;
  container.EnableScrollBars(false, true);
  container.GetHorizontalBar()->SetDeclaredHeight(6);
  // The content is 200 wide in a view of 80, so the bar is needed. It goes outside the rectangle
  // passed in, from its bottom at 44 down by the declared height of 6.
  container.UpdateScrollBars(CUIRect(0, 0, 80, 44), 200, 0);
  EXPECT_EQ(container.GetHorizontalBar()->GetPosition(), CUIRect(0, 44, 80, 50));
}

TEST(ScrollBarTest, KeepsThePositionWithinTheRange) {
  CScrollBarUI bar;
  EXPECT_EQ(std::u16string(bar.GetClassName()), u"ScrollBarUI");
  EXPECT_EQ(bar.FindInterface(u"ScrollBar"), static_cast<LPVOID>(&bar));
  // A new bar has a range of 0, so no position other than 0 is possible yet.
  bar.SetScrollPosition(5);
  EXPECT_EQ(bar.GetScrollPosition(), 0);
  bar.SetScrollRange(50);
  bar.SetScrollPosition(80);
  EXPECT_EQ(bar.GetScrollPosition(), 50);
  bar.SetScrollPosition(-3);
  EXPECT_EQ(bar.GetScrollPosition(), 0);
  bar.SetScrollPosition(30);
  // Lowering the range also corrects the position, here from 30 to 20, so the position cannot lie
  // beyond the range.
  bar.SetScrollRange(20);
  EXPECT_EQ(bar.GetScrollPosition(), 20);
  // A negative range counts as 0, which takes the position back to 0 too.
  bar.SetScrollRange(-5);
  EXPECT_EQ(bar.GetScrollRange(), 0);
  EXPECT_EQ(bar.GetScrollPosition(), 0);
}

TEST(ScrollBarTest, TheThumbShowsTheShareInViewAndWhereItIs) {
  CScrollBarUI bar;
  bar.SetPosition(CUIRect(0, 0, 10, 100));
  // With nothing to scroll there is no thumb, and the rectangle is empty.
  EXPECT_EQ(bar.ThumbRect(), CUIRect());
  bar.SetScrollRange(100);  // twice the view: half-length thumb
  EXPECT_EQ(bar.ThumbRect(), CUIRect(0, 0, 10, 50));
  bar.SetScrollPosition(100);
  // The thumb of 50 leaves 50 to travel. Position 100 of 100 uses all of it, so the thumb ends at
  // the bottom edge.
  EXPECT_EQ(bar.ThumbRect(), CUIRect(0, 50, 10, 100));
  bar.SetScrollRange(100000);  // a long content keeps a thumb to grab
  // By share alone the thumb would be 100 times 100 over 100100, less than one pixel, so the
  // minimum length takes over.
  EXPECT_EQ(bar.ThumbRect().Height(), CScrollBarUI::kMinimumThumbLength);

  CScrollBarUI across;
  across.SetHorizontal(true);
  // Turning the bar moves the default thickness from the width to the height and leaves the width
  // open.
  EXPECT_EQ(across.GetDeclaredHeight(), CScrollBarUI::kDefaultThickness);
  EXPECT_EQ(across.GetDeclaredWidth(), 0);
  across.SetPosition(CUIRect(0, 0, 60, 8));
  across.SetScrollRange(60);
  across.SetScrollPosition(30);
  // The thumb is 60 times 60 over 120, or 30 long, which leaves 30 to travel. Position 30 of 60 is
  // half of that, so it runs from 15 to 45.
  EXPECT_EQ(across.ThumbRect(), CUIRect(15, 0, 45, 8));
}

}  // namespace
}  // namespace SkinUI
