// Events: the event delegates, the base's reactions, what goes on to the
// parent, and the container's scrolling by keys and wheel.
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/control/ControlTestSupport.h"
#include "ui/control/Container.h"
#include "ui/control/ScrollBar.h"
#include "ui/core/UIEvent.h"
#include "win32/user.h"

namespace SkinUI {
namespace {

// Fields that are not passed keep the defaults of TUIEvent. In these tests wparam carries the
// wheel direction and key a virtual key code.
TUIEvent MakeEvent(int kind, WPARAM wparam = 0, WCHAR key = 0) {
  TUIEvent event;
  event.kind = kind;
  event.wparam = wparam;
  event.key = key;
  return event;
}

// A container that writes down the events its children hand on to it.
class RecordingParent : public CContainerUI {
 public:
  // The base method is not called, so events end here: the parent neither scrolls nor passes them
  // further up, and kinds holds exactly what the child let through.
  void ReactToEvent(TUIEvent& event) override { kinds.push_back(event.kind); }
  std::vector<int> kinds;
};

class ControlEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    child_ = new CControlUI();
    parent_.AddChild(child_);
  }

  RecordingParent parent_;
  CControlUI* child_ = nullptr;  // owned by parent_
};

TEST_F(ControlEventsTest, EventsTheBaseDoesNotKnowGoToTheParent) {
  // None of these kinds has a reaction in the plain control. Each must arrive once and in the
  // order sent, which the comparison of the whole list checks.
  for (int kind : {EventButtonDown, EventMouseMove, EventKeyDown, EventChar, EventScrollWheel}) {
    TUIEvent event = MakeEvent(kind);
    child_->HandleEvent(event);
  }
  EXPECT_EQ(parent_.kinds,
            (std::vector<int>{EventButtonDown, EventMouseMove, EventKeyDown, EventChar, EventScrollWheel}));
  // Without a parent they are dropped.
  CControlUI orphan;
  TUIEvent event = MakeEvent(EventButtonDown);
  orphan.HandleEvent(event);
}

TEST_F(ControlEventsTest, AnEventDelegateThatDeletesItsControlEndsTheEvent) {
  // OnEvent answers true, which normally lets the event go on. The deletion has to stop it all the
  // same, so HandleEvent must notice after the delegates ran that its own object is gone.
  struct Deleter {
    bool OnEvent(TUIEvent*) {
      // The parent owns the child, so this deletes the control while its HandleEvent is still on
      // the stack. From here on child_ points to freed memory and is not used again.
      parent->RemoveChild(child);
      return true;
    }
    CContainerUI* parent;
    CControlUI* child;
  } deleter{&parent_, child_};
  child_->EventDelegates() += CDelegate<Deleter, TUIEvent>(&deleter, &Deleter::OnEvent);
  TUIEvent event = MakeEvent(EventButtonDown);
  // Under the sanitizers, reacting on the deleted control fails here.
  child_->HandleEvent(event);
  EXPECT_EQ(parent_.GetChildCount(), 0);
  // The event must not reach the parent either, as finding the parent would mean reading the
  // deleted control.
  EXPECT_TRUE(parent_.kinds.empty());
}

TEST_F(ControlEventsTest, AContextMenuGoesOnUnlessTheControlUsesOne) {
  TUIEvent event = MakeEvent(EventContextMenu);
  child_->HandleEvent(event);
  EXPECT_EQ(parent_.kinds, std::vector<int>{EventContextMenu});
  child_->ApplyAttribute(u"menu", u"true");
  child_->HandleEvent(event);
  // The record is not emptied between the two calls, so a second menu event passed on would make
  // the list two entries long.
  EXPECT_EQ(parent_.kinds, std::vector<int>{EventContextMenu});
}

TEST_F(ControlEventsTest, FocusEventsSetAndClearTheFlagWithoutGoingOn) {
  TUIEvent set = MakeEvent(EventSetFocus);
  TUIEvent kill = MakeEvent(EventKillFocus);
  child_->HandleEvent(set);
  EXPECT_TRUE(child_->HasFocus());
  child_->HandleEvent(kill);
  EXPECT_FALSE(child_->HasFocus());
  // The reaction is complete in the control itself. Passing these on would let a parent take the
  // focus change for its own.
  EXPECT_TRUE(parent_.kinds.empty());
}

TEST_F(ControlEventsTest, HidingTakesTheFocusFlagAway) {
  TUIEvent set = MakeEvent(EventSetFocus);
  child_->HandleEvent(set);
  // No event for losing the focus is sent here; hiding has to clear the flag by itself, or an
  // invisible control would still count as focused.
  child_->SetShown(false);
  EXPECT_FALSE(child_->HasFocus());
}

TEST_F(ControlEventsTest, AnEventDelegateAnsweringFalseStopsTheReaction) {
  // The answer can be switched between two events, so one delegate shows both outcomes.
  struct Gate {
    bool OnEvent(TUIEvent* event) {
      seen.push_back(event->kind);
      return open;
    }
    bool open = true;
    std::vector<int> seen;
  } gate;
  // The delegate is given the address of a local object, so no event may be sent to the child
  // after this test body has ended.
  child_->EventDelegates() += CDelegate<Gate, TUIEvent>(&gate, &Gate::OnEvent);
  TUIEvent event = MakeEvent(EventButtonDown);
  child_->HandleEvent(event);
  gate.open = false;
  child_->HandleEvent(event);
  // The delegate saw both events, but the parent got just the first. So the delegates run before
  // the reaction, and false ends the event without passing it on.
  EXPECT_EQ(gate.seen, (std::vector<int>{EventButtonDown, EventButtonDown}));
  EXPECT_EQ(parent_.kinds, std::vector<int>{EventButtonDown});
}

TEST_F(ControlEventsTest, TheBaseSetsTheArrowCursor) {
  // The cursor is cleared first, so that an arrow found later can only come from the event. The
  // handles can be compared because LoadCursorW gives the same shared handle for a system cursor
  // each time.
  SetCursor(nullptr);
  TUIEvent event = MakeEvent(EventSetCursor);
  child_->HandleEvent(event);
  // SetCursor answers the cursor it replaces.
  EXPECT_EQ(SetCursor(nullptr), LoadCursorW(nullptr, IDC_ARROW));
  EXPECT_TRUE(parent_.kinds.empty());
}

// A container that ignores the mouse hands mouse events to its parent and
// reacts to everything else itself.
TEST_F(ControlEventsTest, AContainerThatIgnoresTheMousePassesMouseEventsUp) {
  auto* inner = new CContainerUI();
  parent_.AddChild(inner);
  // The container stays enabled and visible; it just no longer takes part in mouse input.
  inner->SetAcceptsMouse(false);
  for (int kind : {EventMouseMove, EventButtonDown, EventScrollWheel, EventSetFocus}) {
    TUIEvent event = MakeEvent(kind);
    inner->HandleEvent(event);
  }
  // The wheel counts as a mouse event here, while the focus event does not and is handled by the
  // container itself.
  EXPECT_EQ(parent_.kinds, (std::vector<int>{EventMouseMove, EventButtonDown, EventScrollWheel}));
  EXPECT_TRUE(inner->HasFocus());
}

// A 100 x 100 container scrolled through a vertical bar over content 300
// high (one child moved by the offset).
class ContainerKeysTest : public ::testing::Test {
 protected:
  void SetUp() override {
    container_ = new CContainerUI();
    parent_.AddChild(container_);
    content_ = new CControlUI();
    container_->AddChild(content_);
    // The bar has to be there before UpdateScrollBars can give it a range.
    container_->EnableScrollBars(true, false);
    container_->SetPosition(CUIRect(0, 0, 100, 100));
    // Content 300 high in a view 100 high leaves 300 - 100 = 200 to scroll, the upper end of every
    // offset expected below.
    container_->UpdateScrollBars(CUIRect(0, 0, 84, 100), 0, 300);
  }
  // The event is taken by value because HandleEvent wants a reference it may change. The entries
  // of a constant table can then be sent without being altered.
  void Send(TUIEvent event) { container_->HandleEvent(event); }
  int Offset() const { return container_->GetScrollOffset().cy; }

  RecordingParent parent_;
  CContainerUI* container_ = nullptr;  // owned by parent_
  CControlUI* content_ = nullptr;      // owned by container_
};

TEST_F(ContainerKeysTest, KeysAndTheWheelScrollTheVerticalBar) {
  ASSERT_EQ(container_->GetScrollRange().cy, 200);
  // The steps build on each other: a line is 8 and a page is the view height of 100, so 8 + 100 =
  // 108, the end is 200, 200 - 8 = 192 and 192 - 100 = 92. For the wheel, wparam 1 scrolls down a
  // line and 0 scrolls up.
  const struct {
    TUIEvent event;
    int offset;
  } steps[] = {
      {MakeEvent(EventKeyDown, 0, VK_DOWN), 8},  {MakeEvent(EventKeyDown, 0, VK_NEXT), 108},
      {MakeEvent(EventKeyDown, 0, VK_END), 200}, {MakeEvent(EventKeyDown, 0, VK_UP), 192},
      {MakeEvent(EventKeyDown, 0, VK_PRIOR), 92}, {MakeEvent(EventKeyDown, 0, VK_HOME), 0},
      {MakeEvent(EventScrollWheel, 1), 8},        {MakeEvent(EventScrollWheel, 0), 0},
  };
  // Read before the first step, as the position that belongs to offset 0. Each step is then
  // checked against it, not against the step before.
  const int top = content_->GetPosition().top;
  for (const auto& step : steps) {
    Send(step.event);
    EXPECT_EQ(Offset(), step.offset);
    EXPECT_EQ(content_->GetPosition().top, top - step.offset);
  }
  // Events used for scrolling stop here. If they went on as well, an outer container would scroll
  // at the same time.
  EXPECT_TRUE(parent_.kinds.empty());
  // Other keys go on as usual.
  Send(MakeEvent(EventKeyDown, 0, u'A'));
  EXPECT_EQ(parent_.kinds, std::vector<int>{EventKeyDown});
}

TEST_F(ContainerKeysTest, AHiddenOrDisabledBarLeavesTheKeysToTheParent) {
  // Just the bar is disabled, not the container, which still receives the key but has nothing to
  // scroll with.
  container_->GetVerticalBar()->SetControlEnabled(false);
  Send(MakeEvent(EventKeyDown, 0, VK_DOWN));
  // Enabled again before it is hidden, so that the second half tests hiding alone.
  container_->GetVerticalBar()->SetControlEnabled(true);
  container_->GetVerticalBar()->SetShown(false);
  Send(MakeEvent(EventScrollWheel, 1));
  EXPECT_EQ(Offset(), 0);
  EXPECT_EQ(parent_.kinds, (std::vector<int>{EventKeyDown, EventScrollWheel}));
}

TEST_F(ContainerKeysTest, WithOnlyAHorizontalBarTheKeysScrollSideways) {
  container_->EnableScrollBars(false, true);
  // The range is set on the bar directly, without a layout, so 50 is the largest offset sideways.
  container_->GetHorizontalBar()->SetScrollRange(50);
  Send(MakeEvent(EventKeyDown, 0, VK_DOWN));
  EXPECT_EQ(container_->GetScrollOffset().cx, 8);
  Send(MakeEvent(EventKeyDown, 0, VK_END));
  EXPECT_EQ(container_->GetScrollOffset().cx, 50);
  // The wheel also falls back to the horizontal bar: wparam 0 goes back one line, 50 - 8 = 42.
  Send(MakeEvent(EventScrollWheel, 0));
  EXPECT_EQ(container_->GetScrollOffset().cx, 42);
  Send(MakeEvent(EventKeyDown, 0, VK_HOME));
  EXPECT_EQ(container_->GetScrollOffset().cx, 0);
}

TEST_F(ContainerKeysTest, FocusEventsOnlySetTheFlag) {
  // A container with a bar reacts to keys itself, so this checks that focus events still get the
  // same treatment as in a plain control and are not passed on.
  Send(MakeEvent(EventSetFocus));
  EXPECT_TRUE(container_->HasFocus());
  Send(MakeEvent(EventKillFocus));
  EXPECT_FALSE(container_->HasFocus());
  EXPECT_TRUE(parent_.kinds.empty());
}

}  // namespace
}  // namespace SkinUI
