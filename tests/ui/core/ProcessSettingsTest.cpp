#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "ui/control/WindowManager.h"
#include "win32/kernel.h"

namespace SkinUI {
namespace {

// Records how the settings open and close archives; hands out fake handles.
struct ArchiveLog {
  std::vector<std::u16string> opened_files;
  std::vector<const void*> opened_memory;
  std::vector<SkinArchive*> closed;
  bool fail_opening = false;
  int next = 0;
  char handles[16] = {};

  SkinArchive* NewHandle() { return fail_opening ? nullptr : reinterpret_cast<SkinArchive*>(&handles[next++]); }
};

ArchiveLog* g_log = nullptr;

SkinArchive* FakeOpenFile(LPCWSTR path) {
  g_log->opened_files.emplace_back(path);
  return g_log->NewHandle();
}
SkinArchive* FakeOpenMemory(const void* bytes, DWORD) {
  g_log->opened_memory.push_back(bytes);
  return g_log->NewHandle();
}
void FakeClose(SkinArchive* archive) { g_log->closed.push_back(archive); }

class ProcessSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    CWindowManagerUI::ResetProcessSettingsForTest();
    g_log = &log_;
    previous_ = CWindowManagerUI::ReplaceSkinArchiveFunctionsForTest({&FakeOpenFile, &FakeOpenMemory, &FakeClose});
  }
  void TearDown() override {
    CWindowManagerUI::ResetProcessSettingsForTest();
    CWindowManagerUI::ReplaceSkinArchiveFunctionsForTest(previous_);
    g_log = nullptr;
  }

  ArchiveLog log_;
  CWindowManagerUI::TSkinArchiveFunctions previous_{};
};

TEST_F(ProcessSettings, InitialValues) {
  EXPECT_EQ(CWindowManagerUI::ModuleInstance(), nullptr);
  EXPECT_TRUE(CWindowManagerUI::ModuleDirectory().IsEmpty());
  EXPECT_TRUE(CWindowManagerUI::SkinFolder().IsEmpty());
  EXPECT_TRUE(CWindowManagerUI::SkinArchiveName().IsEmpty());
  EXPECT_FALSE(CWindowManagerUI::IsSkinArchiveOpen());
  EXPECT_EQ(CWindowManagerUI::SkinArchiveHandle(), nullptr);
  EXPECT_TRUE(CWindowManagerUI::DefaultFaceOverride() == u"微软雅黑");
  const TColorAdjustment adjustment = CWindowManagerUI::ColorAdjustment();
  EXPECT_EQ(adjustment.hue, 180);
  EXPECT_EQ(adjustment.saturation, 100);
  EXPECT_EQ(adjustment.lightness, 100);
  EXPECT_TRUE(CWindowManagerUI::LiveManagers().IsEmpty());
  EXPECT_TRUE(CWindowManagerUI::ControlFactories().IsEmpty());
  EXPECT_EQ(CWindowManagerUI::LanguageText(u"any"), nullptr);
}

TEST_F(ProcessSettings, ModuleDirectoryKeepsItsSeparator) {
  char exe[4096];
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe));
  ASSERT_GT(n, 0);
  std::string folder(exe, static_cast<std::size_t>(n));
  folder.erase(folder.rfind('/') + 1);

  CWindowManagerUI::SetModuleInstance(GetModuleHandleW(nullptr));
  EXPECT_EQ(CWindowManagerUI::ResourceModule(), GetModuleHandleW(nullptr));
  const CUIString directory = CWindowManagerUI::ModuleDirectory();
  std::string narrow(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, directory.Data(), -1, nullptr, 0, nullptr, nullptr)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, directory.Data(), -1, narrow.data(), static_cast<int>(narrow.size()), nullptr, nullptr);
  narrow.pop_back();
  EXPECT_EQ(narrow, folder);

  int foreign = 0;  // not a module: no file name, no folder
  CWindowManagerUI::SetModuleInstance(reinterpret_cast<HINSTANCE>(&foreign));
  EXPECT_TRUE(CWindowManagerUI::ModuleDirectory().IsEmpty());
}

TEST_F(ProcessSettings, SkinFolderGetsATrailingSeparator) {
  struct Case {
    const char16_t* path;
    const char16_t* stored;
  } cases[] = {
      {u"/opt/gatrel/skin", u"/opt/gatrel/skin\\"},
      {u"/opt/gatrel/skin/", u"/opt/gatrel/skin/"},
      {u"C:\\skin\\", u"C:\\skin\\"},
      {u"", u""},
      {nullptr, u""},
  };
  int row = 0;
  for (const Case& c : cases) {
    CWindowManagerUI::SetSkinFolder(c.path);
    EXPECT_TRUE(CWindowManagerUI::SkinFolder() == c.stored) << "row " << row++;
  }
}

TEST_F(ProcessSettings, ArchiveFileOpensOnlyWhenTheSelectionChanges) {
  CWindowManagerUI::SetSkinFolder(u"/skins/");
  CWindowManagerUI::UseSkinArchiveFile(u"ui.zip", true);
  ASSERT_EQ(log_.opened_files, (std::vector<std::u16string>{u"/skins/ui.zip"}));
  SkinArchive* first = CWindowManagerUI::SkinArchiveHandle();
  EXPECT_NE(first, nullptr);
  EXPECT_TRUE(CWindowManagerUI::IsSkinArchiveOpen());
  EXPECT_TRUE(CWindowManagerUI::SkinArchiveName() == u"ui.zip");

  CWindowManagerUI::UseSkinArchiveFile(u"ui.zip", true);  // same name and flag
  EXPECT_EQ(log_.opened_files.size(), 1u);
  EXPECT_TRUE(log_.closed.empty());
  EXPECT_EQ(CWindowManagerUI::SkinArchiveHandle(), first);

  CWindowManagerUI::UseSkinArchiveFile(u"ui.zip", false);  // same name, not kept open
  EXPECT_EQ(log_.closed, (std::vector<SkinArchive*>{first}));
  EXPECT_EQ(log_.opened_files.size(), 1u);
  EXPECT_EQ(CWindowManagerUI::SkinArchiveHandle(), nullptr);
  EXPECT_FALSE(CWindowManagerUI::IsSkinArchiveOpen());

  CWindowManagerUI::UseSkinArchiveFile(u"UI.zip", true);  // names compare exactly
  EXPECT_EQ(log_.opened_files.size(), 2u);
  SkinArchive* second = CWindowManagerUI::SkinArchiveHandle();
  CWindowManagerUI::UseSkinArchiveFile(u"other.zip", true);
  EXPECT_EQ(log_.closed, (std::vector<SkinArchive*>{first, second}));
  EXPECT_EQ(log_.opened_files.back(), u"/skins/other.zip");
}

TEST_F(ProcessSettings, MemoryArchiveIsSelectedOnce) {
  const char first_bytes[] = "PK first";
  const char second_bytes[] = "PK second";
  CWindowManagerUI::UseSkinArchiveMemory(first_bytes, sizeof(first_bytes));
  SkinArchive* held = CWindowManagerUI::SkinArchiveHandle();
  CWindowManagerUI::UseSkinArchiveMemory(second_bytes, sizeof(second_bytes));
  EXPECT_EQ(log_.opened_memory, (std::vector<const void*>{first_bytes}));
  EXPECT_EQ(CWindowManagerUI::SkinArchiveHandle(), held);
  EXPECT_TRUE(CWindowManagerUI::SkinArchiveName() == kMemorySkinArchiveName);
  EXPECT_TRUE(CWindowManagerUI::IsSkinArchiveOpen());
  EXPECT_TRUE(log_.closed.empty());

  // A file archive replaces it and closes the memory one.
  CWindowManagerUI::UseSkinArchiveFile(u"ui.zip", true);
  EXPECT_EQ(log_.closed, (std::vector<SkinArchive*>{held}));
}

TEST_F(ProcessSettings, ClosingReturnsToTheFolderAndAllowsReopening) {
  const char bytes[] = "PK";
  CWindowManagerUI::CloseSkinArchive();  // nothing held: nothing closed
  EXPECT_TRUE(log_.closed.empty());

  CWindowManagerUI::UseSkinArchiveMemory(bytes, sizeof(bytes));
  SkinArchive* held = CWindowManagerUI::SkinArchiveHandle();
  CWindowManagerUI::CloseSkinArchive();
  EXPECT_EQ(log_.closed, (std::vector<SkinArchive*>{held}));
  EXPECT_EQ(CWindowManagerUI::SkinArchiveHandle(), nullptr);
  EXPECT_TRUE(CWindowManagerUI::SkinArchiveName().IsEmpty());
  EXPECT_FALSE(CWindowManagerUI::IsSkinArchiveOpen());
  CWindowManagerUI::CloseSkinArchive();
  EXPECT_EQ(log_.closed.size(), 1u);  // never closed twice

  CWindowManagerUI::UseSkinArchiveMemory(bytes, sizeof(bytes));
  EXPECT_EQ(log_.opened_memory.size(), 2u);
  EXPECT_NE(CWindowManagerUI::SkinArchiveHandle(), nullptr);
}

TEST_F(ProcessSettings, FailedOpeningHoldsNothing) {
  log_.fail_opening = true;
  CWindowManagerUI::UseSkinArchiveFile(u"broken.zip", true);
  EXPECT_EQ(CWindowManagerUI::SkinArchiveHandle(), nullptr);
  EXPECT_TRUE(CWindowManagerUI::IsSkinArchiveOpen());  // readers then report the archive missing
  CWindowManagerUI::UseSkinArchiveFile(u"other.zip", true);
  CWindowManagerUI::CloseSkinArchive();
  EXPECT_TRUE(log_.closed.empty());
  // An empty name selects the folder; there is nothing to open.
  log_.fail_opening = false;
  CWindowManagerUI::UseSkinArchiveFile(u"", true);
  EXPECT_EQ(log_.opened_files.size(), 2u);
}

TEST_F(ProcessSettings, LanguageTextsKeepTheFirstCopy) {
  std::u16string text = u"确定";
  CWindowManagerUI::RegisterLanguageText(u"ok", text.c_str());
  text[0] = u'X';  // the registered text is a copy
  CWindowManagerUI::RegisterLanguageText(u"ok", u"replaced");
  CWindowManagerUI::RegisterLanguageText(u"OK", u"upper");
  EXPECT_EQ(std::u16string(CWindowManagerUI::LanguageText(u"ok")), u"确定");
  EXPECT_EQ(std::u16string(CWindowManagerUI::LanguageText(u"OK")), u"upper");
  EXPECT_EQ(CWindowManagerUI::LanguageText(u"missing"), nullptr);
  CWindowManagerUI::RegisterLanguageText(u"empty", nullptr);
  ASSERT_NE(CWindowManagerUI::LanguageText(u"empty"), nullptr);
  EXPECT_EQ(CWindowManagerUI::LanguageText(u"empty")[0], u'\0');
}

}  // namespace
}  // namespace SkinUI
