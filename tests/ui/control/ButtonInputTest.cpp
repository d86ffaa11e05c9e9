// The button driven as a user drives it, through SendInput and the manager:
// hot and pushed states, which gestures click, the keyboard, disabling,
// the context menu (alone and during a press), repaints and the cursor.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/ui/control/ControlTestSupport.h"
#include "tests/ui/control/WindowManagerProbe.h"
#include "ui/control/Button.h"

namespace SkinUI::manager_test {
namespace {

// The window's client area starts at screen (100, 50); the button is at
// client (10, 10)-(60, 40).
constexpr POINT kInside{135, 75};
// As client points these are (35, 25), the centre of the button, and (200, 150), clear of it on
// both axes. They are kept as screen points because MoveMouse takes screen coordinates.
constexpr POINT kOutside{300, 200};

// The bits that events set, without the two that mirror the control's flags.
constexpr UINT kEventBits = kButtonHot | kButtonPushed | kButtonCaptured;

// The fixture puts one button under a probe root and drives it with real input. Input only takes
// effect when PumpManaged runs, so a test pumps before it reads the state, the notes or the paint
// count.
class ButtonInputTest : public ManagerTest {
 protected:
  void SetUp() override {
    ManagerTest::SetUp();
    CreateManagedWindow();
    auto root = std::make_unique<ProbeRoot>();
    root->events = &events_;
    // The tree owns the button once AddChild has taken it; button_ is only borrowed and must not
    // be used after the window has ended.
    button_ = control_test::PlacedAt(new CButtonUI(), RECT{10, 10, 60, 40});
    button_->SetControlName(u"ok");
    ASSERT_TRUE(root->AddChild(button_));
    root_ = Attach(std::move(root));
    notes_.only_from = button_;
    // The state has to be read inside the callback: by the time a pump returns, the release has
    // already cleared the pushed bit. Each call adds one entry, so states_[i] belongs to the i-th
    // notification.
    notes_.on_notify = [this](const TUINotify&) { states_.push_back(button_->GetButtonState()); };
    manager().AddListener(&notes_);
    PumpManaged();
  }

  // Masking lets a test compare for equality without caring about the bits that a paint copies
  // from the control's flags.
  UINT EventBits() const { return button_->GetButtonState() & kEventBits; }

  CButtonUI* button_ = nullptr;
  ProbeRoot* root_ = nullptr;
  // What the button sends, and its state as it sends each.
  NotifyRecorder notes_;
  std::vector<UINT> states_;
};

// Follows one press out of the button, back in and out again. Captured stays set for the whole
// press, while hot and pushed go as the mouse leaves, so outside only kButtonCaptured is left.
TEST_F(ButtonInputTest, PushedShowsOnlyWhileThePressedMouseIsInside) {
  MoveMouse(kInside.x, kInside.y);
  PumpManaged();
  EXPECT_EQ(EventBits(), kButtonHot);
  Button(MOUSEEVENTF_LEFTDOWN);
  PumpManaged();
  EXPECT_EQ(EventBits(), kButtonHot | kButtonPushed | kButtonCaptured);
  MoveMouse(kOutside.x, kOutside.y);
  PumpManaged();
  EXPECT_EQ(EventBits(), kButtonCaptured);
  MoveMouse(kInside.x + 5, kInside.y);
  PumpManaged();
  EXPECT_EQ(EventBits() & kButtonPushed, kButtonPushed) << "back inside shows pushed again";
  MoveMouse(kOutside.x, kOutside.y);
  // The move and the release are pumped together; the release still counts as outside because the
  // move precedes it in the queue.
  Button(MOUSEEVENTF_LEFTUP);
  PumpManaged();
  EXPECT_EQ(EventBits(), 0u);
  EXPECT_TRUE(notes_.seen.empty()) << "released outside";
}

struct Gesture {
  const char* what;
  POINT down;
  POINT up;
  bool clicks;
};

// Each gesture gets its own window and button, so no press carries over from one case to the next.
class ButtonGestureTest : public ButtonInputTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(ButtonGestureTest, ClicksOnlyWhenPressedAndReleasedInside) {
  const Gesture& g = GetParam();
  MoveMouse(g.down.x, g.down.y);
  Button(MOUSEEVENTF_LEFTDOWN);
  PumpManaged();
  MoveMouse(g.up.x, g.up.y);
  Button(MOUSEEVENTF_LEFTUP);
  PumpManaged();
  if (g.clicks) {
    ASSERT_EQ(notes_.seen, std::vector<std::string>{"click:ok"}) << g.what;
    // Indexing is safe here: the assertion above has ended the test unless exactly one click was
    // recorded.
    EXPECT_EQ(states_[0] & kButtonPushed, kButtonPushed) << "sent while still showing pushed";
  } else {
    EXPECT_TRUE(notes_.seen.empty()) << g.what;
  }
  // Hot is left out of the mask because it depends on where the gesture ends: the mouse rests on
  // the button in two of the cases and outside it in the other.
  EXPECT_EQ(EventBits() & (kButtonPushed | kButtonCaptured), 0u) << g.what;
}

// The first case releases 10 pixels to the right, at client (45, 25), which is still inside, so a
// click does not need the mouse to stay still. In the last case the press never reaches the
// button, so the release over it has nothing to complete.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonGestureTest,
                         ::testing::Values(Gesture{"inside, inside", kInside, {kInside.x + 10, kInside.y}, true},
                                           Gesture{"inside, outside", kInside, kOutside, false},
                                           Gesture{"outside, inside", kOutside, kInside, false}));

// The count runs 1 after Space, 2 after Enter and 4 after a Space held for two key-downs. The
// letter and the key-ups add nothing.
TEST_F(ButtonInputTest, SpaceAndEnterClickOncePerKeyDown) {
  manager().SetFocus(button_);
  PumpManaged();
  Tap(VK_SPACE);
  PumpManaged();
  EXPECT_EQ(notes_.seen.size(), 1u) << "the key-up does not click";
  Tap(VK_RETURN);
  PumpManaged();
  EXPECT_EQ(notes_.seen.size(), 2u);
  // A held key repeats its key-down.
  Key(VK_SPACE, true);
  Key(VK_SPACE, true);
  Key(VK_SPACE, false);
  PumpManaged();
  EXPECT_EQ(notes_.seen.size(), 4u);
  Tap('A');
  PumpManaged();
  EXPECT_EQ(notes_.seen, std::vector<std::string>(4, "click:ok"));

  // A button that does not take the keyboard ignores the keys.
  button_->SetAcceptsKeyboard(false);
  manager().SetFocus(button_);
  Tap(VK_SPACE);
  PumpManaged();
  EXPECT_EQ(notes_.seen.size(), 4u);
}

// The button is hovered first so that disabling it has a state to clear.
TEST_F(ButtonInputTest, ADisabledButtonIgnoresPressesAndStartsFromNothingWhenEnabled) {
  MoveMouse(kInside.x, kInside.y);
  PumpManaged();
  ASSERT_EQ(EventBits(), kButtonHot);
  button_->SetControlEnabled(false);
  // Disabling clears the state at once, before any pump. The disabled bit appears only with the
  // next paint, which is why the same call gives kButtonDisabled further down.
  EXPECT_EQ(button_->GetButtonState(), 0u);
  Button(MOUSEEVENTF_LEFTDOWN);
  Button(MOUSEEVENTF_LEFTUP);
  MoveMouse(kInside.x + 5, kInside.y);
  PumpManaged();
  EXPECT_EQ(EventBits(), 0u);
  EXPECT_EQ(button_->GetButtonState(), kButtonDisabled) << "the paint mirrors the flag";
  EXPECT_FALSE(button_->PerformAction());
  button_->SetControlEnabled(true);
  PumpManaged();
  // The mouse is still over the button, yet hot is not restored by enabling alone.
  EXPECT_EQ(button_->GetButtonState(), 0u);
  EXPECT_TRUE(notes_.seen.empty());
}

// Calls PerformAction directly, since a hidden button gets no mouse input that could test the same
// rule.
TEST_F(ButtonInputTest, AHiddenButtonDoesNotClick) {
  button_->SetShown(false);
  EXPECT_FALSE(button_->PerformAction());
  EXPECT_TRUE(notes_.seen.empty());
}

TEST_F(ButtonInputTest, TheContextMenuIsSentOnlyWithMenuAndGoesNowhereElse) {
  for (const bool menu : {true, false}) {
    button_->SetUsesContextMenu(menu);
    notes_.seen.clear();
    // Both records are emptied for each round, or the second one, without the menu, would still
    // see the first one's entries.
    events_.clear();
    MoveMouse(kInside.x, kInside.y);
    Button(MOUSEEVENTF_RIGHTDOWN);
    Button(MOUSEEVENTF_RIGHTUP);
    PumpManaged();
    EXPECT_EQ(notes_.seen, menu ? std::vector<std::string>{"menu:ok"} : std::vector<std::string>{}) << menu;
    EXPECT_TRUE(Summary(events_, {EventContextMenu}).empty()) << "the parent got the context menu, menu=" << menu;
  }
}

// The second round reuses the same button, so it also shows that a press ended this way leaves
// nothing behind that would spoil the next press.
TEST_F(ButtonInputTest, AContextMenuDuringAPressEndsItWithoutAClick) {
  for (const bool menu : {true, false}) {
    button_->SetUsesContextMenu(menu);
    notes_.seen.clear();
    MoveMouse(kInside.x, kInside.y);
    Button(MOUSEEVENTF_LEFTDOWN);
    PumpManaged();
    // Taken while the button shows pushed, so that any later increase comes from the context menu
    // ending the press.
    const int paints = root_->paints;
    // The manager forgets the press with the context menu: no button-up
    // reaches the button after it.
    Button(MOUSEEVENTF_RIGHTDOWN);
    Button(MOUSEEVENTF_RIGHTUP);
    PumpManaged();
    EXPECT_EQ(EventBits(), kButtonHot) << menu;
    EXPECT_GT(root_->paints, paints) << "repainted without pushed, menu=" << menu;
    EXPECT_EQ(notes_.seen, menu ? std::vector<std::string>{"menu:ok"} : std::vector<std::string>{}) << menu;

    // Lets the physical button up, which the next round needs before it can press again. The trip
    // outside and back then gives the button a fresh hover, where a leftover captured bit would
    // show as pushed.
    Button(MOUSEEVENTF_LEFTUP);
    MoveMouse(kOutside.x, kOutside.y);
    MoveMouse(kInside.x, kInside.y);
    PumpManaged();
    EXPECT_EQ(EventBits(), kButtonHot) << "the hover shows no press, menu=" << menu;
    EXPECT_EQ(notes_.seen.size(), menu ? 1u : 0u) << "no click, menu=" << menu;
  }
}

// The paint count of the root stands for repaints of the button. It must stay equal while pushed
// is unchanged, on either side of the edge, and grow when the mouse crosses it.
TEST_F(ButtonInputTest, ACapturedMoveRepaintsOnlyWhenPushedChanges) {
  MoveMouse(kInside.x, kInside.y);
  Button(MOUSEEVENTF_LEFTDOWN);
  PumpManaged();
  // Each move pumped on its own: a repaint per move would show.
  const auto paints_after = [this](POINT to) {
    MoveMouse(to.x, to.y);
    PumpManaged();
    return root_->paints;
  };
  const int pressed = root_->paints;
  EXPECT_EQ(paints_after({kInside.x + 5, kInside.y}), pressed) << "still pushed";
  const int left = paints_after(kOutside);
  EXPECT_GT(left, pressed) << "no longer pushed";
  EXPECT_EQ(paints_after({kOutside.x + 5, kOutside.y}), left) << "still not pushed";
  EXPECT_GT(paints_after(kInside), left) << "pushed again";
  Button(MOUSEEVENTF_LEFTUP);
  PumpManaged();
}

TEST_F(ButtonInputTest, TheMouseOverTheButtonShowsTheHand) {
  MoveMouse(kInside.x, kInside.y);
  PumpManaged();
  // Handles can be compared directly, since LoadCursorW returns the same shared handle each time
  // for a system cursor.
  EXPECT_EQ(test_support::KnownDisplayState(window()).cursor, LoadCursorW(nullptr, IDC_HAND));
  MoveMouse(kOutside.x, kOutside.y);
  PumpManaged();
  EXPECT_EQ(test_support::KnownDisplayState(window()).cursor, LoadCursorW(nullptr, IDC_ARROW));
}

TEST_F(ButtonInputTest, AClickThatEndsTheWindowLeavesTheButtonAlone) {
  // The launcher's close buttons end their window, and the button with it,
  // from inside the click.
  notes_.on_notify = [this](const TUINotify&) { managed_.End(); };
  // The handler set above replaces the one from SetUp, so nothing reads the button's state once
  // the window has ended.
  MoveMouse(kInside.x, kInside.y);
  Button(MOUSEEVENTF_LEFTDOWN);
  Button(MOUSEEVENTF_LEFTUP);
  PumpManaged();
  // Only the fixture's own record is read here; button_ and root_ may no longer point to anything.
  EXPECT_EQ(notes_.seen, std::vector<std::string>{"click:ok"});
}

}  // namespace
}  // namespace SkinUI::manager_test
