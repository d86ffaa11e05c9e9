// CWindowManagerUI as an object: construction, destruction in its order,
// the window and root it serves, and the resource parent.
#include "ui/control/WindowManager.h"

#include "ui/control/Control.h"
#include "ui/core/MessageLoop.h"
#include "ui/core/UINotify.h"
#include "ui/render/SkinImage.h"
#include "win32/kernel.h"

namespace SkinUI {

namespace {

// Once per process, for the first manager: the pen that outlines repainted
// areas.
void PrepareProcessForFirstManager() {
  if (CWindowManagerUI::RepaintOutlinePen() == nullptr) {
    CWindowManagerUI::SetRepaintOutlinePen(CreatePen(PS_SOLID, 1, RGB(220, 0, 0)));
  }
}

}  // namespace

CWindowManagerUI::CWindowManagerUI() {
  PrepareProcessForFirstManager();
  MakeDefaultFont();
}

CWindowManagerUI::~CWindowManagerUI() {
  offscreen_image_.reset();
  delayed_deletions_.Clear();
  queued_notifications_.Clear();
  name_map_.ResetBuckets(0);
  root_.reset();
  FreeResources();
  FreeTimers();
  FreeNativeObjects();
  CUIPtrArray& live = LiveManagers();
  live.RemoveAt(live.IndexOf(this));
}

void CWindowManagerUI::AttachWindow(HWND window) {
  if (paint_dc_ != nullptr) ReleaseDC(window_, paint_dc_);
  window_ = window;
  paint_dc_ = window != nullptr ? GetDC(window) : nullptr;
  CUIPtrArray& live = LiveManagers();
  if (live.IndexOf(this) >= 0) return;
  live.Add(this);
  // Installed here rather than by a static initialiser, which the linker
  // drops from a static library.
  SetMessagePreTranslator(&CWindowManagerUI::TranslateMessage);
}

bool CWindowManagerUI::SetResourceParent(CWindowManagerUI* parent) {
  for (const CWindowManagerUI* link = parent; link != nullptr; link = link->resource_parent_) {
    if (link == this) return false;
  }
  resource_parent_ = parent;
  return true;
}

const CWindowManagerUI& CWindowManagerUI::ChainTop() const {
  const CWindowManagerUI* top = this;
  while (top->resource_parent_ != nullptr) top = top->resource_parent_;
  return *top;
}

void CWindowManagerUI::FreeTimers() {
  timers_.TakeEach([](std::unique_ptr<TimerRecord> timer) {
    if (!timer->killed && IsWindow(timer->window)) ::KillTimer(timer->window, timer->native_id);
  });
}

void CWindowManagerUI::FreeNativeObjects() {
  if (tooltip_window_ != nullptr && IsWindow(tooltip_window_)) DestroyWindow(tooltip_window_);
  tooltip_window_ = nullptr;
  DropBackBuffers();
  DropLayeredBuffers();
  if (paint_dc_ != nullptr) ReleaseDC(window_, paint_dc_);
  paint_dc_ = nullptr;
}

}  // namespace SkinUI
