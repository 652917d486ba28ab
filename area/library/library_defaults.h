// The built-in contents of the type library of each format mode, used when
// arvel.ini has no section for the library.
#pragma once

#include <cstdint>

#include "area/library/type_data.h"

// One object type; a table ends at a null name.
struct DataType {
  const char* pszName;
  int16_t nMercType;
};

// One list entry; a list ends at a null name.
struct ListConv {
  const char* pszName;
  int32_t nMercValue;
};

// One list; the table ends at a null name.
struct ListItemInfo {
  const char* pszItem;
  const ListConv* pLI;
};

// One flag; a set ends at a flag of 0.
struct PromptFlags {
  int32_t flag;
  const char* pszMeaning;
};

// One flag set; the table ends at a null name.
struct FlagPromptInfo {
  const char* pszPrompt;
  const PromptFlags* pPF;
};

// A slot table holds one row of five slots per type, in the order of its type
// table, and ends with a row of null prompts.
using SlotRow = SlotType[TTypeData::NumSlots];

// The Merc 2.x types (19) and the Gloamreach types (20).
extern const DataType MercDefault[];
extern const SlotRow MercSlots[];
extern const DataType QXDefault[];
extern const SlotRow QXSlots[];

// Lists and flag sets shared by both modes.
extern const ListConv MercAttacks[];
extern const ListConv MercSpells[];
extern const ListConv MercDrinks[];
extern const ListItemInfo MercLists[];
extern const PromptFlags MercContainerFlags[];
extern const PromptFlags MercDrinkFlags[];
extern const FlagPromptInfo MercFlags[];
