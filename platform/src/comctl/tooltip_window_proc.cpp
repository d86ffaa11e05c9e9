// Tooltip windows: the messages of the window system and the TTM_ messages.
#include "comctl/tooltip_window_proc.h"

#include <memory>
#include <unordered_map>

#include "comctl/tooltip.h"
#include "win32/commctrl.h"

namespace plat {

namespace {

// Each tooltip window's state, by window. Kept here rather than in the
// window's own bytes so that windows ended without messages (a reset of the
// window system in tests) leave nothing unreachable; never destroyed, so
// that nothing runs after the window system has gone at exit. Shared: a
// message being handled keeps its tooltip alive even when the window is
// destroyed meanwhile.
std::unordered_map<HWND, std::shared_ptr<Tooltip>>& Tooltips() {
  static auto* tooltips = new std::unordered_map<HWND, std::shared_ptr<Tooltip>>;
  return *tooltips;
}

std::shared_ptr<Tooltip> TooltipOf(HWND hwnd) {
  auto found = Tooltips().find(hwnd);
  return found == Tooltips().end() ? nullptr : found->second;
}

void Attach(HWND hwnd, const CREATESTRUCTW& create) {
  std::erase_if(Tooltips(), [](const auto& entry) { return !IsWindow(entry.first); });
  Tooltips()[hwnd] = std::make_shared<Tooltip>(hwnd, static_cast<DWORD>(create.style));
  // A tool window: no task bar button; above other windows whenever shown.
  SetWindowLongW(hwnd, GWL_EXSTYLE, GetWindowLongW(hwnd, GWL_EXSTYLE) | WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
}

LRESULT HandleToolMessage(Tooltip& tip, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case TTM_ADDTOOLW: return tip.AddTool(lparam);
    case TTM_DELTOOLW: return tip.DeleteTool(lparam);
    case TTM_SETTOOLINFOW: return tip.SetToolInfo(lparam);
    case TTM_GETTEXTW: return tip.GetText(wparam, lparam);
    case TTM_GETTOOLCOUNT: return tip.ToolCount();
    case TTM_TRACKACTIVATE: return tip.TrackActivate(wparam != 0, lparam);
    case TTM_TRACKPOSITION: return tip.TrackPosition(lparam);
    case TTM_SETMAXTIPWIDTH: return tip.SetMaxTipWidth(lparam);
    case TTM_GETMAXTIPWIDTH: return tip.MaxTipWidth();
    case TTM_SETDELAYTIME: return tip.SetDelayTime(wparam, lparam);
    case TTM_GETDELAYTIME: return tip.DelayTime(wparam);
    default: return 0;  // tooltip messages this platform does not have
  }
}

}  // namespace

LRESULT CALLBACK TooltipWindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_NCCREATE:
      if (lparam != 0) Attach(hwnd, *reinterpret_cast<const CREATESTRUCTW*>(lparam));
      break;
    case WM_NCDESTROY:
      Tooltips().erase(hwnd);
      break;
    case WM_NCCALCSIZE:
      return 0;  // no frame: the tip draws its own border
    case WM_NCHITTEST:
      return HTTRANSPARENT;  // the pointer's input belongs to the window beneath
    case WM_MOUSEACTIVATE:
      return MA_NOACTIVATE;
    case WM_ERASEBKGND:
      return 1;  // painting covers every pixel
    case WM_PAINT:
      if (const std::shared_ptr<Tooltip> tip = TooltipOf(hwnd)) {
        tip->Paint();
        return 0;
      }
      break;
    default:
      if (message >= WM_USER && message < WM_USER + 0x100) {
        const std::shared_ptr<Tooltip> tip = TooltipOf(hwnd);
        return tip ? HandleToolMessage(*tip, message, wparam, lparam) : 0;
      }
      break;
  }
  return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace plat
