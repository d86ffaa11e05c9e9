// CContainerUI: the calls a container makes into its window manager.
#include "ui/control/Container.h"

namespace SkinUI {

void CContainerUI::AttachChild(CControlUI* child) { child->AttachManager(manager_, this, true); }

void CContainerUI::DeleteChildLater(CControlUI* child) { delete child; }

}  // namespace SkinUI
