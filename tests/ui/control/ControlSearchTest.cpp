// FindControlBy: the flags of a single control and the container's order
// of search.
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/control/ControlTestSupport.h"
#include "ui/control/Container.h"
#include "ui/control/ScrollBar.h"

namespace SkinUI {
namespace {

using control_test::HitTest;
using control_test::NamedControl;
using control_test::RecordVisit;
using control_test::TakeFirst;

TEST(ControlSearchTest, FlagsDecideWhetherTheFinderSeesTheControl) {
  CControlUI control;
  control.SetPosition(CUIRect(10, 10, 20, 20));
  POINT inside{15, 15};
  // The rectangle covers x from 10 up to 19, so 15 lies inside and 20 is the first column past it.
  POINT outside{20, 15};  // right edge is exclusive
  EXPECT_EQ(control.FindControlBy(TakeFirst, &inside, kFindHitTest), &control);
  EXPECT_EQ(control.FindControlBy(TakeFirst, &outside, kFindHitTest), nullptr);

  // Each flag filters on its own state: a disabled control is refused under kFindEnabled yet still
  // found under kFindVisible. TakeFirst ignores its data, so null is enough here; the hit tests
  // need a real point.
  control.SetControlEnabled(false);
  EXPECT_EQ(control.FindControlBy(TakeFirst, nullptr, kFindEnabled), nullptr);
  EXPECT_EQ(control.FindControlBy(TakeFirst, nullptr, kFindVisible), &control);
  control.SetControlEnabled(true);

  // Refusing the mouse matters only to a hit test. With flags 0 nothing is filtered and the finder
  // is offered the control.
  control.SetAcceptsMouse(false);
  EXPECT_EQ(control.FindControlBy(TakeFirst, &inside, kFindHitTest), nullptr);
  EXPECT_EQ(control.FindControlBy(TakeFirst, nullptr, 0), &control);
  control.SetAcceptsMouse(true);

  control.SetShown(false);
  EXPECT_EQ(control.FindControlBy(TakeFirst, nullptr, kFindVisible), nullptr);
  EXPECT_EQ(control.FindControlBy(TakeFirst, nullptr, 0), &control);
}

TEST(ControlSearchTest, AControlHiddenByItsParentIsNotHitButKeepsItsOwnFlag) {
  CContainerUI parent;
  CControlUI* child = NamedControl(u"child");
  parent.AddChild(child);
  parent.SetPosition(CUIRect(0, 0, 50, 50));
  EXPECT_EQ(HitTest(parent, POINT{5, 5}), child);

  // The control keeps two separate visibility states, one set by SetShown and one by the parent;
  // IsShown needs both to be true.
  child->SetShownByParent(false);
  EXPECT_FALSE(child->IsShown());
  POINT point{5, 5};
  EXPECT_EQ(child->FindControlBy(TakeFirst, &point, kFindVisible | kFindHitTest), nullptr);
  // With the child skipped, (5,5) still lies in the parent's 50 x 50 area, so the hit falls to the
  // parent itself.
  EXPECT_EQ(HitTest(parent, point), &parent);
  // The own flag is untouched: granting visibility again shows it.
  child->SetShownByParent(true);
  EXPECT_EQ(HitTest(parent, point), child);

  // A hidden parent ends the search for its whole subtree, so the answer is null and not the
  // child, whose own states still say shown.
  parent.SetShown(false);
  EXPECT_EQ(HitTest(parent, point), nullptr);
  parent.SetShown(true);
  EXPECT_EQ(HitTest(parent, point), child);
}

// A container at (0, 0, 100, 100) with inset 10 and two non-floating
// children over the same client rectangle.
class ContainerSearchTest : public ::testing::Test {
 protected:
  // The position comes last because setting it lays out the children, which needs the inset and
  // both children in place. The inset of 10 leaves (10,10,90,90) as client rectangle.
  void SetUp() override {
    container_.SetControlName(u"container");
    container_.SetInsetRect(CUIRect(10, 10, 10, 10));
    first_ = NamedControl(u"first");
    second_ = NamedControl(u"second");
    container_.AddChild(first_);
    container_.AddChild(second_);
    container_.SetPosition(CUIRect(0, 0, 100, 100));
  }

  // RecordVisit returns null for every control, so the search never stops early and the vector
  // holds the complete visiting order for these flags.
  std::vector<CControlUI*> Visits(UINT flags) {
    std::vector<CControlUI*> visited;
    container_.FindControlBy(RecordVisit, &visited, flags);
    return visited;
  }

  CContainerUI container_;
  CControlUI* first_ = nullptr;
  CControlUI* second_ = nullptr;
};

TEST_F(ContainerSearchTest, OverlappingChildrenAreFoundTopFirstOnlyWithThatFlag) {
  POINT point{50, 50};
  EXPECT_EQ(HitTest(container_, point), second_);
  // Without kFindTopFirst the children are tried in the order they were added, so the first one
  // wins although the second covers the same point.
  EXPECT_EQ(container_.FindControlBy(TakeFirst, &point, kFindVisible | kFindHitTest), first_);
}

TEST_F(ContainerSearchTest, TheContainerIsVisitedLastOrWithMeFirstFirst) {
  EXPECT_EQ(Visits(0), (std::vector<CControlUI*>{first_, second_, &container_}));
  EXPECT_EQ(Visits(kFindTopFirst), (std::vector<CControlUI*>{second_, first_, &container_}));
  EXPECT_EQ(Visits(kFindMeFirst), (std::vector<CControlUI*>{&container_, first_, second_}));
  container_.EnableScrollBars(true, true);
  CControlUI* vertical = container_.GetVerticalBar();
  CControlUI* horizontal = container_.GetHorizontalBar();
  // Scroll bars come before the container even with kFindMeFirst, the vertical one ahead of the
  // horizontal one.
  EXPECT_EQ(Visits(kFindMeFirst), (std::vector<CControlUI*>{vertical, horizontal, &container_, first_, second_}));
  vertical->SetShown(false);
  EXPECT_EQ(Visits(kFindVisible), (std::vector<CControlUI*>{horizontal, first_, second_, &container_}));
}

TEST_F(ContainerSearchTest, HitsOutsideTheClientRectangleFindOnlyFloatingChildren) {
  CControlUI* floating = NamedControl(u"floating");
  floating->ApplyAttributeString(u"float=\"true\" pos=\"0,0,10,10\"");
  container_.AddChild(floating);
  first_->SetFloating(false);
  container_.SetPosition(CUIRect(0, 0, 100, 100));
  // Stretch a non-floating child into the inset without a layout.
  first_->SetPosition(CUIRect(0, 50, 100, 60));
  // Had it stayed visible, the second child would cover (50,55) and, being tried first in a
  // top-first search, would hide the result for the first child.
  second_->SetShown(false);

  EXPECT_EQ(HitTest(container_, POINT{5, 5}), floating);
  // The point is inside the first child's rectangle, which now starts at x = 0, but left of the
  // client rectangle's edge at x = 10. Non-floating children are not tried there.
  EXPECT_EQ(HitTest(container_, POINT{5, 55}), &container_);
  EXPECT_EQ(HitTest(container_, POINT{50, 55}), first_);
  EXPECT_EQ(HitTest(container_, POINT{100, 55}), nullptr);
}

TEST_F(ContainerSearchTest, WithoutMouseChildrenAHitFindsTheContainerItself) {
  container_.ApplyAttribute(u"mousechild", u"false");
  EXPECT_EQ(HitTest(container_, POINT{50, 50}), &container_);
  container_.EnableScrollBars(true, false);
  CScrollBarUI* bar = container_.GetVerticalBar();
  // The bar gets its place by hand so that x = 95 is certain to hit it: switching off mouse
  // children does not switch off the scroll bars.
  bar->SetPosition(CUIRect(90, 0, 100, 100));
  EXPECT_EQ(HitTest(container_, POINT{95, 50}), bar);
}

TEST_F(ContainerSearchTest, AContainerThatIgnoresTheMouseStillLetsItsChildrenBeHit) {
  container_.SetAcceptsMouse(false);
  EXPECT_EQ(HitTest(container_, POINT{50, 50}), second_);
  // (5,5) lies in the inset, where neither child is tried, and the container refuses the mouse, so
  // nobody is left to take the hit.
  EXPECT_EQ(HitTest(container_, POINT{5, 5}), nullptr);
}

TEST_F(ContainerSearchTest, DisabledContainersHideTheirSubtreeFromEnabledSearches) {
  container_.SetControlEnabled(false);
  EXPECT_TRUE(Visits(kFindEnabled).empty());
  EXPECT_EQ(Visits(0).size(), 3u);
}

}  // namespace
}  // namespace SkinUI
