/*
 * Turns a folder tree into one ZIP archive. PackSkinFolder first has ListSkinFiles collect and
 * sort the files, then reads each one whole into memory and hands it to ZipWriter with the method
 * MethodForEntry picks from its name. The archive grows under a ".partial" name and takes its
 * final name only after the writer has closed without error. The first failure stops the work, and
 * its message is what the caller gets.
 */
#include "tools/skinpack/SkinPacker.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

namespace skinpack {
namespace {

// Expects a path relative to the skin folder, so a dot folder above the skin folder does not hide
// everything. One dotted part is enough: "title/.cache/a.png" is hidden.
bool IsHidden(const std::filesystem::path& relative) {
  for (const auto& part : relative) {
    const std::string text = part.string();
    if (!text.empty() && text[0] == '.') return true;
  }
  return false;
}

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

bool ReadWholeFile(const std::filesystem::path& path, std::vector<std::uint8_t>* bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

}  // namespace

EntryMethod MethodForEntry(std::string_view entry_name) {
  static constexpr std::string_view kStoredExtensions[] = {".png", ".jpg", ".jpeg", ".gif", ".zip"};
  const std::string lower = LowerAscii(entry_name);
  for (std::string_view extension : kStoredExtensions) {
    // The strict size test asks for at least one character before the extension: "a.PNG" is
    // stored, a bare ".png" is deflated.
    if (lower.size() > extension.size() && lower.ends_with(extension)) return EntryMethod::kStored;
  }
  return EntryMethod::kDeflated;
}

bool ListSkinFiles(const std::filesystem::path& folder, std::vector<SkinFile>* files, std::string* error) {
  files->clear();
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    *error = "not a folder: " + folder.string();
    return false;
  }
  std::filesystem::recursive_directory_iterator it(folder, ec);
  // A failed increment sets ec and ends the loop, so the check after the loop is what tells a
  // broken listing from a finished one.
  for (const std::filesystem::recursive_directory_iterator end; !ec && it != end; it.increment(ec)) {
    const std::filesystem::path relative = it->path().lexically_relative(folder);
    if (IsHidden(relative)) {
      // Has to happen before the next increment, which would otherwise descend into the hidden
      // folder.
      if (it->is_directory(ec)) it.disable_recursion_pending();
      continue;
    }
    if (it->is_regular_file(ec)) files->push_back({relative.generic_string(), it->path()});
  }
  if (ec) {
    *error = "cannot list " + folder.string() + ": " + ec.message();
    return false;
  }
  // Directory iteration order is unspecified; without the sort the same folder could give
  // different archives.
  std::sort(files->begin(), files->end(),
            [](const SkinFile& a, const SkinFile& b) { return a.entry_name < b.entry_name; });
  return true;
}

bool PackSkinFolder(const std::filesystem::path& folder, const std::filesystem::path& archive, std::string* error) {
  std::vector<SkinFile> files;
  if (!ListSkinFiles(folder, &files, error)) return false;

  std::filesystem::path partial = archive;
  partial += ".partial";
  std::string failure;
  {
    // The inner block ends the writer's life before the rename or removal below, so on failure its
    // destructor has already closed the partial file.
    ZipWriter writer;
    std::vector<std::uint8_t> bytes;
    if (!writer.Open(partial)) {
      failure = "cannot create " + partial.string();
    }
    for (const SkinFile& file : files) {
      if (!failure.empty()) break;
      if (!ReadWholeFile(file.path, &bytes)) {
        failure = "cannot read " + file.path.string();
      } else if (!writer.AddEntry(file.entry_name, bytes, MethodForEntry(file.entry_name))) {
        failure = "cannot add " + file.entry_name;
      }
    }
    if (failure.empty() && !writer.Close()) failure = "cannot finish " + partial.string();
  }
  std::error_code ec;
  if (failure.empty()) {
    std::filesystem::rename(partial, archive, ec);
    if (ec) failure = "cannot rename " + partial.string() + ": " + ec.message();
  }
  if (failure.empty()) return true;
  // Reuses ec and ignores the result, so a failed cleanup does not replace the message of the
  // first failure.
  std::filesystem::remove(partial, ec);
  *error = failure;
  return false;
}

}  // namespace skinpack
