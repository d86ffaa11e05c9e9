// Which archive the process reads its skin from: opening only when the
// selection changes, memory archives, closing and failed opening.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/core/ProcessSettings.h"
#include "ui/core/testing/ProcessSettingsTesting.h"
#include "ui/skin/SkinArchiveSelection.h"
#include "ui/skin/testing/SkinArchiveSelectionTesting.h"

namespace SkinUI {
namespace {

// Records how the selection opens and close archives; hands out fake handles.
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

class SkinArchiveSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SkinArchiveSelection::Close();
    ProcessSettingsTesting::ResetForTest();
    g_log = &log_;
    previous_ = SkinArchiveSelectionTesting::ReplaceFunctionsForTest({&FakeOpenFile, &FakeOpenMemory, &FakeClose});
  }
  void TearDown() override {
    SkinArchiveSelection::Close();
    ProcessSettingsTesting::ResetForTest();
    SkinArchiveSelectionTesting::ReplaceFunctionsForTest(previous_);
    g_log = nullptr;
  }

  ArchiveLog log_;
  SkinArchiveSelectionTesting::Functions previous_{};
};

TEST_F(SkinArchiveSelectionTest, ArchiveFileOpensOnlyWhenTheSelectionChanges) {
  ProcessSettings::SetSkinFolder(u"/skins/");
  SkinArchiveSelection::UseFile(u"ui.zip", true);
  ASSERT_EQ(log_.opened_files, (std::vector<std::u16string>{u"/skins/ui.zip"}));
  SkinArchive* first = SkinArchiveSelection::Held();
  EXPECT_NE(first, nullptr);
  EXPECT_TRUE(SkinArchiveSelection::IsKeptOpen());
  EXPECT_TRUE(SkinArchiveSelection::Name() == u"ui.zip");

  SkinArchiveSelection::UseFile(u"ui.zip", true);  // same name and flag
  EXPECT_EQ(log_.opened_files.size(), 1u);
  EXPECT_TRUE(log_.closed.empty());
  EXPECT_EQ(SkinArchiveSelection::Held(), first);

  SkinArchiveSelection::UseFile(u"ui.zip", false);  // same name, not kept open
  EXPECT_EQ(log_.closed, (std::vector<SkinArchive*>{first}));
  EXPECT_EQ(log_.opened_files.size(), 1u);
  EXPECT_EQ(SkinArchiveSelection::Held(), nullptr);
  EXPECT_FALSE(SkinArchiveSelection::IsKeptOpen());

  SkinArchiveSelection::UseFile(u"UI.zip", true);  // names compare exactly
  EXPECT_EQ(log_.opened_files.size(), 2u);
  SkinArchive* second = SkinArchiveSelection::Held();
  SkinArchiveSelection::UseFile(u"other.zip", true);
  EXPECT_EQ(log_.closed, (std::vector<SkinArchive*>{first, second}));
  EXPECT_EQ(log_.opened_files.back(), u"/skins/other.zip");
}

TEST_F(SkinArchiveSelectionTest, MemoryArchiveIsSelectedOnce) {
  const char first_bytes[] = "PK first";
  const char second_bytes[] = "PK second";
  SkinArchiveSelection::UseMemory(first_bytes, sizeof(first_bytes));
  SkinArchive* held = SkinArchiveSelection::Held();
  SkinArchiveSelection::UseMemory(second_bytes, sizeof(second_bytes));
  EXPECT_EQ(log_.opened_memory, (std::vector<const void*>{first_bytes}));
  EXPECT_EQ(SkinArchiveSelection::Held(), held);
  EXPECT_TRUE(SkinArchiveSelection::Name() == kMemorySkinArchiveName);
  EXPECT_TRUE(SkinArchiveSelection::IsKeptOpen());
  EXPECT_TRUE(log_.closed.empty());

  // A file archive replaces it and closes the memory one.
  SkinArchiveSelection::UseFile(u"ui.zip", true);
  EXPECT_EQ(log_.closed, (std::vector<SkinArchive*>{held}));
}

TEST_F(SkinArchiveSelectionTest, ClosingReturnsToTheFolderAndAllowsReopening) {
  const char bytes[] = "PK";
  SkinArchiveSelection::Close();  // nothing held: nothing closed
  EXPECT_TRUE(log_.closed.empty());

  SkinArchiveSelection::UseMemory(bytes, sizeof(bytes));
  SkinArchive* held = SkinArchiveSelection::Held();
  SkinArchiveSelection::Close();
  EXPECT_EQ(log_.closed, (std::vector<SkinArchive*>{held}));
  EXPECT_EQ(SkinArchiveSelection::Held(), nullptr);
  EXPECT_TRUE(SkinArchiveSelection::Name().IsEmpty());
  EXPECT_FALSE(SkinArchiveSelection::IsKeptOpen());
  SkinArchiveSelection::Close();
  EXPECT_EQ(log_.closed.size(), 1u);  // never closed twice

  SkinArchiveSelection::UseMemory(bytes, sizeof(bytes));
  EXPECT_EQ(log_.opened_memory.size(), 2u);
  EXPECT_NE(SkinArchiveSelection::Held(), nullptr);
}

TEST_F(SkinArchiveSelectionTest, FailedOpeningHoldsNothing) {
  log_.fail_opening = true;
  SkinArchiveSelection::UseFile(u"broken.zip", true);
  EXPECT_EQ(SkinArchiveSelection::Held(), nullptr);
  EXPECT_TRUE(SkinArchiveSelection::IsKeptOpen());  // readers then report the archive missing
  SkinArchiveSelection::UseFile(u"other.zip", true);
  SkinArchiveSelection::Close();
  EXPECT_TRUE(log_.closed.empty());
  // An empty name selects the folder; there is nothing to open.
  log_.fail_opening = false;
  SkinArchiveSelection::UseFile(u"", true);
  EXPECT_EQ(log_.opened_files.size(), 2u);
}

}  // namespace
}  // namespace SkinUI
