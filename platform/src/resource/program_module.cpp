/*
 * Runs the find, load, lock and size calls in that order; when the find fails neither output is
 * written, so callers must test the result before reading them.
 */
#include "resource/program_module.h"

#include "kernel/module.h"
#include "win32/resource.h"

namespace plat {

bool IsProgramModule(HMODULE module) { return module == nullptr || module == ProgramInstance(); }

bool FindProgramResource(HMODULE module, LPCWSTR name, LPCWSTR type, const BYTE** bytes, DWORD* size) {
  HRSRC resource = FindResourceW(module, name, type);
  if (resource == nullptr) return false;
  *bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, resource)));
  *size = SizeofResource(module, resource);
  return *bytes != nullptr;
}

}  // namespace plat
