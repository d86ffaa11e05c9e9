// Which module handles stand for the program when resources are looked up.
#pragma once

#include "win32/types.h"

namespace plat {

// The program's instance, or null (a shorthand the resource loaders accept).
bool IsProgramModule(HMODULE module);

// The resource, of that type, in the program: its bytes and byte count.
// False (and the last error set as FindResourceW sets it) when missing.
bool FindProgramResource(HMODULE module, LPCWSTR name, LPCWSTR type, const BYTE** bytes, DWORD* size);

}  // namespace plat
