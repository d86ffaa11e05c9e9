#include "tests/support/framework/PackedSkin.h"

#include "ui/control/WindowManager.h"
#include "win32/kernel.h"
#include "win32/resource.h"

namespace test_support {

const std::vector<BYTE>& PackedSkinArchive() {
  static const std::vector<BYTE>* copy = [] {
    auto* bytes = new std::vector<BYTE>();
    HRSRC resource = FindResourceW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(129), u"ZIPRES");
    if (resource == nullptr) return bytes;
    const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(nullptr, resource)));
    if (data != nullptr) bytes->assign(data, data + SizeofResource(nullptr, resource));
    return bytes;
  }();
  return *copy;
}

bool UsePackedSkinArchive() {
  const std::vector<BYTE>& archive = PackedSkinArchive();
  if (archive.empty()) return false;
  SkinUI::CWindowManagerUI::UseSkinArchiveMemory(archive.data(), static_cast<DWORD>(archive.size()));
  return SkinUI::CWindowManagerUI::SkinArchiveHandle() != nullptr;
}

}  // namespace test_support
