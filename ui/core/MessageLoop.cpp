#include "ui/core/MessageLoop.h"

#include "ui/control/WindowManager.h"
#include "win32/win32.h"

namespace SkinUI {

int RunMessageLoop() {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (CWindowManagerUI::TranslateMessage(&message)) continue;
    ::TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

}  // namespace SkinUI
