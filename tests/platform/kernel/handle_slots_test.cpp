// The one handle design under its three users' rules: which freed slot comes
// back, what a stale, made-up or wrong-kind value finds, and what happens
// when a slot's generations run out.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "kernel/handle_slots.h"

namespace {

using plat::HandleParts;
using plat::HandleSlots;

// value = kind << 24 | generation << 8 | slot; slot 0 unused, five slots.
template <std::uint32_t FreshFirst, bool OldestFirst, bool Retire = false, std::uint32_t GenerationLimit = 200,
          bool KindInValue = false>
struct SmallLayout {
  // The limit is exclusive, so slots 1 to 5 can be handed out; slot 0 stays unused, which keeps a
  // value of 0 free to mean refused.
  static constexpr std::uint32_t kFirstSlot = 1;
  static constexpr std::uint32_t kSlotLimit = 6;
  static constexpr std::uint32_t kGenerationLimit = GenerationLimit;
  static constexpr bool kRetireSlots = Retire;
  static constexpr std::uint32_t kFreshSlotsFirst = FreshFirst;
  static constexpr bool kReuseOldestFreed = OldestFirst;
  static constexpr bool kKindInValue = KindInValue;

  // Kind 5, generation 1 and slot 1 give 0x05000101. The slot has to stay below 256 and the
  // generation below 65536, or the fields would run into each other; five slots and at most 200
  // generations do.
  static std::uintptr_t Encode(const HandleParts& parts) {
    return (std::uintptr_t{parts.kind} << 24) | (std::uintptr_t{parts.generation} << 8) | parts.slot;
  }
  static std::optional<HandleParts> Decode(std::uintptr_t value) {
    // Encode never sets a bit above the lowest 32. Without this check the casts below would drop
    // such bits, and a wrong value could pass for a real one.
    if (value >> 32 != 0) return std::nullopt;
    return HandleParts{static_cast<std::uint32_t>(value & 0xff), static_cast<std::uint32_t>((value >> 8) & 0xffff),
                       static_cast<std::uint8_t>(value >> 24)};
  }
};

template <class Layout>
using IntSlots = HandleSlots<std::unique_ptr<int>, Layout>;

template <class Layout>
std::uint32_t SlotOf(std::uintptr_t value) {
  // Requires a value that Decode accepts, since the optional is not checked; the 0 of a refused
  // Add would come out as slot 0.
  return Layout::Decode(value)->slot;
}

// Three objects, the first two taken out in order, then two more added: the
// slots the two new ones get.
template <class Layout>
std::vector<std::uint32_t> SlotsAfterTwoFrees() {
  IntSlots<Layout> slots;
  const std::uintptr_t a = slots.Add(std::make_unique<int>(1));
  const std::uintptr_t b = slots.Add(std::make_unique<int>(2));
  slots.Add(std::make_unique<int>(3));
  slots.Take(a);
  slots.Take(b);
  // The three objects took slots 1, 2 and 3, and 1 then 2 were freed. With no fresh-slot quota the
  // freed ones come back as 2, 1 or as 1, 2. A quota of 4 still lacks one slot, so slot 4 goes
  // first, followed by 1 or 2 depending on kReuseOldestFreed.
  const std::uintptr_t d = slots.Add(std::make_unique<int>(4));
  const std::uintptr_t e = slots.Add(std::make_unique<int>(5));
  return {SlotOf<Layout>(d), SlotOf<Layout>(e)};
}

struct ReuseCase {
  std::string name;
  std::function<std::vector<std::uint32_t>()> run;
  std::vector<std::uint32_t> slots;
};

TEST(HandleSlots, FreedSlotsComeBackInTheLayoutsOrder) {
  const ReuseCase cases[] = {
      {"freed last first (kernel objects, GDI)", SlotsAfterTwoFrees<SmallLayout<0, false>>, {2, 1}},
      {"freed longest ago first", SlotsAfterTwoFrees<SmallLayout<0, true>>, {1, 2}},
      {"four fresh slots, then freed longest ago (windows)", SlotsAfterTwoFrees<SmallLayout<4, true>>, {4, 1}},
      {"four fresh slots, then freed last", SlotsAfterTwoFrees<SmallLayout<4, false>>, {4, 2}},
  };
  for (const ReuseCase& c : cases) EXPECT_EQ(c.run(), c.slots) << c.name;
}

TEST(HandleSlots, FreedSlotsWaitForTheFreshOnesAndAFullTableRefuses) {
  using Layout = SmallLayout<3, true>;
  IntSlots<Layout> slots;
  slots.Take(slots.Add(std::make_unique<int>(0)));
  std::vector<std::uint32_t> taken;
  for (int i = 1; i <= 5; ++i) taken.push_back(SlotOf<Layout>(slots.Add(std::make_unique<int>(i))));
  // Slot 1 waits until three slots have been used; once none is free, fresh
  // slots are taken up to the limit.
  EXPECT_EQ(taken, (std::vector<std::uint32_t>{2, 3, 1, 4, 5}));
  EXPECT_EQ(slots.Add(std::make_unique<int>(6)), 0u) << "five slots, all in use";
  EXPECT_EQ(slots.Add(nullptr), 0u);
}

TEST(HandleSlots, StaleMadeUpAndWrongKindValuesFindNothing) {
  using Layout = SmallLayout<0, false, false, 200, true>;
  IntSlots<Layout> slots;
  const std::uintptr_t first = slots.Add(std::make_unique<int>(7), 5);
  ASSERT_NE(slots.Find(first), nullptr);
  EXPECT_EQ(*slots.Find(first)->object, 7);
  EXPECT_EQ(slots.Find(first)->kind, 5);

  ASSERT_EQ(*slots.Take(first), 7);
  const std::uintptr_t second = slots.Add(std::make_unique<int>(8), 5);
  EXPECT_EQ(SlotOf<Layout>(second), SlotOf<Layout>(first)) << "the slot came back";
  EXPECT_NE(second, first);
  EXPECT_EQ(slots.Find(first), nullptr) << "stale";
  EXPECT_EQ(slots.Take(first), nullptr);
  EXPECT_EQ(*slots.Find(second)->object, 8);

  const HandleParts parts = *Layout::Decode(second);
  // The second to fifth rows change one part of the live value, so each shows that this part alone
  // is enough to miss.
  const std::uintptr_t made_up[] = {
      0,
      Layout::Encode({0, parts.generation, 5}),               // slot 0 is never used
      Layout::Encode({2, parts.generation, 5}),               // a slot nobody took yet
      Layout::Encode({parts.slot, parts.generation, 6}),      // another kind
      Layout::Encode({parts.slot, parts.generation + 1, 5}),  // a generation to come
      std::uintptr_t{1} << 40,                                // no value of the layout
  };
  for (std::uintptr_t value : made_up) EXPECT_EQ(slots.Find(value), nullptr) << std::hex << value;
}

TEST(HandleSlots, ExhaustedGenerationsStartAgainOrRetireTheSlot) {
  // Two generations per slot.
  using Wrapping = SmallLayout<0, false, false, 2>;
  IntSlots<Wrapping> wrapping;
  const std::uintptr_t first = wrapping.Add(std::make_unique<int>(1));
  wrapping.Take(first);
  wrapping.Take(wrapping.Add(std::make_unique<int>(2)));
  // Slot 1 has used both its generations, so it starts over and first becomes valid again, now
  // naming a different object; the retiring layout below gives up the slot instead.
  EXPECT_EQ(wrapping.Add(std::make_unique<int>(3)), first) << "generation 1 again (windows, GDI)";

  using Retiring = SmallLayout<0, false, true, 2>;
  IntSlots<Retiring> retiring;
  const std::uintptr_t once = retiring.Add(std::make_unique<int>(1));
  retiring.Take(once);
  const std::uintptr_t twice = retiring.Add(std::make_unique<int>(2));
  ASSERT_EQ(SlotOf<Retiring>(twice), 1u);
  retiring.Take(twice);
  const std::uintptr_t after = retiring.Add(std::make_unique<int>(3));
  EXPECT_EQ(SlotOf<Retiring>(after), 2u) << "slot 1 is retired, so no value comes back (kernel objects)";
  EXPECT_NE(after, once);
}

// An object whose destructor looks itself up, as GDI objects may.
struct LookingBack {
  // A static pointer, because the destructor has no other way to reach the table; it must be set
  // before an object with found_itself is destroyed.
  static HandleSlots<std::unique_ptr<LookingBack>, SmallLayout<0, false>>* table;
  std::uintptr_t value = 0;
  bool* found_itself = nullptr;
  ~LookingBack() {
    if (found_itself != nullptr) *found_itself = table->Find(value) != nullptr;
  }
};
HandleSlots<std::unique_ptr<LookingBack>, SmallLayout<0, false>>* LookingBack::table = nullptr;

TEST(HandleSlots, TakenAndClearedObjectsAreGoneBeforeTheyAreDestroyed) {
  HandleSlots<std::unique_ptr<LookingBack>, SmallLayout<0, false>> slots;
  LookingBack::table = &slots;
  // Starts as true, so a false afterwards proves that the destructor ran and did not find the
  // object.
  bool found[2] = {true, true};
  std::uintptr_t values[2];
  for (int i = 0; i < 2; ++i) {
    auto object = std::make_unique<LookingBack>();
    object->found_itself = &found[i];
    // The value exists only after Add, which takes the object away, so this pointer is kept to
    // fill it in.
    LookingBack* raw = object.get();
    values[i] = slots.Add(std::move(object));
    raw->value = values[i];
  }
  // The returned pointer is discarded, so the object is destroyed at the end of this statement,
  // when its slot must already be empty.
  slots.Take(values[0]);
  EXPECT_FALSE(found[0]);
  slots.Clear();
  EXPECT_FALSE(found[1]);
  EXPECT_EQ(slots.Find(values[1]), nullptr);
  // This object stays in the table until slots goes out of scope, after table was reset to null;
  // that works because its found_itself is null and its destructor looks nothing up.
  EXPECT_NE(slots.Add(std::make_unique<LookingBack>()), values[1]) << "generations go on after Clear";
  LookingBack::table = nullptr;
}

}  // namespace
