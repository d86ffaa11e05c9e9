// CControlUI: the calls a control makes into its window manager. Without a
// manager each of them does nothing.
#include "ui/control/Control.h"

namespace SkinUI {

void CControlUI::InvalidateArea(const RECT& /*area*/) {}
void CControlUI::MarkManagerLayoutNeeded() {}
void CControlUI::SetManagerTimer(UINT /*number*/, UINT /*interval*/) {}
void CControlUI::KillManagerTimer(UINT /*number*/) {}
void CControlUI::DropManagerFocusIfMine() {}
void CControlUI::SendManagerNotify(LPCWSTR /*type*/, WPARAM /*wparam*/, LPARAM /*lparam*/) {}
void CControlUI::TakeFocus() {}
void CControlUI::ForgetInManager() {}

}  // namespace SkinUI
