/*
 * Keeps a tooltip window's tools and shows the tip of the one being tracked. Each message that
 * carries a tool record reads it through ReadToolRecord into a local Tool, whose identity then
 * finds the stored one. tracked_ holds an identity, not a pointer, so the tool is looked up afresh
 * at every showing and painting. A change to the tracked tool, the position or the width leads to
 * ShowTrackedTip, which measures, places and invalidates the window; Paint then draws with the
 * same text and width.
 */
#include "comctl/tooltip.h"

#include <algorithm>
#include <climits>

#include "comctl/tip_text.h"
#include "comctl/tooltip_layout.h"
#include "win32/gdi.h"

namespace plat {

namespace {

// Falls back to the whole primary screen when the monitor query fails.
RECT WorkAreaAt(POINT point) {
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (!GetMonitorInfoW(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), &info)) {
    return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  return info.rcWork;
}

// Wider than any screen; keeps the text rectangle's arithmetic in range.
constexpr int kWidestTip = 1 << 16;

// A time of TTM_SETDELAYTIME: the low word, signed; negative means the default.
std::optional<int> ProgrammedTime(LPARAM ms) {
  // The cast to SHORT makes a low word of 0xFFFF read as -1, hence the default; 32767 is the
  // largest time.
  const int value = static_cast<SHORT>(LOWORD(ms));
  if (value < 0) return std::nullopt;
  return value;
}

}  // namespace

Tooltip::Tooltip(HWND hwnd, DWORD style) : hwnd_(hwnd), keep_prefix_marks_((style & TTS_NOPREFIX) != 0) {}

// The result points at an element inside tools_, so it must not be kept across an addition or
// removal.
Tool* Tooltip::FindTool(const ToolIdentity& identity) {
  auto found = std::find_if(tools_.begin(), tools_.end(), [&](const Tool& t) { return t.identity == identity; });
  return found == tools_.end() ? nullptr : &*found;
}

const Tool* Tooltip::FindTool(const ToolIdentity& identity) const {
  // The cast holds only as long as the other overload modifies nothing.
  return const_cast<Tooltip*>(this)->FindTool(identity);
}

LRESULT Tooltip::AddTool(LPARAM record) {
  Tool tool;
  if (!ReadToolRecord(record, ToolRecordUse::kWhole, &tool)) return FALSE;
  // A second tool of the same name could never be reached: lookups find the first.
  if (FindTool(tool.identity)) return FALSE;
  tools_.push_back(std::move(tool));
  return TRUE;
}

LRESULT Tooltip::DeleteTool(LPARAM record) {
  Tool named;
  if (!ReadToolRecord(record, ToolRecordUse::kIdentity, &named)) return 0;
  std::erase_if(tools_, [&](const Tool& t) { return t.identity == named.identity; });
  // An empty tracked_ is unequal to any identity, so only deleting the tracked tool hides the tip.
  if (tracked_ == named.identity) {
    tracked_.reset();
    HideTip();
  }
  return 0;
}

LRESULT Tooltip::SetToolInfo(LPARAM record) {
  Tool given;
  if (!ReadToolRecord(record, ToolRecordUse::kWhole, &given)) return 0;
  Tool* tool = FindTool(given.identity);
  if (!tool) return 0;
  *tool = std::move(given);
  // given has been moved from, so the identity is read from the stored tool.
  if (tracked_ == tool->identity) ShowTrackedTip();
  return 0;
}

LRESULT Tooltip::GetText(WPARAM buffer_size, LPARAM record) const {
  Tool named;
  if (!ReadToolRecord(record, ToolRecordUse::kIdentity, &named)) return 0;
  LPWSTR buffer = reinterpret_cast<const TTTOOLINFOW*>(record)->lpszText;
  if (buffer == nullptr || IS_INTRESOURCE(buffer) || buffer == LPSTR_TEXTCALLBACKW || buffer_size == 0) return 0;
  const Tool* tool = FindTool(named.identity);
  // buffer_size counts the terminator: with size 4, "Saved" is cut to "Sav". An unknown tool
  // yields an empty string.
  const std::size_t count = tool ? std::min<std::size_t>(tool->text.size(), buffer_size - 1) : 0;
  if (count > 0) std::copy_n(tool->text.data(), count, buffer);
  buffer[count] = u'\0';
  return 0;
}

LRESULT Tooltip::TrackActivate(bool activate, LPARAM record) {
  Tool named;
  if (!ReadToolRecord(record, ToolRecordUse::kIdentity, &named)) return 0;
  if (!activate) {
    // Deactivating a tool other than the tracked one leaves the current tip up.
    if (tracked_ == named.identity) {
      tracked_.reset();
      HideTip();
    }
    return 0;
  }
  if (!FindTool(named.identity)) return 0;
  tracked_ = named.identity;
  // Taken once per activation, so later showings do not follow the mouse when no track position
  // was set.
  GetCursorPos(&pointer_at_activation_);
  ShowTrackedTip();
  return 0;
}

LRESULT Tooltip::TrackPosition(LPARAM screen_point) {
  track_position_ = POINT{GET_X_LPARAM(screen_point), GET_Y_LPARAM(screen_point)};
  if (tracked_) ShowTrackedTip();
  return 0;
}

LRESULT Tooltip::SetMaxTipWidth(LPARAM width) {
  const int previous = max_width_;
  // Any negative width is stored as -1, and one too large for an int is capped.
  max_width_ = width < 0 ? -1 : static_cast<int>(std::min<LPARAM>(width, INT_MAX));
  if (tracked_ && max_width_ != previous) ShowTrackedTip();
  return previous;
}

LRESULT Tooltip::SetDelayTime(WPARAM which, LPARAM ms) {
  switch (which) {
    case TTDT_AUTOMATIC: {
      const std::optional<int> initial = ProgrammedTime(ms);
      initial_ms_ = initial;
      // With 500 given, autopop becomes 5000 and reshow 100; a SHORT times ten still fits an int.
      autopop_ms_ = initial ? std::optional<int>(*initial * 10) : std::nullopt;
      reshow_ms_ = initial ? std::optional<int>(*initial / 5) : std::nullopt;
      break;
    }
    case TTDT_INITIAL: initial_ms_ = ProgrammedTime(ms); break;
    case TTDT_AUTOPOP: autopop_ms_ = ProgrammedTime(ms); break;
    case TTDT_RESHOW: reshow_ms_ = ProgrammedTime(ms); break;
    default: break;
  }
  return 0;
}

LRESULT Tooltip::DelayTime(WPARAM which) const {
  // The platform's defaults follow the double-click time.
  const int double_click = static_cast<int>(GetDoubleClickTime());
  switch (which) {
    // An unset time is worked out at each query, so it follows later changes of the double-click
    // time.
    case TTDT_INITIAL: return initial_ms_.value_or(double_click);
    case TTDT_AUTOPOP: return autopop_ms_.value_or(double_click * 10);
    case TTDT_RESHOW: return reshow_ms_.value_or(double_click / 5);
    default: return 0;
  }
}

int Tooltip::LayoutWidth() const { return std::min(max_width_, kWidestTip); }

std::u16string Tooltip::ShownText(const Tool& tool) const {
  return keep_prefix_marks_ ? tool.text : WithoutPrefixMarks(tool.text);
}

void Tooltip::ShowTrackedTip() {
  const Tool* tool = tracked_ ? FindTool(*tracked_) : nullptr;
  const std::u16string text = tool ? ShownText(*tool) : std::u16string();
  // tracked_ stays set, so a later SetToolInfo that supplies text brings the tip back.
  if (text.empty()) {
    HideTip();
    return;
  }
  const SIZE size = TipWindowSize(MeasureTipText(text, LayoutWidth()));
  RECT placed;
  if (track_position_) {
    placed = PlaceTip(size, *track_position_, WorkAreaAt(*track_position_), nullptr);
  } else {
    const POINT pointer = pointer_at_activation_;
    const int above_pointer = pointer.y;
    placed = PlaceTip(size, POINT{pointer.x, pointer.y + kTipBelowPointer}, WorkAreaAt(pointer), &above_pointer);
  }
  SetWindowPos(hwnd_, HWND_TOPMOST, placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top,
               SWP_NOACTIVATE | SWP_SHOWWINDOW);
  // A new text of the same size still needs painting.
  InvalidateRect(hwnd_, nullptr, FALSE);
}

void Tooltip::HideTip() {
  if (!IsWindowVisible(hwnd_)) return;
  // SWP_NOMOVE and SWP_NOSIZE make the zeros count for nothing: the window keeps its place and
  // size.
  SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER);
}

void Tooltip::Paint() {
  PAINTSTRUCT paint{};
  HDC dc = BeginPaint(hwnd_, &paint);
  if (dc == nullptr) return;
  RECT client{};
  GetClientRect(hwnd_, &client);
  HBRUSH border = CreateSolidBrush(kTipTextColor);
  HBRUSH back = CreateSolidBrush(kTipBackColor);
  // The whole area takes the border color first; the smaller second fill leaves a frame kTipBorder
  // thick.
  FillRect(dc, &client, border);
  RECT inside = client;
  InflateRect(&inside, -kTipBorder, -kTipBorder);
  FillRect(dc, &inside, back);
  DeleteObject(border);
  DeleteObject(back);

  const Tool* tool = tracked_ ? FindTool(*tracked_) : nullptr;
  if (tool) {
    const std::u16string text = ShownText(*tool);
    RECT text_rect = inside;
    InflateRect(&text_rect, -kTipPaddingX, -kTipPaddingY);
    // Lines break as they did when the tip was measured: at the maximum width.
    if (LayoutWidth() >= 0) text_rect.right = std::max(text_rect.right, text_rect.left + LayoutWidth());
    const HGDIOBJ old_font = SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, kTipTextColor);
    // text_rect may reach beyond the window's inside, so clipping keeps the text off the border.
    IntersectClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
    const int length = static_cast<int>(std::min<std::size_t>(text.size(), INT_MAX));
    DrawTextW(dc, text.c_str(), length, &text_rect, TipTextFormat(LayoutWidth()));
    // The previous font goes back before EndPaint releases the device context.
    SelectObject(dc, old_font);
  }
  EndPaint(hwnd_, &paint);
}

}  // namespace plat
