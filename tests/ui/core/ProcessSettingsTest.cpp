// The process settings store: the module and its folder, the skin folder,
// the default face and the language texts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "ui/core/ProcessSettings.h"
#include "ui/core/testing/ProcessSettingsTesting.h"
#include "win32/kernel.h"

namespace SkinUI {
namespace {

class ProcessSettingsTest : public ::testing::Test {
 protected:
  // The settings are static and shared by the whole process, so they are reset on both sides of a
  // test: earlier tests cannot influence it, and its values do not remain for later ones.
  void SetUp() override { ProcessSettingsTesting::ResetForTest(); }
  void TearDown() override { ProcessSettingsTesting::ResetForTest(); }
};

TEST_F(ProcessSettingsTest, InitialValues) {
  EXPECT_EQ(ProcessSettings::ModuleInstance(), nullptr);
  EXPECT_TRUE(ProcessSettings::ModuleDirectory().IsEmpty());
  EXPECT_TRUE(ProcessSettings::SkinFolder().IsEmpty());
  EXPECT_TRUE(ProcessSettings::DefaultFaceOverride() == u"微软雅黑");
  EXPECT_EQ(ProcessSettings::LanguageText(u"any"), nullptr);
}

TEST_F(ProcessSettingsTest, ModuleDirectoryKeepsItsSeparator) {
  char exe[4096];
  // readlink writes no terminating null, so the string below is built from the returned length.
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof(exe));
  ASSERT_GT(n, 0);
  std::string folder(exe, static_cast<std::size_t>(n));
  // Erasing from one past the last slash keeps the slash itself, which ModuleDirectory is expected
  // to keep too.
  folder.erase(folder.rfind('/') + 1);

  ProcessSettings::SetModuleInstance(GetModuleHandleW(nullptr));
  EXPECT_EQ(ProcessSettings::ResourceModule(), GetModuleHandleW(nullptr));
  const CUIString directory = ProcessSettings::ModuleDirectory();
  // The first call only measures. With a source length of -1 the size includes the terminator,
  // which the second call writes into the string and pop_back then removes, so that the comparison
  // sees the text alone.
  std::string narrow(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, directory.Data(), -1, nullptr, 0, nullptr, nullptr)), '\0');
  WideCharToMultiByte(CP_UTF8, 0, directory.Data(), -1, narrow.data(), static_cast<int>(narrow.size()), nullptr, nullptr);
  narrow.pop_back();
  EXPECT_EQ(narrow, folder);

  int foreign = 0;  // not a module: no file name, no folder
  ProcessSettings::SetModuleInstance(reinterpret_cast<HINSTANCE>(&foreign));
  EXPECT_TRUE(ProcessSettings::ModuleDirectory().IsEmpty());
}

TEST_F(ProcessSettingsTest, SkinFolderGetsATrailingSeparator) {
  // Either kind of slash counts as a separator already present; otherwise a backslash is added,
  // even after a path with forward slashes. An empty or null path stays empty and does not turn
  // into a lone separator.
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
    ProcessSettings::SetSkinFolder(c.path);
    EXPECT_TRUE(ProcessSettings::SkinFolder() == c.stored) << "row " << row++;
  }
}

TEST_F(ProcessSettingsTest, LanguageTextsKeepTheFirstCopy) {
  std::u16string text = u"确定";
  ProcessSettings::RegisterLanguageText(u"ok", text.c_str());
  text[0] = u'X';  // the registered text is a copy
  ProcessSettings::RegisterLanguageText(u"ok", u"replaced");
  // Keys are case-sensitive, so "OK" is a new entry, while the second "ok" above was ignored.
  ProcessSettings::RegisterLanguageText(u"OK", u"upper");
  EXPECT_EQ(std::u16string(ProcessSettings::LanguageText(u"ok")), u"确定");
  EXPECT_EQ(std::u16string(ProcessSettings::LanguageText(u"OK")), u"upper");
  EXPECT_EQ(ProcessSettings::LanguageText(u"missing"), nullptr);
  // A null text is registered as an empty one, so its lookup gives a valid pointer, unlike a
  // missing key, which gives null.
  ProcessSettings::RegisterLanguageText(u"empty", nullptr);
  ASSERT_NE(ProcessSettings::LanguageText(u"empty"), nullptr);
  EXPECT_EQ(ProcessSettings::LanguageText(u"empty")[0], u'\0');
}

}  // namespace
}  // namespace SkinUI
