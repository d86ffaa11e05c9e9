// ChildLayout: another layout built in place "count" times, its resources
// and window attributes taking effect; includes nested or repeated without
// end stop at their bounds.
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/skin/builder/SkinBuilderTestSupport.h"
#include "ui/control/Container.h"
#include "ui/control/WindowManager.h"
#include "ui/skin/builder/BuildLimits.h"
#include "ui/skin/builder/SkinBuilder.h"

namespace builder_test {
namespace {

using SkinUI::CContainerUI;
using SkinUI::CControlUI;

using SkinBuilderIncludeTest = SkinBuilderTest;

int CountControls(CControlUI* control) {
  if (control == nullptr) return 0;
  int count = 1;
  if (auto* container = static_cast<CContainerUI*>(control->FindInterface(u"Container"))) {
    for (int i = 0; i < container->GetChildCount(); ++i) count += CountControls(container->GetChildAt(i));
  }
  return count;
}

struct IncludeCase {
  const char* label;
  const char* child_layout;  // the ChildLayout element, between a and z
  const char* tree;
};

class IncludedTreeTest : public SkinBuilderIncludeTest, public ::testing::WithParamInterface<IncludeCase> {};

TEST_P(IncludedTreeTest, IsBuiltInPlace) {
  WriteLayout("row.xml", R"(<Window><Control name="x"/><Container name="y"><Control name="w"/></Container></Window>)");
  const std::string layout = std::string(R"(<Window><Container name="root"><Control name="a"/>)") +
                             GetParam().child_layout + R"(<Control name="z"/></Container></Window>)";
  EXPECT_EQ(TreeOf(Build(layout).get()), GetParam().tree);
}

const IncludeCase kIncludeCases[] = {
    {"Once", R"(<ChildLayout xmlfile="row.xml"/>)", "root(a,x,y(w),z)"},
    {"ThreeTimes", R"(<ChildLayout xmlfile="row.xml" count="3"/>)", "root(a,x,y(w),x,y(w),x,y(w),z)"},
    {"ZeroTimes", R"(<ChildLayout xmlfile="row.xml" count="0"/>)", "root(a,z)"},
    {"NegativeCountIsNone", R"(<ChildLayout xmlfile="row.xml" count="-4"/>)", "root(a,z)"},
    {"CountThatDoesNotParseIsNone", R"(<ChildLayout xmlfile="row.xml" count="many"/>)", "root(a,z)"},
    {"WithoutAttributesIgnored", R"(<ChildLayout/>)", "root(a,z)"},
    {"WithoutXmlFileIgnored", R"(<ChildLayout count="2"/>)", "root(a,z)"},
    {"MissingFileAddsNothing", R"(<ChildLayout xmlfile="missing.xml"/>)", "root(a,z)"},
    // As with every element, a repeated attribute counts with its last value.
    {"TheLastFileAndCountCount", R"(<ChildLayout xmlfile="row.xml" count="3" xmlfile="missing.xml"/>)", "root(a,z)"},
    {"TheLastCountCounts", R"(<ChildLayout count="0" xmlfile="row.xml" count="2"/>)",
     "root(a,x,y(w),x,y(w),z)"},
    {"NestedInAControlOfTheLayout",
     R"(<Container name="box"><ChildLayout xmlfile="row.xml" count="2"/></Container>)",
     "root(a,box(x,y(w),x,y(w)),z)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, IncludedTreeTest, ::testing::ValuesIn(kIncludeCases),
                         [](const auto& info) { return std::string(info.param.label); });

struct LongNameCase {
  const char* label;
  const char* includes;  // naming "LONG", then including the layout "row.xml"
  std::size_t long_name_length;
  bool row_included;
};

class LongLayoutNameTest : public SkinBuilderIncludeTest, public ::testing::WithParamInterface<LongNameCase> {};

// A name past the bound is refused whole, as if there were none; cut to its
// first characters it could name another file. No file has a name this
// long (the platform opens none so long), so what shows whether the name
// was taken is what comes after it: a Language element taken is the
// process's one, and includes taken spend the build's budget.
TEST_P(LongLayoutNameTest, IsTakenOnlyWithinTheBound) {
  WriteLayout("row.xml", R"(<Window><lang name="row" value="included"/><Control name="x"/></Window>)");
  std::string includes = GetParam().includes;
  for (std::size_t at = includes.find("LONG"); at != std::string::npos; at = includes.find("LONG")) {
    includes.replace(at, 4, std::string(GetParam().long_name_length, 'f'));
  }
  ASSERT_NE(Build("<Window>" + includes + R"(<Control name="z"/></Window>)"), nullptr);
  EXPECT_EQ(SkinUI::CWindowManagerUI::LanguageText(u"row") != nullptr, GetParam().row_included);
}

constexpr std::size_t kBound = SkinUI::kMaxLayoutNameLength;
// More includes than a build may make, then the row.
constexpr const char* kIncludesPastTheBudget =
    R"(<ChildLayout xmlfile="LONG" count="100"/><ChildLayout xmlfile="LONG" count="100"/>)"
    R"(<ChildLayout xmlfile="LONG" count="100"/><ChildLayout xmlfile="row.xml"/>)";
static_assert(3 * SkinUI::kMaxIncludeCount > SkinUI::kMaxIncludesPerBuild);

const LongNameCase kLongNameCases[] = {
    {"ChildLayoutAtTheBound", kIncludesPastTheBudget, kBound, false},
    {"ChildLayoutPastTheBound", kIncludesPastTheBudget, kBound + 1, true},
    {"LanguageAtTheBound", R"(<Language xmlfile="LONG"/><Language xmlfile="row.xml"/>)", kBound, false},
    {"LanguagePastTheBound", R"(<Language xmlfile="LONG"/><Language xmlfile="row.xml"/>)", kBound + 1, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, LongLayoutNameTest, ::testing::ValuesIn(kLongNameCases),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SkinBuilderIncludeTest, AnIncludedLayoutsResourcesAndWindowAttributesTakeEffect) {
  WriteLayout("part.xml", R"(<Window caption="0,0,0,40"><Font name="Tahoma" size="9"/>)"
                          R"(<Default name="Control" value="bkcolor=&quot;#FF445566&quot;"/><Control name="p"/></Window>)");
  auto built = Build(R"(<Window><Font name="Tahoma" size="8"/><Container name="root">)"
                     R"(<ChildLayout xmlfile="part.xml"/></Container></Window>)");
  ASSERT_EQ(TreeOf(built.get()), "root(p)");
  EXPECT_EQ(manager().FontCount(), 2);
  EXPECT_EQ(manager().FontInfoAt(1).size, 9);
  EXPECT_EQ(manager().CaptionArea().bottom, 40);
  EXPECT_EQ(static_cast<CContainerUI*>(built.get())->GetChildAt(0)->GetBackgroundColor(), 0xFF445566u);
}

TEST_F(SkinBuilderIncludeTest, ALayoutThatIncludesItselfEnds) {
  WriteLayout("self.xml", R"(<Window><Container name="c"><ChildLayout xmlfile="self.xml"/></Container></Window>)");
  auto built = Build("self.xml");
  // One container per include level: the outer layout and its nested ones.
  EXPECT_EQ(CountControls(built.get()), SkinUI::kMaxIncludeDepth + 1);
}

TEST_F(SkinBuilderIncludeTest, IncludesRepeatedAtEveryLevelStopAtTheBuildsBudget) {
  // Without a bound in all, 100 at each of 8 levels would be 100^8 builds.
  WriteLayout("many.xml", R"(<Window><Container name="c"><ChildLayout xmlfile="many.xml" count="1000000000"/>)"
                          R"(</Container></Window>)");
  auto built = Build("many.xml");
  EXPECT_EQ(CountControls(built.get()), SkinUI::kMaxIncludesPerBuild + 1);
}

TEST_F(SkinBuilderIncludeTest, IncludedControlsWithoutAParentAreNotKept) {
  WriteLayout("row.xml", R"(<Window><Control name="x"/><Control name="y"/></Window>)");
  // At the top level without a parent, nothing can own what an include
  // makes: it is deleted, and the first control of the layout itself is
  // the result.
  EXPECT_EQ(TreeOf(Build(R"(<Window><ChildLayout xmlfile="row.xml"/><Control name="a"/></Window>)").get()), "a");
}

}  // namespace
}  // namespace builder_test
