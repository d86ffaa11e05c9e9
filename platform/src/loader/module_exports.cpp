/*
 * Answers module and export lookups from a fixed table of two built-in libraries, whose functions
 * are linked in directly. A handle is the address of a table record: names are first resolved to a
 * record, and handles passed in later are matched against the same table before use. The load
 * count in each record is shared by all threads and decides whether a library that is not always
 * loaded can be found, freed or searched, so LoadLibraryW has to come first for it.
 */
#include "loader/module_exports.h"

#include <atomic>
#include <cstring>
#include <string>

#include "kernel/module.h"
#include "win32/gdi.h"
#include "win32/kernel.h"
#include "win32/user.h"

namespace {

struct Export {
  const char* name;
  FARPROC function;
};

struct PlatformModule {
  const char16_t* file_name;  // lower case
  bool always_loaded;
  const Export* exports;
  std::size_t export_count;
  std::atomic<int> loads{0};
};

// The signature is lost in the cast, so a caller has to cast the pointer back to the function's
// exact type before calling it.
template <class Function>
FARPROC AsFarProc(Function* function) {
  return reinterpret_cast<FARPROC>(function);
}

const Export kImageExports[] = {
    {"AlphaBlend", AsFarProc(&AlphaBlend)},
    {"GradientFill", AsFarProc(&GradientFill)},
};

const Export kUserExports[] = {
    {"SetLayeredWindowAttributes", AsFarProc(&SetLayeredWindowAttributes)},
};

PlatformModule g_image_library{u"msimg32.dll", false, kImageExports, std::size(kImageExports)};
PlatformModule g_user_library{u"user32.dll", true, kUserExports, std::size(kUserExports)};
PlatformModule* const kModules[] = {&g_image_library, &g_user_library};

// u"C:\\Lib\\MSIMG32" becomes "msimg32.dll". The path goes first, so a dot in a folder name is not
// taken for an extension.
std::u16string NormalisedFileName(LPCWSTR name) {
  std::u16string text(name);
  const std::size_t slash = text.find_last_of(u"\\/");
  if (slash != std::u16string::npos) text.erase(0, slash + 1);
  for (char16_t& c : text) {
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  }
  if (text.find(u'.') == std::u16string::npos) text += u".dll";
  return text;
}

PlatformModule* ModuleNamed(LPCWSTR name) {
  if (name == nullptr) return nullptr;
  const std::u16string file_name = NormalisedFileName(name);
  for (PlatformModule* module : kModules) {
    if (file_name == module->file_name) return module;
  }
  return nullptr;
}

// Only compares addresses, so a stale or made-up handle is never followed; null matches no record.
PlatformModule* ModuleOfHandle(HMODULE handle) {
  for (PlatformModule* module : kModules) {
    if (reinterpret_cast<HMODULE>(module) == handle) return module;
  }
  return nullptr;
}

bool IsLoaded(const PlatformModule& module) { return module.always_loaded || module.loads.load() > 0; }

}  // namespace

namespace plat {

HMODULE FindLoadedPlatformModule(LPCWSTR name) {
  PlatformModule* module = ModuleNamed(name);
  return module != nullptr && IsLoaded(*module) ? reinterpret_cast<HMODULE>(module) : nullptr;
}

}  // namespace plat

HMODULE GetModuleHandleW(LPCWSTR module_name) {
  if (module_name == nullptr) return plat::ProgramInstance();
  if (HMODULE module = plat::FindLoadedPlatformModule(module_name)) return module;
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}

HMODULE LoadLibraryW(LPCWSTR name) {
  PlatformModule* module = ModuleNamed(name);
  if (module == nullptr) {
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
  }
  // Two loads need two FreeLibrary calls before IsLoaded turns false.
  if (!module->always_loaded) module->loads.fetch_add(1);
  return reinterpret_cast<HMODULE>(module);
}

BOOL FreeLibrary(HMODULE handle) {
  PlatformModule* module = ModuleOfHandle(handle);
  if (module == nullptr || !IsLoaded(*module)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (!module->always_loaded) module->loads.fetch_sub(1);
  return TRUE;
}

FARPROC GetProcAddress(HMODULE handle, LPCSTR name) {
  PlatformModule* module = ModuleOfHandle(handle);
  if (module == nullptr || !IsLoaded(*module)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  // Exports are looked up by name only; ordinals find nothing.
  if (name != nullptr && !IS_INTRESOURCE(name)) {
    // Export names must match in case, unlike module names.
    for (std::size_t i = 0; i < module->export_count; ++i) {
      if (std::strcmp(module->exports[i].name, name) == 0) return module->exports[i].function;
    }
  }
  SetLastError(ERROR_PROC_NOT_FOUND);
  return nullptr;
}
