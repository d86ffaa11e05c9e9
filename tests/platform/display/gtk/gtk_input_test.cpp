// Real input through XTEST reaches the delegate in screen coordinates, with
// the platform's buttons, wheel units, virtual keys and typed text.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/x11/GtkDisplaySession.h"
#include "win32/user.h"

namespace plat::test {
namespace {

using namespace test_support;

// Sends pointer and keyboard input with xdotool, pumps the display until the recording delegate
// holds the expected events, then checks their fields. The delegate's list grows through a test,
// so steps that count from zero clear it first. Where an extra event would be wrong, the test
// pumps a little longer before it counts. The array given to a new window is the tag by which
// events name that window.
char kWindow[] = "window";

using GtkInput = GtkDisplayTest;

// Built once and shared; 200 by 150 matches the window bounds used in these tests.
const DisplayFrame& Grey() {
  static const DisplayFrame frame(200, 150, [](int, int) { return 0xFF808080u; });
  return frame;
}

// A click adds two entries, the press and then the release.
std::vector<Reported> Buttons(const RecordingDelegate& delegate) { return delegate.Of(Reported::Kind::kButton); }

TEST_F(GtkInput, PointerMovesAndButtonsInScreenCoordinates) {
  std::unique_ptr<DisplayWindow> window = ShowWindow(kWindow, {400, 200, 600, 350}, "pointer", Grey());
  Xdotool("mousemove 457 263");
  ASSERT_TRUE(PumpUntil([&] {
    const auto moves = delegate().Of(Reported::Kind::kMove);
    // Checks the last move only, since others may be reported on the way to the target.
    return !moves.empty() && moves.back().x == 457 && moves.back().y == 263;
  }));

  Xdotool("click 1 click 3 click 2");
  ASSERT_TRUE(PumpUntil([&] { return Buttons(delegate()).size() >= 6; }));
  const std::vector<Reported> buttons = Buttons(delegate());
  // X numbers the buttons 1 left, 2 middle, 3 right, and the clicks come in the order 1, 3, 2.
  const PointerButton expected[] = {PointerButton::kLeft, PointerButton::kRight, PointerButton::kMiddle};
  for (int i = 0; i < 6; ++i) {
    // Two events per click: i = 3 gives expected[1], the right button, and being odd it is the
    // release.
    EXPECT_EQ(buttons[i].button, expected[i / 2]) << i;
    EXPECT_EQ(buttons[i].down, i % 2 == 0) << i;
    EXPECT_EQ(buttons[i].x, 457);
    EXPECT_EQ(buttons[i].y, 263);
  }
}

TEST_F(GtkInput, DoubleAndTripleClicksArePlainClicks) {
  // The core makes double clicks from timing; GTK's extra event must not
  // show up as a third press.
  std::unique_ptr<DisplayWindow> window = ShowWindow(kWindow, {400, 200, 600, 350}, "double", Grey());
  Xdotool("mousemove 450 250 click --repeat 3 --delay 60 1");
  ASSERT_TRUE(PumpUntil([&] { return Buttons(delegate()).size() >= 6; }));
  // The wait ends at six events, so an extra press would arrive only now and break the exact count
  // below.
  PumpFor(200);
  const std::vector<Reported> buttons = Buttons(delegate());
  ASSERT_EQ(buttons.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(buttons[i].down, i % 2 == 0) << i;
}

TEST_F(GtkInput, ModifiersHeldDuringAClick) {
  std::unique_ptr<DisplayWindow> window = ShowWindow(kWindow, {400, 200, 600, 350}, "modifiers", Grey(), true);
  Xdotool("mousemove 450 250 keydown shift keydown ctrl click 1 keyup ctrl keyup shift");
  ASSERT_TRUE(PumpUntil([&] { return Buttons(delegate()).size() >= 2; }));
  // Entry 0 is the press, made while both keys are down. The comparison is exact, so a stray
  // modifier fails too.
  EXPECT_EQ(Buttons(delegate())[0].modifiers, kModShift | kModControl);
}

TEST_F(GtkInput, WheelNotchesAre120AwayFromTheUser) {
  std::unique_ptr<DisplayWindow> window = ShowWindow(kWindow, {400, 200, 600, 350}, "wheel", Grey());
  // X delivers wheel notches as clicks of button 4 (away from the user) and button 5 (towards the
  // user).
  Xdotool("mousemove 500 300 click 4 click 4 click 5");
  ASSERT_TRUE(PumpUntil([&] { return delegate().Of(Reported::Kind::kWheel).size() >= 3; }));
  PumpFor(200);
  const std::vector<Reported> wheel = delegate().Of(Reported::Kind::kWheel);
  ASSERT_EQ(wheel.size(), 3u);  // each notch once, smooth or not
  EXPECT_EQ(wheel[0].delta, 120);
  EXPECT_EQ(wheel[1].delta, 120);
  EXPECT_EQ(wheel[2].delta, -120);
  EXPECT_EQ(wheel[2].x, 500);
  EXPECT_EQ(wheel[2].y, 300);
  // Buttons 4 and 5 must not show up as pointer buttons as well.
  EXPECT_TRUE(Buttons(delegate()).empty());
}

TEST_F(GtkInput, LeavingTheWindowIsReportedUnlessGrabbed) {
  std::unique_ptr<DisplayWindow> window = ShowWindow(kWindow, {400, 200, 600, 350}, "leave", Grey());
  // The pointer has to be inside first, or there would be nothing to leave.
  Xdotool("mousemove 450 250");
  ASSERT_TRUE(PumpUntil([&] { return !delegate().Of(Reported::Kind::kMove).empty(); }));
  Xdotool("mousemove 20 20");
  ASSERT_TRUE(PumpUntil([&] { return !delegate().Of(Reported::Kind::kLeft).empty(); }));

  // Grabbed, the window gets the pointer everywhere, clicks outside too.
  Xdotool("mousemove 450 250");
  ASSERT_TRUE(PumpUntil([&] { return delegate().Of(Reported::Kind::kMove).size() >= 2; }));
  // Drops the earlier leave event, so that any found below came during the grab.
  delegate().Clear();
  window->GrabPointer(true);
  // The point is outside the window, yet it must be reported as it is, in screen coordinates.
  Xdotool("mousemove 30 40 click 1");
  ASSERT_TRUE(PumpUntil([&] { return Buttons(delegate()).size() >= 2; }));
  EXPECT_EQ(Buttons(delegate())[0].x, 30);
  EXPECT_EQ(Buttons(delegate())[0].y, 40);
  EXPECT_TRUE(delegate().Of(Reported::Kind::kLeft).empty());

  window->GrabPointer(false);
  delegate().Clear();
  Xdotool("mousemove 35 45 click 1");
  // Nothing can be waited for when no event is expected, so a fixed time has to pass.
  PumpFor(300);
  EXPECT_TRUE(Buttons(delegate()).empty());
}

// One row of the key table: what to press, and what the main key's press must report.
struct KeyCase {
  const char* keys;  // xdotool key names
  unsigned virtual_key;
  std::u16string text;
  unsigned modifiers;
};

// Presses less releases: 0 once every key that went down came up again.
int HeldKeys(const std::vector<Reported>& keys) {
  // shift+a counts +1 +1 -1 -1 = 0. An empty list also gives 0, so callers must check as well that
  // something arrived.
  int held = 0;
  for (const Reported& key : keys) held += key.down ? 1 : -1;
  return held;
}

// The key-down event of the case's main (last) key.
const Reported* MainKeyDown(const std::vector<Reported>& keys) {
  // Searches from the end and passes over releases and modifiers: for shift+a it skips both
  // releases and stops at the press of A. The result points into the caller's vector and is valid
  // only as long as that is; it is null when only modifiers were pressed.
  for (auto it = keys.rbegin(); it != keys.rend(); ++it) {
    const bool modifier = it->key == VK_SHIFT || it->key == VK_CONTROL || it->key == VK_MENU;
    if (it->down && !modifier) return &*it;
  }
  return nullptr;
}

TEST_F(GtkInput, KeysGiveVirtualKeysTextAndModifiers) {
  char window_name[] = "keys";
  std::unique_ptr<DisplayWindow> window = ShowWindow(window_name, {400, 200, 600, 350}, "keys", Grey(), true);
  // Activation takes the keyboard focus, even with no window manager.
  ASSERT_TRUE(PumpUntil([&] {
    const auto focus = delegate().Of(Reported::Kind::kFocus);
    return !focus.empty() && focus.back().down && focus.back().window == window_name;
  }));

  // The virtual key names the key and the text what it types: shift+1 keeps '1' but types "!", and
  // ctrl+c types the control character 3.
  const KeyCase cases[] = {
      {"a", 'A', u"a", 0},
      {"shift+a", 'A', u"A", kModShift},
      {"7", '7', u"7", 0},
      {"shift+1", '1', u"!", kModShift},
      {"ctrl+c", 'C', u"\x03", kModControl},
      {"alt+F4", VK_F4, u"", kModAlt},
      {"F1", VK_F1, u"", 0},
      {"F12", VK_F12, u"", 0},
      {"Return", VK_RETURN, u"\r", 0},
      {"Escape", VK_ESCAPE, u"\x1b", 0},
      {"BackSpace", VK_BACK, u"\b", 0},
      {"Tab", VK_TAB, u"\t", 0},
      {"space", VK_SPACE, u" ", 0},
      {"Delete", VK_DELETE, u"", 0},
      {"Insert", VK_INSERT, u"", 0},
      {"Home", VK_HOME, u"", 0},
      {"End", VK_END, u"", 0},
      {"Prior", VK_PRIOR, u"", 0},
      {"Next", VK_NEXT, u"", 0},
      {"Left", VK_LEFT, u"", 0},
      {"Up", VK_UP, u"", 0},
      {"Right", VK_RIGHT, u"", 0},
      {"Down", VK_DOWN, u"", 0},
      {"KP_Add", VK_ADD, u"+", 0},
      {"KP_Multiply", VK_MULTIPLY, u"*", 0},
      {"semicolon", VK_OEM_1, u";", 0},
      {"shift+semicolon", VK_OEM_1, u":", kModShift},
      {"shift+Tab", VK_TAB, u"\t", kModShift},
  };
  for (const KeyCase& key_case : cases) {
    SCOPED_TRACE(key_case.keys);
    delegate().Clear();
    Xdotool(std::string("key ") + key_case.keys);
    ASSERT_TRUE(PumpUntil([&] {
      const auto keys = delegate().Of(Reported::Kind::kKey);
      // Waiting for the releases too keeps them from landing in the next case after its Clear.
      return MainKeyDown(keys) != nullptr && HeldKeys(keys) == 0;
    }));
    // A named copy, because the pointer taken from it is used below.
    const std::vector<Reported> keys = delegate().Of(Reported::Kind::kKey);
    const Reported* down = MainKeyDown(keys);
    EXPECT_EQ(down->key, key_case.virtual_key);
    EXPECT_EQ(down->text, key_case.text);
    EXPECT_EQ(down->modifiers, key_case.modifiers);
    EXPECT_EQ(keys.back().modifiers, 0u);
    for (const Reported& key : keys) {
      if (!key.down) {
        EXPECT_TRUE(key.text.empty());
      }
    }
  }
}

TEST_F(GtkInput, ModifierKeysReportThemselvesHeldThenFree) {
  std::unique_ptr<DisplayWindow> window = ShowWindow(kWindow, {400, 200, 600, 350}, "modkeys", Grey(), true);
  ASSERT_TRUE(PumpUntil([&] { return !delegate().Of(Reported::Kind::kFocus).empty(); }));
  const struct {
    const char* key;
    unsigned virtual_key;
    unsigned modifier;
  } cases[] = {{"Shift_L", VK_SHIFT, kModShift}, {"Control_R", VK_CONTROL, kModControl}, {"Alt_L", VK_MENU, kModAlt}};
  for (const auto& key_case : cases) {
    SCOPED_TRACE(key_case.key);
    delegate().Clear();
    Xdotool(std::string("key ") + key_case.key);
    ASSERT_TRUE(PumpUntil([&] {
      const auto keys = delegate().Of(Reported::Kind::kKey);
      // The empty check is needed because no events also count as no held keys. MainKeyDown would
      // not do here, as it skips modifiers.
      return !keys.empty() && HeldKeys(keys) == 0;
    }));
    const std::vector<Reported> keys = delegate().Of(Reported::Kind::kKey);
    EXPECT_TRUE(keys.front().down);
    // A modifier's own press already counts it as held, and its release no longer does.
    EXPECT_EQ(keys.front().modifiers, key_case.modifier);
    EXPECT_EQ(keys.back().modifiers, 0u);
    for (const Reported& key : keys) {
      // Left and right keys give the same general code: Control_R is VK_CONTROL.
      EXPECT_EQ(key.key, key_case.virtual_key);
      EXPECT_TRUE(key.text.empty());
    }
  }
}

}  // namespace
}  // namespace plat::test
