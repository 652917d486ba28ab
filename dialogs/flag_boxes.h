// Check boxes that each stand for one bit of a record's flags word. The boxes
// reach the record through their members of the dialog's transfer buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "framework/gui/controls/check_box.h"
#include "framework/gui/window.h"

namespace arvel::dialogs {

template <class Xfer>
struct TFlagBox {
  int id;             // the box's control id
  int Xfer::*member;  // its transfer member, 1 when ticked
  int32_t bit;
};

template <class Xfer>
class TFlagBoxes {
 public:
  template <size_t N>
  constexpr TFlagBoxes(const TFlagBox<Xfer> (&boxes)[N]) : boxes_(boxes) {}

  // Ticks the member of each box whose bit `flags` has, clears the others.
  void Load(int32_t flags, Xfer& x) const {
    for (const TFlagBox<Xfer>& b : boxes_) x.*b.member = (flags & b.bit) != 0;
  }

  // `flags` with each box's bit as its member has it: bits no box shows stay.
  int32_t Save(const Xfer& x, int32_t flags) const {
    for (const TFlagBox<Xfer>& b : boxes_) flags = x.*b.member ? (flags | b.bit) : (flags & ~b.bit);
    return flags;
  }

  // The bits of the boxes of `dialog` ticked now.
  uint32_t Ticked(const TWindow& dialog) const {
    uint32_t bits = 0;
    for (const TFlagBox<Xfer>& b : boxes_) {
      const auto* box = dynamic_cast<const TCheckBox*>(dialog.ChildWithId(b.id));
      if (box && box->GetCheck() == BF_CHECKED) bits |= static_cast<uint32_t>(b.bit);
    }
    return bits;
  }

  auto begin() const { return boxes_.begin(); }
  auto end() const { return boxes_.end(); }

 private:
  std::span<const TFlagBox<Xfer>> boxes_;
};

}  // namespace arvel::dialogs
