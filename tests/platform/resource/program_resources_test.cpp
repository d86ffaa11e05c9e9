// The resource table compiled into the program: the skin archive 129 as the
// build packed it, and the failures of FindResourceW and its companions.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "win32/kernel.h"
#include "win32/resource.h"

namespace {

std::vector<BYTE> FileBytes(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ProgramResources, SkinArchiveIsThePackedSkin) {
  const std::vector<BYTE> packed = FileBytes(GATREL_SKIN_ARCHIVE);
  ASSERT_FALSE(packed.empty());
  for (HMODULE module : {static_cast<HMODULE>(nullptr), GetModuleHandleW(nullptr)}) {
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(129), u"ZIPRES");
    ASSERT_NE(resource, nullptr);
    HGLOBAL loaded = LoadResource(module, resource);
    ASSERT_NE(loaded, nullptr);
    const auto* bytes = static_cast<const BYTE*>(LockResource(loaded));
    ASSERT_EQ(SizeofResource(module, resource), packed.size());
    EXPECT_EQ(std::vector<BYTE>(bytes, bytes + packed.size()), packed);
    EXPECT_EQ(FreeResource(loaded), FALSE);
  }
}

TEST(ProgramResources, EveryDeclaredResourceIsThere) {
  struct Declared {
    LPCWSTR name;
    LPCWSTR type;
  };
  for (const Declared& d : {Declared{MAKEINTRESOURCEW(129), u"ZIPRES"}, Declared{u"#129", u"zipres"},
                            Declared{MAKEINTRESOURCEW(130), RT_MENU}, Declared{MAKEINTRESOURCEW(131), RT_MENU},
                            Declared{MAKEINTRESOURCEW(107), RT_GROUP_ICON}}) {
    HRSRC resource = FindResourceW(nullptr, d.name, d.type);
    ASSERT_NE(resource, nullptr);
    EXPECT_GT(SizeofResource(nullptr, resource), 0u);
  }
}

TEST(ProgramResources, FailuresSayWhatWasMissing) {
  struct FailureCase {
    const char* label;
    HMODULE module;
    LPCWSTR name;
    LPCWSTR type;
    DWORD error;
  };
  const FailureCase cases[] = {
      {"another module", reinterpret_cast<HMODULE>(0x1000), MAKEINTRESOURCEW(129), u"ZIPRES",
       ERROR_RESOURCE_DATA_NOT_FOUND},
      {"unknown type", nullptr, MAKEINTRESOURCEW(129), u"xml", ERROR_RESOURCE_TYPE_NOT_FOUND},
      {"unknown name", nullptr, MAKEINTRESOURCEW(128), u"ZIPRES", ERROR_RESOURCE_NAME_NOT_FOUND},
      {"menu id under another type", nullptr, MAKEINTRESOURCEW(130), u"ZIPRES", ERROR_RESOURCE_NAME_NOT_FOUND},
      {"null name", nullptr, nullptr, u"ZIPRES", ERROR_INVALID_PARAMETER},
      {"null type", nullptr, MAKEINTRESOURCEW(129), nullptr, ERROR_INVALID_PARAMETER},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.label);
    SetLastError(0);
    EXPECT_EQ(FindResourceW(c.module, c.name, c.type), nullptr);
    EXPECT_EQ(GetLastError(), c.error);
  }
}

TEST(ProgramResources, HandlesNotFromFindResourceAreRefused) {
  BYTE not_an_entry[64] = {};
  for (HRSRC bogus : {static_cast<HRSRC>(nullptr), reinterpret_cast<HRSRC>(not_an_entry)}) {
    SetLastError(0);
    EXPECT_EQ(LoadResource(nullptr, bogus), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(SizeofResource(nullptr, bogus), 0u);
  }
  EXPECT_EQ(LockResource(nullptr), nullptr);
}

}  // namespace
