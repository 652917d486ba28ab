// Lists that own their entries through plain pointers: a record's extra
// descriptions, applies and MOBprograms, and the document's lists.
#pragma once

#include <cstddef>
#include <type_traits>

namespace arvel::owned {

// Frees every entry and empties the list.
template <class List>
void DeleteAll(List& items) {
  for (auto* item : items) delete item;
  items.clear();
}

// Fresh copies of every entry, in order, for the caller to own. When a copy
// throws, the copies made so far are freed.
template <class List>
List CopyAll(const List& items) {
  using Item = std::remove_pointer_t<typename List::value_type>;
  List copies;
  copies.reserve(items.size());
  try {
    for (const Item* item : items) copies.push_back(new Item(*item));
  } catch (...) {
    DeleteAll(copies);
    throw;
  }
  return copies;
}

// The same number of entries, each equal to the one at its place.
template <class List>
bool AllEqual(const List& a, const List& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!(*a[i] == *b[i])) return false;
  return true;
}

}  // namespace arvel::owned
