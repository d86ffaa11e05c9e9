#include "ui/core/MessageLoop.h"

#include "win32/win32.h"

namespace SkinUI {
namespace {

MessagePreTranslator g_pre_translator = nullptr;

}  // namespace

void SetMessagePreTranslator(MessagePreTranslator translator) { g_pre_translator = translator; }

MessagePreTranslator InstalledMessagePreTranslator() { return g_pre_translator; }

int RunMessageLoop() {
  MSG message{};
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (g_pre_translator != nullptr && g_pre_translator(&message)) continue;
    ::TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

}  // namespace SkinUI
