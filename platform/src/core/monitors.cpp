// Monitors as the display reports them. HMONITOR values are the monitor's
// index under a tag.
#include <algorithm>
#include <climits>
#include <cstring>

#include "core/core_state.h"
#include "core/window_ops.h"
#include "win32/kernel.h"

namespace plat {

namespace {

// Answers which monitor a window, rectangle or point belongs to, and describes a monitor to the
// caller. The functions ask the display afresh through AllMonitors and cache nothing, and a handle
// carries only a position in that list. BestMonitor makes the choice, by largest overlap and then,
// if asked, by distance. MonitorForScreenRect turns the chosen index into a handle;
// GetMonitorInfoW turns a handle back into an index and checks it against the list of that moment.
constexpr std::uintptr_t kMonitorTag = 0x4D000000u;

// Stored as index + 1, so the low word of a real handle is not zero: index 0 gives 0x4D000001.
HMONITOR HandleOfMonitor(std::size_t index) {
  return reinterpret_cast<HMONITOR>(kMonitorTag | (index + 1));
}

bool MonitorIndex(HMONITOR monitor, std::size_t* index) {
  const std::uintptr_t value = reinterpret_cast<std::uintptr_t>(monitor);
  // The high bits must equal the tag exactly: 0x4D000002 gives index 1, while null and the bare
  // tag are refused. Whether the index is within the list is left to the caller.
  if ((value & ~static_cast<std::uintptr_t>(0xFFFF)) != kMonitorTag || (value & 0xFFFF) == 0) return false;
  *index = (value & 0xFFFF) - 1;
  return true;
}

// The result is never empty; PrimaryMonitor and MonitorForRect index into it without checking.
std::vector<MonitorDesc> AllMonitors() {
  std::vector<MonitorDesc> monitors = CurrentDisplay().Monitors();
  if (monitors.empty()) {
    // A display without monitors still gets a usable screen.
    MonitorDesc fallback;
    fallback.bounds = ScreenRect{0, 0, 1024, 768};
    fallback.work_area = fallback.bounds;
    fallback.primary = true;
    monitors.push_back(fallback);
  }
  return monitors;
}

std::size_t PrimaryIndex(const std::vector<MonitorDesc>& monitors) {
  for (std::size_t i = 0; i < monitors.size(); ++i) {
    if (monitors[i].primary) return i;
  }
  return 0;
}

// Worked in 64 bits, as differences and products of LONG values can overflow 32. Right and bottom
// are exclusive, so rectangles that only share an edge overlap by 0. Both sides are tested because
// two negative ones would multiply to a positive area.
long long OverlapArea(const RECT& a, const ScreenRect& b) {
  const long long w = std::min<long long>(a.right, b.right) - std::max<long long>(a.left, b.left);
  const long long h = std::min<long long>(a.bottom, b.bottom) - std::max<long long>(a.top, b.top);
  return (w > 0 && h > 0) ? w * h : 0;
}

// Each axis counts the gap between the two spans, or 0 where they overlap. A rectangle ending at x
// = 90 beside a monitor starting at 100, level with it, gives 10 * 10 + 0 = 100. The square is
// enough for comparing.
long long DistanceSquared(const RECT& a, const ScreenRect& b) {
  const long long dx = std::max<long long>({0, static_cast<long long>(b.left) - a.right, static_cast<long long>(a.left) - b.right});
  const long long dy = std::max<long long>({0, static_cast<long long>(b.top) - a.bottom, static_cast<long long>(a.top) - b.bottom});
  return dx * dx + dy * dy;
}

// -1 when the rectangle touches no monitor.
long long BestMonitor(const std::vector<MonitorDesc>& monitors, const RECT& rect, bool nearest) {
  long long best = -1;
  long long best_area = 0;
  for (std::size_t i = 0; i < monitors.size(); ++i) {
    const long long area = OverlapArea(rect, monitors[i].bounds);
    // Strictly greater, so a tie keeps the earlier monitor and an area of 0 never wins.
    if (area > best_area) {
      best_area = area;
      best = static_cast<long long>(i);
    }
  }
  if (best >= 0 || !nearest) return best;
  long long best_distance = LLONG_MAX;
  for (std::size_t i = 0; i < monitors.size(); ++i) {
    const long long distance = DistanceSquared(rect, monitors[i].bounds);
    if (distance < best_distance) {
      best_distance = distance;
      best = static_cast<long long>(i);
    }
  }
  return best;
}

HMONITOR MonitorForScreenRect(const RECT& rect, DWORD flags) {
  const std::vector<MonitorDesc> monitors = AllMonitors();
  long long index = BestMonitor(monitors, rect, flags == MONITOR_DEFAULTTONEAREST);
  // The nearest case was settled inside BestMonitor; with flags other than these two a miss
  // returns null.
  if (index < 0 && flags == MONITOR_DEFAULTTOPRIMARY) index = static_cast<long long>(PrimaryIndex(monitors));
  if (index < 0) return nullptr;
  return HandleOfMonitor(static_cast<std::size_t>(index));
}

}  // namespace

RECT ToRect(const ScreenRect& rect) { return RECT{rect.left, rect.top, rect.right, rect.bottom}; }
ScreenRect ToScreenRect(const RECT& rect) { return ScreenRect{rect.left, rect.top, rect.right, rect.bottom}; }

MonitorDesc PrimaryMonitor() {
  const std::vector<MonitorDesc> monitors = AllMonitors();
  return monitors[PrimaryIndex(monitors)];
}

MonitorDesc MonitorForRect(const RECT& screen_rect) {
  const std::vector<MonitorDesc> monitors = AllMonitors();
  const long long index = BestMonitor(monitors, screen_rect, true);
  return monitors[index < 0 ? PrimaryIndex(monitors) : static_cast<std::size_t>(index)];
}

}  // namespace plat

HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags) {
  plat::Window* window = plat::UiWindow(hwnd);
  if (!window) return nullptr;
  // A child window is judged by its top-level window, not by its own rectangle.
  plat::Window* top = window->TopLevel();
  // A minimised window counts where it will come back.
  const RECT rect = top->IsMinimized() ? top->normal_rect : top->ScreenWindowRect();
  return plat::MonitorForScreenRect(window->IsDesktop() ? plat::ToRect(plat::PrimaryMonitor().bounds) : rect, flags);
}

HMONITOR MonitorFromPoint(POINT point, DWORD flags) {
  // Monitors come from the display, which only the UI thread may ask.
  if (!plat::UiThreadOrAccessDenied()) return nullptr;
  // The point becomes a rectangle of one pixel, since an empty one would overlap nothing.
  return plat::MonitorForScreenRect(RECT{point.x, point.y, point.x + 1, point.y + 1}, flags);
}

BOOL GetMonitorInfoW(HMONITOR monitor, LPMONITORINFO info) {
  if (!plat::UiThreadOrAccessDenied()) return FALSE;
  std::size_t index = 0;
  if (!info || (info->cbSize != sizeof(MONITORINFO) && info->cbSize != sizeof(MONITORINFOEXW))) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  const std::vector<plat::MonitorDesc> monitors = plat::AllMonitors();
  // The range check matters because a handle may outlive its monitor: the list can be shorter now
  // than when the handle was made.
  if (!plat::MonitorIndex(monitor, &index) || index >= monitors.size()) {
    SetLastError(ERROR_INVALID_MONITOR_HANDLE);
    return FALSE;
  }
  const plat::MonitorDesc& desc = monitors[index];
  info->rcMonitor = plat::ToRect(desc.bounds);
  info->rcWork = plat::ToRect(desc.work_area);
  info->dwFlags = desc.primary ? MONITORINFOF_PRIMARY : 0;
  // Only the larger structure has szDevice, so the cast is valid only after this size test.
  if (info->cbSize == sizeof(MONITORINFOEXW)) {
    auto* extended = static_cast<MONITORINFOEXW*>(info);
    // Zeroed first because the copy below brings no terminator of its own. Index 0 is named
    // DISPLAY1.
    std::memset(extended->szDevice, 0, sizeof(extended->szDevice));
    const std::u16string name = u"\\\\.\\DISPLAY" + std::u16string(1, static_cast<char16_t>(u'1' + (index % 9)));
    std::copy(name.begin(), name.end(), extended->szDevice);
  }
  return TRUE;
}
