// CWindowManagerUI: the keyboard focus and Tab-stop travel.
#include "ui/control/Control.h"
#include "ui/control/WindowManager.h"

namespace SkinUI {

namespace {

// The Tab-stop finder's state. It sees shown, enabled controls in tree
// order, each container before its children.
struct TabStopSearch {
  CControlUI* reference;  // the focus the travel starts from; may be null
  CControlUI* last_seen;  // the last Tab stop met so far
  bool forward;
  bool take_next;
};

CControlUI* FindTabStop(CControlUI* control, LPVOID data) {
  auto* search = static_cast<TabStopSearch*>(data);
  if (control == search->reference) {
    if (!search->forward) return search->last_seen;
    search->take_next = true;
    return nullptr;
  }
  if ((control->GetBehaviorFlags() & kBehaviorTabStop) == 0) return nullptr;
  search->last_seen = control;
  if (search->take_next || search->reference == nullptr) return control;
  return nullptr;
}

constexpr UINT kTabStopWalk = kFindVisible | kFindEnabled | kFindMeFirst;

}  // namespace

void CWindowManagerUI::SetFocus(CControlUI* control) {
  // Clearing a focus that is already clear leaves the native focus alone.
  if (::GetFocus() != window_ && (control != focus_ || control != nullptr)) ::SetFocus(window_);
  if (control == focus_) return;
  const std::weak_ptr<int> life = life_token_;
  if (CControlUI* losing = focus_) {
    // Cleared first, so that a handler asking for the focus starts afresh.
    focus_ = nullptr;
    TUIEvent kill = MakeEvent(EventKillFocus, losing);
    kill.sender = control;
    if (!SendEvent(losing, kill)) return;
    SendNotify(losing, u"killfocus", 0, 0, false);
    if (!IsAlive(life) || focus_ != nullptr) return;
  }
  if (control == nullptr || control->GetWindowManager() != this || !control->IsShown() ||
      !control->IsControlEnabled()) {
    return;
  }
  focus_ = control;
  TUIEvent set = MakeEvent(EventSetFocus, control);
  if (!SendEvent(control, set)) return;
  SendNotify(control, u"setfocus", 0, 0, false);
}

bool CWindowManagerUI::MoveFocusToNextTabStop(bool forward) {
  if (layout_needed_ && forward) {
    // Tab stops may still move: the move waits for the next paint.
    focus_needed_ = true;
    Invalidate(nullptr);
    return true;
  }
  if (root_ != nullptr) {
    TabStopSearch search{focus_, nullptr, forward, false};
    CControlUI* found = root_->FindControlBy(FindTabStop, &search, kTabStopWalk);
    if (found == nullptr) {
      if (forward) {
        search = TabStopSearch{nullptr, nullptr, true, false};
        found = root_->FindControlBy(FindTabStop, &search, kTabStopWalk);
      } else {
        found = search.last_seen;
      }
    }
    if (found != nullptr) {
      const std::weak_ptr<int> life = life_token_;
      SetFocus(found);
      if (!IsAlive(life)) return true;
    }
  }
  focus_needed_ = false;
  return true;
}

void CWindowManagerUI::FocusBefore(CControlUI* control) {
  ::SetFocus(window_);
  if (control == nullptr) return;
  if (CControlUI* losing = focus_) {
    const std::weak_ptr<int> life = life_token_;
    focus_ = nullptr;
    TUIEvent kill = MakeEvent(EventKillFocus, losing);
    kill.sender = control;
    if (!SendEvent(losing, kill)) return;
    SendNotify(losing, u"killfocus", 0, 0, false);
    if (!IsAlive(life)) return;
  }
  CControlUI* before = nullptr;
  if (root_ != nullptr) {
    TabStopSearch search{control, nullptr, false, false};
    before = root_->FindControlBy(FindTabStop, &search, kTabStopWalk);
  }
  focus_ = before;
  focus_needed_ = true;
  if (root_ != nullptr) root_->RequestLayout();
}

}  // namespace SkinUI
