// The program's one message loop.
#pragma once

namespace SkinUI {

// Fetches the thread's messages until WM_QUIT. Every message is first offered
// to the window managers' process-wide translation (shortcuts, Tab,
// accelerators); what they do not consume is translated and dispatched.
// Returns 0.
int RunMessageLoop();

}  // namespace SkinUI
