/*
 * Gives the tooltip tests an owner window, one tip control and a way to work out the sizes it
 * should have. SetUp has to make the owner before CreateTip runs, because the owner's handle goes
 * into both the tip's creation and every record from ToolRecord. The tool calls build that record
 * afresh each time, so the same window and id name the same tool throughout. TextSize and
 * LineHeight measure in a memory DC of their own, so expected sizes don't come from the tip under
 * test.
 */
#include "tests/platform/comctl/tooltip_fixture.h"

#include <algorithm>

namespace tooltip_test {

namespace {

constexpr const WCHAR* kOwnerClass = u"TooltipTestOwner";

}  // namespace

void TooltipTest::SetUp() {
  ASSERT_TRUE(RegisterLoggedClass(kOwnerClass, 0, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH))));
  owner_ = CreateLoggedWindow(kOwnerRect, WS_POPUP | WS_VISIBLE, nullptr, 0, kOwnerClass, u"owner");
  ASSERT_NE(owner_, nullptr);
  Pump();
}

HWND TooltipTest::CreateTip(DWORD style) {
  tip_ = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, style, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                         CW_USEDEFAULT, owner_, nullptr, nullptr, nullptr);
  return tip_;
}

TOOLINFOW TooltipTest::ToolRecord(const WCHAR* text, const RECT& rect) const {
  TOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  // With this flag uId is read as a window handle, so the tool is the whole owner window and the
  // rect doesn't bound it.
  tool.uFlags = TTF_IDISHWND;
  tool.hwnd = owner_;
  tool.uId = reinterpret_cast<UINT_PTR>(owner_);
  tool.rect = rect;
  tool.lpszText = const_cast<LPWSTR>(text);
  return tool;
}

LRESULT TooltipTest::SendTip(UINT message, WPARAM wparam, LPARAM lparam) const {
  return SendMessageW(tip_, message, wparam, lparam);
}

bool TooltipTest::AddTool(const WCHAR* text) {
  TOOLINFOW tool = ToolRecord(text);
  return SendTip(TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)) != FALSE;
}

void TooltipTest::SetToolText(const WCHAR* text) {
  TOOLINFOW tool = ToolRecord(text);
  SendTip(TTM_SETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&tool));
}

void TooltipTest::Track(bool active) {
  TOOLINFOW tool = ToolRecord(nullptr);
  SendTip(TTM_TRACKACTIVATE, active ? TRUE : FALSE, reinterpret_cast<LPARAM>(&tool));
}

std::u16string TooltipTest::ToolText() const {
  // If the message writes nothing, the result stays "?", which a test can tell from an empty text.
  WCHAR buffer[256] = {u'?'};
  TOOLINFOW tool = ToolRecord(buffer);
  SendTip(TTM_GETTEXTW, std::size(buffer), reinterpret_cast<LPARAM>(&tool));
  return buffer;
}

RECT TooltipTest::TipRect() const {
  RECT rect{};
  GetWindowRect(tip_, &rect);
  return rect;
}

std::vector<LoggedMessage> TooltipTest::OwnerMessages(UINT message) const {
  std::vector<LoggedMessage> found;
  for (const LoggedMessage& logged : Log()) {
    if (logged.hwnd == owner_ && logged.message == message) found.push_back(logged);
  }
  return found;
}

int LineHeight() {
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  DeleteDC(dc);
  return metrics.tmHeight;
}

SIZE TextSize(std::u16string_view text) {
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  SIZE size{0, 0};
  int lines = 0;
  // For "ab\r\ncde" the first pass finds the break at 2, measures "ab" and moves start to 4; the
  // second finds no break, measures "cde" and stops with two lines. An empty text still counts as
  // one line.
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(u"\r\n", start);
    const std::u16string_view line = text.substr(start, end == std::u16string_view::npos ? end : end - start);
    SIZE extent{};
    GetTextExtentPoint32W(dc, line.data(), static_cast<int>(line.size()), &extent);
    size.cx = std::max(size.cx, extent.cx);
    ++lines;
    if (end == std::u16string_view::npos) break;
    start = end + 2;
  }
  DeleteDC(dc);
  size.cy = lines * LineHeight();
  return size;
}

}  // namespace tooltip_test
