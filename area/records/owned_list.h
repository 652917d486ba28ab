// Lists told apart by what they do with their entries:
//   TOwnedList<T>    a record's own parts (extra descriptions, applies,
//                    MOBprograms): a copy holds copies of them, and the list
//                    frees them when it ends;
//   TRefList<T>      records and lines someone else owns (a room's reset
//                    lines, a mobile reset's equipment lines);
//   TRecordList<T>   the document's lists of the records it owns: freed with
//                    the document, never copied.
// Taking an entry out of an owning list (erase, pop_back) hands it to the
// caller; putting one in (push_back, insert) gives it to the list.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "area/records/small_list.h"

template <class T>
using TRefList = TSmallList<T*>;

namespace arvel::owned {

// Frees every entry and empties the list.
template <class List>
void DeleteAll(List& items) {
  for (auto* item : items) delete item;
  items.clear();
}

// Frees the entry at `index` and takes it out of the list.
template <class List>
void DeleteAt(List& items, size_t index) {
  delete items[index];
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
}

// Fresh copies of every entry of `from`, in order, appended to `to`. When a
// copy throws, the copies made so far are freed.
template <class List, class From>
void AppendCopies(List& to, const From& from) {
  size_t first = to.size();
  try {
    for (const auto* item : from) to.push_back(new std::remove_cvref_t<decltype(*item)>(*item));
  } catch (...) {
    while (to.size() > first) {
      delete to.back();
      to.pop_back();
    }
    throw;
  }
}

// The same number of entries, each equal to the one at its place.
template <class ListA, class ListB>
bool AllEqual(const ListA& a, const ListB& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!(*a[i] == *b[i])) return false;
  return true;
}

}  // namespace arvel::owned

template <class T>
class TOwnedList : public TSmallList<T*> {
  using Base = TSmallList<T*>;

 public:
  TOwnedList() noexcept = default;
  // Takes the entries over: the list frees them.
  TOwnedList(std::initializer_list<T*> items) : Base(items) {}
  TOwnedList(const TOwnedList& other) : Base() { arvel::owned::AppendCopies(*this, other); }
  TOwnedList(TOwnedList&& other) noexcept : Base() { this->swap(other); }
  // Copies first, so a copy that throws leaves the list as it was.
  TOwnedList& operator=(const TOwnedList& other) {
    if (this != &other) {
      TOwnedList copy(other);
      this->swap(copy);
    }
    return *this;
  }
  TOwnedList& operator=(TOwnedList&& other) noexcept {
    TOwnedList taken(std::move(other));
    this->swap(taken);
    return *this;
  }
  ~TOwnedList() { arvel::owned::DeleteAll(*this); }

  // Gives the entry to the list, at its end.
  void Append(std::unique_ptr<T> item) {
    this->reserve(this->size() + 1);
    this->push_back(item.release());
  }
  // Frees the entry at `index` and takes it out.
  void DeleteAt(size_t index) { arvel::owned::DeleteAt(*this, index); }

  // Equal entries in the same order (the entries, not their addresses).
  friend bool operator==(const TOwnedList& a, const TOwnedList& b) { return arvel::owned::AllEqual(a, b); }
};

template <class T>
class TRecordList : public std::vector<T*> {
 public:
  TRecordList() = default;
  TRecordList(const TRecordList&) = delete;
  TRecordList& operator=(const TRecordList&) = delete;
  ~TRecordList() { arvel::owned::DeleteAll(*this); }
};
