// vnum -> first record with that vnum, over one of the document's lists, so
// that look-ups while an area loads stay cheap: a table with one slot per
// possible vnum, made at the first look-up.
//
// Records appended at the end of the list are picked up at the next look-up.
// Anything else that changes which record comes first for a vnum (a record
// leaving the list, a stored record's vnum changing) must call Invalidate.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

template <class T>
class TVnumIndex {
 public:
  T* Find(const std::vector<T*>& list, int16_t vnum) {
    if (first_.empty()) first_.resize(kSlots);
    if (stale_ || indexed_ > list.size()) {
      std::fill(first_.begin(), first_.end(), nullptr);
      indexed_ = 0;
      stale_ = false;
    }
    for (; indexed_ < list.size(); ++indexed_) {
      T* record = list[indexed_];
      if (record && !first_[Slot(record->vnum)]) first_[Slot(record->vnum)] = record;
    }
    return first_[Slot(vnum)];
  }

  void Invalidate() { stale_ = true; }

 private:
  static constexpr size_t kSlots = 1u << 16;
  static size_t Slot(int16_t vnum) { return static_cast<uint16_t>(vnum); }

  std::vector<T*> first_;
  size_t indexed_ = 0;
  bool stale_ = false;
};
