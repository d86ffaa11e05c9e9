// One tooltip window: its tools, its settings, and the one tip it shows
// while a tool is tracked. Lives from WM_NCCREATE to WM_NCDESTROY of its
// window (tooltip_window_proc.cpp keeps it).
#pragma once

#include <optional>
#include <vector>

#include "comctl/tool_record.h"
#include "win32/commctrl.h"

namespace plat {

class Tooltip {
 public:
  // `style` is the window style the program asked for (TTS_ bits).
  Tooltip(HWND hwnd, DWORD style);
  Tooltip(const Tooltip&) = delete;
  Tooltip& operator=(const Tooltip&) = delete;

  // The TTM_ messages; `record` is a TOOLINFOW*. Answers as the platform's.
  LRESULT AddTool(LPARAM record);
  LRESULT DeleteTool(LPARAM record);
  LRESULT SetToolInfo(LPARAM record);
  LRESULT GetText(WPARAM buffer_size, LPARAM record) const;
  LRESULT ToolCount() const { return static_cast<LRESULT>(tools_.size()); }
  LRESULT TrackActivate(bool activate, LPARAM record);
  LRESULT TrackPosition(LPARAM screen_point);
  LRESULT SetMaxTipWidth(LPARAM width);
  LRESULT MaxTipWidth() const { return max_width_; }
  LRESULT SetDelayTime(WPARAM which, LPARAM ms);
  LRESULT DelayTime(WPARAM which) const;

  // WM_PAINT.
  void Paint();

 private:
  Tool* FindTool(const ToolIdentity& identity);
  const Tool* FindTool(const ToolIdentity& identity) const;
  // The tracked tool's tip, laid out again and shown (hidden when there is
  // nothing to show).
  void ShowTrackedTip();
  void HideTip();
  std::u16string ShownText(const Tool& tool) const;
  // The maximum width lines wrap at (-1: none).
  int LayoutWidth() const;

  HWND hwnd_;
  bool keep_prefix_marks_;
  std::vector<Tool> tools_;
  int max_width_ = -1;
  // Programmed delays in milliseconds; empty: the default.
  std::optional<int> initial_ms_, autopop_ms_, reshow_ms_;
  std::optional<ToolIdentity> tracked_;
  std::optional<POINT> track_position_;
  POINT pointer_at_activation_{};
};

}  // namespace plat
