// Position, floating write-back and placement, relative layout, size
// limits and the layout requests they make.
#include <gtest/gtest.h>

#include "tests/support/framework/FrameworkSession.h"
#include "tests/ui/control/ControlTestSupport.h"
#include "ui/control/Container.h"
#include "ui/control/Control.h"
#include "ui/control/WindowManager.h"

namespace SkinUI {
namespace {

// A rectangle handed to SetPosition and the one that must be read back.
struct NormalisationCase {
  CUIRect given;
  CUIRect stored;
};

class SetPositionTest : public ::testing::TestWithParam<NormalisationCase> {};

TEST_P(SetPositionTest, NeverStoresAnInvertedRectangle) {
  CControlUI control;
  control.SetPosition(GetParam().given);
  EXPECT_EQ(control.GetPosition(), GetParam().stored);
}

// An edge on the wrong side is moved to its opposite, not swapped with it: for (10, 20, 5, 40) the
// right edge 5 becomes 10, which leaves a width of 0. The left and top edges are kept. Negative
// coordinates are fine as long as the order holds, as in the last case.
INSTANTIATE_TEST_SUITE_P(Cases, SetPositionTest,
                         ::testing::Values(NormalisationCase{{10, 20, 5, 40}, {10, 20, 10, 40}},
                                           NormalisationCase{{10, 20, 30, 15}, {10, 20, 30, 20}},
                                           NormalisationCase{{10, 20, 0, 0}, {10, 20, 10, 20}},
                                           NormalisationCase{{-5, -6, 7, 8}, {-5, -6, 7, 8}}));

// A manager without a window: controls reach it, nothing is drawn.
class AttachedTest : public ::testing::Test {
 protected:
  test_support::FreshProcessSettings settings_;
  // Declared before the controls, so it outlives them.
  CWindowManagerUI manager_;
};

// A container at (0, 0, 200, 100) holding one floating child.
class FloatingTest : public AttachedTest {
 protected:
  void SetUp() override {
    AttachedTest::SetUp();
    child_ = new CControlUI();
    // Made floating before it is added, so the container treats it as floating from the first
    // layout on.
    child_->SetFloating(true);
    // A fatal failure in SetUp makes googletest skip the test body, so no test runs with a child
    // the parent did not accept.
    ASSERT_TRUE(parent_.AddChild(child_));
  }
  // Attaching the container reaches the child too, which the write-back tests rely on. A test that
  // calls this ends with Detach(), so the controls let go of the manager before the fixture is
  // taken down.
  void Attach() { parent_.AttachManager(&manager_, nullptr, true); }
  void Detach() { parent_.AttachManager(nullptr, nullptr, false); }

  CContainerUI parent_;
  CControlUI* child_ = nullptr;  // owned by parent_
};

// A value for pos and the place it must lead to inside the 200 x 100 parent.
struct PlacementCase {
  const WCHAR* pos;
  CUIRect placed;
};

// The parameter comes through WithParamInterface because FloatingTest already derives from
// testing::Test; TestWithParam would bring in a second copy of that base.
class FloatingPlacementTest : public FloatingTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(FloatingPlacementTest, NegativeOffsetsCountFromTheFarEdges) {
  // The attribute by itself places nothing. The child gets its position when the parent is laid
  // out by the next line.
  child_->ApplyAttribute(u"pos", GetParam().pos);
  parent_.SetPosition(CUIRect(0, 0, 200, 100));
  EXPECT_EQ(child_->GetPosition(), GetParam().placed);
}

// The two axes are worked out separately. In the third case x counts from the left, 10 to 40,
// while the bottom edge is 100 - 5 = 95 and the top 95 - 20 = 75.
INSTANTIATE_TEST_SUITE_P(Cases, FloatingPlacementTest,
                         ::testing::Values(
                             // 30 pixels left of the right edge, 20 wide.
                             PlacementCase{u"-50,0,-30,20", {150, 0, 170, 20}},
                             PlacementCase{u"14,3,43,31", {14, 3, 43, 31}},
                             PlacementCase{u"10,-25,40,-5", {10, 75, 40, 95}},
                             PlacementCase{u"-40,-30,-10,-20", {160, 70, 190, 80}}));

TEST_F(FloatingTest, PlacementWorksInsideAMovedParent) {
  child_->ApplyAttribute(u"pos", u"-50,5,-30,25");
  // The far edge is that of the parent in window coordinates: 300 - 30 = 270 on the right, less
  // the width of 20 gives 250. From the top it is 50 + 5 = 55.
  parent_.SetPosition(CUIRect(100, 50, 300, 150));
  EXPECT_EQ(child_->GetPosition(), CUIRect(250, 55, 270, 75));
}

TEST_F(FloatingTest, MovingAnAttachedFloatingControlWritesTheNewPlaceBack) {
  child_->ApplyAttribute(u"pos", u"-50,10,-30,30");
  Attach();
  parent_.SetPosition(CUIRect(0, 0, 200, 100));
  // This stands for a move from outside, such as a drag. The new right edge 180 lies 20 left of
  // the parent's 200, which gives the offset -20; the size becomes 40 x 30.
  child_->SetPosition(CUIRect(140, 40, 180, 70));
  // x counted from the right edge as before, y from the top.
  EXPECT_EQ(child_->GetFloatOffset().cx, -20);
  EXPECT_EQ(child_->GetFloatOffset().cy, 40);
  EXPECT_EQ(child_->GetDeclaredWidth(), 40);
  EXPECT_EQ(child_->GetDeclaredHeight(), 30);
  // So the next layout keeps it there.
  parent_.SetPosition(CUIRect(0, 0, 200, 100));
  // Without the write-back this layout would put the child back to (150, 10, 170, 30), the place
  // its attribute asked for.
  EXPECT_EQ(child_->GetPosition(), CUIRect(140, 40, 180, 70));
  Detach();
}

TEST_F(FloatingTest, WithoutAManagerNothingIsWrittenBack) {
  child_->ApplyAttribute(u"pos", u"10,10,30,30");
  // The position itself changes, but the declared offset and size keep the values from pos, so the
  // next layout of the parent would use those again.
  child_->SetPosition(CUIRect(50, 50, 90, 90));
  EXPECT_EQ(child_->GetFloatOffset().cx, 10);
  EXPECT_EQ(child_->GetDeclaredWidth(), 20);
}

TEST_F(FloatingTest, RelativeLayoutRecordsTheBaseFirstThenFollowsTheParentsGrowth) {
  // The four shares are percentages: 50 and 100 for moving in x and y, 100 and 0 for growing in x
  // and y.
  child_->ApplyAttributeString(u"pos=\"10,10,30,30\" relativepos=\"50,100,100,0\"");
  Attach();
  parent_.SetPosition(CUIRect(0, 0, 200, 100));
  EXPECT_EQ(child_->GetPosition(), CUIRect(10, 10, 30, 30));
  // The first layout has no earlier size to compare with. It places the child by pos alone and
  // stores the parent's size as the base for later ones.
  EXPECT_EQ(child_->GetRelativeLayout().base_width, 200);
  EXPECT_EQ(child_->GetRelativeLayout().base_height, 100);

  // 100 wider and 40 taller: moved by half the width and all the height,
  // grown by all the width.
  parent_.SetPosition(CUIRect(0, 0, 300, 140));
  // The left edge is 10 + 50 = 60 and the width 20 + 100 = 120, so the right edge is 180. The top
  // is 10 + 40 = 50 and the height stays 20.
  EXPECT_EQ(child_->GetPosition(), CUIRect(60, 50, 180, 70));
  // The same size again keeps the place (the write-back holds it).
  parent_.SetPosition(CUIRect(0, 0, 300, 140));
  EXPECT_EQ(child_->GetPosition(), CUIRect(60, 50, 180, 70));

  // Shares of a shrinking parent are truncated toward zero: 50% of -3.
  parent_.SetPosition(CUIRect(0, 0, 297, 140));
  // The change is measured from the last size, 300, not from the first one. Half of -3 is -1.5,
  // cut to -1, which gives 60 - 1 = 59; rounding down would give 58.
  EXPECT_EQ(child_->GetPosition().left, 59);
  Detach();
}

TEST_F(FloatingTest, HiddenOrNonFloatingChildrenAreNotPlacedAsFloating) {
  child_->ApplyAttribute(u"pos", u"10,10,30,30");
  child_->SetShown(false);
  // The first call meets a hidden child, the next two an index past the end and a negative one.
  // All three must return without placing anything, so the position stays the empty one of a new
  // control.
  parent_.PlaceFloatingChild(0);
  parent_.PlaceFloatingChild(5);
  parent_.PlaceFloatingChild(-1);
  EXPECT_EQ(child_->GetPosition(), CUIRect());
}

TEST_F(AttachedTest, SizeDelegatesRunOncePerSetPositionEvenWhenTheyMoveTheControl) {
  struct Mover {
    bool OnSize(CControlUI* control) {
      ++calls;
      // Setting the position from inside the delegate starts a second SetPosition within the
      // first. That inner call must not run the delegates again, or the two would call each other
      // without end.
      control->SetPosition(CUIRect(1, 2, 3, 4));
      return true;
    }
    int calls = 0;
  } mover;
  CControlUI control;
  control.SizeDelegates() += CDelegate<Mover, CControlUI>(&mover, &Mover::OnSize);
  control.SetPosition(CUIRect(0, 0, 10, 10));  // no manager: no delegates
  EXPECT_EQ(mover.calls, 0);
  control.AttachManager(&manager_, nullptr, false);
  control.SetPosition(CUIRect(0, 0, 10, 10));
  EXPECT_EQ(mover.calls, 1);
  // The rectangle set by the delegate wins: the outer call must not write its own over it
  // afterwards.
  EXPECT_EQ(control.GetPosition(), CUIRect(1, 2, 3, 4));
  control.AttachManager(nullptr, nullptr, false);
}

TEST_F(AttachedTest, SetPositionClearsTheLayoutMarkAndSizeChangesSetTheParents) {
  CContainerUI parent;
  auto* child = new CControlUI();
  ASSERT_TRUE(parent.AddChild(child));
  parent.AttachManager(&manager_, nullptr, true);
  // Attaching marks the controls as needing a layout, so the two checks after SetPosition really
  // see the mark being cleared.
  EXPECT_TRUE(child->IsLayoutDirty());
  parent.SetPosition(CUIRect(0, 0, 100, 100));
  EXPECT_FALSE(parent.IsLayoutDirty());
  EXPECT_FALSE(child->IsLayoutDirty());

  child->SetMinimumWidth(0);  // unchanged: ignored
  child->SetMaximumWidth(-5);  // negative: ignored
  EXPECT_FALSE(parent.IsLayoutDirty());
  // A new limit can change how the parent shares out its space, so the mark goes to the parent and
  // not to the child.
  child->SetMinimumWidth(10);
  EXPECT_TRUE(parent.IsLayoutDirty());
  EXPECT_FALSE(child->IsLayoutDirty());

  // A floating control lays itself out again instead.
  parent.SetPosition(CUIRect(0, 0, 100, 100));
  child->SetFloating(true);
  // Clears whatever marks the switch to floating may have left, so that the checks below see the
  // effect of the width alone.
  parent.SetPosition(CUIRect(0, 0, 100, 100));
  child->SetDeclaredWidth(30);
  EXPECT_TRUE(child->IsLayoutDirty());
  EXPECT_FALSE(parent.IsLayoutDirty());
  parent.AttachManager(nullptr, nullptr, false);
}

TEST_F(AttachedTest, HiddenControlsAskForNoLayout) {
  CControlUI control;
  control.AttachManager(&manager_, nullptr, false);
  control.SetPosition(CUIRect(0, 0, 10, 10));
  control.SetShown(false);
  // Clears a mark that hiding may have set. The check below then depends on RequestLayout alone,
  // which must leave a hidden control unmarked.
  control.SetPosition(CUIRect(0, 0, 10, 10));
  control.RequestLayout();
  EXPECT_FALSE(control.IsLayoutDirty());
  control.AttachManager(nullptr, nullptr, false);
}

}  // namespace
}  // namespace SkinUI
