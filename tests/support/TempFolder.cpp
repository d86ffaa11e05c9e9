/*
 * Makes a uniquely named folder on construction, lets tests put files in it and deletes the whole
 * tree on destruction.
 */
#include "tests/support/TempFolder.h"

#include <stdlib.h>

#include <fstream>

#include "tests/support/TestText.h"

namespace test_support {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "gatrel-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the string must be writable; the path is kept only on
  // success, which is what the destructor checks before removing anything.
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

std::u16string TempFolder::WidePath(std::string_view relative) const {
  return Utf16(path_.string() + "/" + std::string(relative));
}

std::filesystem::path TempFolder::Write(const std::string& relative, const Bytes& bytes) const {
  return WriteText(relative, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::filesystem::path TempFolder::WriteText(const std::string& relative, std::string_view text) const {
  const std::filesystem::path file = path_ / relative;
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary, closed when this statement ends, so the file is complete before its
  // path is returned.
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
  return file;
}

}  // namespace test_support
