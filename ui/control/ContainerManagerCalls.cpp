// CContainerUI: the calls a container makes into its window manager.
#include "ui/control/Container.h"
#include "ui/control/WindowManager.h"

namespace SkinUI {

void CContainerUI::AttachChild(CControlUI* child) { manager_->AttachSubtree(child, this); }

void CContainerUI::DeleteChildLater(std::unique_ptr<CControlUI> child) {
  manager_->AddDelayedDeletion(child.release());
}

void CContainerUI::DetachGivenBack(CControlUI& child) {
  if (CWindowManagerUI* manager = child.GetWindowManager()) manager->DetachSubtree(&child);
}

}  // namespace SkinUI
