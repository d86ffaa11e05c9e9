/*
 * Tests a chained hash map from UTF-16 keys to raw pointers, looking at its layout as well as its
 * answers. The hash picks a bucket, a new key goes to the head of that bucket's chain, and KeyAt
 * numbers the keys from the last bucket down, head to tail. Find can also move the key it meets to
 * the head of its chain, which changes that numbering. Expected orders below therefore depend on
 * the bucket count and on the insertion order.
 */
#include "ui/core/UIStringMap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace SkinUI {
namespace {

// Values are compared and not dereferenced. Counting starts at 1 because V(0) would be null, which
// Find also returns for an absent key.
void* V(std::uintptr_t n) { return reinterpret_cast<void*>(n * 8); }

std::vector<std::u16string> Walk(const CUIStringMap& map) {
  std::vector<std::u16string> keys;
  for (int i = 0; i < map.Count(); ++i) keys.emplace_back(map.KeyAt(i));
  return keys;
}

TEST(UIStringMap, BucketCountHasAFloor) {
  EXPECT_EQ(CUIStringMap(10).BucketCount(), 16);
  EXPECT_EQ(CUIStringMap(16).BucketCount(), 16);
  EXPECT_EQ(CUIStringMap().BucketCount(), 83);
}

TEST(UIStringMap, HashRunsFromTheLastCharacter) {
  EXPECT_EQ(CUIStringMap::Hash(u""), 0u);
  // The last character is taken first and multiplied by 33 before the one in front of it is added:
  // 98 * 33 + 97 = 3331.
  EXPECT_EQ(CUIStringMap::Hash(u"ab"), 98u * 33u + 97u);
  EXPECT_NE(CUIStringMap::Hash(u"ab"), CUIStringMap::Hash(u"ba"));
}

TEST(UIStringMap, KeysAreCaseSensitive) {
  CUIStringMap map(10);
  EXPECT_TRUE(map.Insert(u"Button", V(1)));
  EXPECT_TRUE(map.Insert(u"button", V(2)));
  EXPECT_EQ(map.Find(u"Button"), V(1));
  EXPECT_EQ(map.Find(u"button"), V(2));
  EXPECT_EQ(map.Find(u"BUTTON"), nullptr);
  EXPECT_EQ(map.Count(), 2);
}

TEST(UIStringMap, InsertKeepsTheFirstAndSetReplaces) {
  CUIStringMap map;
  EXPECT_TRUE(map.Insert(u"key", V(1)));
  EXPECT_FALSE(map.Insert(u"key", V(2)));
  EXPECT_EQ(map.Find(u"key"), V(1));
  // Set returns the value it replaced, or null when the key is new, as two lines further on.
  EXPECT_EQ(map.Set(u"key", V(3)), V(1));
  EXPECT_EQ(map.Find(u"key"), V(3));
  EXPECT_EQ(map.Set(u"new", V(4)), nullptr);
  EXPECT_EQ(map.Find(u"new"), V(4));
  EXPECT_EQ(map.Count(), 2);
}

TEST(UIStringMap, IterationRunsFromTheLastBucketAndChainHeads) {
  // With 16 buckets a one-letter key lands in bucket (code % 16):
  // 'a' and 'q' share bucket 1, 'b' is alone in bucket 2.
  CUIStringMap map(16);
  map.Insert(u"a", V(1));
  map.Insert(u"b", V(2));
  map.Insert(u"q", V(3));
  EXPECT_EQ(Walk(map), (std::vector<std::u16string>{u"b", u"q", u"a"}));
  EXPECT_EQ(map.Find(u"a", false), V(1));
  EXPECT_EQ(Walk(map), (std::vector<std::u16string>{u"b", u"q", u"a"}));
  EXPECT_EQ(map.Find(u"a", true), V(1));  // moves to the head of its chain
  EXPECT_EQ(Walk(map), (std::vector<std::u16string>{u"b", u"a", u"q"}));
  EXPECT_EQ(map.KeyAt(3), nullptr);
  EXPECT_EQ(map.KeyAt(-1), nullptr);
}

TEST(UIStringMap, WalkWithMoveToFrontVisitsEveryKeyOnce) {
  CUIStringMap map(16);  // 200 keys in 16 buckets: long chains
  std::set<std::u16string> inserted;
  for (int i = 0; i < 200; ++i) {
    std::u16string key = u"k";
    for (char c : std::to_string(i * 7919)) key += static_cast<char16_t>(c);
    ASSERT_TRUE(map.Insert(key.c_str(), V(i + 1)));
    inserted.insert(key);
  }
  // Disturb the chains first, then walk while optimising each key found.
  for (int i = 0; i < 200; i += 3) map.Find(map.KeyAt(i), true);
  // A multiset keeps a key that was visited twice as two entries, so a repeat shows up in the
  // comparison.
  std::multiset<std::u16string> visited;
  for (int i = 0; i < map.Count(); ++i) {
    LPCWSTR key = map.KeyAt(i);
    ASSERT_NE(key, nullptr);
    visited.insert(key);
    // Moving the key at position i to its chain head shifts back just the keys ahead of it in that
    // chain, which have been visited already. Positions after i keep their keys, so the walk may
    // go on.
    ASSERT_NE(map.Find(key, true), nullptr);
  }
  EXPECT_EQ(visited.size(), inserted.size());
  EXPECT_TRUE(std::equal(visited.begin(), visited.end(), inserted.begin(), inserted.end()));
}

TEST(UIStringMap, RemoveRelinksTheChain) {
  CUIStringMap map(16);
  // U+0101 is 257, and 257 % 16 = 1, the same bucket as 'a' (97) and 'q' (113).
  for (const char16_t* key : {u"a", u"q", u"\u0101", u"b"}) map.Insert(key, V(1));  // a, q, U+0101: bucket 1
  // Chain of bucket 1 from its head: U+0101, q, a. Remove middle, head, tail.
  EXPECT_TRUE(map.Remove(u"q"));
  EXPECT_EQ(Walk(map), (std::vector<std::u16string>{u"b", u"\u0101", u"a"}));
  EXPECT_TRUE(map.Remove(u"\u0101"));
  EXPECT_TRUE(map.Remove(u"a"));
  EXPECT_FALSE(map.Remove(u"a"));
  EXPECT_EQ(Walk(map), (std::vector<std::u16string>{u"b"}));
  EXPECT_TRUE(map.Insert(u"a", V(5)));
  EXPECT_EQ(map.Find(u"a"), V(5));
  EXPECT_EQ(map.Count(), 2);
}

TEST(UIStringMap, WithoutBucketsNothingIsStored) {
  for (int buckets : {0, -4}) {
    CUIStringMap map;
    map.Insert(u"old", V(1));
    map.ResetBuckets(buckets);
    EXPECT_EQ(map.Count(), 0);
    EXPECT_EQ(map.BucketCount(), 0);
    EXPECT_EQ(map.Find(u"old"), nullptr);
    EXPECT_FALSE(map.Insert(u"x", V(2)));
    // Without buckets Set gives back the value it was passed, which a caller can tell from the
    // null for a newly stored key.
    EXPECT_EQ(map.Set(u"x", V(3)), V(3));
    EXPECT_FALSE(map.Remove(u"x"));
    EXPECT_EQ(map.KeyAt(0), nullptr);
  }
}

TEST(UIStringMap, ResetBucketsStartsAfresh) {
  CUIStringMap map;
  map.Insert(u"one", V(1));
  map.Insert(u"two", V(2));
  map.ResetBuckets(5);  // no floor here
  EXPECT_EQ(map.BucketCount(), 5);
  EXPECT_EQ(map.Count(), 0);
  EXPECT_EQ(map.Find(u"one"), nullptr);
  EXPECT_TRUE(map.Insert(u"one", V(3)));
  EXPECT_EQ(map.Find(u"one"), V(3));
}

TEST(UIStringMap, NullKeyIsTheEmptyKey) {
  CUIStringMap map;
  EXPECT_TRUE(map.Insert(nullptr, V(1)));
  EXPECT_EQ(map.Find(u""), V(1));
  EXPECT_FALSE(map.Insert(u"", V(2)));
}

}  // namespace
}  // namespace SkinUI
