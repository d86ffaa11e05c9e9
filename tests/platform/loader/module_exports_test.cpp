// The platform's own libraries: found by name, counted, and their exports.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "tests/support/PixelCanvas.h"
#include "kernel/module.h"
#include "loader/module_exports.h"
#include "win32/gdi.h"
#include "win32/kernel.h"
#include "win32/user.h"

namespace {

using test_support::Canvas;

// A library name as passed to LoadLibraryW, possibly null, and whether the load should succeed.
struct NameCase {
  const char16_t* name;
  bool found;
};

// googletest picks this overload to describe a parameter. Null is handled first because the loop
// reads up to the terminator, and units outside ASCII become '?'.
void PrintTo(const NameCase& c, std::ostream* os) {
  if (c.name == nullptr) {
    *os << "null";
    return;
  }
  for (const char16_t* p = c.name; *p != 0; ++p) *os << static_cast<char>(*p < 128 ? *p : '?');
}

class LibraryNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(LibraryNameTest, LoadsThePlatformLibrariesOnly) {
  const NameCase& c = GetParam();
  // Clearing the last error ensures that the code checked after a failure was set by this call.
  SetLastError(0);
  HMODULE module = LoadLibraryW(c.name);
  EXPECT_EQ(module != nullptr, c.found);
  if (module != nullptr) {
    EXPECT_TRUE(FreeLibrary(module));
  } else {
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  }
}

// Case, a leading directory and a missing ".dll" make no difference. A trailing dot does:
// "msimg32." is a different name from "msimg32" and is not found.
INSTANTIATE_TEST_SUITE_P(Names, LibraryNameTest,
                         ::testing::Values(NameCase{u"msimg32.dll", true}, NameCase{u"MSIMG32.DLL", true},
                                           NameCase{u"msimg32", true},
                                           NameCase{u"C:\\Windows\\System32\\msimg32.dll", true},
                                           NameCase{u"User32.dll", true}, NameCase{u"msimg32.", false},
                                           NameCase{u"msimg32.dll.bak", false}, NameCase{u"gdiplus.dll", false},
                                           NameCase{u"", false}, NameCase{nullptr, false}));

TEST(ModuleExportsTest, ModuleHandlesByName) {
  EXPECT_NE(plat::ProgramInstance(), nullptr);
  EXPECT_EQ(GetModuleHandleW(nullptr), plat::ProgramInstance());
  // The platform's own libraries are found by name; nothing else is.
  const HMODULE user32 = GetModuleHandleW(u"User32.dll");
  EXPECT_NE(user32, nullptr);
  EXPECT_NE(user32, plat::ProgramInstance());
  EXPECT_EQ(GetModuleHandleW(u"nosuch.dll"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

// Two loads give the same handle and a count of two, so the library disappears with the second
// FreeLibrary and a third is refused. The first check also needs other tests in the process to
// have balanced their loads.
TEST(ModuleExportsTest, ImageLibraryIsFoundByHandleOnlyWhileLoaded) {
  EXPECT_EQ(plat::FindLoadedPlatformModule(u"msimg32.dll"), nullptr);
  HMODULE first = LoadLibraryW(u"msimg32.dll");
  HMODULE second = LoadLibraryW(u"Msimg32.dll");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(plat::FindLoadedPlatformModule(u"msimg32"), first);
  EXPECT_TRUE(FreeLibrary(first));
  EXPECT_EQ(plat::FindLoadedPlatformModule(u"msimg32.dll"), first) << "still loaded once";
  EXPECT_TRUE(FreeLibrary(second));
  EXPECT_EQ(plat::FindLoadedPlatformModule(u"msimg32.dll"), nullptr);
  EXPECT_FALSE(FreeLibrary(first)) << "freed more often than loaded";
  // The handle is stale here, so the lookup has to notice that the library is no longer loaded.
  EXPECT_EQ(GetProcAddress(first, "AlphaBlend"), nullptr) << "an unloaded library exports nothing";
  EXPECT_NE(plat::FindLoadedPlatformModule(u"user32.dll"), nullptr) << "always loaded";
}

TEST(ModuleExportsTest, ExportsCallTheRealFunctions) {
  HMODULE library = LoadLibraryW(u"msimg32.dll");
  ASSERT_NE(library, nullptr);
  // Taking the type from the declared function keeps the pointer's signature in step with the
  // header.
  auto alpha_blend = reinterpret_cast<decltype(&AlphaBlend)>(GetProcAddress(library, "AlphaBlend"));
  auto gradient_fill = reinterpret_cast<decltype(&GradientFill)>(GetProcAddress(library, "GradientFill"));
  ASSERT_NE(alpha_blend, nullptr);
  ASSERT_NE(gradient_fill, nullptr);
  {
    // The inner block destroys both canvases before the library is released.
    Canvas source(1, 1);
    Canvas dest(1, 1);
    source.At(0, 0) = 0xFF010203;
    // Source alpha and constant alpha are both 255, so the source pixel replaces the destination
    // completely and the expected value does not depend on what the destination held.
    EXPECT_TRUE(alpha_blend(dest.dc(), 0, 0, 1, 1, source.dc(), 0, 0, 1, 1, {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA}));
    EXPECT_EQ(dest.At(0, 0), 0xFF010203u);
  }
  SetLastError(0);
  // Unlike library names, export names are compared with their case.
  EXPECT_EQ(GetProcAddress(library, "alphablend"), nullptr) << "export names are exact";
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  // A small number in place of the name pointer is the ordinal form. It must be recognised as such
  // and not read as a string.
  EXPECT_EQ(GetProcAddress(library, reinterpret_cast<LPCSTR>(std::uintptr_t{1})), nullptr) << "no ordinals";
  EXPECT_EQ(GetProcAddress(nullptr, "AlphaBlend"), nullptr);
  FreeLibrary(library);
}

TEST(ModuleExportsTest, UserLibraryExportsTheLayeredWindowAttributes) {
  HMODULE user = LoadLibraryW(u"User32.dll");
  ASSERT_NE(user, nullptr);
  // The export must be the very function this test links against, so the two addresses are
  // compared and no window is needed.
  EXPECT_EQ(GetProcAddress(user, "SetLayeredWindowAttributes"),
            reinterpret_cast<FARPROC>(&SetLayeredWindowAttributes));
  FreeLibrary(user);
}

}  // namespace
