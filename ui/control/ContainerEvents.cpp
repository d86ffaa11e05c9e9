// CContainerUI::ReactToEvent: scrolling by keys and the wheel.
#include "ui/control/Container.h"

namespace SkinUI {

void CContainerUI::ReactToEvent(TUIEvent& event) { CControlUI::ReactToEvent(event); }

}  // namespace SkinUI
