// vnum -> first record with that vnum, over one of the document's lists, so
// that look-ups while an area loads stay cheap: an open-addressed table of
// list positions, twice the size of the list.
//
// Records appended at the end of the list are picked up at the next look-up.
// Anything else that changes which record comes first for a vnum (a record
// leaving the list, a stored record's vnum changing) must call Invalidate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

template <class T>
class TVnumIndex {
 public:
  T* Find(const std::vector<T*>& list, int16_t vnum) {
    if (stale_ || indexed_ > list.size() || slots_.size() < 2 * list.size() + 1) Rebuild(list.size());
    for (; indexed_ < list.size(); ++indexed_) Insert(list, indexed_);
    uint32_t slot = *Probe(list, vnum);
    return slot ? list[slot - 1] : nullptr;
  }

  void Invalidate() { stale_ = true; }

 private:
  // The slot that holds `vnum`'s record, or the empty slot where it would
  // go. Slots hold a list position plus one; 0 is empty.
  uint32_t* Probe(const std::vector<T*>& list, int16_t vnum) {
    size_t mask = slots_.size() - 1;
    // vnums run in sequence, so the vnum itself spreads them best.
    for (size_t i = static_cast<uint16_t>(vnum) & mask;; i = (i + 1) & mask) {
      uint32_t& slot = slots_[i];
      if (slot == 0 || list[slot - 1]->vnum == vnum) return &slot;
    }
  }

  void Insert(const std::vector<T*>& list, size_t position) {
    T* record = list[position];
    if (!record) return;
    uint32_t* slot = Probe(list, record->vnum);
    if (*slot == 0) *slot = static_cast<uint32_t>(position + 1);
  }

  void Rebuild(size_t records) {
    size_t size = 16;
    while (size < 2 * records + 1) size *= 2;
    slots_.assign(size, 0);
    indexed_ = 0;
    stale_ = false;
  }

  std::vector<uint32_t> slots_;
  size_t indexed_ = 0;
  bool stale_ = false;
};
