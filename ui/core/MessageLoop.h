// The program's one message loop.
#pragma once

#include "win32/user.h"

namespace SkinUI {

// Offered each message before it is translated and dispatched; true when it
// consumed the message.
using MessagePreTranslator = bool (*)(const MSG* message);

// Installs what the loop offers messages to first (null: nothing). The
// window managers install their process-wide translation (shortcuts, Tab,
// accelerators) when one first attaches to a window: this layer knows
// nothing of them.
void SetMessagePreTranslator(MessagePreTranslator translator);
// What the loop offers messages to first now; null when nothing is installed.
MessagePreTranslator InstalledMessagePreTranslator();

// Fetches the thread's messages until WM_QUIT. Every message is first offered
// to the installed pre-translator; what it does not consume is translated and
// dispatched. Returns 0.
int RunMessageLoop();

}  // namespace SkinUI
