// The tooltip class is there without registration, and its windows are
// hidden, owned tool windows that end with their owner.
#include "tests/platform/comctl/tooltip_fixture.h"

namespace tooltip_test {
namespace {

using ClassTest = TooltipTest;

// Looks the name up in three spellings, then tries to register it again: a refusal with
// ERROR_CLASS_ALREADY_EXISTS shows that the built-in class holds the name.
TEST_F(ClassTest, TheClassExistsFromTheStartWhateverTheCase) {
  for (const WCHAR* name : {u"tooltips_class32", u"Tooltips_Class32", u"TOOLTIPS_CLASS32"}) {
    WNDCLASSEXW info{};
    EXPECT_NE(GetClassInfoExW(nullptr, name, &info), FALSE);
    EXPECT_NE(info.lpfnWndProc, nullptr);
  }
  WNDCLASSEXW again{};
  again.cbSize = sizeof(again);
  again.lpfnWndProc = DefWindowProcW;
  again.lpszClassName = TOOLTIPS_CLASSW;
  EXPECT_EQ(RegisterClassExW(&again), 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLASS_ALREADY_EXISTS));
}

TEST_F(ClassTest, TheClassOutlivesAResetOfTheWindowSystem) {
  WCHAR text[] = u"the same tool";
  // The record names no window, only the id 5, so the same record stays usable after the reset has
  // ended the owner.
  TOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.uId = 5;
  tool.lpszText = text;
  ASSERT_NE(CreateTip(), nullptr);
  ASSERT_EQ(SendTip(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)), TRUE);
  // The reset ends the windows without messages; handles start again.
  plat::InstallHeadlessDisplayForTest();
  // The old handle means nothing after the reset and could come to name a new window, so the
  // second tip is created without an owner.
  owner_ = nullptr;
  ASSERT_NE(CreateTip(), nullptr);
  EXPECT_EQ(SendTip(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)), TRUE) << "a new tooltip starts with no tools";
  EXPECT_EQ(SendTip(TTM_GETTOOLCOUNT), 1);
}

TEST_F(ClassTest, ANewTipIsAHiddenToolWindowOfItsOwner) {
  ASSERT_NE(CreateTip(), nullptr);
  EXPECT_FALSE(TipShown());
  EXPECT_EQ(GetWindow(tip_, GW_OWNER), owner_);
  const DWORD ex_style = static_cast<DWORD>(GetWindowLongW(tip_, GWL_EXSTYLE));
  // CreateTip passes no extended style, so both bits must have been added by the tooltip class
  // itself.
  EXPECT_EQ(ex_style & (WS_EX_TOOLWINDOW | WS_EX_TOPMOST), static_cast<DWORD>(WS_EX_TOOLWINDOW | WS_EX_TOPMOST));
  // The tip lets the pointer through to what lies below and does not take activation when clicked.
  EXPECT_EQ(SendMessageW(tip_, WM_NCHITTEST, 0, 0), HTTRANSPARENT);
  EXPECT_EQ(SendMessageW(tip_, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(tip_), 0), MA_NOACTIVATE);
}

TEST_F(ClassTest, TheTipEndsWithItsOwner) {
  ASSERT_NE(CreateTip(), nullptr);
  ASSERT_TRUE(AddTool(u"Close"));
  // Shown first, so the test covers the end of a visible tip and not just of a hidden one.
  Track(true);
  ASSERT_TRUE(TipShown());
  DestroyWindow(owner_);
  EXPECT_FALSE(IsWindow(tip_));
  EXPECT_EQ(SendTip(TTM_GETTOOLCOUNT), 0) << "a message to the gone window answers nothing";
}

}  // namespace
}  // namespace tooltip_test
