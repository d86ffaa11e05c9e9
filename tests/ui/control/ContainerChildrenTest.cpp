// The container's children: adding, moving and removing them, who owns and
// deletes them, visibility and attachment passed down, and interfaces.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

#include "tests/ui/control/ControlTestSupport.h"
#include "ui/control/Container.h"
#include "ui/control/ScrollBar.h"
#include "ui/control/WindowManager.h"
#include "ui/core/testing/UIPtrArrayTesting.h"

namespace SkinUI {
namespace {

using control_test::NamedControl;

// Writes down its own deletion.
class TrackedControl : public CControlUI {
 public:
  // The vector is shared by a test's tracked controls and must outlive them, because the
  // destructor writes to it.
  explicit TrackedControl(std::vector<TrackedControl*>* deleted) : deleted_(deleted) {}
  // The recorded address identifies the control but points at an object that is going away, so
  // entries may be compared but not dereferenced.
  ~TrackedControl() override { deleted_->push_back(this); }

 private:
  std::vector<TrackedControl*>* deleted_;
};

class ContainerChildrenTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so the record starts empty without any
  // clearing.
  std::vector<TrackedControl*> deleted_;
};

TEST_F(ContainerChildrenTest, IndexesAndOrderFollowAddingAndMoving) {
  CContainerUI container;
  CControlUI* a = NamedControl(u"a");
  CControlUI* b = NamedControl(u"b");
  CControlUI* c = NamedControl(u"c");
  ASSERT_TRUE(container.AddChild(a));
  ASSERT_TRUE(container.AddChild(c));
  // Index 1 lies between the two children already held, so c moves from 1 to 2 and the order
  // becomes a, b, c.
  ASSERT_TRUE(container.AddChildAt(b, 1));
  EXPECT_EQ(container.GetChildCount(), 3);
  EXPECT_EQ(container.GetChildAt(0), a);
  EXPECT_EQ(container.GetChildAt(1), b);
  EXPECT_EQ(container.GetChildAt(2), c);
  // With three children the valid indexes are 0 to 2. One past the end and a negative index both
  // answer null, so a caller can probe without checking the count first.
  EXPECT_EQ(container.GetChildAt(3), nullptr);
  EXPECT_EQ(container.GetChildAt(-1), nullptr);
  EXPECT_EQ(container.IndexOfChild(c), 2);
  EXPECT_EQ(a->GetParentControl(), &container);

  // The target index counts in the list as it stands after the move: a, b, c becomes b, c, a, and
  // 2 is the last place a can take.
  EXPECT_TRUE(container.MoveChildTo(a, 2));
  EXPECT_EQ(container.GetChildAt(0), b);
  EXPECT_EQ(container.GetChildAt(2), a);
}

TEST_F(ContainerChildrenTest, BadArgumentsChangeNothing) {
  CContainerUI container;
  CControlUI* a = NamedControl(u"a");
  ASSERT_TRUE(container.AddChild(a));
  // This control lives on the stack and must not end up owned by the container, which deletes the
  // children it still holds. Each call that is given it here has to refuse it.
  CControlUI stranger;
  EXPECT_FALSE(container.AddChild(nullptr));
  // With one child held, insertion is possible at 0 or 1. Index 2 would leave a gap and -1 lies
  // before the start, so both are refused before the stranger gets a parent.
  EXPECT_FALSE(container.AddChildAt(&stranger, 2));
  EXPECT_FALSE(container.AddChildAt(&stranger, -1));
  EXPECT_EQ(stranger.GetParentControl(), nullptr);
  EXPECT_FALSE(container.MoveChildTo(&stranger, 0));
  EXPECT_FALSE(container.MoveChildTo(nullptr, 0));
  EXPECT_EQ(container.IndexOfChild(&stranger), -1);
  EXPECT_EQ(container.IndexOfChild(nullptr), -1);
  EXPECT_FALSE(container.RemoveChild(&stranger));
  EXPECT_FALSE(container.RemoveChild(nullptr));
  // Index 1 equals the child count, which makes it the first index with nothing to remove.
  EXPECT_FALSE(container.RemoveChildAt(1));
  // A move to an index the child cannot take keeps it where it was.
  EXPECT_FALSE(container.MoveChildTo(a, 1));
  EXPECT_EQ(container.GetChildCount(), 1);
  EXPECT_EQ(container.GetChildAt(0), a);
}

TEST_F(ContainerChildrenTest, RemovedChildrenAreDeletedAtOnceWithoutAManager) {
  CContainerUI container;
  // Allocated with new because the container takes ownership once AddChild succeeds. The test
  // keeps the pointers only to compare them with the record.
  auto* a = new TrackedControl(&deleted_);
  auto* b = new TrackedControl(&deleted_);
  ASSERT_TRUE(container.AddChild(a));
  ASSERT_TRUE(container.AddChild(b));
  EXPECT_TRUE(container.RemoveChild(a));
  // The record is read straight after the call, which proves that the deletion happened inside
  // RemoveChild and not later.
  EXPECT_EQ(deleted_, std::vector<TrackedControl*>{a});
  // Removing a moved b from index 1 to index 0, so this removes b and the record grows to a, b.
  EXPECT_TRUE(container.RemoveChildAt(0));
  EXPECT_EQ(deleted_, (std::vector<TrackedControl*>{a, b}));
  EXPECT_EQ(container.GetChildCount(), 0);
}

TEST_F(ContainerChildrenTest, ChildrenThatAreNotDestroyedGoBackToTheCallerDetached) {
  auto* kept = new TrackedControl(&deleted_);
  {
    CContainerUI container;
    // The flag has to be cleared before the first removal. While it is set, removal deletes the
    // child and kept would dangle.
    container.SetDestroysRemovedChildren(false);
    ASSERT_TRUE(container.AddChild(kept));
    EXPECT_TRUE(container.RemoveChild(kept));
    EXPECT_EQ(kept->GetParentControl(), nullptr);
    // Adding the same child again shows that removal left it fit for reuse, and it gives
    // RemoveAllChildren something to release.
    ASSERT_TRUE(container.AddChild(kept));
    container.RemoveAllChildren();
    EXPECT_EQ(kept->GetParentControl(), nullptr);
    EXPECT_EQ(container.GetChildCount(), 0);
  }
  // Checked after the container's destructor has run, so neither the two removals nor the
  // destruction touched the child.
  EXPECT_TRUE(deleted_.empty());
  // The container is gone; the kept child must not reach it any more.
  kept->RequestParentLayout();
  delete kept;
}

TEST_F(ContainerChildrenTest, HeldChildrenAreDeletedWithTheContainerWhateverTheFlag) {
  // The flag says what removal does; children still held have no other owner.
  {
    CContainerUI container;
    // One child is added while the flag is set and one after it is cleared, so the result cannot
    // depend on the flag's value at the time of adding.
    ASSERT_TRUE(container.AddChild(new TrackedControl(&deleted_)));
    container.SetDestroysRemovedChildren(false);
    ASSERT_TRUE(container.AddChild(new TrackedControl(&deleted_)));
  }
  EXPECT_EQ(deleted_.size(), 2u);
}

TEST_F(ContainerChildrenTest, AChildThatCouldNotBeInsertedStaysTheCallersAndUnattached) {
  CWindowManagerUI manager;
  CContainerUI container;
  // The container gets its manager before the child is offered. A successful add would therefore
  // pass the manager on and make the name findable, and the checks below can tell that neither
  // happened.
  container.AttachManager(&manager, nullptr, true);
  auto* child = new TrackedControl(&deleted_);
  child->SetControlName(u"refused");
  int initialised = 0;
  // The delegate is given the address of this object, so it has to live as long as the child may
  // still call it. The child is deleted at the end of the same scope, before counter goes away.
  struct Counter {
    bool OnInit(CControlUI*) {
      ++*count;
      return true;
    }
    int* count;
  } counter{&initialised};
  child->InitDelegates() += CDelegate<Counter, CControlUI>(&counter, &Counter::OnInit);

  // The container's first slot cannot be allocated.
  const CUIPtrArrayTesting::ReallocFunction previous =
      CUIPtrArrayTesting::SetReallocForTest([](void*, std::size_t) -> void* { return nullptr; });
  // The failing allocator covers this one call. The child, its name and its delegate were set up
  // beforehand, because they may need memory of their own.
  const bool added = container.AddChild(child);
  // The earlier function goes back before any check runs. An assertion that returned early with
  // the failing one still installed would make later array growth fail as well.
  CUIPtrArrayTesting::SetReallocForTest(previous);

  // A false result means that ownership did not pass to the container. The remaining checks
  // confirm that nothing was half done: no parent, no manager, no initialisation and no registered
  // name.
  EXPECT_FALSE(added);
  EXPECT_EQ(container.GetChildCount(), 0);
  EXPECT_EQ(child->GetParentControl(), nullptr);
  EXPECT_EQ(child->GetWindowManager(), nullptr);
  EXPECT_EQ(initialised, 0);
  EXPECT_EQ(manager.FindControlByName(u"refused"), nullptr);
  EXPECT_TRUE(deleted_.empty());
  // The refused child still belongs to the test, so it has to be deleted here or it would leak.
  delete child;
}

TEST_F(ContainerChildrenTest, WithTheFlagClearEveryRemovalGivesTheChildBackEvenWithAManager) {
  // A manager that defers deletions must not be handed a child the caller
  // now owns: deleting it below and again with the manager would show.
  CWindowManagerUI manager;
  // Holds the children in the order they are removed, to be compared with the order of deletion at
  // the end.
  std::vector<TrackedControl*> removed;
  {
    CContainerUI container;
    container.AttachManager(&manager, nullptr, false);
    container.SetDestroysRemovedChildren(false);
    // This is the condition the test depends on: if the container did not defer deletions, there
    // would be no later deletion by the manager to rule out.
    ASSERT_TRUE(container.DefersChildDeletion());
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(container.AddChild(new TrackedControl(&deleted_)));
    // The pointer is fetched before the removal, since indexes shift afterwards. Calling the
    // children 0 to 3, this takes child 1, the next step takes child 0, and RemoveAllChildren
    // releases 2 and 3, so removed ends as 1, 0, 2, 3.
    removed.push_back(static_cast<TrackedControl*>(container.GetChildAt(1)));
    ASSERT_TRUE(container.RemoveChild(removed.back()));
    removed.push_back(static_cast<TrackedControl*>(container.GetChildAt(0)));
    ASSERT_TRUE(container.RemoveChildAt(0));
    removed.push_back(static_cast<TrackedControl*>(container.GetChildAt(0)));
    removed.push_back(static_cast<TrackedControl*>(container.GetChildAt(1)));
    container.RemoveAllChildren();
    EXPECT_EQ(container.GetChildCount(), 0);
  }
  // The container has been destroyed by now but the manager is still alive, so an empty record
  // shows that the container deleted none of the four.
  EXPECT_TRUE(deleted_.empty());
  for (TrackedControl* child : removed) {
    EXPECT_EQ(child->GetParentControl(), nullptr);
    EXPECT_EQ(child->GetWindowManager(), nullptr);
    delete child;
  }
  // Equal vectors mean that each child was deleted once, by the loop above and in its order. A
  // further deletion would add an entry.
  EXPECT_EQ(deleted_, removed);
}

TEST_F(ContainerChildrenTest, TakeChildHandsOwnershipBackWhateverTheFlag) {
  CWindowManagerUI manager;
  // The manager is shared by both passes while the container and child are new each time, so the
  // flag is the only setting that differs.
  for (const bool destroys : {true, false}) {
    CContainerUI container;
    container.SetDestroysRemovedChildren(destroys);
    container.AttachManager(&manager, nullptr, false);
    auto* child = new TrackedControl(&deleted_);
    ASSERT_TRUE(container.AddChild(child));
    CControlUI stranger;
    // A control that is not a child, or null, gives an empty pointer. Otherwise the caller would
    // come to own something the container never held.
    EXPECT_EQ(container.TakeChild(&stranger), nullptr);
    EXPECT_EQ(container.TakeChild(nullptr), nullptr);

    // Ownership passes through the returned pointer, so here the child is deleted by taken and not
    // by the container, even while the flag is set.
    std::unique_ptr<CControlUI> taken = container.TakeChild(child);
    EXPECT_EQ(taken.get(), child) << "destroys " << destroys;
    EXPECT_EQ(container.GetChildCount(), 0);
    EXPECT_EQ(child->GetParentControl(), nullptr);
    EXPECT_TRUE(deleted_.empty());
    // Deleted here once; had the manager kept it for later, it would be
    // deleted a second time with the manager.
    taken.reset();
    EXPECT_EQ(deleted_, std::vector<TrackedControl*>{child});
    // Emptied so that the second pass can again expect exactly one entry.
    deleted_.clear();
  }
}

// Each way a container gives a child back to the caller; answers the child,
// now the caller's.
struct GiveBack {
  // Names the way in use in the failure trace, since the tests run the whole table in one loop.
  const char* what;
  // The lambdas capture nothing, so they convert to plain function pointers and the table can be
  // constexpr.
  CControlUI* (*give_back)(CContainerUI& container, CControlUI* child);
};
constexpr GiveBack kGiveBacks[] = {
    {"TakeChild", [](CContainerUI& c, CControlUI* child) { return c.TakeChild(child).release(); }},
    {"RemoveChild, flag clear",
     [](CContainerUI& c, CControlUI* child) {
       // The flag must be clear before the removal. Otherwise the container would delete the
       // child, now or later, and the pointer returned here would not be the caller's to own.
       c.SetDestroysRemovedChildren(false);
       // A refused removal answers null, which the comparison with the branch in the calling test
       // then catches.
       return c.RemoveChild(child) ? child : nullptr;
     }},
    {"RemoveChildAt, flag clear",
     [](CContainerUI& c, CControlUI* child) {
       c.SetDestroysRemovedChildren(false);
       // The index is looked up at the moment of removal, so the entry works wherever the child
       // stands among its siblings.
       return c.RemoveChildAt(c.IndexOfChild(child)) ? child : nullptr;
     }},
    {"RemoveAllChildren, flag clear",
     [](CContainerUI& c, CControlUI* child) {
       c.SetDestroysRemovedChildren(false);
       c.RemoveAllChildren();
       // The child is returned without a check, so this entry relies on child having been held by
       // c.
       return child;
     }},
};

// A root container attached to `manager`, holding a branch named "branch"
// with a vertical bar and a child named "leaf".
struct ManagedBranch {
  // The root is attached first and the branch is added last, already complete. The manager
  // therefore has to reach the branch, its bar and its leaf in one pass down the subtree when
  // AddChild runs.
  explicit ManagedBranch(CWindowManagerUI& manager) {
    auto made = std::make_unique<CContainerUI>();
    // The raw pointer is taken before the move, because made is empty afterwards.
    root = made.get();
    manager.AttachRoot(std::move(made));
    branch = new CContainerUI();
    branch->SetControlName(u"branch");
    branch->EnableScrollBars(true, false);
    leaf = NamedControl(u"leaf");
    branch->AddChild(leaf);
    root->AddChild(branch);
  }
  // None of these pointers owns anything: the root was moved into the manager, the root holds the
  // branch, and the branch holds the leaf. They are valid only while those owners keep the
  // controls.
  CContainerUI* root;
  CContainerUI* branch;
  CControlUI* leaf;
};

TEST_F(ContainerChildrenTest, AChildGivenBackLeavesItsManagerWithItsWholeSubtree) {
  for (const GiveBack& way : kGiveBacks) {
    SCOPED_TRACE(way.what);
    CWindowManagerUI first;
    const ManagedBranch tree(first);
    // Checks the starting state. Without it, the later lookups that expect null would also pass if
    // the leaf had never been registered.
    ASSERT_EQ(first.FindControlByName(u"leaf"), tree.leaf);

    // The unique pointer takes over the branch at once, so an assertion that ends the test early
    // does not leak the subtree.
    std::unique_ptr<CControlUI> given(way.give_back(*tree.root, tree.branch));
    ASSERT_EQ(given.get(), tree.branch);
    EXPECT_EQ(tree.branch->GetParentControl(), nullptr);
    EXPECT_EQ(tree.leaf->GetParentControl(), tree.branch);
    // The bar is listed separately because it is reached through its own getter rather than as a
    // child. Detaching that walked only the children would leave it with the old manager.
    for (CControlUI* control : {static_cast<CControlUI*>(tree.branch), tree.leaf,
                                static_cast<CControlUI*>(tree.branch->GetVerticalBar())}) {
      EXPECT_EQ(control->GetWindowManager(), nullptr);
    }
    EXPECT_EQ(first.FindControlByName(u"branch"), nullptr);
    EXPECT_EQ(first.FindControlByName(u"leaf"), nullptr);

    // Added under another manager it is that manager's alone, and deleted
    // there it leaves nothing behind in either.
    CWindowManagerUI second;
    auto other = std::make_unique<CContainerUI>();
    CContainerUI* other_root = other.get();
    ASSERT_TRUE(second.AttachRoot(std::move(other)));
    // Release gives up ownership in the same expression that hands the branch to its new parent,
    // so there are never two owners.
    ASSERT_TRUE(other_root->AddChild(given.release()));
    EXPECT_EQ(tree.leaf->GetWindowManager(), &second);
    EXPECT_EQ(second.FindControlByName(u"leaf"), tree.leaf);
    EXPECT_EQ(first.FindControlByName(u"leaf"), nullptr);
    // With deferral off, RemoveChild deletes the branch during the call. The lookups after it then
    // test what destruction leaves behind, and tree.branch and tree.leaf must not be followed any
    // more.
    other_root->SetDefersChildDeletion(false);
    ASSERT_TRUE(other_root->RemoveChild(tree.branch));
    EXPECT_EQ(second.FindControlByName(u"leaf"), nullptr);
    EXPECT_EQ(first.FindControlByName(u"leaf"), nullptr);
  }
}

TEST_F(ContainerChildrenTest, AChildGivenBackMayOutliveItsManager) {
  for (const GiveBack& way : kGiveBacks) {
    SCOPED_TRACE(way.what);
    // Declared outside the inner scope so that the branch is still alive when the manager is
    // destroyed.
    std::unique_ptr<CControlUI> given;
    auto* grandchild = new TrackedControl(&deleted_);
    {
      CWindowManagerUI manager;
      const ManagedBranch tree(manager);
      // Added after the branch was attached, so the grandchild got its manager through its parent
      // and has to lose it the same way.
      tree.branch->AddChild(grandchild);
      given.reset(way.give_back(*tree.root, tree.branch));
    }
    // Under the sanitizers, a subtree still pointing at the manager fails here.
    given.reset();
    // The leaf is not tracked, so deleting the branch leaves one entry, for the grandchild.
    EXPECT_EQ(deleted_, std::vector<TrackedControl*>{grandchild});
    deleted_.clear();
  }
}

TEST_F(ContainerChildrenTest, DestructionDeletesTheWholeSubtree) {
  // Both are declared outside the scope because the final check needs their addresses after the
  // tree is gone. By then they are only compared.
  TrackedControl* grandchild = nullptr;
  TrackedControl* child = nullptr;
  {
    CContainerUI root;
    auto* inner = new CContainerUI();
    child = new TrackedControl(&deleted_);
    grandchild = new TrackedControl(&deleted_);
    ASSERT_TRUE(inner->AddChild(grandchild));
    ASSERT_TRUE(root.AddChild(inner));
    ASSERT_TRUE(root.AddChild(child));
    root.EnableScrollBars(true, true);
  }
  // Children go in index order, each with its own subtree: inner is at 0 and takes the grandchild
  // with it, and child follows at 1.
  EXPECT_EQ(deleted_, (std::vector<TrackedControl*>{grandchild, child}));
}

TEST_F(ContainerChildrenTest, AChildOfAHiddenContainerIsHiddenWithoutLosingItsOwnFlag) {
  CContainerUI outer;
  auto* inner = new CContainerUI();
  CControlUI* leaf = NamedControl(u"leaf");
  ASSERT_TRUE(inner->AddChild(leaf));
  // The outer container is hidden before it has children, so the hidden state has to be passed on
  // when a child is added and not only when it changes.
  outer.SetShown(false);
  ASSERT_TRUE(outer.AddChild(inner));
  EXPECT_FALSE(inner->IsShown());
  EXPECT_FALSE(leaf->IsShown());
  CControlUI* late = NamedControl(u"late");
  // The inner container was not hidden by a call of its own. The late child must take over the
  // hidden state that inner got from outer.
  ASSERT_TRUE(inner->AddChild(late));
  EXPECT_FALSE(late->IsShown());

  outer.SetShown(true);
  EXPECT_TRUE(inner->IsShown());
  EXPECT_TRUE(leaf->IsShown());
  EXPECT_TRUE(late->IsShown());

  // A child that hid itself stays hidden when the parent shows again.
  leaf->SetShown(false);
  outer.SetShown(false);
  // Showing the parent lifts only the hiding that came from it. The late child returns, while the
  // leaf keeps its own choice.
  outer.SetShown(true);
  EXPECT_FALSE(leaf->IsShown());
  EXPECT_TRUE(late->IsShown());
}

TEST_F(ContainerChildrenTest, AttachmentReachesChildrenAndScrollBars) {
  CWindowManagerUI manager;
  CContainerUI root;
  auto* inner = new CContainerUI();
  CControlUI* leaf = NamedControl(u"leaf");
  // The whole tree is built before there is a manager, so the later attachment has to travel down
  // from root through inner to the leaf.
  ASSERT_TRUE(inner->AddChild(leaf));
  ASSERT_TRUE(root.AddChild(inner));
  root.EnableScrollBars(true, false);
  int initialised = 0;
  struct Counter {
    bool OnInit(CControlUI*) {
      ++*count;
      return true;
    }
    int* count;
  } counter{&initialised};
  // The delegate is added before the attachment because the count is expected to go up during it.
  leaf->InitDelegates() += CDelegate<Counter, CControlUI>(&counter, &Counter::OnInit);

  root.AttachManager(&manager, nullptr, true);
  EXPECT_EQ(leaf->GetWindowManager(), &manager);
  EXPECT_EQ(leaf->GetParentControl(), inner);
  EXPECT_EQ(inner->GetParentControl(), &root);
  EXPECT_EQ(root.GetVerticalBar()->GetWindowManager(), &manager);
  EXPECT_EQ(initialised, 1);
  // A null manager detaches the whole tree. The count staying at 1 shows that detaching does not
  // initialise the leaf again.
  root.AttachManager(nullptr, nullptr, false);
  EXPECT_EQ(leaf->GetWindowManager(), nullptr);
  EXPECT_EQ(initialised, 1);
}

TEST_F(ContainerChildrenTest, MouseAcceptanceReachesTheScrollBars) {
  CContainerUI container;
  container.EnableScrollBars(true, true);
  // The bars already exist when the setting changes, so the container has to pass it on to both.
  container.SetAcceptsMouse(false);
  EXPECT_FALSE(container.AcceptsMouse());
  EXPECT_FALSE(container.GetVerticalBar()->AcceptsMouse());
  EXPECT_FALSE(container.GetHorizontalBar()->AcceptsMouse());
}

TEST_F(ContainerChildrenTest, InterfacesAreViewsOfTheSameContainer) {
  CContainerUI container;
  EXPECT_EQ(std::u16string(container.GetClassName()), u"ContainerUI");
  // The result is an untyped pointer, so this cast is right only if FindInterface returned the
  // address of the IContainerUI part itself. An address of another base would give a broken view.
  auto* view = static_cast<IContainerUI*>(container.FindInterface(u"IContainer"));
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->AddChild(NamedControl(u"via view")));
  EXPECT_EQ(container.GetChildCount(), 1);
  EXPECT_EQ(container.FindInterface(u"Container"), static_cast<LPVOID>(&container));
  // The container is converted to its base before the address becomes untyped, because a base part
  // can lie at another address than the whole object.
  EXPECT_EQ(container.FindInterface(u"Control"), static_cast<LPVOID>(static_cast<CControlUI*>(&container)));
  // Names are matched with regard to case, so a lower-case spelling finds nothing.
  EXPECT_EQ(container.FindInterface(u"icontainer"), nullptr);
  EXPECT_EQ(container.FindInterface(u"Button"), nullptr);
}

// A control that answers the list item interface.
class ListItem : public CControlUI {
 public:
  LPVOID FindInterface(LPCWSTR name) override {
    if (std::u16string(name) == u"ListItem") return this;
    // Other names go on to the base class, so the item still answers the interfaces of an ordinary
    // control.
    return CControlUI::FindInterface(name);
  }
};

TEST_F(ContainerChildrenTest, SelectableChildrenAreShownEnabledListItems) {
  CContainerUI list;
  // An empty list has no index to start from and must answer -1.
  EXPECT_EQ(list.FindSelectableChild(0, true), -1);
  // 0 plain, 1 item, 2 disabled item, 3 plain, 4 item, 5 hidden item.
  list.AddChild(new CControlUI());
  list.AddChild(new ListItem());
  list.AddChild(new ListItem());
  list.GetChildAt(2)->SetControlEnabled(false);
  list.AddChild(new CControlUI());
  list.AddChild(new ListItem());
  list.AddChild(new ListItem());
  list.GetChildAt(5)->SetShown(false);

  struct Case {
    int start;
    bool forward;
    int found;
  };
  // Forward from 2 skips the disabled item and the plain control and finds 4. Forward from 5 meets
  // the hidden item and gives -1, without wrapping round. A start of -3 counts as 0 and 99 as the
  // last index. Backward from 0 finds nothing in that direction, so the search turns forward and
  // finds 1.
  for (const Case& c : {Case{0, true, 1}, Case{2, true, 4}, Case{5, true, -1}, Case{-3, true, 1},
                        Case{3, false, 1}, Case{99, false, 4}, Case{0, false, 1}}) {
    EXPECT_EQ(list.FindSelectableChild(c.start, c.forward), c.found)
        << "from " << c.start << (c.forward ? " forward" : " back");
  }
}

}  // namespace
}  // namespace SkinUI
