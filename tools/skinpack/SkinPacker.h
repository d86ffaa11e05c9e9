// Packs a skin folder into the archive that the program carries as a
// resource. The result is deterministic: entries sorted by name, fixed
// times, the compression method chosen by file type.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "tools/skinpack/ZipWriter.h"

namespace skinpack {

struct SkinFile {
  std::string entry_name;  // relative to the skin folder, forward slashes
  std::filesystem::path path;
};

// Already compressed images are stored; everything else is deflated.
EntryMethod MethodForEntry(std::string_view entry_name);

// The regular files below the folder in entry-name byte order. Hidden files
// and folders (a leading dot) are left out.
bool ListSkinFiles(const std::filesystem::path& folder, std::vector<SkinFile>* files, std::string* error);

// Writes the archive through a temporary file next to it, so a failed run
// never leaves a partial archive behind under the final name.
bool PackSkinFolder(const std::filesystem::path& folder, const std::filesystem::path& archive, std::string* error);

}  // namespace skinpack
