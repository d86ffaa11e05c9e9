/*
 * Exercises a list of object-and-method delegates through listeners that log their calls. Each
 * list test builds a CDelegateList, adds CDelegate values, and then checks the count or calls
 * Invoke and compares its answer with what the listeners logged. Invoke runs delegates in the
 * order they were added and passes them one shared event. The harder cases change the list from
 * inside a running call or make its storage fail to grow. Listeners and logs are locals that must
 * outlive the calls, since delegates refer to them by address.
 */
#include "ui/core/Delegate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ui/core/UIPtrArray.h"
#include "ui/core/testing/UIPtrArrayTesting.h"

namespace SkinUI {
namespace {

struct Event {
  int value = 0;
};

// Records each call in a shared log as "<name>.<method>(<value>)".
class Listener {
 public:
  Listener(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}

  bool Accept(Event* event) { return Record("Accept", event, true); }
  bool Refuse(Event* event) { return Record("Refuse", event, false); }
  bool Other(Event* event) { return Record("Other", event, true); }

 private:
  // A null event is logged as -1, so a test can tell an Invoke(nullptr) that reached the listener
  // from one that did not. The answer is passed back unchanged and decides whether Invoke goes on.
  bool Record(const char* method, Event* event, bool answer) {
    std::string entry = name_;
    entry.append(".").append(method).append("(");
    entry.append(std::to_string(event != nullptr ? event->value : -1)).append(")");
    log_->push_back(std::move(entry));
    return answer;
  }

  std::string name_;
  std::vector<std::string>* log_;
};

using ListenerDelegate = CDelegate<Listener, Event>;

TEST(DelegateList, EqualDelegatesAreKeptOnce) {
  std::vector<std::string> log;
  Listener a("a", &log);
  Listener b("b", &log);
  // Both the object and the method count for equality: a.Accept and b.Accept are two entries,
  // while a.Accept, b.Accept, a.Accept leaves two because the repeat is found even when it is not
  // adjacent.
  struct Case {
    const char* what;
    std::vector<ListenerDelegate> added;
    int expected;
  } cases[] = {
      {"same object and method twice", {{&a, &Listener::Accept}, {&a, &Listener::Accept}}, 1},
      {"same method of two objects", {{&a, &Listener::Accept}, {&b, &Listener::Accept}}, 2},
      {"two methods of one object", {{&a, &Listener::Accept}, {&a, &Listener::Other}}, 2},
      {"repeat after another", {{&a, &Listener::Accept}, {&b, &Listener::Accept}, {&a, &Listener::Accept}}, 2},
  };
  for (const Case& c : cases) {
    CDelegateList list;
    // Adding a duplicate still answers true; only the count shows that nothing was stored. False
    // is what Add answers when it cannot grow.
    for (const ListenerDelegate& delegate : c.added) EXPECT_TRUE(list.Add(delegate)) << c.what;
    EXPECT_EQ(list.Count(), c.expected) << c.what;
  }
}

// Two unrelated classes whose first virtual functions have the same
// member-pointer representation (the same table slot).
struct FirstShape {
  virtual ~FirstShape() = default;
  virtual bool Hit(Event*) { return true; }
};
struct SecondShape {
  virtual ~SecondShape() = default;
  virtual bool Hit(Event*) { return false; }
};

// Object address and method bits match here, so comparing raw memory would call the two delegates
// equal. Equals must also tell the delegate types apart, in both directions, or the list would
// drop the second one as a duplicate.
TEST(DelegateList, EqualityNeedsTheSameMemberFunctionNotTheSameBits) {
  FirstShape shape;
  // The same object address seen as the other class; never called.
  auto* alias = reinterpret_cast<SecondShape*>(&shape);
  const CDelegate<FirstShape, Event> first(&shape, &FirstShape::Hit);
  const CDelegate<SecondShape, Event> second(alias, &SecondShape::Hit);
  EXPECT_FALSE(first.Equals(second));
  EXPECT_FALSE(second.Equals(first));
  EXPECT_TRUE(first.Equals(CDelegate<FirstShape, Event>(&shape, &FirstShape::Hit)));

  CDelegateList list;
  list += first;
  list += second;
  EXPECT_EQ(list.Count(), 2);
}

TEST(DelegateList, InvokeStopsAtTheFirstRefusal) {
  std::vector<std::string> log;
  Listener a("a", &log);
  Listener b("b", &log);
  Listener c("c", &log);
  CDelegateList list;
  list += ListenerDelegate(&a, &Listener::Accept);
  list += ListenerDelegate(&b, &Listener::Refuse);
  list += ListenerDelegate(&c, &Listener::Accept);
  Event event{7};
  EXPECT_FALSE(list.Invoke(&event));
  EXPECT_EQ(log, (std::vector<std::string>{"a.Accept(7)", "b.Refuse(7)"}));
}

TEST(DelegateList, AllAcceptingAndEmptyListsAnswerTrue) {
  CDelegateList empty;
  EXPECT_FALSE(empty.HasDelegates());
  // With no delegate to refuse, the answer is true, and the null event is never looked at.
  EXPECT_TRUE(empty.Invoke(nullptr));

  std::vector<std::string> log;
  Listener a("a", &log);
  CDelegateList list;
  list += ListenerDelegate(&a, &Listener::Accept);
  list += ListenerDelegate(&a, &Listener::Other);
  EXPECT_TRUE(list.HasDelegates());
  Event event{3};
  EXPECT_TRUE(list.Invoke(&event));
  EXPECT_TRUE(list.Invoke(nullptr));
  EXPECT_EQ(log, (std::vector<std::string>{"a.Accept(3)", "a.Other(3)", "a.Accept(-1)", "a.Other(-1)"}));
}

TEST(DelegateList, HoldsItsOwnCopies) {
  std::vector<std::string> log;
  Listener a("a", &log);
  CDelegateList list;
  {
    auto* caller_owned = new ListenerDelegate(&a, &Listener::Accept);
    list.Add(*caller_owned);
    delete caller_owned;  // the list must not point at it
  }
  Event event{1};
  EXPECT_TRUE(list.Invoke(&event));
  EXPECT_EQ(log, (std::vector<std::string>{"a.Accept(1)"}));
}

// Deletes the list it is called from, as a control deleted by one of its own
// delegates takes its lists with it.
struct ListDeleter {
  bool Delete(Event*) {
    list->reset();
    return true;
  }
  // Points at the owner rather than the list, so that Delete can both destroy the list and leave
  // the owner null.
  std::unique_ptr<CDelegateList>* list;
};

TEST(DelegateList, ADelegateThatDeletesTheListEndsTheCallWithFalse) {
  std::vector<std::string> log;
  Listener after("after", &log);
  auto list = std::make_unique<CDelegateList>();
  ListDeleter deleter{&list};
  *list += CDelegate<ListDeleter, Event>(&deleter, &ListDeleter::Delete);
  *list += ListenerDelegate(&after, &Listener::Accept);
  // The owner becomes null during the call, so the list is reached through a plain pointer, which
  // dangles once Invoke returns and is not used again.
  CDelegateList* running = list.get();
  Event event{2};
  EXPECT_FALSE(running->Invoke(&event)) << "the caller must not touch what held the list";
  EXPECT_EQ(list, nullptr);
  EXPECT_TRUE(log.empty());
}

void* FailingRealloc(void*, std::size_t) { return nullptr; }

TEST(DelegateList, AddThatCannotGrowKeepsNothingAndLeaksNothing) {
  std::vector<std::string> log;
  Listener a("a", &log);
  CDelegateList list;
  // An empty list has no slots yet, so its first Add already needs the replaced allocator. The
  // previous function is put back before the checks, because the replacement is shared state that
  // would otherwise reach later tests.
  const CUIPtrArrayTesting::ReallocFunction previous = CUIPtrArrayTesting::SetReallocForTest(&FailingRealloc);
  const bool added = list.Add(ListenerDelegate(&a, &Listener::Accept));
  CUIPtrArrayTesting::SetReallocForTest(previous);
  EXPECT_FALSE(added);
  EXPECT_FALSE(list.HasDelegates());
  EXPECT_TRUE(list.Invoke(nullptr));
  EXPECT_TRUE(log.empty());
}

// Adds a new delegate to the list it is called from.
class GrowingListener {
 public:
  GrowingListener(CDelegateList* list, std::vector<std::string>* log) : list_(list), log_(log) {}

  bool Grow(Event*) {
    log_->push_back("grow");
    list_->Add(CDelegate<Listener, Event>(&late_, &Listener::Accept));
    return true;
  }

 private:
  CDelegateList* list_;
  std::vector<std::string>* log_;
  // Declared after log_ because members are initialised in declaration order and this one reads
  // log_. The list stores its address, so the GrowingListener must stay in place while the list
  // can still be invoked.
  Listener late_{"late", log_};
};

TEST(DelegateList, DelegateAddingToItsOwnListWhileTheSlotsMove) {
  std::vector<std::string> log;
  // Ten delegates fill the first 11 slots but one; the eleventh moves them.
  std::vector<Listener> listeners;
  listeners.reserve(9);
  for (int i = 0; i < 9; ++i) listeners.emplace_back(std::string("l").append(std::to_string(i)), &log);
  CDelegateList list;
  GrowingListener grower(&list, &log);
  list += CDelegate<GrowingListener, Event>(&grower, &GrowingListener::Grow);
  for (Listener& listener : listeners) list += ListenerDelegate(&listener, &Listener::Accept);
  ASSERT_EQ(list.Count(), 10);

  Event event{5};
  EXPECT_TRUE(list.Invoke(&event));
  EXPECT_EQ(list.Count(), 11);
  EXPECT_EQ(log.size(), 10u) << "the delegate added during the call waits for the next one";
  log.clear();
  // Grow runs again and adds an equal delegate, which is kept once. The log therefore holds one
  // "grow", nine listeners and one "late", 11 entries in all.
  EXPECT_TRUE(list.Invoke(&event));
  ASSERT_EQ(log.size(), 11u);
  EXPECT_EQ(log.back(), "late.Accept(5)");
}

}  // namespace
}  // namespace SkinUI
