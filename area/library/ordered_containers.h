// The containers of the type library: a string-keyed dictionary and a set,
// both kept in insertion order, so every walk over them (and so every save of
// the library) visits the entries in the same order.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

inline constexpr size_t DEFAULT_HASH_TABLE_SIZE = 111;
inline constexpr size_t DEFAULT_SET_SIZE = 29;

// Entries in the order they were added, equal entries (by T's operator==)
// held once. Searches are linear, so a search finds the first match.
template <class T>
class TInsertionOrderedSet {
 public:
  TInsertionOrderedSet() { items_.reserve(DEFAULT_SET_SIZE); }

  // Adds the entry at the end; false (nothing added) when an equal one is held.
  bool Add(const T& item) {
    if (Find(item)) return false;
    items_.push_back(item);
    return true;
  }
  // The first entry equal to `item`, or null.
  const T* Find(const T& item) const {
    auto at = std::find(items_.begin(), items_.end(), item);
    return at == items_.end() ? nullptr : &*at;
  }
  // The first entry for which pred holds, or null.
  template <class Pred>
  const T* FindIf(Pred pred) const {
    auto at = std::find_if(items_.begin(), items_.end(), pred);
    return at == items_.end() ? nullptr : &*at;
  }
  // Takes the first entry equal to `item` out; the others keep their order.
  bool Remove(const T& item) {
    auto at = std::find(items_.begin(), items_.end(), item);
    if (at == items_.end()) return false;
    items_.erase(at);
    return true;
  }

  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const T& operator[](size_t i) const { return items_[i]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<T> items_;
};

// Names to owned values, in the order the names were added. A value stays at
// its place in memory for as long as the dictionary holds it. Copying copies
// every value.
template <class T>
class TInsertionOrderedDict {
 public:
  TInsertionOrderedDict() { index_.reserve(DEFAULT_HASH_TABLE_SIZE); }
  TInsertionOrderedDict(const TInsertionOrderedDict& other) : TInsertionOrderedDict() {
    for (const auto& [name, value] : other.entries_) Add(name, *value);
  }
  TInsertionOrderedDict& operator=(const TInsertionOrderedDict& other) {
    if (this != &other) {
      TInsertionOrderedDict copy(other);
      swap(copy);
    }
    return *this;
  }
  TInsertionOrderedDict(TInsertionOrderedDict&&) noexcept = default;
  TInsertionOrderedDict& operator=(TInsertionOrderedDict&&) noexcept = default;

  void swap(TInsertionOrderedDict& other) noexcept {
    entries_.swap(other.entries_);
    index_.swap(other.index_);
  }

  // Adds a copy of `value` under `name` and returns the stored value; null
  // (nothing added) when the name is held already.
  T* Add(const std::string& name, const T& value) {
    if (index_.count(name)) return nullptr;
    index_.emplace(name, entries_.size());
    entries_.emplace_back(name, std::make_unique<T>(value));
    return entries_.back().second.get();
  }
  T* Find(const std::string& name) {
    auto at = index_.find(name);
    return at == index_.end() ? nullptr : entries_[at->second].second.get();
  }
  const T* Find(const std::string& name) const { return const_cast<TInsertionOrderedDict*>(this)->Find(name); }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  // Walks (name, value) pairs in insertion order; the value is a unique_ptr.
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<std::pair<std::string, std::unique_ptr<T>>> entries_;
  std::unordered_map<std::string, size_t> index_;
};
