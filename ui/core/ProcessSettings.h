// ProcessSettings: the store of the settings the whole process shares and
// that the bottom of the framework already needs: the module that classes
// and resources come from, the skin folder, the default face and the
// language texts. Created on first use and never destroyed, so code running
// during process exit still finds valid settings. UI thread only, not locked.
#pragma once

#include "ui/core/UIString.h"
#include "win32/types.h"

namespace SkinUI {

class ProcessSettings {
 public:
  ProcessSettings() = delete;

  // The module that window classes and resources come from; set at start-up.
  static void SetModuleInstance(HINSTANCE instance);
  static HINSTANCE ModuleInstance();
  static HINSTANCE ResourceModule();
  // Folder of the program file with its trailing separator (the module file
  // name cut after its last backslash or slash); empty without a module
  // instance or when the file name does not fit MAX_PATH.
  static CUIString ModuleDirectory();

  // Stores the folder prefix of skin files; a non-empty path that ends in
  // neither a backslash nor a slash gets a backslash.
  static void SetSkinFolder(LPCWSTR path);
  static CUIString SkinFolder();

  // Face of every new window manager's default font when not empty.
  static CUIString DefaultFaceOverride();

  // The text registered for `key`, or null. The pointer stays valid for the
  // rest of the run: texts are never replaced, and only a test's reset of
  // the settings (ProcessSettingsTesting) frees them.
  static LPCWSTR LanguageText(LPCWSTR key);
  // Stores a copy of `text`; a key already present keeps its first text.
  static void RegisterLanguageText(LPCWSTR key, LPCWSTR text);

 private:
  friend struct ProcessSettingsTesting;
  // Every setting back to its initial value.
  static void Reset();
};

}  // namespace SkinUI
