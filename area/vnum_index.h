// vnum -> first record with that vnum, over one of the document's lists, so
// that look-ups while an area loads stay cheap.
//
// Records appended at the end of the list are picked up at the next look-up.
// Anything else that changes which record comes first for a vnum (a record
// leaving the list, a stored record's vnum changing) must call Invalidate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

template <class T>
class TVnumIndex {
 public:
  T* Find(const std::vector<T*>& list, int16_t vnum) {
    if (stale_ || indexed_ > list.size()) {
      first_.clear();
      indexed_ = 0;
      stale_ = false;
    }
    for (; indexed_ < list.size(); ++indexed_) {
      T* record = list[indexed_];
      if (record) first_.try_emplace(record->vnum, record);
    }
    auto found = first_.find(vnum);
    return found == first_.end() ? nullptr : found->second;
  }

  void Invalidate() { stale_ = true; }

 private:
  std::unordered_map<int16_t, T*> first_;
  size_t indexed_ = 0;
  bool stale_ = false;
};
