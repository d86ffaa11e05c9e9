/*
 * Compares GetModuleFileNameW with the path that /proc/self/exe links to. ExecutablePath supplies
 * the expected text for both tests: one covers which handles are accepted, the other how the
 * result is cut when the buffer is short. Results and last-error values are checked together.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "kernel/module.h"
#include "tests/support/TestText.h"
#include "win32/kernel.h"

namespace {

std::u16string ExecutablePath() {
  char path[4096];
  // readlink writes no terminator, so the string is built from n. A failure (-1) becomes an empty
  // string, which the first test's ASSERT stops on.
  const ssize_t n = readlink("/proc/self/exe", path, sizeof(path));
  return test_support::Utf16(std::string(path, n > 0 ? static_cast<std::size_t>(n) : 0));
}

TEST(KernelModule, FileNameIsTheExecutable) {
  const std::u16string expected = ExecutablePath();
  ASSERT_FALSE(expected.empty());
  WCHAR buffer[MAX_PATH];
  for (HMODULE module : {static_cast<HMODULE>(nullptr), plat::ProgramInstance()}) {
    EXPECT_EQ(GetModuleFileNameW(module, buffer, MAX_PATH), expected.size());
    EXPECT_EQ(std::u16string(buffer), expected);
  }
  // The address of a local variable stands in for a handle that belongs to no module.
  int foreign = 0;
  EXPECT_EQ(GetModuleFileNameW(reinterpret_cast<HMODULE>(&foreign), buffer, MAX_PATH), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST(KernelModule, SmallBuffersGetACutTerminatedPath) {
  const std::u16string expected = ExecutablePath();
  const auto length = static_cast<DWORD>(expected.size());
  struct Case {
    DWORD size;
    DWORD result;
    bool cut;
  } cases[] = {{1, 1, true}, {5, 5, true}, {length, length, true}, {length + 1, length, false}};
  for (const Case& c : cases) {
    // The spare '#' units keep buffer[c.size] inside the string and reveal a write past the stated
    // size.
    std::u16string buffer(c.size + 4, u'#');
    SetLastError(0);
    EXPECT_EQ(GetModuleFileNameW(nullptr, buffer.data(), c.size), c.result) << c.size;
    EXPECT_EQ(GetLastError(), c.cut ? static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER) : 0u) << c.size;
    const std::u16string written = buffer.c_str();
    // With size 5 the buffer holds four characters and the terminator, yet the call returns 5.
    EXPECT_EQ(written, expected.substr(0, c.cut ? c.size - 1 : length)) << c.size;
    EXPECT_EQ(buffer[c.size], u'#') << "wrote past the buffer, size " << c.size;
  }
  EXPECT_EQ(GetModuleFileNameW(nullptr, nullptr, 0), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

}  // namespace
