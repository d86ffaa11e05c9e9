// SkinArchiveSelection: which skin archive the process reads skin files
// from, and the archive it holds open. Nothing selected means the skin is
// the skin folder itself (ProcessSettings::SkinFolder). UI thread only.
#pragma once

#include "ui/core/UIString.h"
#include "win32/types.h"

namespace SkinUI {

class SkinArchive;

// The archive name that means "the archive lies in memory".
inline constexpr WCHAR kMemorySkinArchiveName[] = u"membuffer";

class SkinArchiveSelection {
 public:
  SkinArchiveSelection() = delete;

  // Selects the archive file `file_name` in the skin folder. Nothing happens
  // when name and flag equal the current ones; otherwise a held archive is
  // closed and, with `keep_open`, the new one is opened and held.
  static void UseFile(LPCWSTR file_name, bool keep_open);
  // Selects an archive over `length` bytes that must stay valid while it is
  // in use. Once a memory archive is selected, later calls change nothing.
  static void UseMemory(const void* bytes, DWORD length);
  // Closes a held archive and returns to reading the skin folder, so a later
  // selection opens its archive again.
  static void Close();
  // Empty: the skin is the folder; kMemorySkinArchiveName: in memory.
  static CUIString Name();
  // Whether an opened archive is held (the keep-open flag of the selection).
  static bool IsKeptOpen();
  // The held archive; null when none is held or opening it failed.
  static SkinArchive* Held();

 private:
  friend struct SkinArchiveSelectionTesting;
  struct Functions {
    SkinArchive* (*open_file)(LPCWSTR path);
    SkinArchive* (*open_memory)(const void* bytes, DWORD length);
    void (*close)(SkinArchive* archive);
  };
  static Functions& CurrentFunctions();
  static Functions ReplaceFunctions(const Functions& functions);
  static void CloseHeld();
};

}  // namespace SkinUI
