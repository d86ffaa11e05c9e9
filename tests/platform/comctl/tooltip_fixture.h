// A headless session with an owner window shaped like a skinned window's,
// and a tooltip created and driven the way its window manager does: one
// tool named by the owner's handle, tracking on hover.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/support/Input.h"
#include "tests/support/LoggedWindows.h"
#include "tests/support/MessagePump.h"
#include "tests/support/PresentedPixels.h"
#include "tests/support/TestHooks.h"
#include "win32/win32.h"

namespace tooltip_test {

using test_support::Button;
using test_support::MoveMouse;
using test_support::Pump;

// The tip's border (1) and padding (4 across, 2 down) on both sides.
inline constexpr int kChromeX = 2 * (1 + 4);
inline constexpr int kChromeY = 2 * (1 + 2);
inline constexpr RECT kOwnerRect{100, 100, 700, 500};
// The headless screen: 1920 x 1080 with a task bar below 1040.
inline constexpr RECT kWorkArea{0, 0, 1920, 1040};
inline constexpr DWORD kManagerTipStyle = WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX;

using test_support::LoggedMessage;

class TooltipTest : public test_support::LoggedWindowTest {
 protected:
  void SetUp() override;

  // A tooltip as the window manager creates it: pop-up, default place and
  // size, owned by the owner window.
  HWND CreateTip(DWORD style = kManagerTipStyle);
  // The manager's record: the tool is the owner window itself.
  TOOLINFOW ToolRecord(const WCHAR* text, const RECT& rect = RECT{0, 0, 100, 30}) const;
  LRESULT SendTip(UINT message, WPARAM wparam = 0, LPARAM lparam = 0) const;
  bool AddTool(const WCHAR* text);
  void SetToolText(const WCHAR* text);
  void Track(bool active);
  std::u16string ToolText() const;

  RECT TipRect() const;
  bool TipShown() const { return IsWindowVisible(tip_) != FALSE; }

  // What the owner's procedure saw.
  std::vector<LoggedMessage> OwnerMessages(UINT message) const;

  HWND owner_ = nullptr;
  HWND tip_ = nullptr;
};

// The text's size in DEFAULT_GUI_FONT, one line per "\r\n" piece, from
// GetTextExtentPoint32W and the font's line height.
SIZE TextSize(std::u16string_view text);
int LineHeight();

}  // namespace tooltip_test
