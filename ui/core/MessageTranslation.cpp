#include "ui/core/WindowManager.h"

namespace SkinUI {

// No manager translates anything yet: accelerators, pre-translate filters and
// the Tab key arrive with the managers' input handling.
bool CWindowManagerUI::TranslateMessage(const MSG*) { return false; }

}  // namespace SkinUI
