// CWindowManagerUI: one per skinned window. The per-window manager (control
// tree, resources, input, painting) arrives with its own work; this header
// so far declares the state shared by the whole process, as static members.
// All of it belongs to the UI thread and is not locked.
#pragma once

#include "ui/core/UIPtrArray.h"
#include "ui/core/UIString.h"
#include "win32/types.h"
#include "win32/user.h"

namespace SkinUI {

class CControlUI;
class SkinArchive;

// A control factory of the skin builder: a new control for an element name,
// or null for names it does not know.
using ControlFactoryFunction = CControlUI* (*)(LPCWSTR element_name);

// Colour adjustment shared by every control.
struct TColorAdjustment {
  WORD hue;
  WORD saturation;
  WORD lightness;
};

// The skin archive name that means "the archive lies in memory".
inline constexpr WCHAR kMemorySkinArchiveName[] = u"membuffer";

class CWindowManagerUI {
 public:
  // ---- Process-wide settings ----------------------------------------------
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

  // Selects the archive file `file_name` in the skin folder. Nothing happens
  // when name and flag equal the current ones; otherwise a held archive is
  // closed and, with `keep_open`, the new one is opened and held.
  static void UseSkinArchiveFile(LPCWSTR file_name, bool keep_open);
  // Selects an archive over `length` bytes that must stay valid while it is
  // in use. Once a memory archive is selected, later calls change nothing.
  static void UseSkinArchiveMemory(const void* bytes, DWORD length);
  // At program end: closes a held archive and returns to reading the skin
  // folder, so a later selection opens its archive again.
  static void CloseSkinArchive();
  // Empty: the skin is the folder; kMemorySkinArchiveName: in memory.
  static CUIString SkinArchiveName();
  // Whether an opened archive is held (the keep-open flag of the selection).
  static bool IsSkinArchiveOpen();
  // The held archive; null when none is held or opening it failed.
  static SkinArchive* SkinArchiveHandle();

  // Face of every new manager's default font when not empty.
  static CUIString DefaultFaceOverride();
  static TColorAdjustment ColorAdjustment();

  // The text registered for `key`, or null. The pointer stays valid for the
  // rest of the run.
  static LPCWSTR LanguageText(LPCWSTR key);
  // Stores a copy of `text`; a key already present keeps its first text.
  static void RegisterLanguageText(LPCWSTR key, LPCWSTR text);

  // Every manager attached to a window, in order of attachment
  // (CWindowManagerUI*, not owned).
  static CUIPtrArray& LiveManagers();
  // ControlFactoryFunction values tried by the skin builder.
  static CUIPtrArray& ControlFactories();

  // The pen that outlines repainted areas; made by the first manager.
  static HPEN RepaintOutlinePen();
  static void SetRepaintOutlinePen(HPEN pen);

  // ---- Message translation -------------------------------------------------
  // Offers a queued message to the live managers before the platform
  // translates and dispatches it; true when one of them consumed it.
  static bool TranslateMessage(const MSG* message);

  // ---- Test hooks -----------------------------------------------------------
  struct TSkinArchiveFunctions {
    SkinArchive* (*open_file)(LPCWSTR path);
    SkinArchive* (*open_memory)(const void* bytes, DWORD length);
    void (*close)(SkinArchive* archive);
  };
  // Replaces how archives are opened and closed; returns the functions in
  // use before. The defaults are those of ui/skin/SkinArchive.h.
  static TSkinArchiveFunctions ReplaceSkinArchiveFunctionsForTest(const TSkinArchiveFunctions& functions);
  // Closes a held archive and returns every setting to its initial value.
  static void ResetProcessSettingsForTest();
};

}  // namespace SkinUI
