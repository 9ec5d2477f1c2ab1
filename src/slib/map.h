// SMap<K,V>: an association list kept in insertion order. Keys need not be
// unique: lookups find the first pair. Indices wrap around as in SArray.
#pragma once

#include <algorithm>
#include <vector>

#include "slib/array.h"
#include "slib/string.h"

namespace slib {

template <class K, class V>
class SMap {
 public:
  SMap() = default;
  explicit SMap(int count) { Resize(count); }

  int Count() const { return static_cast<int>(keys_.size()); }
  bool IsEmpty() const { return keys_.empty(); }
  SError Resize(int n) { return ResizeAll(n, keys_, values_); }
  void Clear() { Resize(0); }

  // Adds a pair at the end, without looking for the key. A full map refuses
  // the pair and keeps what it holds.
  SError Add(K key, V value) {
    if (Count() == kMaxContainerCount) return SError::Of("array_size");
    if (SError e = ResizeAll(Count() + 1, keys_, values_)) return e;
    keys_.back() = std::move(key);
    values_.back() = std::move(value);
    return SError();
  }
  // A copy of the value of the first pair with this key; an empty value when none.
  V FindValue(const K& key) const {
    int i = FindIndex(key);
    return i < 0 ? V{} : values_[static_cast<size_t>(i)];
  }
  // The index of the first pair from start (modulo the count) with this key; -1 when none.
  int FindIndex(const K& key, int start = 0) const {
    if (keys_.empty()) return -1;
    for (size_t i = Slot(start); i < keys_.size(); ++i)
      if (keys_[i] == key) return static_cast<int>(i);
    return -1;
  }
  const K& Key(int i) const { return keys_.empty() ? spareKey_ : keys_[Slot(i)]; }
  const V& Value(int i) const { return values_.empty() ? spareValue_ : values_[Slot(i)]; }
  void SetKey(int i, K key) {
    if (!keys_.empty()) keys_[Slot(i)] = std::move(key);
  }
  void SetValue(int i, V value) {
    if (!values_.empty()) values_[Slot(i)] = std::move(value);
  }
  // Removes n pairs at index i (cut to those that exist).
  void Remove(int i, int n = 1) {
    if (keys_.empty() || n <= 0) return;
    size_t at = Slot(i);
    size_t stop = std::min(keys_.size(), at + static_cast<size_t>(n));
    keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(at), keys_.begin() + static_cast<std::ptrdiff_t>(stop));
    values_.erase(values_.begin() + static_cast<std::ptrdiff_t>(at), values_.begin() + static_cast<std::ptrdiff_t>(stop));
  }

 private:
  size_t Slot(int i) const { return static_cast<size_t>(WrapIndex(i, Count())); }

  std::vector<K> keys_;
  std::vector<V> values_;
  K spareKey_{};
  V spareValue_{};
};

// Named texts, such as the values of a registry key.
class SMapText : public SMap<SString, SString> {};

}  // namespace slib
