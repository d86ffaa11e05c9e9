/*
 * Checks CUIPtrArray, a growable array of untyped pointers, by comparing its count, capacity and
 * slot address after each kind of change. The stored pointers are made-up values that are only
 * compared, so the tests say nothing about ownership of what they point to. Growth goes through a
 * replaceable reallocation function, which the last test swaps for a failing one to see that an
 * array is left as it was.
 */
#include "ui/core/UIPtrArray.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <utility>

#include "ui/core/testing/UIPtrArrayTesting.h"

namespace SkinUI {
namespace {

// Turns a small number into a distinct address that must not be dereferenced. P(0) would be null,
// so the tests count from 1.
void* P(std::uintptr_t n) { return reinterpret_cast<void*>(n * 16); }

void* FailingRealloc(void*, std::size_t) { return nullptr; }

// Makes every growth fail while it lives.
class FailingGrowth {
 public:
  // Saves the function in force and restores it in the destructor, so growth works again at the
  // end of the scope, even when an assertion returns early. The setting is shared by all arrays,
  // not tied to one.
  FailingGrowth() : previous_(CUIPtrArrayTesting::SetReallocForTest(&FailingRealloc)) {}
  ~FailingGrowth() { CUIPtrArrayTesting::SetReallocForTest(previous_); }

 private:
  CUIPtrArrayTesting::ReallocFunction previous_;
};

TEST(UIPtrArray, CapacityGrowsOneInsertionEarly) {
  CUIPtrArray array;
  EXPECT_EQ(array.Capacity(), 0);
  EXPECT_EQ(array.Data(), nullptr);
  // Adding grows the array as soon as the new item would fill the last slot. Ten items fit in 11
  // slots, the 11th makes it 22, the 22nd 44 and the 44th 88, so Count stays below Capacity.
  struct Step {
    int adds;
    int capacity;
  } steps[] = {{1, 11}, {10, 11}, {11, 22}, {21, 22}, {22, 44}, {43, 44}, {44, 88}};
  int added = 0;
  for (const Step& step : steps) {
    while (added < step.adds) ASSERT_TRUE(array.Add(P(++added)));
    EXPECT_EQ(array.Capacity(), step.capacity) << step.adds << " adds";
    EXPECT_LT(array.Count(), array.Capacity());
  }
  for (int i = 0; i < array.Count(); ++i) ASSERT_EQ(array[i], P(i + 1));
}

TEST(UIPtrArray, InitialCapacityStillKeepsASlotFree) {
  CUIPtrArray one(1);
  EXPECT_EQ(one.Capacity(), 1);
  // The single slot would be filled by this item, so the capacity doubles to 2 first.
  ASSERT_TRUE(one.Add(P(1)));
  EXPECT_EQ(one.Capacity(), 2);
  // A negative initial capacity is taken as zero.
  CUIPtrArray none(-3);
  EXPECT_EQ(none.Capacity(), 0);
}

TEST(UIPtrArray, InsertAtBounds) {
  CUIPtrArray array;
  EXPECT_TRUE(array.InsertAt(0, P(2)));  // index == count appends
  EXPECT_TRUE(array.InsertAt(1, P(4)));
  EXPECT_FALSE(array.InsertAt(3, P(9)));
  EXPECT_FALSE(array.InsertAt(-1, P(9)));
  EXPECT_TRUE(array.InsertAt(0, P(1)));
  EXPECT_TRUE(array.InsertAt(2, P(3)));
  ASSERT_EQ(array.Count(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(array[i], P(i + 1));
}

TEST(UIPtrArray, RemoveAtShiftsAndChecksBounds) {
  CUIPtrArray array;
  for (int i = 1; i <= 4; ++i) array.Add(P(i));
  EXPECT_FALSE(array.RemoveAt(4));
  EXPECT_FALSE(array.RemoveAt(-1));
  // Removing index 1 of 1, 2, 3, 4 leaves 1, 3, 4, so index 2 below is now the item 4.
  EXPECT_TRUE(array.RemoveAt(1));
  EXPECT_TRUE(array.RemoveAt(2));  // the last one
  ASSERT_EQ(array.Count(), 2);
  EXPECT_EQ(array[0], P(1));
  EXPECT_EQ(array[1], P(3));
  EXPECT_EQ(array.ItemAt(2), nullptr);
  EXPECT_EQ(array.ItemAt(-1), nullptr);
}

TEST(UIPtrArray, IndexOfFindsTheFirstEqualPointer) {
  CUIPtrArray array;
  array.Add(P(7));
  // Null is an ordinary element here: it takes up a slot and can be searched for.
  array.Add(nullptr);
  array.Add(P(7));
  EXPECT_EQ(array.IndexOf(P(7)), 0);
  EXPECT_EQ(array.IndexOf(nullptr), 1);
  EXPECT_EQ(array.IndexOf(P(8)), -1);
}

TEST(UIPtrArray, ResetToNullsAndClear) {
  CUIPtrArray array;
  array.Add(P(1));
  // Sizes the array to exactly five used slots, dropping the old item. This is the one case here
  // without a free slot, so the next Add has to double 5 to 10.
  ASSERT_TRUE(array.ResetToNulls(5));
  EXPECT_EQ(array.Count(), 5);
  EXPECT_EQ(array.Capacity(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(array[i], nullptr);
  ASSERT_TRUE(array.Add(P(6)));  // full: must grow before storing
  EXPECT_EQ(array.Capacity(), 10);
  EXPECT_EQ(array[5], P(6));
  array.ResetToNulls(0);
  EXPECT_TRUE(array.IsEmpty());
  array.Add(P(1));
  array.Clear();
  EXPECT_EQ(array.Count(), 0);
  EXPECT_EQ(array.Capacity(), 0);
  EXPECT_EQ(array.Data(), nullptr);
}

TEST(UIPtrArray, CopyAddsEachElement) {
  // The large reserve is there to show that it is not copied: the copy adds three items to an
  // empty array and ends with 11 slots, not 100.
  CUIPtrArray source(100);
  for (int i = 1; i <= 3; ++i) source.Add(P(i));
  CUIPtrArray copy(source);
  EXPECT_EQ(copy.Capacity(), 11);
  ASSERT_EQ(copy.Count(), 3);
  EXPECT_NE(copy.Data(), source.Data());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(copy[i], P(i + 1));
  CUIPtrArray assigned;
  assigned.Add(P(99));
  assigned = source;
  ASSERT_EQ(assigned.Count(), 3);
  EXPECT_EQ(assigned[0], P(1));
}

TEST(UIPtrArray, MoveTakesTheSlotsAndEmptiesTheSource) {
  CUIPtrArray source;
  for (int i = 1; i <= 3; ++i) source.Add(P(i));
  // Remembered to prove that both moves hand over the same block instead of copying the items.
  void** slots = source.Data();
  CUIPtrArray moved(std::move(source));
  EXPECT_EQ(moved.Data(), slots);
  EXPECT_EQ(moved.Count(), 3);
  EXPECT_EQ(source.Count(), 0);
  EXPECT_EQ(source.Capacity(), 0);
  EXPECT_EQ(source.Data(), nullptr);
  CUIPtrArray assigned;
  assigned.Add(P(99));
  assigned = std::move(moved);
  EXPECT_EQ(assigned.Data(), slots);
  ASSERT_EQ(assigned.Count(), 3);
  EXPECT_EQ(assigned[2], P(3));
  EXPECT_TRUE(moved.IsEmpty());
}

TEST(UIPtrArray, FailedGrowthLeavesTheArrayAsItWas) {
  CUIPtrArray array;
  // Ten items leave one of the 11 slots free, so the next insertion is the one that must grow.
  for (int i = 1; i <= 10; ++i) ASSERT_TRUE(array.Add(P(i)));
  {
    FailingGrowth failing;
    EXPECT_FALSE(array.Add(P(11)));
    // Growth has to be tried before items are shifted, otherwise this failed insertion at the
    // front would leave the order changed.
    EXPECT_FALSE(array.InsertAt(0, P(11)));
    CUIPtrArray fresh;
    EXPECT_FALSE(fresh.Add(P(1)));
    EXPECT_EQ(fresh.Count(), 0);
    EXPECT_EQ(fresh.Capacity(), 0);
  }
  EXPECT_EQ(array.Count(), 10);
  EXPECT_EQ(array.Capacity(), 11);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(array[i], P(i + 1));
  EXPECT_TRUE(array.Add(P(11)));
  EXPECT_EQ(array[10], P(11));
}

}  // namespace
}  // namespace SkinUI
