// The lists a record keeps of other records and lines: a room's extra
// descriptions and reset lines, a mobile reset's equipment lines and so on.
// Most of them hold no entry or one, so the list keeps one entry in place and
// takes a heap block only for a second: on a large area that saves a block
// (and its malloc overhead) for nearly every list, and the list itself is 16
// bytes where a std::vector is 24. Entries are pointers; the interface is the
// part of std::vector the records use, and iterators are plain pointers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>

template <class T>
class TSmallList {
  static_assert(std::is_pointer_v<T>, "a small list holds pointers");

 public:
  using value_type = T;
  using size_type = size_t;
  using iterator = T*;
  using const_iterator = const T*;
  using reference = T&;
  using const_reference = const T&;

  TSmallList() noexcept = default;
  TSmallList(std::initializer_list<T> items) : TSmallList(items.begin(), items.end()) {}
  template <class It>
  TSmallList(It first, It last) : TSmallList() {
    insert(end(), first, last);
  }
  TSmallList(const TSmallList& other) : TSmallList(other.begin(), other.end()) {}
  TSmallList(TSmallList&& other) noexcept : TSmallList() { swap(other); }
  TSmallList& operator=(const TSmallList& other) {
    if (this != &other) {
      TSmallList copy(other);
      swap(copy);
    }
    return *this;
  }
  TSmallList& operator=(TSmallList&& other) noexcept {
    TSmallList taken(std::move(other));
    swap(taken);
    return *this;
  }
  ~TSmallList() {
    if (!inPlace()) std::free(store_.many);
  }

  void swap(TSmallList& other) noexcept {
    std::swap(store_, other.store_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
  }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T* data() { return inPlace() ? &store_.one : store_.many; }
  const T* data() const { return inPlace() ? &store_.one : store_.many; }
  iterator begin() { return data(); }
  iterator end() { return data() + size_; }
  const_iterator begin() const { return data(); }
  const_iterator end() const { return data() + size_; }
  T& operator[](size_t i) { return data()[i]; }
  const T& operator[](size_t i) const { return data()[i]; }
  T& front() { return data()[0]; }
  const T& front() const { return data()[0]; }
  T& back() { return data()[size_ - 1]; }
  const T& back() const { return data()[size_ - 1]; }

  void push_back(T item) {
    reserve(size_ + 1);
    data()[size_++] = item;
  }
  void pop_back() { --size_; }
  void clear() { size_ = 0; }

  iterator insert(const_iterator at, T item) { return insert(at, &item, &item + 1); }
  template <class It>
  iterator insert(const_iterator at, It first, It last) {
    size_t index = static_cast<size_t>(at - begin());
    size_t count = static_cast<size_t>(std::distance(first, last));
    reserve(size_ + count);
    T* items = data();
    std::memmove(items + index + count, items + index, (size_ - index) * sizeof(T));
    std::copy(first, last, items + index);
    size_ += static_cast<uint32_t>(count);
    return items + index;
  }
  iterator erase(const_iterator at) { return erase(at, at + 1); }
  iterator erase(const_iterator first, const_iterator last) {
    T* items = data();
    size_t index = static_cast<size_t>(first - items);
    size_t count = static_cast<size_t>(last - first);
    std::memmove(items + index, items + index + count, (size_ - index - count) * sizeof(T));
    size_ -= static_cast<uint32_t>(count);
    return items + index;
  }

  // Room for `count` entries; a list that grows doubles its block.
  void reserve(size_t count) {
    if (count <= capacity_) return;
    if (count > std::numeric_limits<uint32_t>::max()) throw std::bad_alloc();
    size_t doubled = std::min<size_t>(capacity_ * size_t{2}, std::numeric_limits<uint32_t>::max());
    size_t grown = std::max(count, doubled);
    void* held = inPlace() ? nullptr : store_.many;
    T* block = static_cast<T*>(std::realloc(held, grown * sizeof(T)));
    if (!block) throw std::bad_alloc();
    if (!held) block[0] = store_.one;
    store_.many = block;
    capacity_ = static_cast<uint32_t>(grown);
  }

  friend bool operator==(const TSmallList& a, const TSmallList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  bool inPlace() const { return capacity_ == 1; }

  union Store {
    T one;    // the entry, while the capacity is one
    T* many;  // the heap block, once it is more
  };
  Store store_{nullptr};
  uint32_t size_ = 0;
  uint32_t capacity_ = 1;
};

// Takes every entry equal to `item` out, as std::erase does for a vector.
template <class T, class U>
size_t erase(TSmallList<T>& list, const U& item) {
  auto kept = std::remove(list.begin(), list.end(), item);
  size_t removed = static_cast<size_t>(list.end() - kept);
  list.erase(kept, list.end());
  return removed;
}
