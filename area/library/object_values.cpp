/*
 * Turns an object's value text into the number written to an area file: a name from the list named
 * by the slot's prompt comes first, then flag text in flag slots, and otherwise the leading
 * number.
 */
#include "area/library/object_values.h"

#include <string_view>

#include "area/library/library.h"
#include "area/library/type_data.h"
#include "area/records/flag_text.h"
#include "area/records/object.h"
#include "framework/core/text.h"

int32_t ObjectValueNumber(const TLibrary* library, const TObject& object, int slot) {
  const std::string& text = object.value[slot];
  if (!library) return arvel::AtoL(text);
  int32_t number = 0;
  if (library->ListStr2Number(library->GetPromptText(object.strType, slot), text.c_str(), &number)) return number;
  if (library->GetTypeInfo(object.strType, slot) == FLAG_TYPE) return FlagSlotValue(text);
  return arvel::AtoL(text);
}
