// Placeholders until the archive reading code replaces these bodies.
#include "ui/skin/SkinArchive.h"

namespace SkinUI {

SkinArchive* OpenSkinArchiveFile(LPCWSTR path) { return nullptr; }

SkinArchive* OpenSkinArchiveMemory(const void* bytes, DWORD length) { return nullptr; }

void CloseSkinArchiveHandle(SkinArchive* archive) {}

}  // namespace SkinUI
