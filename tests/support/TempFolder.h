// A folder of its own under the system's temporary folder (a skin folder, a
// place to write files), removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tests/support/ImageFiles.h"

namespace test_support {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Empty when no folder could be made.
  const std::filesystem::path& path() const { return path_; }
  // The folder with a trailing separator, as the skin folder is given, and
  // `relative` ("title/bk.png") below it.
  std::u16string WidePath(std::string_view relative = {}) const;

  // Writes the file ("title/bk.png"), making its folders, and returns its
  // path; an existing file is replaced.
  std::filesystem::path Write(const std::string& relative, const Bytes& bytes) const;
  std::filesystem::path WriteText(const std::string& relative, std::string_view text) const;

 private:
  std::filesystem::path path_;
};

}  // namespace test_support
