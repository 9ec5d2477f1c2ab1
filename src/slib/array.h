// SArray<T>: a resizable array whose indices wrap around instead of failing.
// At most kMaxCount elements; a bad count reports "array_size" and empties the
// array. Access to an empty array answers with a spare empty element.
#pragma once

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "slib/error.h"

namespace slib {

constexpr int kMaxContainerCount = 65535;

// i taken modulo count, negative i counting from the end; count must be > 0.
inline int WrapIndex(int i, int count) {
  int r = i % count;
  return r < 0 ? r + count : r;
}

// Room for n elements. A growing capacity at least doubles, so that appending
// one element at a time stays linear.
template <class Vector>
void ReserveFor(Vector& v, size_t n) {
  if (n > v.capacity()) v.reserve(std::max(n, std::min(2 * v.capacity(), static_cast<size_t>(kMaxContainerCount))));
}

// Resizes the vectors of a container together, keeping the first elements.
// "array_size" for a count outside 0..kMaxContainerCount (the vectors become
// empty), "memory_alloc" when memory runs out (the vectors stay unchanged).
template <class... Vectors>
SError ResizeAll(int n, Vectors&... vectors) {
  if (n < 0 || n > kMaxContainerCount) {
    (vectors.clear(), ...);
    (vectors.shrink_to_fit(), ...);
    return SError::Of("array_size");
  }
  try {
    (ReserveFor(vectors, static_cast<size_t>(n)), ...);
  } catch (const std::bad_alloc&) {
    return SError::Of("memory_alloc");
  }
  (vectors.resize(static_cast<size_t>(n)), ...);
  return SError();
}

template <class T>
class SArray {
 public:
  SArray() = default;
  explicit SArray(int count) { Resize(count); }

  int Count() const { return static_cast<int>(items_.size()); }
  bool IsEmpty() const { return items_.empty(); }

  SError Resize(int n) { return ResizeAll(n, items_); }
  void Clear() { items_.clear(); }

  const T& operator[](int i) const { return items_.empty() ? spare_ : items_[Slot(i)]; }
  void Set(int i, T value) {
    if (!items_.empty()) items_[Slot(i)] = std::move(value);
  }

  // A full array refuses the element and keeps what it holds.
  SError Append(T value) {
    if (Count() == kMaxContainerCount) return SError::Of("array_size");
    if (SError e = ResizeAll(Count() + 1, items_)) return e;
    items_.back() = std::move(value);
    return SError();
  }
  SError AppendUnique(T value) { return Find(value) >= 0 ? SError() : Append(std::move(value)); }
  // Inserts before element i (taken modulo the count).
  SError Insert(int i, T value) {
    size_t at = items_.empty() ? 0 : Slot(i);
    if (SError e = Append(std::move(value))) return e;
    std::rotate(items_.begin() + static_cast<std::ptrdiff_t>(at), items_.end() - 1, items_.end());
    return SError();
  }
  // Removes n elements at i (cut to those that exist).
  void Remove(int i, int n = 1) {
    if (items_.empty() || n <= 0) return;
    size_t at = Slot(i);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at),
                 items_.begin() + static_cast<std::ptrdiff_t>(std::min(items_.size(), at + static_cast<size_t>(n))));
  }
  // The first index from start (taken modulo the count) whose element equals
  // value; -1 when none.
  int Find(const T& value, int start = 0) const {
    if (items_.empty()) return -1;
    for (size_t i = Slot(start); i < items_.size(); ++i)
      if (items_[i] == value) return static_cast<int>(i);
    return -1;
  }

  void Sort() { std::stable_sort(items_.begin(), items_.end()); }
  // Rotates [first, last) so that the element at first+by comes first.
  void Rotate(int first, int last, int by) {
    if (items_.empty()) return;
    int b = WrapIndex(first, Count());
    int c = last == Count() ? last : WrapIndex(last, Count());
    if (c - b < 2) return;
    int shift = WrapIndex(by, c - b);
    std::rotate(items_.begin() + b, items_.begin() + b + shift, items_.begin() + c);
  }

  typename std::vector<T>::const_iterator begin() const { return items_.begin(); }
  typename std::vector<T>::const_iterator end() const { return items_.end(); }

  friend bool operator==(const SArray& a, const SArray& b) { return a.items_ == b.items_; }

 private:
  size_t Slot(int i) const { return static_cast<size_t>(WrapIndex(i, Count())); }

  std::vector<T> items_;
  T spare_{};
};

}  // namespace slib
