/*
 * Checks the FindFirstFileW, FindNextFileW and FindClose cycle on real temporary folders: what a
 * pattern matches, what an entry reports and which error a failure leaves. FindAll runs one
 * complete search and returns it as a list, and Names reduces that list to names for comparison.
 * The last test uses EmptyFolder, which deletes entries while the search that reports them is
 * still open.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"
#include "win32/kernel.h"

namespace {

using test_support::Utf8;
using test_support::TempFolder;

struct Found {
  std::string name;
  DWORD attributes;
  ULONGLONG size;
};

// Every entry of a search, in the order reported; empty when nothing matched.
std::vector<Found> FindAll(const std::u16string& pattern, DWORD* first_error = nullptr) {
  std::vector<Found> found;
  WIN32_FIND_DATAW data;
  SetLastError(0);
  HANDLE find = FindFirstFileW(pattern.c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) {
    if (first_error != nullptr) *first_error = GetLastError();
    return found;
  }
  // FindFirstFileW has already filled data with the first entry, so it is stored before
  // FindNextFileW is asked for another.
  do {
    // The high half is widened before the shift, since shifting a 32-bit value by 32 is undefined;
    // high 1 and low 5 give 4294967301.
    found.push_back({Utf8(data.cFileName), data.dwFileAttributes,
                     (static_cast<ULONGLONG>(data.nFileSizeHigh) << 32) | data.nFileSizeLow});
  } while (FindNextFileW(find, &data));
  // Tells a normal end from a search that broke off, and must be read before FindClose can change
  // the error.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_MORE_FILES));
  EXPECT_TRUE(FindClose(find));
  return found;
}

std::vector<std::string> Names(const std::vector<Found>& found) {
  std::vector<std::string> names;
  for (const Found& f : found) names.push_back(f.name);
  return names;
}

class KernelFind : public ::testing::Test {
 protected:
  void SetUp() override {
    Write("readme.TXT", "12345");
    Write("notes.txt", "");
    Write("image.png", "png");
    Write("noextension", "x");
    mkdir((folder_.path().string() + "/sub").c_str(), 0777);
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(folder_.path().string() + "/" + name, std::ios::binary) << text;
  }

  TempFolder folder_;
};

TEST_F(KernelFind, EverythingPatternsListDotsFirst) {
  for (const char* pattern : {"\\*", "/*", "\\*.*"}) {
    const std::vector<Found> found = FindAll(test_support::Utf16(folder_.path().string() + pattern));
    // Five entries from SetUp plus the two dots; this also guards the begin() + 2 below. The rest
    // is sorted before comparing because directory order is not fixed. "*.*" has to match names
    // without a dot too, such as sub.
    ASSERT_EQ(found.size(), 7u) << pattern;
    EXPECT_EQ(found[0].name, ".");
    EXPECT_EQ(found[1].name, "..");
    const std::vector<std::string> names = Names(found);
    std::vector<std::string> rest(names.begin() + 2, names.end());
    std::sort(rest.begin(), rest.end());
    EXPECT_EQ(rest, (std::vector<std::string>{"image.png", "noextension", "notes.txt", "readme.TXT", "sub"}));
  }
}

TEST_F(KernelFind, ExtensionPatternsIgnoreCase) {
  std::vector<std::string> names = Names(FindAll(folder_.WidePath("*.txt")));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"notes.txt", "readme.TXT"}));
  // Without a wildcard the search still works, and it returns the name as spelled on disk, not as
  // in the pattern.
  EXPECT_EQ(Names(FindAll(folder_.WidePath("IMAGE.PNG"))), (std::vector<std::string>{"image.png"}));
  EXPECT_EQ(Names(FindAll(folder_.WidePath("no?xtension"))), (std::vector<std::string>{"noextension"}));
}

TEST_F(KernelFind, EntriesCarrySizesAndAttributes) {
  for (const Found& f : FindAll(folder_.WidePath("*"))) {
    if (f.name == "readme.TXT") {
      EXPECT_EQ(f.size, 5u);
      EXPECT_EQ(f.attributes, static_cast<DWORD>(FILE_ATTRIBUTE_NORMAL));
    }
    if (f.name == "sub" || f.name == "." || f.name == "..") {
      EXPECT_NE(f.attributes & FILE_ATTRIBUTE_DIRECTORY, 0u) << f.name;
    }
  }
}

TEST_F(KernelFind, FailuresSayWhy) {
  // In turn: nothing matches, the folder is missing, a wildcard stands in the folder part, and no
  // name follows the separator.
  struct Case {
    const char* pattern;
    DWORD error;
  } cases[] = {
      {"*.zip", ERROR_FILE_NOT_FOUND},
      {"missing\\*", ERROR_PATH_NOT_FOUND},
      {"s*b\\*", ERROR_INVALID_NAME},
      {"sub\\", ERROR_FILE_NOT_FOUND},
  };
  for (const Case& c : cases) {
    DWORD error = 0;
    EXPECT_TRUE(FindAll(folder_.WidePath(c.pattern), &error).empty()) << c.pattern;
    EXPECT_EQ(error, c.error) << c.pattern;
  }
  WIN32_FIND_DATAW data;
  EXPECT_EQ(FindFirstFileW(folder_.WidePath("*").c_str(), nullptr), INVALID_HANDLE_VALUE);
  HANDLE find = FindFirstFileW(folder_.WidePath("*").c_str(), &data);
  ASSERT_NE(find, INVALID_HANDLE_VALUE);
  EXPECT_FALSE(CloseHandle(find));  // a search is closed with FindClose only
  EXPECT_TRUE(FindClose(find));
  SetLastError(0);
  EXPECT_FALSE(FindClose(find));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_FALSE(FindNextFileW(find, &data));
}

// Empties a folder the way the launcher's cache cleanup does.
void EmptyFolder(const std::u16string& folder) {
  WIN32_FIND_DATAW data;
  HANDLE find = FindFirstFileW((folder + u"\\*").c_str(), &data);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    const std::u16string name = data.cFileName;
    // Descending into "." would recurse without end and ".." would climb out of the tree. In a do
    // loop continue jumps to the condition, so FindNextFileW still advances.
    if (name == u"." || name == u"..") continue;
    const std::u16string path = folder + u"\\" + name;
    // A link to a folder has to come without the directory bit, so that it goes to DeleteFileW,
    // which must remove the link and not its target.
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      EmptyFolder(path);
      // Fails and leaves the folder when something inside could not be deleted, as with /a and its
      // read-only file below.
      RemoveDirectoryW(path.c_str());
    } else {
      DeleteFileW(path.c_str());
    }
  } while (FindNextFileW(find, &data));
  FindClose(find);
}

TEST(KernelFindWalk, DeletingWhileWalkingEmptiesATreeWithoutLeavingItThroughLinks) {
  TempFolder cache;
  TempFolder outside;
  const std::string root = cache.path().string();
  std::ofstream(outside.path().string() + "/precious.txt") << "keep";
  mkdir((root + "/a").c_str(), 0777);
  mkdir((root + "/a/b").c_str(), 0777);
  for (int i = 0; i < 50; ++i) std::ofstream(root + "/a/b/f" + std::to_string(i)) << i;
  std::ofstream(root + "/a/locked") << "ro";
  chmod((root + "/a/locked").c_str(), 0444);
  symlink(outside.path().string().c_str(), (root + "/a/b/escape").c_str());

  EmptyFolder(test_support::Utf16(root));

  struct stat info;
  EXPECT_EQ(stat((outside.path().string() + "/precious.txt").c_str(), &info), 0) << "followed a link out of the tree";
  EXPECT_EQ(lstat((root + "/a/b").c_str(), &info), -1);  // emptied and removed
  EXPECT_EQ(lstat((root + "/a/locked").c_str(), &info), 0);  // read-only stays, so does its folder
  EXPECT_EQ(Names(FindAll(test_support::Utf16(root + "/a/*"))), (std::vector<std::string>{".", "..", "locked"}));
}

}  // namespace
