// The slots never destroy an object themselves: what leaves the table, and
// what the table refuses, goes back to the caller, who may be holding a lock
// that the object's destructor must not run under (the window table's
// mutex, which other threads' posts need).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "kernel/handle_slots.h"

namespace {

using plat::HandleParts;
using plat::HandleSlots;

// value = generation << 8 | slot; slots 1 and 2 only.
struct TwoSlots {
  static constexpr std::uint32_t kFirstSlot = 1;
  static constexpr std::uint32_t kSlotLimit = 3;
  static constexpr std::uint32_t kGenerationLimit = 100;
  static constexpr bool kRetireSlots = false;
  static constexpr std::uint32_t kFreshSlotsFirst = 0;
  static constexpr bool kReuseOldestFreed = false;
  static constexpr bool kKindInValue = false;

  static std::uintptr_t Encode(const HandleParts& parts) { return (std::uintptr_t{parts.generation} << 8) | parts.slot; }
  static std::optional<HandleParts> Decode(std::uintptr_t value) {
    return HandleParts{static_cast<std::uint32_t>(value & 0xff), static_cast<std::uint32_t>(value >> 8), 0};
  }
};

// Notes its name when destroyed.
struct Tracked {
  Tracked(int name, std::vector<int>* destroyed) : name(name), destroyed(destroyed) {}
  ~Tracked() { destroyed->push_back(name); }
  int name;
  std::vector<int>* destroyed;
};

using Slots = HandleSlots<std::unique_ptr<Tracked>, TwoSlots>;

TEST(HandleSlotsOwnership, ARefusedObjectStaysWithTheCaller) {
  std::vector<int> destroyed;
  Slots slots;
  ASSERT_NE(slots.Add(std::make_unique<Tracked>(1, &destroyed)), 0u);
  ASSERT_NE(slots.Add(std::make_unique<Tracked>(2, &destroyed)), 0u);

  auto third = std::make_unique<Tracked>(3, &destroyed);
  EXPECT_EQ(slots.Add(std::move(third)), 0u) << "both slots are in use";
  EXPECT_TRUE(destroyed.empty()) << "the table destroyed the object it refused";
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->name, 3);
}

TEST(HandleSlotsOwnership, TakenObjectsLiveUntilTheCallerLetsThemGo) {
  std::vector<int> destroyed;
  Slots slots;
  const std::uintptr_t first = slots.Add(std::make_unique<Tracked>(1, &destroyed));
  slots.Add(std::make_unique<Tracked>(2, &destroyed));

  std::unique_ptr<Tracked> taken = slots.Take(first);
  ASSERT_NE(taken, nullptr);
  EXPECT_TRUE(destroyed.empty());
  taken.reset();
  EXPECT_EQ(destroyed, std::vector<int>{1});
}

TEST(HandleSlotsOwnership, ClearHandsEveryObjectBack) {
  std::vector<int> destroyed;
  Slots slots;
  const std::uintptr_t first = slots.Add(std::make_unique<Tracked>(1, &destroyed));
  const std::uintptr_t second = slots.Add(std::make_unique<Tracked>(2, &destroyed));

  std::vector<std::unique_ptr<Tracked>> taken = slots.Clear();
  EXPECT_TRUE(destroyed.empty());
  ASSERT_EQ(taken.size(), 2u);
  EXPECT_EQ(slots.Find(first), nullptr);
  EXPECT_EQ(slots.Find(second), nullptr);
  taken.clear();
  EXPECT_EQ(destroyed, (std::vector<int>{1, 2}));
}

}  // namespace
