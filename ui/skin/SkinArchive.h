// Opening and closing the process's skin archive, as the process-wide
// settings need it. `SkinArchive` is an open ZIP archive, defined with the
// archive reading code; everyone else holds it by pointer only.
//
// Until the archive reading code lands, SkinArchive.cpp holds placeholders:
// opening gives null and closing does nothing.
#pragma once

#include "win32/types.h"

namespace SkinUI {

class SkinArchive;

// The archive file at `path` (a full wide path), or null when it cannot be
// opened as an archive.
SkinArchive* OpenSkinArchiveFile(LPCWSTR path);
// An archive over `length` bytes that the archive does not own; they must
// stay valid while it is open. Null when they are not an archive.
SkinArchive* OpenSkinArchiveMemory(const void* bytes, DWORD length);
// Closes and frees an archive from either function; null is ignored.
void CloseSkinArchiveHandle(SkinArchive* archive);

}  // namespace SkinUI
