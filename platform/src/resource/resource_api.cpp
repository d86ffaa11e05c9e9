// FindResourceW and friends over the program's resource table.
#include "win32/kernel.h"
#include "win32/resource.h"

#include "resource/program_module.h"
#include "resource/resource_table.h"

namespace {

// Compares addresses only, so a made-up handle is refused without being read.
const plat::ResourceEntry* EntryFromHandle(HRSRC resource) {
  const auto* entry = reinterpret_cast<const plat::ResourceEntry*>(resource);
  for (const plat::ResourceEntry& candidate : plat::ProgramResources()) {
    if (&candidate == entry) return entry;
  }
  return nullptr;
}

}  // namespace

HRSRC FindResourceW(HMODULE module, LPCWSTR name, LPCWSTR type) {
  if (name == nullptr || type == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const std::span<const plat::ResourceEntry> table = plat::ProgramResources();
  // A foreign module and a program without resources get the same error.
  if (!plat::IsProgramModule(module) || table.empty()) {
    SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
    return nullptr;
  }
  plat::ResourceLookup outcome = plat::ResourceLookup::kNoType;
  const plat::ResourceEntry* entry = plat::FindResourceEntry(table, name, type, &outcome);
  if (entry == nullptr) {
    // kNoType means that no entry had the type; otherwise the type exists but not under this name.
    SetLastError(outcome == plat::ResourceLookup::kNoType ? ERROR_RESOURCE_TYPE_NOT_FOUND
                                                          : ERROR_RESOURCE_NAME_NOT_FOUND);
    return nullptr;
  }
  return reinterpret_cast<HRSRC>(const_cast<plat::ResourceEntry*>(entry));
}

HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
  const plat::ResourceEntry* entry = EntryFromHandle(resource);
  if (entry == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  // The result is the address of the bytes themselves, not a copy. The cast only fits the handle
  // type; the data stays read-only for callers.
  return const_cast<BYTE*>(entry->begin);
}

// Loading already produced the address, so a null from a failed load passes through as null.
LPVOID LockResource(HGLOBAL loaded) { return loaded; }

DWORD SizeofResource(HMODULE module, HRSRC resource) {
  const plat::ResourceEntry* entry = EntryFromHandle(resource);
  if (entry == nullptr) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  // The end pointer is one past the last byte, so the difference is the byte count.
  return static_cast<DWORD>(entry->end - entry->begin);
}

// FALSE means success for this function in Win32; nothing was allocated that needs freeing.
BOOL FreeResource(HGLOBAL loaded) { return FALSE; }
