// CContainerUI::ReactToEvent: focus without repaint, and scrolling by keys
// and the wheel through whichever scroll bar is in use.
#include "ui/control/Container.h"
#include "ui/control/ScrollBar.h"
#include "ui/core/UIEvent.h"
#include "win32/user.h"

namespace SkinUI {

namespace {

bool IsUsable(const CScrollBarUI* bar) { return bar != nullptr && bar->IsShown() && bar->IsControlEnabled(); }

// The scroll steps of one axis: page back, page on, to the end, to the
// start, line back, line on.
struct ScrollSteps {
  // Called through a member pointer, a virtual scroll method still reaches the override of a
  // derived container.
  void (CContainerUI::*page_back)();
  void (CContainerUI::*page_on)();
  void (CContainerUI::*to_end)();
  void (CContainerUI::*to_start)();
  void (CContainerUI::*line_back)();
  void (CContainerUI::*line_on)();
};

// The initialisers are matched by position, so they must follow the field order of ScrollSteps,
// where the end comes before the start.
constexpr ScrollSteps kVerticalSteps{&CContainerUI::ScrollPageUp,  &CContainerUI::ScrollPageDown,
                                     &CContainerUI::ScrollToBottom, &CContainerUI::ScrollToTop,
                                     &CContainerUI::ScrollLineUp,  &CContainerUI::ScrollLineDown};
constexpr ScrollSteps kHorizontalSteps{&CContainerUI::ScrollPageLeft,   &CContainerUI::ScrollPageRight,
                                       &CContainerUI::ScrollToRightEnd, &CContainerUI::ScrollToLeftEnd,
                                       &CContainerUI::ScrollLineLeft,   &CContainerUI::ScrollLineRight};

// The step the event asks for, or null.
void (CContainerUI::*StepFor(const TUIEvent& event, const ScrollSteps& steps))() {
  if (event.kind == EventKeyDown) {
    switch (event.key) {
      case VK_PRIOR: return steps.page_back;
      case VK_NEXT: return steps.page_on;
      case VK_END: return steps.to_end;
      case VK_HOME: return steps.to_start;
      // The keys are the same for both axes: with the horizontal steps, Up scrolls a line left and
      // Page Down a page right.
      case VK_UP: return steps.line_back;
      case VK_DOWN: return steps.line_on;
      default: return nullptr;
    }
  }
  if (event.kind == EventScrollWheel) {
    // The low word of wparam carries the wheel direction, 0 for back and 1 for on; other values
    // ask for no step.
    switch (LOWORD(event.wparam)) {
      case 0: return steps.line_back;
      case 1: return steps.line_on;
      default: return nullptr;
    }
  }
  return nullptr;
}

}  // namespace

void CContainerUI::ReactToEvent(TUIEvent& event) {
  if (PassOnRefusedMouseEvent<CControlUI>(event)) return;
  if (event.kind == EventSetFocus || event.kind == EventKillFocus) {
    focused_ = event.kind == EventSetFocus;
    return;
  }
  const ScrollSteps* steps = nullptr;
  if (IsUsable(vertical_bar_.get())) {
    steps = &kVerticalSteps;
  } else if (IsUsable(horizontal_bar_.get())) {
    steps = &kHorizontalSteps;
  }
  if (steps != nullptr) {
    if (auto step = StepFor(event, *steps)) {
      (this->*step)();
      return;
    }
  }
  CControlUI::ReactToEvent(event);
}

}  // namespace SkinUI
