// The process: its version record and its end.
#include <gtest/gtest.h>

#include "win32/kernel.h"

namespace {

TEST(KernelProcess, VersionRecord) {
  OSVERSIONINFOW info{};
  EXPECT_FALSE(GetVersionExW(&info));  // the size must be set
  info.dwOSVersionInfoSize = sizeof(info);
  ASSERT_TRUE(GetVersionExW(&info));
  EXPECT_EQ(info.dwMajorVersion, 6u);
  EXPECT_GE(info.dwMinorVersion, 1u);
  EXPECT_GT(info.dwBuildNumber, 0u);
  EXPECT_EQ(info.dwPlatformId, static_cast<DWORD>(VER_PLATFORM_WIN32_NT));
}

TEST(KernelProcessDeathTest, ExitProcessEndsWithTheCodeAndNoLeakReport) {
  // A leak report would change the exit code. Memory the program still
  // reaches when it exits (here through a static) is not a leak.
  EXPECT_EXIT(
      {
        static int* volatile held = nullptr;
        held = new int[16];
        held[0] = 1;
        ExitProcess(held[0] + 2);
      },
      ::testing::ExitedWithCode(3), "");
}

}  // namespace
