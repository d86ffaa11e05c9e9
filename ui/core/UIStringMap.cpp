#include "ui/core/UIStringMap.h"

#include <new>

#include "win32/kernel.h"

namespace SkinUI {

struct CUIStringMap::Node {
  CUIString key;
  void* value = nullptr;
  Node* prev = nullptr;
  Node* next = nullptr;
};

namespace {
constexpr WCHAR kEmptyKey[] = u"";
}  // namespace

CUIStringMap::CUIStringMap(int bucket_count) {
  ResetBuckets(bucket_count < kMinimumBucketCount ? kMinimumBucketCount : bucket_count);
}

CUIStringMap::~CUIStringMap() { FreeAll(); }

unsigned CUIStringMap::Hash(LPCWSTR key) {
  unsigned h = 0;
  // For "ab" h is first 98, then 98 * 33 + 97 = 3331, which lands in bucket 11 of 83.
  for (int i = lstrlenW(key) - 1; i >= 0; --i) h = h * 33u + key[i];
  return h;
}

// Needs at least one bucket, which callers establish first. The unsigned modulo keeps the index
// from going negative for large hashes.
int CUIStringMap::BucketOf(LPCWSTR key) const {
  return static_cast<int>(Hash(key) % static_cast<unsigned>(bucket_count_));
}

void CUIStringMap::Unlink(Node* node, int bucket) {
  // A node without a predecessor is the head of its chain, so `bucket` must be the one the node is
  // in.
  if (node->prev != nullptr) node->prev->next = node->next;
  else buckets_[bucket] = node->next;
  if (node->next != nullptr) node->next->prev = node->prev;
  node->prev = node->next = nullptr;
}

void CUIStringMap::LinkAtHead(Node* node, int bucket) {
  node->prev = nullptr;
  node->next = buckets_[bucket];
  if (node->next != nullptr) node->next->prev = node;
  buckets_[bucket] = node;
}

CUIStringMap::Node* CUIStringMap::FindNode(LPCWSTR key, bool optimize) {
  if (buckets_ == nullptr || item_count_ == 0) return nullptr;
  if (key == nullptr) key = kEmptyKey;
  const int bucket = BucketOf(key);
  for (Node* node = buckets_[bucket]; node != nullptr; node = node->next) {
    if (node->key == key) {
      // Moving a hit shifts only the nodes before it. In a chain A, B, C, finding B gives B, A, C,
      // so a KeyAt loop that has just handled index 1 still meets C at index 2.
      if (optimize && node->prev != nullptr) {
        Unlink(node, bucket);
        LinkAtHead(node, bucket);
      }
      return node;
    }
  }
  return nullptr;
}

void* CUIStringMap::Find(LPCWSTR key, bool optimize) {
  Node* node = FindNode(key, optimize);
  // A stored null value looks the same as a missing key.
  return node != nullptr ? node->value : nullptr;
}

bool CUIStringMap::Insert(LPCWSTR key, void* value) {
  if (buckets_ == nullptr || FindNode(key, true) != nullptr) return false;
  if (key == nullptr) key = kEmptyKey;
  Node* node = new (std::nothrow) Node;
  if (node == nullptr) return false;
  if (!node->key.Assign(key)) {
    delete node;
    return false;
  }
  node->value = value;
  LinkAtHead(node, BucketOf(key));
  ++item_count_;
  return true;
}

void* CUIStringMap::Set(LPCWSTR key, void* value) {
  if (buckets_ == nullptr) return value;
  if (Node* node = FindNode(key, true)) {
    void* old = node->value;
    node->value = value;
    return old;
  }
  // Out of memory: nothing stored, so the caller keeps its value.
  return Insert(key, value) ? nullptr : value;
}

bool CUIStringMap::Remove(LPCWSTR key) {
  Node* node = FindNode(key, false);
  if (node == nullptr) return false;
  // The bucket comes from the node's own key because `key` may be null here; FindNode replaces a
  // null only in its own copy.
  Unlink(node, BucketOf(node->key.Data()));
  delete node;
  --item_count_;
  return true;
}

LPCWSTR CUIStringMap::KeyAt(int index) const {
  if (buckets_ == nullptr || index < 0 || index >= item_count_) return nullptr;
  int seen = 0;
  for (int bucket = bucket_count_ - 1; bucket >= 0; --bucket) {
    for (Node* node = buckets_[bucket]; node != nullptr; node = node->next) {
      if (seen++ == index) return node->key.Data();
    }
  }
  return nullptr;
}

void CUIStringMap::RemoveIf(bool (*drop)(void* value, void* context), void* context) {
  for (int bucket = 0; bucket < bucket_count_; ++bucket) {
    Node* node = buckets_[bucket];
    while (node != nullptr) {
      Node* next = node->next;
      if (drop(node->value, context)) {
        Unlink(node, bucket);
        delete node;
        --item_count_;
      }
      node = next;
    }
  }
}

void CUIStringMap::FreeAll() {
  for (int bucket = 0; bucket < bucket_count_; ++bucket) {
    Node* node = buckets_[bucket];
    while (node != nullptr) {
      Node* next = node->next;
      delete node;
      node = next;
    }
  }
  // Zeroing the fields afterwards makes a second call harmless, as when ResetBuckets(0) is
  // followed by the destructor.
  delete[] buckets_;
  buckets_ = nullptr;
  bucket_count_ = 0;
  item_count_ = 0;
}

void CUIStringMap::ResetBuckets(int bucket_count) {
  FreeAll();
  if (bucket_count <= 0) return;
  // The trailing parentheses set every chain head to null. The count is stored only on success, so
  // it never promises buckets that do not exist.
  buckets_ = new (std::nothrow) Node*[bucket_count]();
  if (buckets_ != nullptr) bucket_count_ = bucket_count;
}

}  // namespace SkinUI
