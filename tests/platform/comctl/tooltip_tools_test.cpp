// The tooltip's tool records: what is accepted and refused, what is kept,
// and how the text is shown.
#include <cstring>
#include <memory>

#include "tests/platform/comctl/tooltip_fixture.h"

namespace tooltip_test {
namespace {

// Sends tool records to a fresh tooltip and reads back the tool count, the stored text and the
// tip's size to see what the control accepted. Tools are told apart by the identity in their
// record, so tests that need a second tool change its id. Messages that return no result are
// judged by the state they leave behind.
class ToolsTest : public TooltipTest {
 protected:
  void SetUp() override {
    TooltipTest::SetUp();
    ASSERT_NE(CreateTip(), nullptr);
  }
};

TEST_F(ToolsTest, BadRecordsAreRefused) {
  WCHAR text[] = u"Forum";
  struct Case {
    const char* what;
    UINT size;
    LPWSTR text;
  };
  // The first three rows pair a good text with a bad size and the last three a good size with a
  // bad text, so each refusal has a single cause.
  const Case cases[] = {
      {"no size", 0, text},
      {"the 32-bit record's 44 bytes", 44, text},
      {"one byte short of the first size", static_cast<UINT>(TTTOOLINFOW_V1_SIZE - 1), text},
      {"no text", sizeof(TOOLINFOW), nullptr},
      {"a text callback", sizeof(TOOLINFOW), LPSTR_TEXTCALLBACKW},
      {"a string resource", sizeof(TOOLINFOW), MAKEINTRESOURCEW(101)},
  };
  for (const Case& c : cases) {
    TOOLINFOW tool = ToolRecord(c.text);
    tool.cbSize = c.size;
    EXPECT_EQ(SendTip(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)), FALSE) << c.what;
  }
  EXPECT_EQ(SendTip(TTM_ADDTOOLW, 0, 0), FALSE) << "no record";
  EXPECT_EQ(SendTip(TTM_GETTOOLCOUNT), 0);

  // Refused updates leave the tool as it was.
  ASSERT_TRUE(AddTool(u"Forum"));
  // TTM_SETTOOLINFOW reports no success or failure, so the same bad records are sent first and the
  // tool's text is checked afterwards.
  for (const Case& c : cases) {
    TOOLINFOW tool = ToolRecord(c.text);
    tool.cbSize = c.size;
    SendTip(TTM_SETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool));
  }
  SendTip(TTM_SETTOOLINFOW, 0, 0);
  // Activating without a record names no tool, so the tip must stay hidden.
  SendTip(TTM_TRACKACTIVATE, TRUE, 0);
  EXPECT_EQ(ToolText(), u"Forum");
  EXPECT_FALSE(TipShown());
}

TEST_F(ToolsTest, EarlierRecordSizesAreAccepted) {
  struct Case {
    const char* what;
    std::size_t size;
  };
  const Case cases[] = {
      {"up to the text", TTTOOLINFOW_V1_SIZE},
      {"up to lParam", TTTOOLINFOW_V2_SIZE},
      {"the whole record", TTTOOLINFOW_V3_SIZE},
      {"a longer, later record", TTTOOLINFOW_V3_SIZE + 16},
  };
  // Each record gets its own id, since a second tool of the same name would be refused whatever
  // its size.
  UINT_PTR id = 1;
  for (const Case& c : cases) {
    // Exactly `size` bytes on the heap, so reading past them is caught.
    TOOLINFOW tool = ToolRecord(u"Recharge");
    tool.uFlags = 0;
    tool.uId = id++;
    tool.cbSize = static_cast<UINT>(c.size);
    auto bytes = std::make_unique<unsigned char[]>(c.size);
    std::memset(bytes.get(), 0, c.size);
    // A short record is cut off at its size, and a longer one keeps zeros in its last 16 bytes.
    std::memcpy(bytes.get(), &tool, std::min(c.size, sizeof(tool)));
    EXPECT_EQ(SendTip(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(bytes.get())), TRUE) << c.what;
  }
  EXPECT_EQ(SendTip(TTM_GETTOOLCOUNT), static_cast<LRESULT>(std::size(cases)));
}

TEST_F(ToolsTest, TheTextIsCopied) {
  WCHAR text[] = u"Official site";
  TOOLINFOW tool = ToolRecord(text);
  ASSERT_EQ(SendTip(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)), TRUE);
  // Wiping the caller's buffer shows whether the control kept a pointer to it: the text read back
  // would then be empty.
  std::memset(text, 0, sizeof(text));
  EXPECT_EQ(ToolText(), u"Official site");
}

TEST_F(ToolsTest, ASecondToolOfTheSameNameIsRefused) {
  ASSERT_TRUE(AddTool(u"first"));
  EXPECT_FALSE(AddTool(u"second"));
  EXPECT_EQ(SendTip(TTM_GETTOOLCOUNT), 1);
  EXPECT_EQ(ToolText(), u"first");
}

TEST_F(ToolsTest, GetTextFitsTheBuffer) {
  ASSERT_TRUE(AddTool(u"Clear the browser cache"));
  WCHAR buffer[8];
  std::fill(std::begin(buffer), std::end(buffer), u'#');
  TOOLINFOW tool = ToolRecord(buffer);
  // Room for 6 characters is "Clear" and its terminator, so buffer[5] becomes zero and buffer[6]
  // must keep its marker.
  SendTip(TTM_GETTEXTW, 6, reinterpret_cast<LPARAM>(&tool));
  EXPECT_EQ(std::u16string(buffer), u"Clear");
  EXPECT_EQ(buffer[6], u'#') << "nothing written past the size given";
  TOOLINFOW unknown = ToolRecord(buffer);
  unknown.uId = 99;
  // The buffer still holds "Clear" from the call above, so an empty text here has to be written by
  // this call.
  SendTip(TTM_GETTEXTW, std::size(buffer), reinterpret_cast<LPARAM>(&unknown));
  EXPECT_EQ(buffer[0], u'\0') << "no such tool: an empty text";
}

TEST_F(ToolsTest, AmpersandsShowAsTheStyleSays) {
  struct Case {
    const char* what;
    DWORD style;
    const WCHAR* text;
    const WCHAR* shown;
  };
  const Case cases[] = {
      {"TTS_NOPREFIX keeps them", kManagerTipStyle, u"Save && &Quit", u"Save && &Quit"},
      {"without it, marks go", WS_POPUP | TTS_ALWAYSTIP, u"Save && &Quit", u"Save & Quit"},
      {"a mark at the end", WS_POPUP, u"trailing&", u"trailing"},
  };
  for (const Case& c : cases) {
    // The style is given at creation, so each row needs a new tip; the first pass replaces the one
    // from SetUp.
    DestroyWindow(tip_);
    ASSERT_NE(CreateTip(c.style), nullptr);
    ASSERT_TRUE(AddTool(c.text));
    SendTip(TTM_SETMAXTIPWIDTH, 0, 300);
    Track(true);
    // The drawn text cannot be read back, so its width stands for it: "Save && &Quit" must measure
    // as "Save & Quit" once the pair becomes one mark and the single mark goes.
    EXPECT_EQ(TipRect().right - TipRect().left, TextSize(c.shown).cx + kChromeX) << c.what;
    EXPECT_EQ(ToolText(), c.text) << c.what << ": the tool keeps its text as given";
  }
}

}  // namespace
}  // namespace tooltip_test
