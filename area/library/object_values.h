// The number an object's value text stands for in an area file.
#pragma once

#include <cstdint>

class TLibrary;
class TObject;

// Value slot 0..3 of `object` as the writer turns it back with `library`
// (null: no library). Reading names a number by the list that the slot's
// prompt names, whatever the slot's kind, so a word of that list gives its
// number back in any slot; any other text gives its flags in a flag slot (a
// negative number: that number) and its leading number elsewhere (a number
// the list lacks was kept as digits).
int32_t ObjectValueNumber(const TLibrary* library, const TObject& object, int slot);
