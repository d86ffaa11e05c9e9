// Test access to the window manager's process-wide state.
#pragma once

#include "ui/control/WindowManager.h"
#include "ui/core/testing/ProcessSettingsTesting.h"
#include "ui/skin/testing/SkinArchiveSelectionTesting.h"
#include "win32/gdi.h"
#include "win32/types.h"

namespace SkinUI {

struct WindowManagerTesting {
  using TSkinArchiveFunctions = SkinArchiveSelectionTesting::Functions;
  // Replaces how archives are opened and closed; returns the functions in
  // use before.
  static TSkinArchiveFunctions ReplaceSkinArchiveFunctionsForTest(const TSkinArchiveFunctions& functions) {
    return SkinArchiveSelectionTesting::ReplaceFunctionsForTest(functions);
  }
  // Closes a held archive and returns every process-wide setting of the
  // framework to its initial value.
  static void ResetProcessSettingsForTest() {
    SkinArchiveSelection::Close();
    ProcessSettingsTesting::ResetForTest();
    CWindowManagerUI::ResetProcessState();
  }
  // The bitmap the manager paints into: the layered path's section or the
  // ordinary path's back buffer; null while it is not made.
  static HBITMAP PaintBufferForTest(const CWindowManagerUI& manager) {
    return manager.IsLayered() ? manager.layered_bitmap_ : manager.back_bitmap_;
  }
  // Managers constructed from now on take `major` as the platform's major
  // version; 0 asks the platform again.
  static void SetPlatformMajorVersionForTest(DWORD major) { CWindowManagerUI::PlatformMajorVersionOverride() = major; }
};

}  // namespace SkinUI
