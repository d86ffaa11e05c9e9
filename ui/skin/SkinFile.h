// Reading a skin file by name ("login.xml", "title\bk.png") from the skin
// folder (ui/core/ProcessSettings.h) or from the selected skin archive
// (ui/skin/SkinArchiveSelection.h).
//
// Folder mode (no archive selected): skin folder + name is read whole.
// Archive mode: the held archive is used when the selection keeps it open;
// otherwise the archive file (skin folder + archive name) is opened for this
// read only and closed again, whatever the outcome. The entry is looked up
// ignoring ASCII case (ui/skin/SkinArchive.h). Entry data is not cached.
#pragma once

#include <cstdint>
#include <memory>

#include "win32/types.h"

namespace SkinUI {

enum class SkinFileError {
  kNone,
  kOpenFile,     // folder mode: the file cannot be opened
  kEmpty,        // folder or archive: the file has no bytes
  kTooLarge,     // folder or archive: above the limit, or more than can be held
  kRead,         // folder mode: fewer bytes than the file's size
  kOpenArchive,  // archive mode: no archive
  kNoEntry,      // archive mode: no entry of that name
  kExtract,      // archive mode: the entry cannot be unzipped
};

struct SkinFileBytes {
  std::unique_ptr<BYTE[]> bytes;
  SIZE_T size = 0;
  SkinFileError error = SkinFileError::kNone;

  bool ok() const { return error == SkinFileError::kNone; }
};

// Layout files: a file of exactly this size is still read.
inline constexpr SIZE_T kLayoutFileSizeLimit = 4u * 1024u * 1024u;
// Images have no limit of their own...
inline constexpr SIZE_T kNoSkinFileSizeLimit = SIZE_MAX;
// ...but no skin file is held beyond this, so a huge file or an archive
// entry claiming a huge size fails as too large instead of exhausting memory.
inline constexpr SIZE_T kLargestSkinFile = SIZE_T{1} << 30;

// The whole file, owned by the caller, or the reason it could not be read.
SkinFileBytes ReadSkinFile(LPCWSTR name, SIZE_T size_limit);

// As the image loaders read: the skin file without a size limit and, when
// that yields nothing, `name` as a path by itself (absolute, or relative to
// the current folder).
SkinFileBytes ReadSkinFileOrPlainPath(LPCWSTR name);

// The layout loader's message for a failure: "Error opening file", "File is
// empty", "File too large", "Could not read file", "Error opening zip file",
// "Could not find ziped file", "Could not unzip file"; "" for kNone.
const char* SkinFileErrorMessage(SkinFileError error);

}  // namespace SkinUI
