// CUIStringMap: a hash map from texts to untyped pointers with chained
// buckets and move-to-front lookup. It owns its nodes and key copies, not the
// values. Keys compare exactly (case-sensitive). Not thread-safe.
#pragma once

#include "ui/core/UIString.h"

namespace SkinUI {

template <typename T>
class TOwnedStringMap;

class CUIStringMap {
 public:
  // The bucket count the window manager's maps use.
  static constexpr int kDefaultBucketCount = 83;
  static constexpr int kMinimumBucketCount = 16;

  // A count below 16 becomes 16.
  explicit CUIStringMap(int bucket_count = kDefaultBucketCount);
  CUIStringMap(const CUIStringMap&) = delete;
  CUIStringMap& operator=(const CUIStringMap&) = delete;
  ~CUIStringMap();

  // The value stored for `key`, or null. With `optimize` a found node moves
  // to the head of its chain, which keeps a KeyAt walk intact (see KeyAt).
  void* Find(LPCWSTR key, bool optimize = true);
  // False when the key is present, the map has no buckets, or memory runs out.
  bool Insert(LPCWSTR key, void* value);
  // Replaces and returns the old value of a present key; otherwise inserts
  // and returns null. Without buckets nothing is stored and `value` returns.
  void* Set(LPCWSTR key, void* value);
  bool Remove(LPCWSTR key);

  int Count() const { return item_count_; }
  int BucketCount() const { return bucket_count_; }

  // The index-th key walking the buckets from the last to the first and each
  // chain from its head; null when out of range. A loop over 0..Count()-1
  // that calls Find(key, true) on each returned key still visits every key
  // exactly once.
  LPCWSTR KeyAt(int index) const;

  // Frees every node (values untouched) and the buckets, then makes
  // `bucket_count` empty buckets (none when it is 0 or negative).
  void ResetBuckets(int bucket_count);

  // The bucket a key hashes to: h = h * 33 + unit, from the last unit to
  // the first, in wrapping 32-bit arithmetic, modulo the bucket count.
  static unsigned Hash(LPCWSTR key);

 private:
  template <typename T>
  friend class TOwnedStringMap;
  struct Node;

  // One walk over the nodes: removes (and frees) each node whose value
  // `drop` answers true for. `drop` may delete the value but must not touch
  // the map.
  void RemoveIf(bool (*drop)(void* value, void* context), void* context);

  Node* FindNode(LPCWSTR key, bool optimize);
  void Unlink(Node* node, int bucket);
  void LinkAtHead(Node* node, int bucket);
  int BucketOf(LPCWSTR key) const;
  void FreeAll();

  Node** buckets_ = nullptr;
  int bucket_count_ = 0;
  int item_count_ = 0;
};

}  // namespace SkinUI
