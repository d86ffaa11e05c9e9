// Where a layout comes from: markup given as text, a skin file, or a program
// resource of a type (whose includes are resources of that type too); and
// every way loading fails, which registers and makes nothing.
#include <gtest/gtest.h>

#include <string>

#include "resource/resource_table.h"
#include "tests/ui/skin/builder/SkinBuilderTestSupport.h"
#include "ui/control/WindowManager.h"
#include "ui/skin/builder/SkinBuilder.h"
#include "win32/types.h"

namespace {

constexpr char kResourceLayout[] =
    R"(<Window size="320,240"><Font name="Tahoma"/><Container name="root">)"
    R"(<ChildLayout xmlfile="201" count="2"/><ChildLayout xmlfile="row.xml"/></Container></Window>)";
constexpr char kIncludedResource[] = R"(<Window><Control name="part"/></Window>)";
constexpr char kBrokenResource[] = R"(<Window><Font name="Tahoma"/><Control name="a"></Window>)";

const BYTE* Begin(const char* text) { return reinterpret_cast<const BYTE*>(text); }
const BYTE* End(const char* text, std::size_t size) { return reinterpret_cast<const BYTE*>(text) + size - 1; }

const plat::ResourceEntry kEntries[] = {
    {{u"XML", 0}, {nullptr, 200}, Begin(kResourceLayout), End(kResourceLayout, sizeof kResourceLayout)},
    {{u"XML", 0}, {nullptr, 201}, Begin(kIncludedResource), End(kIncludedResource, sizeof kIncludedResource)},
    {{u"XML", 0}, {nullptr, 202}, Begin(kBrokenResource), End(kBrokenResource, sizeof kBrokenResource)},
    {{u"XML", 0}, {nullptr, 203}, Begin(kIncludedResource), Begin(kIncludedResource)},
};

}  // namespace

// This program's resources: the platform takes the table linked into the
// program.
extern "C" const plat::ResourceTable gatrel_program_resource_table = {kEntries, sizeof kEntries / sizeof kEntries[0]};

namespace builder_test {
namespace {

using SkinUI::CControlUI;
using SkinUI::CWindowManagerUI;

using SkinBuilderLoadTest = SkinBuilderTest;

std::unique_ptr<CControlUI> BuildResource(WORD number, LPCWSTR type, CWindowManagerUI& manager) {
  SkinUI::CSkinBuilder builder;
  return builder.Create(MAKEINTRESOURCEW(number), type, nullptr, &manager);
}

TEST_F(SkinBuilderLoadTest, FromTextAndFromASkinFile) {
  EXPECT_EQ(TreeOf(Build(R"(<Window><Control name="from text"/></Window>)").get()), "from text");
  WriteLayout("dialogs/file.xml", "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                  "<Window><Control name=\"aus der Datei \xC3\xA4\"/></Window>");
  EXPECT_EQ(TreeOf(Build("dialogs\\file.xml").get()), "aus der Datei \xC3\xA4");
}

TEST_F(SkinBuilderLoadTest, FromAResourceWhoseIncludesAreResourcesOfTheSameType) {
  // "row.xml" is no number: with a resource type it names nothing.
  WriteLayout("row.xml", R"(<Window><Control name="from file"/></Window>)");
  auto built = BuildResource(200, u"XML", manager());
  EXPECT_EQ(TreeOf(built.get()), "root(part,part)");
  EXPECT_EQ(manager().FontCount(), 1);
  EXPECT_EQ(manager().InitialSize().cx, 320);
}

struct FailureCase {
  const char* label;
  const char* file;  // a skin file's name, or markup
  WORD resource;     // used when `file` is null
  LPCWSTR type;
};

class LoadFailureTest : public SkinBuilderLoadTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LoadFailureTest, RegistersAndMakesNothing) {
  WriteLayout("broken.xml", kBrokenResource);
  WriteLayout("empty.xml", "");
  const FailureCase& c = GetParam();
  std::unique_ptr<CControlUI> built =
      c.file != nullptr ? Build(c.file) : BuildResource(c.resource, c.type, manager());
  EXPECT_EQ(built, nullptr);
  EXPECT_EQ(manager().FontCount(), 0);
}

const FailureCase kFailureCases[] = {
    {"MissingFile", "missing.xml", 0, nullptr},
    {"FileThatDoesNotParse", "broken.xml", 0, nullptr},
    {"EmptyFile", "empty.xml", 0, nullptr},
    {"TextThatDoesNotParse", kBrokenResource, 0, nullptr},
    {"MissingResourceNumber", nullptr, 299, u"XML"},
    {"ResourceOfAnotherType", nullptr, 200, u"ZIPRES"},
    {"ResourceWithoutAType", nullptr, 200, nullptr},
    {"ResourceThatDoesNotParse", nullptr, 202, u"XML"},
    {"EmptyResource", nullptr, 203, u"XML"},
    {"NoLayout", nullptr, 0, u"XML"},
};

INSTANTIATE_TEST_SUITE_P(Cases, LoadFailureTest, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace builder_test
