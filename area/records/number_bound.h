// The numbers a record's number field can hold. The reader refuses a number
// of a file outside its field's bound (a load error naming it), and the
// editors refuse a typed one (naming the range), so that nothing is stored
// as another number than the one written or typed.
#pragma once

#include <cstdint>

struct TNumberBound {
  int64_t low;
  int64_t high;
  constexpr bool Holds(int64_t number) const { return number >= low && number <= high; }
};

// 16-bit fields: levels, alignment, sex, item types, applies, reset and shop
// numbers, exits' keys and rooms.
inline constexpr TNumberBound kShortBound{INT16_MIN, INT16_MAX};
// 32-bit numbers: hit roll, armour class, dice, gold, weight, value words.
inline constexpr TNumberBound kLongBound{INT32_MIN, INT32_MAX};
// 32-bit flag sets and object values as read: bits 0 to 31 as an unsigned
// number, or the signed number of the same bits.
inline constexpr TNumberBound kFlagsBound{INT32_MIN, UINT32_MAX};
// One "|" group of a flag text: the bits 0 to 31 as an unsigned number.
inline constexpr TNumberBound kFlagGroupBound{0, UINT32_MAX};
