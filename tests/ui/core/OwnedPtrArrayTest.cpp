// The owning arrays and maps the framework keeps its records in: what they
// delete, when, and what stays with the caller.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/core/OwnedPtrArray.h"
#include "ui/core/OwnedStringMap.h"

namespace SkinUI {
namespace {

// Writes its name down when deleted; may add a successor to `array` then.
struct Record {
  Record(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
  ~Record() {
    log->push_back(name);
    if (successor_into != nullptr) {
      auto next = std::make_unique<Record>(log, name + "'");
      successor_into->Add(next);
    }
  }
  std::vector<std::string>* log;
  std::string name;
  TOwnedPtrArray<Record>* successor_into = nullptr;
};

TEST(OwnedPtrArray, TakeEachHandsOutASnapshotWhileClearAlsoDeletesWhatDeletingAdds) {
  std::vector<std::string> log;
  TOwnedPtrArray<Record> array;
  for (const char* name : {"a", "b"}) {
    auto record = std::make_unique<Record>(&log, name);
    ASSERT_TRUE(array.Add(record));
    EXPECT_EQ(record, nullptr);
  }
  array[0]->successor_into = &array;

  std::vector<std::string> taken;
  array.TakeEach([&](std::unique_ptr<Record> record) { taken.push_back(record->name); });
  EXPECT_EQ(taken, (std::vector<std::string>{"a", "b"}));
  // "a" added its successor while the snapshot was handed out.
  ASSERT_EQ(array.Count(), 1);
  EXPECT_EQ(array[0]->name, "a'");

  array[0]->successor_into = &array;
  log.clear();
  array.Clear();
  EXPECT_EQ(log, (std::vector<std::string>{"a'", "a''"}));
  EXPECT_TRUE(array.IsEmpty());
}

TEST(OwnedPtrArray, RefusedItemsStayWithTheCallerAndTakenOnesLeave) {
  std::vector<std::string> log;
  TOwnedPtrArray<Record> array;
  auto first = std::make_unique<Record>(&log, "first");
  ASSERT_TRUE(array.Add(first));
  auto refused = std::make_unique<Record>(&log, "refused");
  EXPECT_FALSE(array.InsertAt(3, refused));
  EXPECT_FALSE(array.InsertAt(-1, refused));
  ASSERT_NE(refused, nullptr);
  std::unique_ptr<Record> none;
  EXPECT_FALSE(array.Add(none));
  EXPECT_EQ(array.Count(), 1);

  EXPECT_EQ(array.TakeAt(1), nullptr);
  std::unique_ptr<Record> taken = array.TakeAt(0);
  ASSERT_NE(taken, nullptr);
  EXPECT_TRUE(array.IsEmpty());
  EXPECT_TRUE(log.empty());

  // A moved array owns what the source held; the source is empty.
  ASSERT_TRUE(array.Add(taken));
  TOwnedPtrArray<Record> moved = std::move(array);
  EXPECT_TRUE(array.IsEmpty());
  ASSERT_EQ(moved.Count(), 1);
  moved = TOwnedPtrArray<Record>();
  EXPECT_EQ(log, std::vector<std::string>{"first"});
}

TEST(OwnedStringMap, ErasedAndRemainingValuesAreDeletedAndRefusedOnesKept) {
  std::vector<std::string> log;
  {
    TOwnedStringMap<Record> map;
    const std::pair<LPCWSTR, const char*> entries[] = {{u"one", "one"}, {u"two", "two"}, {u"three", "three"}};
    for (const auto& [key, name] : entries) {
      auto record = std::make_unique<Record>(&log, name);
      ASSERT_TRUE(map.Insert(key, record));
    }
    auto duplicate = std::make_unique<Record>(&log, "duplicate");
    EXPECT_FALSE(map.Insert(u"two", duplicate));
    EXPECT_NE(duplicate, nullptr);
    EXPECT_EQ(map.Find(u"two")->name, "two");

    EXPECT_TRUE(map.Erase(u"two"));
    EXPECT_FALSE(map.Erase(u"two"));
    EXPECT_EQ(map.Find(u"two"), nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"two"});
    EXPECT_EQ(map.Count(), 2);
  }
  // The duplicate went with its holder; the map took "one" and "three".
  std::sort(log.begin() + 1, log.end());
  EXPECT_EQ(log, (std::vector<std::string>{"two", "duplicate", "one", "three"}));
}

}  // namespace
}  // namespace SkinUI
