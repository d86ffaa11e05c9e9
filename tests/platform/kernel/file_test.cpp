/*
 * Runs the file, folder and attribute calls of win32/kernel.h against real files in a temporary
 * folder. Tests set the scene with WriteText or other calls, act through Open or a wide path from
 * folder_, then compare the result, GetLastError and, in several tests, the disk as seen by
 * ReadText and Exists, which go around the calls under test. The last error is shared between
 * calls, so it has to be read before a CloseHandle or the next call can replace it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tests/support/TestText.h"
#include "win32/kernel.h"

namespace {

using test_support::TempFolder;
using test_support::Utf16;

class KernelFiles : public ::testing::Test {
 protected:
  void WriteText(const std::string& relative, const std::string& text) {
    std::ofstream(folder_.path().string() + "/" + relative, std::ios::binary) << text;
  }
  std::string ReadText(const std::string& relative) {
    std::ifstream in(folder_.path().string() + "/" + relative, std::ios::binary);
    // Reads to the end whatever bytes are there; the empty braces stand for the end iterator. A
    // file that cannot be opened gives the same empty string as an empty file.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists(const std::string& relative) {
    struct stat info;
    return lstat((folder_.path().string() + "/" + relative).c_str(), &info) == 0;
  }
  HANDLE Open(const std::string& relative, DWORD access, DWORD disposition) {
    return CreateFileW(folder_.WidePath(relative).c_str(), access, FILE_SHARE_READ, nullptr, disposition,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  }

  TempFolder folder_;
};

TEST_F(KernelFiles, WriteThenReadBack) {
  HANDLE file = Open("data.bin", GENERIC_WRITE, CREATE_ALWAYS);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  // The embedded zero shows that data is counted, not treated as text: 10 bytes, the zero, 11
  // bytes and the terminator make sizeof 23.
  const char payload[] = "skin bytes\0with a zero";
  DWORD written = 0;
  ASSERT_TRUE(WriteFile(file, payload, sizeof(payload), &written, nullptr));
  EXPECT_EQ(written, sizeof(payload));
  ASSERT_TRUE(CloseHandle(file));

  file = Open("data.bin", GENERIC_READ, OPEN_EXISTING);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD high = 99;
  EXPECT_EQ(GetFileSize(file, &high), sizeof(payload));
  EXPECT_EQ(high, 0u);
  char back[64] = {};
  DWORD read = 0;
  ASSERT_TRUE(ReadFile(file, back, sizeof(back), &read, nullptr));
  EXPECT_EQ(read, sizeof(payload));
  // Both strings get an explicit length; built from the pointer alone they would end at the
  // embedded zero and compare only the first 10 bytes.
  EXPECT_EQ(std::string(back, read), std::string(payload, sizeof(payload)));
  ASSERT_TRUE(ReadFile(file, back, sizeof(back), &read, nullptr));  // at the end: success, 0 bytes
  EXPECT_EQ(read, 0u);
  EXPECT_TRUE(CloseHandle(file));
}

TEST_F(KernelFiles, CreationDispositions) {
  WriteText("present.txt", "old text");
  // The rows run in order on one folder and share present.txt. It must keep "old text" through the
  // refused opens and the read-only ones until the CREATE_ALWAYS row empties it, so a row that
  // relies on the old content belongs before that one. TRUNCATE_EXISTING with only GENERIC_READ
  // has to be refused before anything is cut.
  struct Case {
    const char* name;
    DWORD disposition;
    DWORD access;
    bool opens;
    DWORD error;
    const char* content_after;  // null: the file must not exist afterwards
  } cases[] = {
      {"present.txt", CREATE_NEW, GENERIC_WRITE, false, ERROR_FILE_EXISTS, "old text"},
      {"new1.txt", CREATE_NEW, GENERIC_WRITE, true, ERROR_SUCCESS, ""},
      {"missing.txt", OPEN_EXISTING, GENERIC_READ, false, ERROR_FILE_NOT_FOUND, nullptr},
      {"present.txt", OPEN_EXISTING, GENERIC_READ, true, ERROR_SUCCESS, "old text"},
      {"present.txt", OPEN_ALWAYS, GENERIC_READ, true, ERROR_ALREADY_EXISTS, "old text"},
      {"new2.txt", OPEN_ALWAYS, GENERIC_READ, true, ERROR_SUCCESS, ""},
      {"present.txt", TRUNCATE_EXISTING, GENERIC_READ, false, ERROR_INVALID_PARAMETER, "old text"},
      {"present.txt", CREATE_ALWAYS, GENERIC_WRITE, true, ERROR_ALREADY_EXISTS, ""},
      {"new3.txt", 9, GENERIC_WRITE, false, ERROR_INVALID_PARAMETER, nullptr},
      {"no/such/folder.txt", CREATE_ALWAYS, GENERIC_WRITE, false, ERROR_PATH_NOT_FOUND, nullptr},
  };
  for (const Case& c : cases) {
    // No row expects 12345, so a row expecting ERROR_SUCCESS passes only if the open itself
    // cleared the last error.
    SetLastError(12345);
    HANDLE file = Open(c.name, c.access, c.disposition);
    EXPECT_EQ(file != INVALID_HANDLE_VALUE, c.opens) << c.name << " " << c.disposition;
    EXPECT_EQ(GetLastError(), c.error) << c.name << " " << c.disposition;
    // Closed only after the error check, since CloseHandle may change the last error, and before
    // the content is read back.
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    if (c.content_after == nullptr) EXPECT_FALSE(Exists(c.name)) << c.name;
    else EXPECT_EQ(ReadText(c.name), c.content_after) << c.name << " " << c.disposition;
  }
}

TEST_F(KernelFiles, AccessRightsOfTheHandleAreEnforced) {
  WriteText("a.txt", "abc");
  HANDLE reader = Open("a.txt", GENERIC_READ, OPEN_EXISTING);
  DWORD n = 7;
  SetLastError(0);
  EXPECT_FALSE(WriteFile(reader, "x", 1, &n, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  EXPECT_EQ(n, 0u);
  CloseHandle(reader);

  // OPEN_EXISTING leaves the content in place, so the final comparison with "abc" can show that
  // none of the refused calls touched the file.
  HANDLE writer = Open("a.txt", GENERIC_WRITE, OPEN_EXISTING);
  char buffer[4];
  EXPECT_FALSE(ReadFile(writer, buffer, 4, &n, nullptr));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
  OVERLAPPED overlapped{};
  EXPECT_FALSE(WriteFile(writer, "x", 1, &n, &overlapped));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  CloseHandle(writer);
  EXPECT_EQ(ReadText("a.txt"), "abc");
}

TEST_F(KernelFiles, ClosedAndForeignHandlesAreRefused) {
  WriteText("a.txt", "abc");
  HANDLE file = Open("a.txt", GENERIC_READ, OPEN_EXISTING);
  ASSERT_TRUE(CloseHandle(file));
  char buffer[4];
  DWORD n = 0;
  // A closed handle, the null handle, the value a failed open returns and a made-up number must
  // all be refused alike. The closed value is tried with no other open in between that could hand
  // out a new handle.
  const HANDLE refused[] = {file, nullptr, INVALID_HANDLE_VALUE, reinterpret_cast<HANDLE>(0x1234)};
  for (HANDLE handle : refused) {
    SetLastError(0);
    EXPECT_FALSE(ReadFile(handle, buffer, 4, &n, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(GetFileSize(handle, nullptr), INVALID_FILE_SIZE);
    EXPECT_FALSE(CloseHandle(handle));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  }
}

TEST_F(KernelFiles, BackslashesSeparateAndNamesAreUtf8OnDisk) {
  ASSERT_TRUE(CreateDirectoryW(folder_.WidePath("skin").c_str(), nullptr));
  ASSERT_TRUE(CreateDirectoryW(folder_.WidePath("skin\\title").c_str(), nullptr));
  std::u16string path = folder_.WidePath("skin\\title\\") + u"背景.png";
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  CloseHandle(file);
  // Looks for the same file with slashes and raw UTF-8: U+80CC becomes E8 83 8C and U+666F becomes
  // E6 99 AF. A backslash kept as part of a name would make this lookup fail.
  EXPECT_TRUE(Exists("skin/title/\xE8\x83\x8C\xE6\x99\xAF.png"));
}

TEST_F(KernelFiles, BadPathsFailCleanly) {
  // The table below stores only c_str pointers, so both strings must be named variables that
  // outlive it.
  const std::u16string long_path = folder_.WidePath(std::string(300, 'n'));
  // The surrogate is appended as UTF-16 because half a pair has no valid UTF-8 form; for the same
  // reason it cannot become a UTF-8 name on disk.
  const std::u16string lone_surrogate = folder_.WidePath("bad") + std::u16string(1, u'\xD800');
  struct Case {
    const char* what;
    LPCWSTR path;
    DWORD error;
  } cases[] = {
      {"too long", long_path.c_str(), ERROR_FILENAME_EXCED_RANGE},
      {"lone surrogate", lone_surrogate.c_str(), ERROR_INVALID_NAME},
      {"empty", u"", ERROR_PATH_NOT_FOUND},
      {"null", nullptr, ERROR_PATH_NOT_FOUND},
  };
  for (const Case& c : cases) {
    SetLastError(0);
    EXPECT_EQ(CreateFileW(c.path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr), INVALID_HANDLE_VALUE) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
    EXPECT_EQ(GetFileAttributesW(c.path), INVALID_FILE_ATTRIBUTES) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
  }
  // A folder cannot be opened as a file.
  SetLastError(0);
  EXPECT_EQ(CreateFileW(Utf16(folder_.path().string()).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr),
            INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

TEST_F(KernelFiles, Attributes) {
  WriteText("plain.txt", "x");
  WriteText(".hidden", "x");
  WriteText("locked.txt", "x");
  ASSERT_TRUE(SetFileAttributesW(folder_.WidePath("locked.txt").c_str(), FILE_ATTRIBUTE_READONLY));
  ASSERT_TRUE(CreateDirectoryW(folder_.WidePath("sub").c_str(), nullptr));
  ASSERT_EQ(symlink((folder_.path().string() + "/sub").c_str(), (folder_.path().string() + "/link").c_str()), 0);
  struct Case {
    const char* name;
    DWORD attributes;
  } cases[] = {
      {"plain.txt", FILE_ATTRIBUTE_NORMAL},
      {".hidden", FILE_ATTRIBUTE_HIDDEN},
      {"locked.txt", FILE_ATTRIBUTE_READONLY},
      {"sub", FILE_ATTRIBUTE_DIRECTORY},
      {"sub/", FILE_ATTRIBUTE_DIRECTORY},
      {"link", FILE_ATTRIBUTE_REPARSE_POINT},
  };
  // Compares whole values, not single bits. A link to a folder thus has to report
  // FILE_ATTRIBUTE_REPARSE_POINT without FILE_ATTRIBUTE_DIRECTORY, so a recursive delete that
  // tests the directory bit does not walk into its target, and FILE_ATTRIBUTE_NORMAL must stand
  // alone.
  for (const Case& c : cases) EXPECT_EQ(GetFileAttributesW(folder_.WidePath(c.name).c_str()), c.attributes) << c.name;

  SetLastError(0);
  EXPECT_EQ(GetFileAttributesW(folder_.WidePath("nothing").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(GetFileAttributesW(folder_.WidePath("nowhere/nothing").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));

  ASSERT_TRUE(SetFileAttributesW(folder_.WidePath("locked.txt").c_str(), FILE_ATTRIBUTE_NORMAL));
  EXPECT_EQ(GetFileAttributesW(folder_.WidePath("locked.txt").c_str()), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(KernelFiles, DeletingFilesAndFolders) {
  WriteText("locked.txt", "keep");
  SetFileAttributesW(folder_.WidePath("locked.txt").c_str(), FILE_ATTRIBUTE_READONLY);
  WriteText("gone.txt", "x");
  ASSERT_TRUE(CreateDirectoryW(folder_.WidePath("full").c_str(), nullptr));
  WriteText("full/inner.txt", "x");

  EXPECT_TRUE(DeleteFileW(folder_.WidePath("gone.txt").c_str()));
  EXPECT_FALSE(Exists("gone.txt"));
  auto path = [this](const char* relative) { return folder_.WidePath(relative); };
  // Each call is wrapped in a function so that it runs inside the loop, after the last error was
  // reset, and not while the table is built. gone.txt is already deleted by then and serves as the
  // missing file.
  struct Case {
    const char* what;
    std::function<BOOL()> call;
    DWORD error;
  } cases[] = {
      {"read-only file", [&] { return DeleteFileW(path("locked.txt").c_str()); }, ERROR_ACCESS_DENIED},
      {"folder as file", [&] { return DeleteFileW(path("full").c_str()); }, ERROR_ACCESS_DENIED},
      {"missing file", [&] { return DeleteFileW(path("gone.txt").c_str()); }, ERROR_FILE_NOT_FOUND},
      {"folder not empty", [&] { return RemoveDirectoryW(path("full").c_str()); }, ERROR_DIR_NOT_EMPTY},
      {"file as folder", [&] { return RemoveDirectoryW(path("full/inner.txt").c_str()); }, ERROR_DIRECTORY},
      {"missing folder", [&] { return RemoveDirectoryW(path("none").c_str()); }, ERROR_FILE_NOT_FOUND},
      {"folder exists", [&] { return CreateDirectoryW(path("full").c_str(), nullptr); }, ERROR_ALREADY_EXISTS},
      {"parent missing", [&] { return CreateDirectoryW(path("a/b").c_str(), nullptr); }, ERROR_PATH_NOT_FOUND},
  };
  for (const Case& c : cases) {
    SetLastError(0);
    EXPECT_FALSE(c.call()) << c.what;
    EXPECT_EQ(GetLastError(), c.error) << c.what;
  }
  EXPECT_EQ(ReadText("locked.txt"), "keep");
  EXPECT_TRUE(DeleteFileW(folder_.WidePath("full/inner.txt").c_str()));
  EXPECT_TRUE(RemoveDirectoryW(folder_.WidePath("full").c_str()));
}

TEST(KernelTempPath, EndsWithASeparatorAndReportsTheSizeNeeded) {
  WCHAR buffer[MAX_PATH];
  const DWORD length = GetTempPathW(MAX_PATH, buffer);
  ASSERT_GT(length, 0u);
  ASSERT_LT(length, static_cast<DWORD>(MAX_PATH));
  EXPECT_EQ(buffer[length - 1], u'/');
  EXPECT_EQ(lstrlenW(buffer), static_cast<int>(length));
  EXPECT_EQ(GetFileAttributesW(buffer) & FILE_ATTRIBUTE_DIRECTORY, static_cast<DWORD>(FILE_ATTRIBUTE_DIRECTORY));
  WCHAR small[2];
  // A buffer that is too short yields the size needed including the terminator, while success
  // yields the length without it. For "/tmp/" the length is 5, and a buffer of exactly 5 has no
  // room for the zero, so the answer is 6.
  EXPECT_EQ(GetTempPathW(2, small), length + 1);
  EXPECT_EQ(GetTempPathW(length, buffer), length + 1);
  EXPECT_EQ(GetTempPathW(0, nullptr), length + 1);
}

}  // namespace
