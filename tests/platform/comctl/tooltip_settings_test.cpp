// The maximum width, at which the tip's text wraps, and the delay times.
#include "tests/platform/comctl/tooltip_fixture.h"

namespace tooltip_test {
namespace {

// Checks the tooltip's width limit and delay times by sending it messages and measuring the window
// that results. Each test starts with a tip and the pointer at a fixed place, but with no tool.
// The layout tests go through one helper that adds the tool if needed, sets the width and text,
// shows the tip and returns its size without border and padding, ready to compare with measured
// text.
class SettingsTest : public TooltipTest {
 protected:
  void SetUp() override {
    TooltipTest::SetUp();
    ASSERT_NE(CreateTip(), nullptr);
    MoveMouse(200, 150);
    Pump();
  }

  // The tool is added on the first call and just updated on later ones, so one test can measure
  // several widths on the same tip. The checks inside are EXPECT because gtest's ASSERT cannot be
  // used in a function that returns a value.
  SIZE ShownSize(const WCHAR* text, LPARAM max_width) {
    if (SendTip(TTM_GETTOOLCOUNT) == 0) {
      EXPECT_TRUE(AddTool(text));
    }
    SendTip(TTM_SETMAXTIPWIDTH, 0, max_width);
    SetToolText(text);
    Track(true);
    EXPECT_TRUE(TipShown());
    const RECT rect = TipRect();
    return SIZE{rect.right - rect.left - kChromeX, rect.bottom - rect.top - kChromeY};
  }
};

TEST_F(SettingsTest, LineBreaksStartLinesWhenAMaximumWidthIsSet) {
  const SIZE shown = ShownSize(u"Reload\r\nClear the browser cache", 300);
  const SIZE expected = TextSize(u"Reload\r\nClear the browser cache");
  EXPECT_EQ(shown.cx, expected.cx) << "as wide as the wider line";
  EXPECT_EQ(shown.cy, 2 * LineHeight());
  EXPECT_EQ(shown.cy, expected.cy);
}

TEST_F(SettingsTest, WithoutAMaximumWidthTheTextIsOneLine) {
  EXPECT_EQ(SendTip(TTM_GETMAXTIPWIDTH), -1) << "the platform's default";
  const SIZE shown = ShownSize(u"a long tip that would wrap at any width, and more", -1);
  EXPECT_EQ(shown.cy, LineHeight());
  EXPECT_EQ(shown.cx, TextSize(u"a long tip that would wrap at any width, and more").cx);
}

TEST_F(SettingsTest, LongTextWrapsAtTheMaximumWidth) {
  // Twelve equal words: a line holds as many as fit in the width, and the
  // blank at each break takes no room.
  std::u16string text = u"tip";
  for (int i = 1; i < 12; ++i) text += u" tip";
  const int word = TextSize(u"tip").cx;
  // "tip tip" measures two words and one blank, so taking away two words leaves the blank.
  const int blank = TextSize(u"tip tip").cx - 2 * word;
  // The last two widths sit on the boundary: 2 * word + blank holds exactly two words, and one
  // pixel less holds one.
  for (const int max_width : {1000, 300, 150, 2 * word + blank, 2 * word + blank - 1}) {
    int per_line = 1;
    while (per_line < 12 && (per_line + 1) * word + per_line * blank <= max_width) ++per_line;
    const SIZE shown = ShownSize(text.c_str(), max_width);
    // Division rounded up: with 5 words to a line, (12 + 4) / 5 gives 3 lines, the last of them
    // short. The first line is full in every case, so it sets the width.
    const int lines = (12 + per_line - 1) / per_line;
    EXPECT_EQ(shown.cx, per_line * word + (per_line - 1) * blank) << max_width;
    EXPECT_EQ(shown.cy, lines * LineHeight()) << max_width;
  }
}

TEST_F(SettingsTest, ChangingTheWidthOfAShownTipLaysItOutAgain) {
  const WCHAR* text = u"one two three four five six seven eight";
  const SIZE wide = ShownSize(text, 1000);
  EXPECT_EQ(wide.cy, LineHeight());
  EXPECT_EQ(SendTip(TTM_SETMAXTIPWIDTH, 0, 100), 1000) << "answers the previous width";
  // The tip is not tracked again here, so the new size must come from the width message alone.
  const RECT rect = TipRect();
  EXPECT_LE(rect.right - rect.left - kChromeX, 100);
  EXPECT_GT(rect.bottom - rect.top - kChromeY, LineHeight());
  EXPECT_EQ(SendTip(TTM_GETMAXTIPWIDTH), 100);
}

TEST_F(SettingsTest, DelayTimesFollowTheDoubleClickTimeUntilSet) {
  // The expected defaults below derive from this value: 500 for the initial delay, ten times that
  // for autopop and a fifth for reshow.
  ASSERT_EQ(GetDoubleClickTime(), 500u);
  struct Case {
    const char* what;
    WPARAM set_which;  // TTDT_ to set first, or ~0 for none
    LPARAM set_ms;
    LRESULT initial, autopop, reshow;
  };
  // The rows run in order on one tip and build on each other. "autopop only" still expects 1000
  // and 200, left by the row before it, and a time of -1 brings the defaults back.
  const Case cases[] = {
      {"defaults", ~WPARAM{0}, 0, 500, 5000, 100},
      {"initial only", TTDT_INITIAL, 800, 800, 5000, 100},
      {"back to the default", TTDT_INITIAL, -1, 500, 5000, 100},
      {"all from one", TTDT_AUTOMATIC, 1000, 1000, 10000, 200},
      {"autopop only", TTDT_AUTOPOP, 3000, 1000, 3000, 200},
      {"all back", TTDT_AUTOMATIC, -1, 500, 5000, 100},
  };
  for (const Case& c : cases) {
    if (c.set_which != ~WPARAM{0}) SendTip(TTM_SETDELAYTIME, c.set_which, c.set_ms);
    EXPECT_EQ(SendTip(TTM_GETDELAYTIME, TTDT_INITIAL), c.initial) << c.what;
    EXPECT_EQ(SendTip(TTM_GETDELAYTIME, TTDT_AUTOPOP), c.autopop) << c.what;
    EXPECT_EQ(SendTip(TTM_GETDELAYTIME, TTDT_RESHOW), c.reshow) << c.what;
  }
}

}  // namespace
}  // namespace tooltip_test
