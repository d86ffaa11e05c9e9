// Building the control tree: element names to controls (the table, then the
// control factories, then the callback), unknown names skipped with their
// subtrees, children before their parent's attributes, parents that are no
// containers, and the depth and size bounds.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/framework/FrameworkText.h"
#include "tests/ui/skin/builder/SkinBuilderTestSupport.h"
#include "ui/control/Container.h"
#include "ui/control/WindowManager.h"
#include "ui/skin/builder/BuildLimits.h"
#include "ui/skin/builder/SkinBuilder.h"

namespace builder_test {
namespace {

using SkinUI::CContainerUI;
using SkinUI::CControlUI;
using SkinUI::CWindowManagerUI;

using SkinBuilderTreeTest = SkinBuilderTest;

struct TreeCase {
  const char* label;
  const char* layout;
  const char* tree;
};

class BuiltTreeTest : public SkinBuilderTreeTest, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(BuiltTreeTest, IsTheExpectedTree) {
  EXPECT_EQ(TreeOf(Build(GetParam().layout).get()), GetParam().tree);
}

const TreeCase kTreeCases[] = {
    {"TableControls",
     R"(<Window><Container name="root"><Control name="a"/><ScrollBar name="bar"/><Container name="b">)"
     R"(<Control name="c"/></Container></Container></Window>)",
     "root(a,bar,b(c))"},
    {"AnyRootName", R"(<Layout><Control name="a"/></Layout>)", "a"},
    {"NamesAreCaseSensitive",
     R"(<Window><Container name="root"><label name="x"><Control name="inside"/></label><control name="y"/>)"
     R"(<Control name="a"/></Container></Window>)",
     "root(a)"},
    {"UnknownAndFurtherNamesAreSkippedWithTheirChildren",
     R"(<Window><Container name="root"><Edit name="e"/><TreeNode name="t"><Control name="n"/></TreeNode>)"
     R"(<Frobnicator><Control name="deep"/></Frobnicator><Control name="a"/></Container></Window>)",
     "root(a)"},
    {"TheFirstTopLevelControlIsTheResult",
     R"(<Window><Font name="Tahoma"/><Unknown/><Control name="first"/><Control name="second"/></Window>)", "first"},
    {"NoControlElement", R"(<Window><Font name="Tahoma"/><Unknown/></Window>)", "-"},
    {"EmptyRoot", R"(<Window/>)", "-"},
    // The outer control is no container: its level stops at the first
    // child, which is deleted, and the outer control stays.
    {"ChildrenOfANonContainerAreDropped",
     R"(<Window><Container name="root"><Control name="leaf"><Control name="x"/><Control name="y"/></Control>)"
     R"(<Control name="after"/></Container></Window>)",
     "root(leaf,after)"},
};

INSTANTIATE_TEST_SUITE_P(Cases, BuiltTreeTest, ::testing::ValuesIn(kTreeCases),
                         [](const auto& info) { return std::string(info.param.label); });

// Writes down what it had when its attributes came, and when it was added.
class RecordingContainer : public CContainerUI {
 public:
  explicit RecordingContainer(std::string* log) : log_(log) {}
  void ApplyAttribute(LPCWSTR name, LPCWSTR value) override {
    CContainerUI::ApplyAttribute(name, value);
    *log_ += test_support::Utf8(GetControlName()) + ":" + std::to_string(GetChildCount()) + " children" +
             (GetWindowManager() != nullptr ? ", managed" : "") + ";";
  }

 private:
  std::string* log_;
};

std::string* g_log = nullptr;

CControlUI* MakeRecordingContainer(LPCWSTR name) {
  return std::u16string_view(name) == u"Recording" ? new RecordingContainer(g_log) : nullptr;
}

CControlUI* MakeFactoryControl(LPCWSTR name) {
  if (std::u16string_view(name) != u"Fancy") return nullptr;
  auto* control = new CControlUI;
  control->SetControlName(u"by factory");
  return control;
}

// The log the recording containers write to, for one test and taken away
// again however the test ends.
class RecordingContainerTest : public SkinBuilderTreeTest {
 protected:
  void SetUp() override {
    SkinBuilderTreeTest::SetUp();
    g_log = &log_;
  }
  void TearDown() override {
    g_log = nullptr;
    SkinBuilderTreeTest::TearDown();
  }

  std::string log_;
};

TEST_F(RecordingContainerTest, ChildrenComeBeforeTheirParentsAttributesWhichSeeTheManager) {
  CWindowManagerUI::ControlFactories().Add(reinterpret_cast<void*>(&MakeRecordingContainer));
  auto built = Build(R"(<Window><Recording name="outer"><Recording name="inner"><Control/><Control/></Recording>)"
                     R"(<Control/></Recording></Window>)");
  EXPECT_EQ(TreeOf(built.get()), "outer(inner(ControlUI,ControlUI),ControlUI)");
  EXPECT_EQ(log_, "inner:2 children, managed;outer:2 children, managed;");
  // Detached again afterwards, for AttachRoot; the children know their
  // parents.
  EXPECT_EQ(built->GetWindowManager(), nullptr);
  auto* outer = static_cast<CContainerUI*>(built.get());
  EXPECT_EQ(outer->GetChildAt(0)->GetParentControl(), outer);
  EXPECT_EQ(outer->GetChildAt(0)->GetWindowManager(), nullptr);
  ASSERT_TRUE(manager().AttachRoot(std::move(built)));
  EXPECT_EQ(outer->GetChildAt(0)->GetWindowManager(), &manager());
}

TEST_F(SkinBuilderTreeTest, FactoriesAreAskedBeforeTheCallbackForNamesTheTableLacks) {
  CWindowManagerUI::ControlFactories().Add(reinterpret_cast<void*>(&MakeFactoryControl));
  RecordingCallback callback(u"Custom");
  auto built = Build(R"(<Window><Container name="root"><Fancy/><Custom/><Control name="a"/><Edit/>)"
                     R"(<TreeNode/></Container></Window>)",
                     &callback);
  EXPECT_EQ(TreeOf(built.get()), "root(by factory,Custom,a)");
  // Neither the table's names nor those a factory made reach the callback.
  EXPECT_EQ(callback.asked(), "Custom,Edit,TreeNode");
}

TEST_F(SkinBuilderTreeTest, UnderAParentTheBuiltControlsJoinItAndTheFirstIsReturned) {
  auto* root = Attach(std::make_unique<CContainerUI>());
  ASSERT_NE(root, nullptr);
  root->SetControlName(u"root");
  SkinUI::CSkinBuilder builder;
  CControlUI* first = builder.Create(u"<Window><Control name=\"a\"/><Container name=\"b\"><Control name=\"c\"/>"
                                     u"</Container></Window>",
                                     nullptr, nullptr, &manager(), *root);
  EXPECT_EQ(TreeOf(root), "root(a,b(c))");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(test_support::Utf8(first->GetControlName()), "a");
  // Added to a tree the manager serves, they stay attached to it, names
  // and all: those of the top level too, which their attributes gave them
  // before they joined.
  EXPECT_EQ(first->GetWindowManager(), &manager());
  EXPECT_EQ(first->GetParentControl(), root);
  auto* b = static_cast<CContainerUI*>(root->GetChildAt(1));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(manager().FindControlByName(u"a"), first);
  EXPECT_EQ(manager().FindControlByName(u"b"), b);
  EXPECT_EQ(manager().FindControlByName(u"c"), b->GetChildAt(0));
}

TEST_F(SkinBuilderTreeTest, UnderAParentThatIsNoContainerNothingIsAdded) {
  CControlUI leaf;
  SkinUI::CSkinBuilder builder;
  EXPECT_EQ(builder.Create(u"<Window><Control name=\"a\"/><Control name=\"b\"/></Window>", nullptr, nullptr,
                           &manager(), leaf),
            nullptr);
}

// Containers nested `depth` deep, the innermost holding a control.
std::string Nested(int depth) {
  std::string layout = "<Window>";
  for (int i = 0; i < depth; ++i) layout += "<Container>";
  layout += "<Control name=\"leaf\"/>";
  for (int i = 0; i < depth; ++i) layout += "</Container>";
  return layout + "</Window>";
}

int DepthOf(CControlUI* control) {
  int depth = 0;
  while (control != nullptr) {
    ++depth;
    auto* container = static_cast<CContainerUI*>(control->FindInterface(u"Container"));
    control = container != nullptr ? container->GetChildAt(0) : nullptr;
  }
  return depth;
}

TEST_F(SkinBuilderTreeTest, NestingIsBuiltDownToTheDepthBound) {
  EXPECT_EQ(DepthOf(Build(Nested(SkinUI::kMaxElementDepth - 1)).get()), SkinUI::kMaxElementDepth);
  // Deeper elements are skipped; the tree stays laid out and painted
  // without trouble.
  auto* root = Attach(Build(Nested(100000)));
  EXPECT_EQ(DepthOf(root), SkinUI::kMaxElementDepth);
  manager().LayOutIfNeeded();
}

TEST_F(SkinBuilderTreeTest, ABuildMakesAtMostItsBudgetOfControls) {
  std::string layout = "<Window><Container name=\"root\">";
  for (int i = 0; i < SkinUI::kMaxControlsPerBuild + 50; ++i) layout += "<Control/>";
  layout += "</Container></Window>";
  auto built = Build(layout);
  ASSERT_NE(built, nullptr);
  // The root is one of them.
  EXPECT_EQ(static_cast<CContainerUI*>(built.get())->GetChildCount(), SkinUI::kMaxControlsPerBuild - 1);
  // The budget is the build's: the same builder starts the next one afresh.
  EXPECT_EQ(TreeOf(Build(R"(<Window><Control name="a"/></Window>)").get()), "a");
}

}  // namespace
}  // namespace builder_test
