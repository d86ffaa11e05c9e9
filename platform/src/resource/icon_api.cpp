// Icons from the program's resources.
#include "win32/kernel.h"
#include "win32/resource.h"

#include "resource/icon_image.h"
#include "resource/program_module.h"

namespace {
// The platform's standard icon size.
constexpr int kIconSize = 32;
}  // namespace

HICON LoadIconW(HINSTANCE instance, LPCWSTR name) {
  const BYTE* bytes = nullptr;
  DWORD size = 0;
  // When the resource is missing, FindResourceW has already set the last error, so none is set
  // here.
  if (!plat::FindProgramResource(instance, name, RT_GROUP_ICON, &bytes, &size)) return nullptr;
  auto icon = std::make_unique<plat::IconImage>();
  if (!plat::DecodeIconFile({bytes, size}, kIconSize, icon.get())) {
    SetLastError(ERROR_INVALID_DATA);
    return nullptr;
  }
  // Ownership moves to the set of live icons; the handle stays good until DestroyIcon.
  return plat::PublishIcon(std::move(icon));
}

BOOL DestroyIcon(HICON icon) {
  // Null and made-up handles end here too, without being followed.
  if (!plat::DestroyLiveIcon(icon)) {
    SetLastError(ERROR_INVALID_ICON_HANDLE);
    return FALSE;
  }
  return TRUE;
}
